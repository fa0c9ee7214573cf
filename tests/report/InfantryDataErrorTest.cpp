// The data-error row of infantry types, for every field whose value has to
// be named: each code field and each flag, with values just outside its
// table, on the new side and on the old side. The image has its own rule
// and never fails.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "report/GenerateChanges.h"
#include "tests/support/RecordBuilder.h"
#include "tests/support/ReportRows.h"

namespace kestrune::testing {
namespace {

struct BadValue {
    const char* field;
    double value;
};

// Values that no table of the field holds. SecondaryWeapon -1 is "None",
// so its neighbours -2 and 37 are the bad ones; Prerequisite and
// PrimaryWeapon have no "None" rule for -1.
// clang-format off
const BadValue BadValues[] = {
    {"Prerequisite", 51},     {"Prerequisite", -1},      {"Prerequisite", 32767},
    {"PrimaryWeapon", 37},    {"PrimaryWeapon", -1},     {"SecondaryWeapon", -2},
    {"SecondaryWeapon", 37},  {"ArmourType", 5},         {"ArmourType", -1},
    {"Owners", 3},            {"Owners", -1},            {"IsCanine", 2},
    {"IsCanine", -1},         {"IsCanine", 256},         {"Explodes", 2},
    {"DoubleOwned", 2},       {"Infiltrates", 255},      {"FraidyCat", 2},
    {"SelfHealing", 2},       {"Crushable", 2},          {"UsesC4", 128},
};
// clang-format on

constexpr int Flamer = 5; // "FlameThrower"

const std::vector<GridRow> FlamerError{Heading("Infantry Settings"), Heading("- FlameThrower"),
                                       Value("Error in ", "FlameThrower", Changed, "**DATA ERROR**")};

TEST(InfantryDataError, EveryNamedFieldFailsOnTheNewSide) {
    for (const BadValue& bad : BadValues) {
        SCOPED_TRACE(std::string(bad.field) + " " + std::to_string(bad.value));
        const SettingsRecord reference = DefaultRecord();
        SettingsRecord current = reference;
        SetField(current, "Infantry", Flamer, bad.field, bad.value);
        EXPECT_EQ(ReportRows(reference, current), FlamerError);
    }
}

// The reference record may be damaged too (a report against another file):
// its name entry is the new value of the error row.
TEST(InfantryDataError, EveryNamedFieldFailsOnTheOldSide) {
    for (const BadValue& bad : BadValues) {
        SCOPED_TRACE(std::string(bad.field) + " " + std::to_string(bad.value));
        SettingsRecord reference = DefaultRecord();
        const SettingsRecord current = reference;
        SetField(reference, "Infantry", Flamer, bad.field, bad.value);
        SetText(reference, "InfantryNames", Flamer, "Name", "Old Flamer");
        EXPECT_EQ(ReportRows(reference, current),
                  (std::vector<GridRow>{Heading("Infantry Settings"), Heading("- FlameThrower"),
                                        Value("Name ", "FlameThrower", Changed, "Old Flamer"),
                                        Value("Error in ", "Old Flamer", Changed, "**DATA ERROR**")}));
    }
}

// Rows of fields before the failing one stay, rows after it never appear,
// and the next type is compared as usual.
TEST(InfantryDataError, StopsTheTypeAtTheFailingField) {
    const SettingsRecord reference = DefaultRecord();
    SettingsRecord current = reference;
    SetField(current, "InfantryTechLevels", Flamer, "TechLevel", 7);
    SetField(current, "Infantry", Flamer, "Prerequisite", 1); // row 1: kept
    SetField(current, "Infantry", Flamer, "Owners", 9);       // row 8: fails
    SetField(current, "Infantry", Flamer, "Cost", 999);       // row 9: never shown
    SetField(current, "Infantry", Flamer, "UsesC4", 1);       // row 20: never shown
    SetField(current, "Infantry", Flamer + 1, "Speed", 6);
    EXPECT_EQ(ReportRows(reference, current),
              (std::vector<GridRow>{Heading("Infantry Settings"), Heading("- FlameThrower"),
                                    Value("Tech Level ", "7", Up, "6"),
                                    Value("Prerequisite ", "Iron Curtain", Changed, "Soviet Technology Centre"),
                                    Value("Error in ", "FlameThrower", Changed, "**DATA ERROR**"),
                                    Heading("- Engineer"), Value("Speed ", "6", Up, "4")}));
}

TEST(InfantryDataError, ImageNeverFails) {
    for (const double image : {0.0, 17.0, -1.0, 99.0, 32767.0}) {
        SCOPED_TRACE(image);
        const SettingsRecord reference = DefaultRecord();
        SettingsRecord current = reference;
        SetField(current, "Infantry", Flamer, "Image", image);
        SetField(current, "Infantry", Flamer, "UsesC4", 1);
        EXPECT_EQ(ReportRows(reference, current),
                  (std::vector<GridRow>{Heading("Infantry Settings"), Heading("- FlameThrower"),
                                        Value("Image ", "", Changed, "FlameThrower"),
                                        Value("Uses C4 ", "Yes", Changed, "No")}));
    }
}

// Structures and vehicles have no such guard: the stored number is shown
// and the comparison goes on.
TEST(InfantryDataError, StructuresAndVehiclesGoOnAfterAValueWithoutText) {
    const SettingsRecord reference = DefaultRecord();
    SettingsRecord current = reference;
    SetField(current, "Structures", 5, "Owners", 9);
    SetField(current, "Structures", 5, "Storage", 7);
    SetField(current, "Vehicles", 2, "Tracked", 2);
    SetField(current, "Vehicles", 2, "ArmourType", -3);
    EXPECT_EQ(ReportRows(reference, current),
              (std::vector<GridRow>{
                  Heading("Structure Settings"), Heading("- Weapons factory"), Value("Owner(s) ", "9", Changed, "Both"),
                  Value("Storage ", "7", Up, "0"), Heading("Vehicle Settings"), Heading("- Light Tank"),
                  Value("Armour Type ", "-3", Changed, "Heavy"), Value("Tracked ", "2", Changed, "Yes")}));
}

} // namespace
} // namespace kestrune::testing
