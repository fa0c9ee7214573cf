// The report driver: category order, heading rules, final row count, the
// no-changes message and the relation texts of a run.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "report/GenerateChanges.h"
#include "settings/NameTables.h"
#include "tests/support/RecordBuilder.h"
#include "tests/support/ReportRows.h"

namespace kestrune::testing {
namespace {

// Holds the two records, the grid and the message sink that a run works on. GoogleTest builds a
// new fixture for each test, so rows and messages carry over only between runs inside one test.
class GenerateChangesTest : public ::testing::Test {
protected:
    void SetUp() override {
        grid.writeTitles();
        reference = DefaultRecord();
        // Both sides start equal, so a run reports only what the test changes.
        current = reference;
    }

    // Compares reference, the old values, with current, the new ones, and returns the grid's rows
    // without the titles. The grid is not reset first, so a second call in a test also checks that
    // GenerateChanges clears what the first one left.
    std::vector<GridRow> Run(bool verbose = true) {
        GenerateChanges(reference, current, grid, verbose ? RelationForm::Words : RelationForm::Arrows, &messages);
        return KeptRows(grid);
    }

    SettingsRecord reference;
    SettingsRecord current;
    ChangeGrid grid;
    RecordingMessages messages;
};

const RecordingMessages::Message NoChanges{"information", "There are no changes to display", 0};

TEST_F(GenerateChangesTest, EqualRecordsLeaveOneEmptyRowAndSayNothingChanged) {
    // An earlier run leaves rows behind; none of them may survive.
    SetField(current, "CrateSettings", 0, "CrateMinimum", 7);
    SetField(current, "Weapons", 3, "Damage", 99);
    Run();
    // Makes sure that the first run did leave rows; otherwise the checks below would prove
    // nothing.
    ASSERT_GT(grid.rowCount(), 3);
    messages.messages.clear();

    current = reference;
    Run();
    // An empty report keeps one blank row under the titles, so the row count is 2 here, not the
    // change row count plus one as in a run with changes.
    EXPECT_EQ(grid.rowCount(), 2);
    EXPECT_EQ(grid.changeRowCount(), 0);
    EXPECT_EQ(RowAt(grid, 0), (GridRow{"Setting", "New Value", "Relation", "Old Value"}));
    EXPECT_EQ(RowAt(grid, 1), EmptyRow);
    // Rows past the row count are read on purpose: lowering the count is not enough, their cells
    // must be empty too.
    for (int row = 2; row < 10; ++row) EXPECT_EQ(RowAt(grid, row), EmptyRow) << "row " << row;
    EXPECT_EQ(messages.messages, std::vector<RecordingMessages::Message>{NoChanges});
}

// The message sink is optional. A null one drops the notice and leaves the grid in the same end
// state.
TEST_F(GenerateChangesTest, EqualRecordsWithoutAMessageSinkStillEndTheSameWay) {
    GenerateChanges(reference, current, grid, RelationForm::Words, nullptr);
    EXPECT_EQ(grid.rowCount(), 2);
    EXPECT_EQ(grid.changeRowCount(), 0);
    EXPECT_EQ(RowAt(grid, 1), EmptyRow);
}

TEST_F(GenerateChangesTest, OneChangedSettingGivesHeadingAndRowAndNoMessage) {
    SetField(current, "CrateSettings", 0, "CrateMinimum", 3);
    const auto rows = Run();
    EXPECT_EQ(grid.rowCount(), 3);
    EXPECT_EQ(grid.changeRowCount(), 2);
    EXPECT_EQ(rows, (std::vector<GridRow>{
                        Heading("General Crate Settings"),
                        Value("Crate Minimum ", "3", Up, "1"),
                    }));
    EXPECT_TRUE(messages.messages.empty());
}

// Categories between these two in the driver's order have no differences, so their headings must
// not remain. The Foot % row also stands under two headings, the category's and the land type's.
TEST_F(GenerateChangesTest, HeadingsFollowEachOtherWithoutGapsOverEmptyCategories) {
    SetField(current, "CrateSettings", 0, "CrateMaximum", 2);
    SetField(current, "LandTypes", 1, "FootPercent", 80);
    const auto rows = Run();
    EXPECT_EQ(rows, (std::vector<GridRow>{
                        Heading("General Crate Settings"),
                        Value("Crate Maximum ", "2", Down, "255"),
                        Heading("Land Types Settings"),
                        Heading("- Clear"),
                        Value("Foot % ", "80", Down, "90"),
                    }));
}

// One setting changed in every category: the headings come out in the
// driver's order, which is not the order of their numbers.
TEST_F(GenerateChangesTest, CategoriesComeInTheDriversOrder) {
    // The list is not in report order, so the headings expected below do not simply follow it. The
    // ten blocks with a non-zero element are those that print a sub-heading.
    const struct {
        const char* block;
        int element;
        const char* field;
    } changes[] = {
        {"LandTypes", 9, "CanBuildOnLand"},
        {"CratePowerups", 17, "NumberOfShares"},
        {"Warheads", 8, "Spread"},
        {"Projectiles", 18, "Frames"},
        {"Weapons", 36, "Damage"},
        {"Vehicles", 29, "Strength"},
        {"Structures", 50, "Cost"},
        {"Infantry", 24, "Cost"},
        {"Countries", 8, "Cost"},
        {"MultiplayerSettings", 0, "MinimumMoney"},
        {"Difficulty", 3, "Cost"},
        {"IQSettings", 0, "SellBack"},
        {"AISettings", 0, "Paranoid"},
        {"RechargeTimes", 0, "SpyPlane"},
        {"MiscSettings", 0, "MCVUndeploy"},
        {"ComputerSettings", 0, "TeamDelay"},
        {"AudioVisualSettings", 0, "FlashLowPower"},
        {"IncomeSettings", 0, "SurvivorRate"},
        {"CombatSettings", 0, "Incoming"},
        {"RepairSettings", 0, "UnitRepairStep"},
        {"ChronoSideEffects", 0, "VortexSpeed"},
        {"SpecialWeapons", 0, "BadgerBomberCount"},
        {"CrateSettings", 0, "WaterCrate"},
    };
    // Picks a value that differs from whatever the reference holds: a setting at 1 becomes 0, and
    // one at 0 or 255 becomes 1.
    for (const auto& c : changes)
        SetField(current, c.block, c.element, c.field, GetField(reference, c.block, c.element, c.field) == 1 ? 0 : 1);
    Run();

    std::vector<std::string> headings;
    // Keeps category headings only. Headings start with an exclamation mark, and sub-headings go
    // on with a dash and a space; rfind from position 0 looks at the start of the text alone.
    for (const GridRow& row : KeptRows(grid))
        if (row.setting.rfind("!- ", 0) != 0 && row.setting.front() == '!') headings.push_back(row.setting);
    EXPECT_EQ(headings, (std::vector<std::string>{
                            "!General Crate Settings",
                            "!Special Weapons Settings",
                            "!ChronoShift Side Effects",
                            "!Repair and Refit Settings",
                            "!Combat and Damage Settings",
                            "!Income and Production Settings",
                            "!Audio Visual Settings",
                            "!Computer Movement and Control Settings",
                            "!Miscellaneous Settings",
                            "!Recharge Times Settings",
                            "!Artifical Intelligence Settings",
                            "!IQ Settings",
                            "!Difficulty Settings",
                            "!Multiplayer Settings",
                            "!Country Settings",
                            "!Infantry Settings",
                            "!Structure Settings",
                            "!Vehicle Settings",
                            "!Weapon Settings",
                            "!Projectile Settings",
                            "!Warhead Settings",
                            "!Land Types Settings",
                            "!Crate Powerup Settings",
                        }));
    // 23 headings, 10 sub-headings, 23 value rows.
    EXPECT_EQ(grid.changeRowCount(), 23 + 10 + 23);
    // 56 change rows and the title row give 57.
    EXPECT_EQ(grid.rowCount(), grid.changeRowCount() + 1);
}

// Only one element of each block differs, so the sub-headings of all the others must be gone from
// the result.
TEST_F(GenerateChangesTest, EmptySubHeadingsLeaveNoTrace) {
    SetField(current, "Difficulty", 2, "Armour", 1.5);
    SetField(current, "Structures", 50, "Strength", 123);
    const auto rows = Run();
    // The old strength is read from the reference record and the expected relation worked out from
    // it, so the default value is not repeated here.
    const auto strength = std::to_string(static_cast<int>(GetField(reference, "Structures", 50, "Strength")));
    EXPECT_EQ(rows, (std::vector<GridRow>{
                        Heading("Difficulty Settings"),
                        Heading("- Normal"),
                        Value("Armour ", "1.5", Up, "1"),
                        Heading("Structure Settings"),
                        Heading("- " + std::string(TableText(StructureNameTable, 50))),
                        Value("Strength ", "123", 123 > std::stoi(strength) ? Up : Down, strength),
                    }));
    // The dropped headings after the last kept row are gone as well.
    EXPECT_EQ(RowAt(grid, grid.rowCount()), EmptyRow);
}

TEST_F(GenerateChangesTest, ACategoryWhoseOnlyContentWasAnEmptySubHeadingLosesItsHeading) {
    // Difference only in a field that no comparer reads: the structure's
    // walk runs, finds no row and drops its sub-heading and then its heading.
    current.Structures[9].ExtraA = static_cast<std::int16_t>(reference.Structures[9].ExtraA + 1);
    current.Projectiles[0].ExtraA = static_cast<std::int16_t>(reference.Projectiles[0].ExtraA + 1);
    current.CratePowerups[0].Description.assign("$Something else");
    Run();
    EXPECT_EQ(grid.changeRowCount(), 0);
    EXPECT_EQ(RowAt(grid, 1), EmptyRow);
    // The records are not equal, yet the message is sent: it depends on the rows kept, not on a
    // comparison of the records as a whole.
    EXPECT_EQ(messages.messages.size(), 1u);
}

// NaN is set on the new side, the old side and both. Less-than and greater-than are false for NaN
// but != is true, so a comparer that relied on != would report each of these as a change.
TEST_F(GenerateChangesTest, NaNIsNeverADifference) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    current.CrateSettings.CrateEffectRadius = nan;
    reference.CombatSettings.TurboBoost = nan;
    current.Weapons[0].Range = nan;
    reference.Weapons[0].Range = nan;
    current.CratePowerups[7].PowerupValue = nan;
    current.Countries[2].Cost = -nan;
    Run();
    EXPECT_EQ(grid.changeRowCount(), 0);
    EXPECT_EQ(messages.messages, std::vector<RecordingMessages::Message>{NoChanges});
}

// Infinity is greater than any finite number, so the relation is up, and the cell must read
// Infinity, not the inf that printf gives.
TEST_F(GenerateChangesTest, InfinityIsADifferenceWithItsOwnText) {
    current.RechargeTimes.GPS = std::numeric_limits<float>::infinity();
    const auto rows = Run();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[1].setting, "    GPS ");
    EXPECT_EQ(rows[1].newValue, "Infinity");
    EXPECT_EQ(rows[1].relation, Up);
}

