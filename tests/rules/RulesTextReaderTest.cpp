// Reading rules text over a record: every value form, the syntax of lines,
// what is listed as not taken, and the shipped rules files.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "report/GenerateChanges.h"
#include "tests/rules/RulesReaderTestSupport.h"
#include "tests/support/RecordBuilder.h"
#include "tests/support/ReportRows.h"

namespace kestrune::testing {
namespace {

using namespace std::string_literals;

// Holds only what differs from case to case. The note's section, source and line follow from how
// ExpectFormCases builds its text, so they are checked there.
struct NoteExpectation {
    RulesNoteKind kind;
    std::string key;
    std::string value;
};

// One line of rules text in one section, and the field it must (or must
// not) change.
struct FormCase {
    // Written without brackets. It goes into the header line and is also compared with the section
    // of the note, so its case matters when a note is expected.
    std::string section;
    std::string line;
    std::string block;
    // RecordBuilder's number: 0 for a block that exists once, otherwise counted from 1, so V2RL is
    // vehicle 1 and E1 is infantry 2.
    int element;
    std::string field;
    double expected; // the field's value afterwards
    // Left out, it means that the line must be taken without any note, not that notes are ignored.
    std::optional<NoteExpectation> note = std::nullopt;
};

// Every case is read over a fresh default record, so no case sees what an earlier one changed.
// When a value is refused, `expected` is therefore the field's default.
void ExpectFormCases(const std::vector<FormCase>& cases) {
    for (const FormCase& c : cases) {
        SCOPED_TRACE("[" + c.section + "] " + c.line);
        const RulesReadResult result = ReadOverDefaults("[" + c.section + "]\r\n" + c.line + "\r\n");
        const double value = GetField(result.record, c.block, c.element, c.field);
        if (std::isnan(c.expected))
            EXPECT_TRUE(std::isnan(value));
        else
            EXPECT_EQ(value, c.expected);
        if (c.note) {
            // Must hold before listed[0] is touched. Being fatal, it leaves this helper, so the
            // cases after a failing one are not run.
            ASSERT_EQ(result.notes.listed.size(), 1u);
            const RulesNote& note = result.notes.listed[0];
            EXPECT_EQ(note.kind, c.note->kind);
            EXPECT_EQ(note.key, c.note->key);
            EXPECT_EQ(note.value, c.note->value);
            EXPECT_EQ(note.section, c.section);
            EXPECT_EQ(note.source, "test.ini");
            EXPECT_EQ(note.line, 2u);
        } else {
            // The count is tested as well as the list, and each unexpected note is printed with
            // its key and value so that a failure explains itself.
            EXPECT_EQ(result.notes.count, 0u);
            for (const RulesNote& note : result.notes.listed) ADD_FAILURE() << "note " << note.key << "=" << note.value;
        }
    }
}

constexpr auto Unreadable = RulesNoteKind::UnreadableValue;
constexpr auto DoesNotFit = RulesNoteKind::ValueDoesNotFit;

// Gives the double that a stored single widens to. 0.1 as a double differs from 0.1 as a single,
// so the expected value has to take the same rounding. Values such as 0.5 or 1.25 are exact in
// both and are written plainly.
double Single(double value) { return static_cast<float>(value); }

// Parsing and fitting are separate steps. Parsing takes the leading digits and gives 0 where there
// are none, without a note: "12abc" is 12 and "abc" is 0. The number is then held against the
// field's range, so 128 is refused for the signed byte TechLevel and 40000 for the signed 16-bit
// Strength. A refused number leaves the field as it was and is never clipped or wrapped.
TEST(RulesTextReaderTest, IntegersReadLikeAtoiAndMustFitTheirField) {
    ExpectFormCases({
        {"General", "CrateMinimum=12", "CrateSettings", 0, "CrateMinimum", 12},
        {"General", "CrateMinimum=12abc", "CrateSettings", 0, "CrateMinimum", 12},
        {"General", "CrateMinimum=abc", "CrateSettings", 0, "CrateMinimum", 0},
        {"General", "CrateMinimum=+7", "CrateSettings", 0, "CrateMinimum", 7},
        {"General", "CrateMinimum=65535", "CrateSettings", 0, "CrateMinimum", 65535},
        // U16: neither a negative number nor 65536 fits; the default 1 stays.
        {"General", "CrateMinimum=-5", "CrateSettings", 0, "CrateMinimum", 1,
         NoteExpectation{DoesNotFit, "CrateMinimum", "-5"}},
        {"General", "CrateMinimum=65536", "CrateSettings", 0, "CrateMinimum", 1,
         NoteExpectation{DoesNotFit, "CrateMinimum", "65536"}},
        {"General", "CrateMinimum=99999999999999999999999", "CrateSettings", 0, "CrateMinimum", 1,
         NoteExpectation{DoesNotFit, "CrateMinimum", "99999999999999999999999"}},
        // U8 and I16 and I8 fields.
        {"General", "BadgerBombCount=300", "SpecialWeapons", 0, "BadgerBomberCount", 1,
         NoteExpectation{DoesNotFit, "BadgerBombCount", "300"}},
        {"V2RL", "Strength=-40", "Vehicles", 1, "Strength", -40},
        {"V2RL", "Strength=40000", "Vehicles", 1, "Strength", 150, NoteExpectation{DoesNotFit, "Strength", "40000"}},
        {"V2RL", "TechLevel=-1", "VehicleTechLevels", 1, "TechLevel", -1},
        {"V2RL", "TechLevel=128", "VehicleTechLevels", 1, "TechLevel", 4,
         NoteExpectation{DoesNotFit, "TechLevel", "128"}},
        // An empty Cost= reads 0, as atoi reads an empty text.
        {"HOSP", "Cost=", "Structures", 27, "Cost", 0},
    });
}

// Unlike whole numbers, text without a leading number is refused here: "abc", "." and an empty
// value leave the default 3 and give an Unreadable note. A minus sign counts as unreadable too,
// while 65536 is readable but too large. With a percent sign the digits after the point are
// dropped, so 14.3% is 0.14 and not 0.143. Trailing letters are ignored, as in "3x".
TEST(RulesTextReaderTest, FixedNumbersReadAsWrittenWithPercentsAndFractions) {
    ExpectFormCases({
        {"General", "CrateRadius=20%", "CrateSettings", 0, "CrateEffectRadius", Single(0.2)},
        {"General", "CrateRadius=20", "CrateSettings", 0, "CrateEffectRadius", 20},
        {"General", "CrateRadius=.5", "CrateSettings", 0, "CrateEffectRadius", 0.5},
        {"General", "CrateRadius=1.25", "CrateSettings", 0, "CrateEffectRadius", 1.25},
        {"General", "CrateRadius=0.1", "CrateSettings", 0, "CrateEffectRadius", Single(0.1)},
        {"General", "CrateRadius=2.", "CrateSettings", 0, "CrateEffectRadius", 2},
        {"General", "CrateRadius=14.3%", "CrateSettings", 0, "CrateEffectRadius", Single(0.14)},
        {"General", "CrateRadius=65535.5", "CrateSettings", 0, "CrateEffectRadius", 65535.5},
        {"General", "CrateRadius=3x", "CrateSettings", 0, "CrateEffectRadius", 3},
        {"General", "CrateRadius=65536", "CrateSettings", 0, "CrateEffectRadius", 3,
         NoteExpectation{DoesNotFit, "CrateRadius", "65536"}},
        {"General", "CrateRadius=-1", "CrateSettings", 0, "CrateEffectRadius", 3,
         NoteExpectation{Unreadable, "CrateRadius", "-1"}},
        {"General", "CrateRadius=abc", "CrateSettings", 0, "CrateEffectRadius", 3,
         NoteExpectation{Unreadable, "CrateRadius", "abc"}},
        {"General", "CrateRadius=.", "CrateSettings", 0, "CrateEffectRadius", 3,
         NoteExpectation{Unreadable, "CrateRadius", "."}},
        {"General", "CrateRadius=", "CrateSettings", 0, "CrateEffectRadius", 3,
         NoteExpectation{Unreadable, "CrateRadius", ""}},
        // Far below what a single holds: the nearest single is 0.
        {"General", "CrateRadius=0." + std::string(60, '0') + "1", "CrateSettings", 0, "CrateEffectRadius", 0},
        {"Easy", "Firepower=1.2", "Difficulty", 1, "FirePower", Single(1.2)},
        {"Spain", "Cost=.9", "Countries", 8, "Cost", Single(0.9)},
    });
}

TEST(RulesTextReaderTest, PercentsAreRoundedWholePercentsOrRealPercents) {
    ExpectFormCases({
        {"General", "WaterCrateChance=30%", "CrateSettings", 0, "WaterCrateChance", 30},
        {"General", "WaterCrateChance=.3", "CrateSettings", 0, "WaterCrateChance", 30},
        {"General", "WaterCrateChance=.205", "CrateSettings", 0, "WaterCrateChance", 21},
        {"General", "WaterCrateChance=.2049", "CrateSettings", 0, "WaterCrateChance", 20},
        {"General", "WaterCrateChance=2.55", "CrateSettings", 0, "WaterCrateChance", 255},
        {"General", "WaterCrateChance=3", "CrateSettings", 0, "WaterCrateChance", 20,
         NoteExpectation{DoesNotFit, "WaterCrateChance", "3"}},
        {"Clear", "Foot=90%", "LandTypes", 1, "FootPercent", 90},
        {"AI", "PowerEmergency=50%", "AISettings", 0, "PowerEmergencyPercentage", 50},
        {"AI", "PowerEmergency=.143", "AISettings", 0, "PowerEmergencyPercentage", Single(14.3)},
        {"AI", "PowerEmergency=1", "AISettings", 0, "PowerEmergencyPercentage", 100},
    });
}

// Yes, TRUE, 1 and y all set the flag, judged by their first character in either case. Anything
// else reads as no, even "x" or an empty value, and gives no note. FireSupress is the exception:
// its text is read as a number first, so "x" is unreadable there and the flag keeps its default of
// 1.
TEST(RulesTextReaderTest, FlagsReadTheFirstLetter) {
    ExpectFormCases({
        {"MultiplayerDefaults", "Bases=no", "MultiplayerSettings", 0, "Bases", 0},
        {"MultiplayerDefaults", "Bases=false", "MultiplayerSettings", 0, "Bases", 0},
        {"MultiplayerDefaults", "Bases=0", "MultiplayerSettings", 0, "Bases", 0},
        {"MultiplayerDefaults", "Bases=", "MultiplayerSettings", 0, "Bases", 0},
        {"MultiplayerDefaults", "Bases=x", "MultiplayerSettings", 0, "Bases", 0},
        {"MultiplayerDefaults", "ShadowGrow=Yes", "MultiplayerSettings", 0, "ShadowGrow", 1},
        {"MultiplayerDefaults", "ShadowGrow=TRUE", "MultiplayerSettings", 0, "ShadowGrow", 1},
        {"MultiplayerDefaults", "ShadowGrow=1", "MultiplayerSettings", 0, "ShadowGrow", 1},
        {"MultiplayerDefaults", "ShadowGrow=y", "MultiplayerSettings", 0, "ShadowGrow", 1},
        {"DOG", "IsCanine=no", "Infantry", 1, "IsCanine", 0},
        // A distance: any distance other than 0 sets the flag.
        {"General", "FireSupress=0", "CombatSettings", 0, "FireSuppress", 0},
        {"General", "FireSupress=.5", "CombatSettings", 0, "FireSuppress", 1},
        {"General", "FireSupress=x", "CombatSettings", 0, "FireSuppress", 1,
         NoteExpectation{Unreadable, "FireSupress", "x"}},
    });
}

// Names are looked up in any case, and the codes count from 1, so 4TNK is 5 as an Image. What
// "none" and an empty value mean depends on the field: none is 0 for Primary and Prerequisite but
// -1 for Secondary, and an empty Primary is refused while an empty Secondary gives -1. Owner holds
// 0 for allies, 1 for soviet and 2 for both; a country name such as greece gives 2 without a note.
// An unknown name is Unreadable, but HELI, a known vehicle outside the crate's range, is
// DoesNotFit.
TEST(RulesTextReaderTest, NamedCodesReadTheirNamesInAnyCase) {
    ExpectFormCases({
        {"E1", "Armor=heavy", "Infantry", 2, "ArmourType", 3},
        {"E1", "Armor=CONCRETE", "Infantry", 2, "ArmourType", 4},
        {"E1", "Armor=steel", "Infantry", 2, "ArmourType", 0, NoteExpectation{Unreadable, "Armor", "steel"}},
        {"E1", "Owner=allies", "Infantry", 2, "Owners", 0},
        {"E1", "Owner=Soviet", "Infantry", 2, "Owners", 1},
        {"E1", "Owner=soviet,allies", "Infantry", 2, "Owners", 2},
        {"E1", "Owner=greece", "Infantry", 2, "Owners", 2},
        {"E6", "Owner=allies", "Infantry", 6, "Owners", 0},
        // An empty Owner= counts as absent: E6 keeps Both.
        {"E6", "Owner=", "Infantry", 6, "Owners", 2},
        {"E6", "Owner= , ", "Infantry", 6, "Owners", 2},
        {"E1", "Primary=m60MG", "Infantry", 2, "PrimaryWeapon", 22},
        {"E1", "Primary=Laser", "Infantry", 2, "PrimaryWeapon", 11, NoteExpectation{Unreadable, "Primary", "Laser"}},
        {"E1", "Primary=", "Infantry", 2, "PrimaryWeapon", 11, NoteExpectation{Unreadable, "Primary", ""}},
        // The record's weapon and structure codes hold none as 0.
        {"E1", "Primary=none", "Infantry", 2, "PrimaryWeapon", 0},
        {"E1", "Prerequisite=NONE", "Infantry", 2, "Prerequisite", 0},
        {"E3", "Secondary=none", "Infantry", 4, "SecondaryWeapon", -1},
        {"E1", "Secondary=Dragon", "Infantry", 2, "SecondaryWeapon", 12},
        {"E1", "Secondary=", "Infantry", 2, "SecondaryWeapon", -1},
        {"FACF", "Image=fact", "Structures", 43, "Image", 14},
        {"1TNK", "Image=4TNK", "Vehicles", 2, "Image", 5},
        {"Colt45", "Projectile=Cannon", "Weapons", 1, "Projectile", 3},
        {"Camera", "Projectile=Inivisble", "Weapons", 5, "Projectile", 1,
         NoteExpectation{Unreadable, "Projectile", "Inivisble"}},
        {"Colt45", "Warhead=ap", "Weapons", 1, "Warhead", 3},
        {"Colt45", "Anim=MINIGUN", "Weapons", 1, "Animation", 2},
        {"Colt45", "Report=tesla1", "Weapons", 1, "Report", 116},
        {"Colt45", "Report=none", "Weapons", 1, "Report", 0},
        {"Colt45", "Report=BOOM", "Weapons", 1, "Report", 83, NoteExpectation{Unreadable, "Report", "BOOM"}},
        {"Cannon", "Image=bomb", "Projectiles", 3, "Image", 6},
        {"General", "SilverCrate=Money", "CrateSettings", 0, "SilverCrate", 8},
        {"General", "WoodCrate=TimeQuake", "CrateSettings", 0, "WoodCrate", 17},
        {"General", "UnitCrateType=4TNK", "CrateSettings", 0, "UnitCrateType", 5},
        {"General", "UnitCrateType=MNLY", "CrateSettings", 0, "UnitCrateType", 13},
        {"General", "UnitCrateType=none", "CrateSettings", 0, "UnitCrateType", 0},
        // Only the first thirteen vehicles come out of a crate.
        {"General", "UnitCrateType=HELI", "CrateSettings", 0, "UnitCrateType", 0,
         NoteExpectation{DoesNotFit, "UnitCrateType", "HELI"}},
        {"C3", "Image=C2", "Infantry", 17, "Image", 16},
        {"C3", "Image=c1", "Infantry", 17, "Image", 15},
        {"E1", "Image=E3", "Infantry", 2, "Image", 4},
    });
}

// Items are read by position, and blanks around them do not count. What happens to a missing item
// depends on the list: Verses and Powerups leave the record's value in place, whereas a missing
// second Prerequisite is set to -1. A bad item keeps its field and its note quotes that item
// alone, such as "900%"; a note on extra items quotes the whole list, and the items that have a
// place are still taken. A Powerups list holds shares, image and value, in that order.
TEST(RulesTextReaderTest, ListsFillTheirItemsAndLeaveOutItemsAsTheRulesSay) {
    ExpectFormCases({
        {"SA", "Verses=10%,20%,30%,40%,50%", "Warheads", 1, "Versus[0]", 10},
        {"SA", "Verses=10%,20%,30%,40%,50%", "Warheads", 1, "Versus[4]", 50},
        {"SA", "Verses = 10% , .2 ,30%,40%,50%", "Warheads", 1, "Versus[1]", 20},
        // Too few items: the items left out keep their values (SA's 100%, 50%, ...).
        {"SA", "Verses=10%,20%", "Warheads", 1, "Versus[1]", 20},
        {"SA", "Verses=10%,20%", "Warheads", 1, "Versus[2]", 60},
        {"SA", "Verses=10%,20%,30%,40%,50%,60%", "Warheads", 1, "Versus[4]", 50,
         NoteExpectation{RulesNoteKind::ExtraListItems, "Verses", "10%,20%,30%,40%,50%,60%"}},
        {"SA", "Verses=10%,900%", "Warheads", 1, "Versus[1]", 50, NoteExpectation{DoesNotFit, "Verses", "900%"}},
        {"1TNK", "Prerequisite=weap,dome", "Vehicles", 2, "Prerequisite1", 5},
        {"1TNK", "Prerequisite=weap,dome", "Vehicles", 2, "Prerequisite2", 18},
        // A list names the whole set: a second prerequisite left out is none.
        {"2TNK", "Prerequisite=fix", "Vehicles", 4, "Prerequisite1", 31},
        {"MRJ", "Prerequisite=fix", "Vehicles", 6, "Prerequisite2", -1},
        {"1TNK", "Prerequisite=bogus", "Vehicles", 2, "Prerequisite1", 5,
         NoteExpectation{Unreadable, "Prerequisite", "bogus"}},
        {"E1", "Prerequisite=tent", "Infantry", 2, "Prerequisite", 29},
        {"Powerups", "Money=50,DOLLAR,3000", "CratePowerups", 8, "PowerupValue", 3000},
        {"Powerups", "Armor=10,ARMOR,2.5", "CratePowerups", 1, "PowerupValue", 2.5},
        {"Powerups", "Speed=10,SPEED,20%", "CratePowerups", 13, "PowerupValue", Single(0.2)},
        {"Powerups", "timequake=7,NONE", "CratePowerups", 17, "NumberOfShares", 7},
        {"Powerups", "TimeQuake=7,NONE", "CratePowerups", 17, "Image", 0},
        // Too few items: the value and image keep theirs.
        {"Powerups", "Money=9", "CratePowerups", 8, "NumberOfShares", 9},
        {"Powerups", "Money=9", "CratePowerups", 8, "Image", 7},
        {"Powerups", "Money=9", "CratePowerups", 8, "PowerupValue", 2000},
        {"Powerups", "Money=50,DOLLAR,4294967296", "CratePowerups", 8, "PowerupValue", 2000,
         NoteExpectation{DoesNotFit, "Money", "4294967296"}},
        {"Powerups", "Money=50,PURSE,2000", "CratePowerups", 8, "Image", 7,
         NoteExpectation{Unreadable, "Money", "PURSE"}},
    });
}

// Both spellings lead to one field, and the misspelt one is matched in any case like other keys.
// Neither spelling may give an UntakenKey note.
TEST(RulesTextReaderTest, MisspeltAlternateKeysFeedTheSameField) {
    ExpectFormCases({
        {"General", "GameSpeedBias=2", "ComputerSettings", 0, "GameSpeedBias", 2},
        {"General", "GameSpeeBias=1.5", "ComputerSettings", 0, "GameSpeedBias", 1.5},
        {"General", "gamespeebias=3", "ComputerSettings", 0, "GameSpeedBias", 3},
    });
}

// Blanks at both ends and a comment are cut off, but blanks inside the name stay, as the two in
// "Big  Rhino" show. Bytes above 127 are stored unchanged. An empty Name= really empties the name,
// where an empty Owner= counts as absent.
TEST(RulesTextReaderTest, NamesAreTakenAsTheyStandUpToTheirCapacity) {
    struct NameCase {
        std::string text;
        std::string block;
        // Counted from 1 as in RecordBuilder, so IRON is structure 1 and 1TNK vehicle 2.
        int element;
        std::string expected;
    };
    const std::vector<NameCase> cases = {
        {"[1TNK]\r\nName=Rhino\r\n", "VehicleNames", 2, "Rhino"},
        {"[1TNK]\r\nName=  Big  Rhino \t; a comment\r\n", "VehicleNames", 2, "Big  Rhino"},
        {"[E1]\r\nName=\xC9lite \xE9quipe\r\n", "InfantryNames", 2, "\xC9lite \xE9quipe"},
        {"[IRON]\r\nName=" + std::string(40, 'x') + "\r\n", "StructureNames", 1, std::string(30, 'x')},
        {"[IRON]\r\nName=\r\n", "StructureNames", 1, ""},
    };
    for (const NameCase& c : cases) {
        SCOPED_TRACE(c.text);
        const RulesReadResult result = ReadOverDefaults(c.text);
        EXPECT_EQ(GetText(result.record, c.block, c.element, "Name"), c.expected);
        // Even the name of 40 letters that is cut to 30 gives no note, so a name that is too long
        // is shortened silently.
        EXPECT_EQ(result.notes.count, 0u);
    }
}

// ---------------------------------------------------------------------------
// Lines

struct SyntaxCase {
    // Serves only as the trace of a failure, since the texts themselves are hard to tell apart
    // when printed.
    std::string name;
    std::string text;
    double crateMinimum;                                      // CrateSettings CrateMinimum afterwards (default 1)
    // Listed in the order the reader meets them, as they are compared by index. An empty list
    // means that no note is allowed.
    std::vector<std::pair<RulesNoteKind, std::size_t>> notes; // kind and line of each note
};

TEST(RulesTextReaderTest, LinesEndInAnyWayAndCarryCommentsAndBlanks) {
    const std::vector<SyntaxCase> cases = {
        {"CR LF", "[General]\r\nCrateMinimum=5\r\n", 5, {}},
        {"LF", "[General]\nCrateMinimum=5\n", 5, {}},
        {"CR", "[General]\rCrateMinimum=5\r", 5, {}},
        {"no final line end", "[General]\nCrateMinimum=5", 5, {}},
        {"mixed, blank lines", "\r\n\n[General]\r\r\n\nCrateMinimum=5\n", 5, {}},
        {"comments and blanks",
         "; rules\r\n  [ general ]  ; the general block\r\n\t crateminimum \t=\t 6 ; six\r\n",
         6,
         {}},
        {"comment hides a key", "[General]\r\n;CrateMinimum=5\r\n", 1, {}},
        {"later line wins", "[General]\nCrateMinimum=5\nCrateMinimum=7\n", 7, {}},
        {"section repeated", "[General]\nCrateMinimum=5\n[AI]\n[General]\nCrateMinimum=8\n", 8, {}},
        {"header without ]", "[General\nCrateMinimum=5\n", 5, {}},
        {"key before any section", "CrateMinimum=5\n[General]\n", 1, {{RulesNoteKind::KeyOutsideSection, 1}}},
        {"stray line", "[General]\nCrateMinimum 5\n", 1, {{RulesNoteKind::StrayLine, 2}}},
        {"unknown key", "[General]\nCrateMinimun=5\n", 1, {{RulesNoteKind::UntakenKey, 2}}},
        {"unknown section", "[Maximums]\nPlayers=8\n", 1, {{RulesNoteKind::UntakenKey, 2}}},
        {"line numbers count CR-only ends", "\r\r[General]\rCrateMinimun=5\r", 1, {{RulesNoteKind::UntakenKey, 4}}},
        {"NUL bytes in a value",
         "[General]\nCrateMinimum=5\0"
         "9\n"s,
         5,
         {}},
        {"NUL bytes in a name", "[Gen\0eral]\nCrateMinimum=5\n"s, 1, {{RulesNoteKind::UntakenKey, 2}}},
        {"NUL line", "\0\n[General]\nCrateMinimum=5\n"s, 5, {{RulesNoteKind::StrayLine, 1}}},
        {"empty text", "", 1, {}},
    };
    for (const SyntaxCase& c : cases) {
        SCOPED_TRACE(c.name);
        const RulesReadResult result = ReadOverDefaults(c.text);
        EXPECT_EQ(GetField(result.record, "CrateSettings", 0, "CrateMinimum"), c.crateMinimum);
        // Fatal because the loop below indexes `listed` by the positions of the expected notes.
        ASSERT_EQ(result.notes.listed.size(), c.notes.size());
        // Compared separately because `count` is kept apart from the list and could differ from
        // it.
        EXPECT_EQ(result.notes.count, c.notes.size());
        for (std::size_t i = 0; i < c.notes.size(); ++i) {
            EXPECT_EQ(result.notes.listed[i].kind, c.notes[i].first);
            EXPECT_EQ(result.notes.listed[i].line, c.notes[i].second);
        }
    }
}

// Sources are laid one after the other over the same record. The second overwrites CrateMinimum
// with 6 but leaves the CrateMaximum=9 of the first, since a source changes only the keys it
// names.
TEST(RulesTextReaderTest, LaterSourcesWinAndNotesNameTheirSource) {
    const RulesSource sources[] = {
        {"first.ini", "[General]\nCrateMinimum=5\nCrateMaximum=9\n"},
        {"second.ini", "[General]\nCrateMinimum=6\nBogus=1\n"},
    };
    const RulesReadResult result = ReadRulesTexts(DefaultRecord(), sources);
    EXPECT_EQ(GetField(result.record, "CrateSettings", 0, "CrateMinimum"), 6);
    EXPECT_EQ(GetField(result.record, "CrateSettings", 0, "CrateMaximum"), 9);
    ASSERT_EQ(result.notes.listed.size(), 1u);
    EXPECT_EQ(result.notes.listed[0].source, "second.ini");
    EXPECT_EQ(result.notes.listed[0].section, "General");
    EXPECT_EQ(result.notes.listed[0].key, "Bogus");
    EXPECT_EQ(result.notes.listed[0].value, "1");
    EXPECT_EQ(result.notes.listed[0].line, 3u);
}

// The base differs from the defaults in two places. The Damage of 77 must survive, which would
// fail if the reader began from the defaults, while the CrateMinimum of 4 is overwritten because
// the text names it.
TEST(RulesTextReaderTest, ABaseRecordKeepsEverythingTheTextDoesNotName) {
    SettingsRecord base = DefaultRecord();
    SetField(base, "Weapons", 3, "Damage", 77);
    SetField(base, "CrateSettings", 0, "CrateMinimum", 4);
    const RulesSource source{"over.ini", "[General]\nCrateMinimum=5\n"};
    const RulesReadResult result = ReadRulesTexts(base, std::span<const RulesSource>(&source, 1));
    SettingsRecord expected = base;
    SetField(expected, "CrateSettings", 0, "CrateMinimum", 5);
    // Comparing all bytes also catches a write to a field that no other check here looks at.
    EXPECT_EQ(Bytes(result.record), Bytes(expected));
}

// No key of an unknown section is taken, so each of the lines gives one note. With five lines more
// than the limit, the list must stop at MaxListedNotes while the count reaches every line.
TEST(RulesTextReaderTest, TheListOfNotesStopsGrowingButTheCountGoesOn) {
    std::string text = "[Nowhere]\n";
    // Derived from the reader's own limit, so a change of the limit needs no change here.
    const std::size_t keys = RulesNotes::MaxListedNotes + 5;
    for (std::size_t i = 0; i < keys; ++i) text += "k=v\n";
    const RulesReadResult result = ReadOverDefaults(text);
    EXPECT_EQ(result.notes.listed.size(), RulesNotes::MaxListedNotes);
    EXPECT_EQ(result.notes.count, keys);
}

// Section and value are a million characters each, and the note keeps 200 of each. Notes copy text
// from the input, so without this cut a large file could fill memory through its notes. The key
// line has no line end, so the text's end closes it.
TEST(RulesTextReaderTest, AHugeLineIsReadAndItsNoteKeepsAShortPiece) {
    const std::string text = "[" + std::string(1'000'000, 'S') + "]\nkey=" + std::string(1'000'000, 'v');
    const RulesReadResult result = ReadOverDefaults(text);
    ASSERT_EQ(result.notes.listed.size(), 1u);
    EXPECT_EQ(result.notes.listed[0].section.size(), 200u);
    EXPECT_EQ(result.notes.listed[0].value.size(), 200u);
}

// The sizes are chosen to expose repeated searching. A block is 32 bytes, so 4,000,000 bytes hold
// 125,000 blocks or 375,000 lines. In a text with LF only, looking for a CR afresh from each line
// would run to the end of the text every time, about 2 MB on average, and the test would take very
// long instead of a moment.
TEST(RulesTextReaderTest, MegabytesOfOneKindOfLineEndAreReadLineByLine) {
    // Each line end is looked for once, whichever kind the text uses.
    for (const std::string lineEnd : {"\r", "\n"}) {
        SCOPED_TRACE(lineEnd == "\r" ? "CR" : "LF");
        std::string text;
        const std::string block = "[General]" + lineEnd + "CrateMinimum=5" + lineEnd + "; note" + lineEnd;
        while (text.size() < 4'000'000) text += block;
        // The last value differs from the 5 of all the blocks and has no line end after it, so
        // reading 6 proves that the reader reached the very end.
        text += "[General]" + lineEnd + "CrateMinimum=6";
        const RulesReadResult result = ReadOverDefaults(text);
        EXPECT_EQ(GetField(result.record, "CrateSettings", 0, "CrateMinimum"), 6);
        EXPECT_EQ(result.notes.count, 0u);
    }
}

// ---------------------------------------------------------------------------
// Recognising rules text and map names

TEST(RulesTextReaderTest, RulesTextStartsWithASectionAfterBlanksAndComments) {
    // The first line that is neither blank nor a comment decides. It must open a section: a key
    // before the first header makes the answer false, and so does a text that has no such line at
    // all. A NUL is not a blank, so "\0[General]" is refused although a header follows.
    const std::vector<std::pair<std::string, bool>> cases = {
        {"[General]\r\n", true},
        {"\r\n  ; a comment\n\t\n  [Basic]", true},
        {";only comments\r\n;\r\n", false},
        {"", false},
        {"Name=x\n[Basic]\n", false},
        {"\x06\x00\x05Hello"s, false},
        {"\0[General]"s, false},
    };
    for (const auto& [text, expected] : cases) {
        SCOPED_TRACE(text);
        EXPECT_EQ(LooksLikeRulesText(text), expected);
    }
}

// FindMapName and the map name a read finds on the way agree.
TEST(RulesTextReaderTest, AMapsNameIsTheNameKeyOfItsBasicSection) {
    // nullopt means that no [Basic] section has a Name= line; an empty string means that one was
    // there without a value. Callers can tell the two apart, so both are tested. In the CR case
    // the final "Name" has no "=" and must not clear the "Second" read before it.
    const std::pair<std::string, std::optional<std::string>> cases[] = {
        {"[Basic]\r\nName=Ant Hill ; first\r\nPlayer=Greece\r\n", "Ant Hill"},
        {"[Units]\nName=Other\n[basic]\n name = Sarin Gas \n", "Sarin Gas"},
        {"[Units]\nName=Other\n", std::nullopt},
        {"", std::nullopt},
        // The last Name= of any [Basic] counts; a header with blanks and a
        // comment is still [Basic]; CR alone ends lines.
        {"[Basic]\rName=First\r[General]\rName=Not\r[ Basic ] ; again\rName = Second\rName\r", "Second"},
        // Not a header: the "[" follows a comment; a Name= before any
        // section or of a stray line counts for nothing.
        {"Name=Early\n[Basic]\n;[General]\nName=Kept ;[x]\n Name \n", "Kept"},
        {"[Basic]\nName=\n", ""},
    };
    // Each text goes through both ways of finding the name, so a change to the line rules of one
    // that is not made in the other fails here.
    for (const auto& [text, expected] : cases) {
        SCOPED_TRACE(text);
        EXPECT_EQ(FindMapName(text), expected);
        SettingsRecord record = DefaultRecord();
        RulesNotes notes;
        // Filled beforehand to show that LayRulesText sets the result even when the text has no
        // name. If it wrote only on success, the cases expecting nullopt would still hold the old
        // text.
        std::optional<std::string> found = "left from before";
        LayRulesText(record, RulesSource{"map.mpr", text}, notes, &found);
        EXPECT_EQ(found, expected);
    }
}

// ---------------------------------------------------------------------------
// The shipped rules files

bool HasNote(const RulesNotes& notes, RulesNoteKind kind, std::string_view section, std::string_view key,
             std::string_view value) {
    // Searches only the listed notes, so one that came after the list was full would not be found.
    // Section, key and value are compared exactly, including case.
    for (const RulesNote& note : notes.listed)
        if (note.kind == kind && note.section == section && note.key == key && note.value == value) return true;
    return false;
}

// The five fields are AIPlayers and the ExtraD of four vehicles. Only the first shows in the
// report, so the test checks twice: the report rows for what a user sees, then all the bytes for
// what the report leaves out.
TEST(RulesTextReaderTest, TheShippedRulesGiveTheDefaultsBarFiveFields) {
    const std::string rules = Fixture("rules/rules.ini");
    const RulesSource source{"rules.ini", rules};
    const SettingsRecord defaults = DefaultRecord();
    const RulesReadResult result = ReadRulesTexts(defaults, std::span<const RulesSource>(&source, 1));

    // The one report row: [MultiplayerDefaults] AIPlayers=0, where the
    // record's default is yes (the game never reads the key).
    EXPECT_EQ(ReportRows(defaults, result.record),
              (std::vector<GridRow>{Heading("Multiplayer Settings"), Value("AI Players ", "No", Changed, "Yes")}));

    // Besides it only the GuardRange=30 of MIG, YAK, HELI and HIND, held in
    // the vehicles' ExtraD, which no report row shows. Every other byte is
    // the defaults'.
    SettingsRecord expected = defaults;
    // `expected` starts from the defaults and receives just the known differences, so any other
    // changed byte fails the comparison below.
    SetField(expected, "MultiplayerSettings", 0, "AIPlayers", 0);
    // RecordBuilder's vehicle numbers, counted from 1, of the four aircraft named above.
    for (int vehicle : {22, 23, 25, 26}) SetField(expected, "Vehicles", vehicle, "ExtraD", 30);
    EXPECT_EQ(Bytes(result.record), Bytes(expected));

    // What was not taken: the misspelt projectile of the Camera, the
    // misspelt Repariable of the fences and civilian buildings, and the
    // sections no field has.
    EXPECT_TRUE(HasNote(result.notes, RulesNoteKind::UnreadableValue, "Camera", "Projectile", "Inivisble"));
    // The reader does not guess at misspelt keys. Repariable is reported as untaken, whereas
    // GameSpeeBias is taken because the table knows that spelling.
    EXPECT_TRUE(HasNote(result.notes, RulesNoteKind::UntakenKey, "CYCL", "Repariable", "false"));
    EXPECT_TRUE(HasNote(result.notes, RulesNoteKind::UntakenKey, "V01", "Repariable", "false"));
    EXPECT_TRUE(HasNote(result.notes, RulesNoteKind::UntakenKey, "Maximums", "Players", "8"));
    std::size_t unreadable = 0;
    for (const RulesNote& note : result.notes.listed) {
        // Three kinds must not occur at all: every number in the shipped file fits its field, and
        // every line is well formed and stands in a section.
        EXPECT_NE(note.kind, RulesNoteKind::ValueDoesNotFit) << note.section << " " << note.key;
        EXPECT_NE(note.kind, RulesNoteKind::StrayLine) << note.line;
        EXPECT_NE(note.kind, RulesNoteKind::KeyOutsideSection) << note.line;
        if (note.kind == RulesNoteKind::UnreadableValue) ++unreadable;
    }
    // Exactly one, so the Camera's projectile found above is the only unreadable value in the
    // whole file.
    EXPECT_EQ(unreadable, 1u);
    // Shows that no note was dropped at the limit. Without it, the loop above could pass while a
    // note it never saw was of a forbidden kind.
    EXPECT_EQ(result.notes.count, result.notes.listed.size());
}

// The TeslaZap of the ant missions, against rules.ini's: the Scout Ant's
// weapon, weaker, faster and shorter, biting instead of zapping, without
// charges. Five rows, in the weapon comparer's order.
const std::vector<GridRow> AntTeslaZapRows = {
    Heading("Weapon Settings"),
    {"!- Tesla Coil \"Zap\"", "", "", ""},
    Value("Charges ", "No", Changed, "Yes"),
    Value("Damage ", "60", Down, "100"),
    Value("Rate of Fire ", "25", Down, "120"),
    Value("Range ", "1.75", Down, "8.5"),
    Value("Report ", "Ant biting sound", Changed, "Tesla coil firing"),
};

// The order of the sources matters: ants.ini must come second so that its TeslaZap replaces the
// one of rules.ini. The rows compare the result with the defaults, not with the first file, so the
// AI Players row of rules.ini is still there.
TEST(RulesTextReaderTest, TheAntMissionsOnTopRedefineTheTeslaZap) {
    const std::string rules = Fixture("rules/rules.ini");
    const std::string ants = Fixture("rules/ants.ini");
    const RulesSource sources[] = {{"rules.ini", rules}, {"ants.ini", ants}};

    // The default routines leave a vehicle's Image as the record held it;
    // here the ants hold their own images already, as the game's vehicles
    // do. The ant vehicles and the Mandible of ants.ini then match the
    // defaults, and only the TeslaZap rows come on top of rules.ini's row.
    SettingsRecord defaults = DefaultRecord();
    // An image code is the vehicle's own number here, so ant 27 gets Image 27. That is the value
    // ants.ini writes, and with equal values on both sides the report has no Image rows.
    for (int ant : {27, 28, 29}) SetField(defaults, "Vehicles", ant, "Image", ant);
    // The changed defaults serve as the base of the read and again as the side the report compares
    // with. If only one of them had the images, the rows would come back.
    const RulesReadResult result = ReadRulesTexts(defaults, sources);
    std::vector<GridRow> expected = {Heading("Multiplayer Settings"), Value("AI Players ", "No", Changed, "Yes")};
    // The weapon rows go last, as the report puts the multiplayer settings before them.
    expected.insert(expected.end(), AntTeslaZapRows.begin(), AntTeslaZapRows.end());
    EXPECT_EQ(ReportRows(defaults, result.record), expected);
    EXPECT_EQ(result.notes.count, result.notes.listed.size());
}

// Reads the same two files as the test before, but over a record whose ant images were not filled
// in. The three Image rows are the only difference between the two expected reports.
TEST(RulesTextReaderTest, TheAntsImagesShowOverAZeroFilledDefaultsRecord) {
    const std::string rules = Fixture("rules/rules.ini");
    const std::string ants = Fixture("rules/ants.ini");
    const RulesSource sources[] = {{"rules.ini", rules}, {"ants.ini", ants}};

    // In a zero-filled record the unwritten vehicle images are 0, so the
    // Image=ANT1..ANT3 of ants.ini show as three more rows.
    const SettingsRecord defaults = DefaultRecord();
    const RulesReadResult result = ReadRulesTexts(defaults, sources);
    // Value() takes the new value first and the default last, so "Warrior Ant" against "0" means
    // that the text set the image and the default record held 0. Vehicles stand between the
    // multiplayer settings and the weapons.
    std::vector<GridRow> expected = {
        Heading("Multiplayer Settings"),
        Value("AI Players ", "No", Changed, "Yes"),
        Heading("Vehicle Settings"),
        {"!- Warrior Ant", "", "", ""},
        Value("Image ", "Warrior Ant", Changed, "0"),
        {"!- Fire Ant", "", "", ""},
        Value("Image ", "Fire Ant", Changed, "0"),
        {"!- Scout Ant", "", "", ""},
        Value("Image ", "Scout Ant", Changed, "0"),
    };
    // The TeslaZap rows are shared with the test before, since the images of the ants have no
    // effect on the weapon.
    expected.insert(expected.end(), AntTeslaZapRows.begin(), AntTeslaZapRows.end());
    EXPECT_EQ(ReportRows(defaults, result.record), expected);
}

} // namespace
} // namespace kestrune::testing