// 0.0f and -0.0f compare equal although their bits differ, so a comparison of raw bytes would fail
// here. Both directions are tried.
TEST_F(GenerateChangesTest, SignOfZeroIsNoDifference) {
    reference.Warheads[0].Spread = 0.0f;
    current.Warheads[0].Spread = -0.0f;
    reference.CombatSettings.BallisticScatter = -0.0f;
    current.CombatSettings.BallisticScatter = 0.0f;
    Run();
    EXPECT_EQ(grid.changeRowCount(), 0);
}

TEST_F(GenerateChangesTest, WordsOrArrowsFollowTheVerboseFlagOfEachRun) {
    SetField(current, "CrateSettings", 0, "CrateMinimum", 3);          // up
    SetField(current, "CrateSettings", 0, "CrateMaximum", 2);          // down
    SetField(current, "SpecialWeapons", 0, "ChronoshiftKillCargo", 0); // changed

    Run(true);
    EXPECT_EQ(grid.upRelation(), " up from ");
    EXPECT_EQ(grid.downRelation(), " down from ");
    EXPECT_EQ(grid.changedRelation(), " changed from ");
    // Row 0 holds the titles and rows 1 and 4 the category headings, so the three values are in
    // rows 2, 3 and 5. Column 2 is the relation.
    EXPECT_EQ(grid.text(2, 2), " up from ");
    EXPECT_EQ(grid.text(3, 2), " down from ");
    EXPECT_EQ(grid.text(5, 2), " changed from ");

    // The same grid and records run again: the relation texts must change both in the grid's
    // settings and in the rows.
    Run(false);
    EXPECT_EQ(grid.upRelation(), "\x20\xF1\x20");
    EXPECT_EQ(grid.downRelation(), "\x20\xF2\x20");
    EXPECT_EQ(grid.changedRelation(), "\x20\xF4\x20");
    EXPECT_EQ(KeptRows(grid), (std::vector<GridRow>{
                                  Heading("General Crate Settings"),
                                  Value("Crate Minimum ", "3", " \xF1 ", "1"),
                                  Value("Crate Maximum ", "2", " \xF2 ", "255"),
                                  Heading("Special Weapons Settings"),
                                  Value("Chronoshift Kill Cargo ", "No", " \xF4 ", "Yes"),
                              }));
}

TEST_F(GenerateChangesTest, ALongerEarlierRunLeavesNothingBehind) {
    // Gives up to 36 sub-headings and 36 values under one category heading, far more than the
    // single change of the second run.
    for (int i = 1; i <= 36; ++i) SetField(current, "Weapons", i, "Damage", 500 + i);
    Run();
    const int longRun = grid.rowCount();
    current = reference;
    SetField(current, "CrateSettings", 0, "CrateMinimum", 3);
    Run();
    EXPECT_EQ(grid.rowCount(), 3);
    // longRun is a count, so the loop ends one row past the last one the first run used.
    for (int row = 3; row <= longRun; ++row) EXPECT_EQ(RowAt(grid, row), EmptyRow) << "row " << row;
}

} // namespace
} // namespace kestrune::testing
