// The rows each comparer writes: labels, order, value texts and relations,
// checked as whole reports against the default rules.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "report/GenerateChanges.h"
#include "settings/NameTables.h"
#include "tests/support/RecordBuilder.h"
#include "tests/support/ReportRows.h"

namespace kestrune::testing {
namespace {

// Changes the reference (defaults) and/or the current record of one case.
using Change = void (*)(SettingsRecord& reference, SettingsRecord& current);

// One expected report. The change function receives the reference record first, which supplies the
// old values, and the current record second, which supplies the new ones.
struct ReportCase {
    const char* name;
    // A plain function pointer, so the lambdas in the tables cannot capture anything; whatever a
    // case needs has to be written inside its own body.
    Change change;
    std::vector<GridRow> rows; // the whole report, rows 1 .. rowCount-1
};

// Runs each case from two equal records, applies its change and compares the complete report. A
// missing row, an extra row or a different order fails the case, so a list of expected rows also
// states that nothing else was reported.
void ExpectReports(const std::vector<ReportCase>& cases) {
    for (const ReportCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Old values that a case does not set come from the default record, such as the 50
        // expected for prone damage. Changing a default therefore changes the expected rows here.
        SettingsRecord reference = DefaultRecord();
        // The copy is taken before the change runs. Setting a field in the reference alone
        // therefore creates a difference too, and a case that needs a certain old value sets it in
        // the reference without affecting the current record.
        SettingsRecord current = reference;
        c.change(reference, current);
        ChangeGrid grid;
        grid.writeTitles();
        // The Words form has to match the relation texts in the expected rows. The generator also
        // settles the row count, which the row writers leave alone, so the kept rows can be read
        // directly afterwards.
        GenerateChanges(reference, current, grid, RelationForm::Words, nullptr);
        // A report without changes keeps one empty row.
        EXPECT_EQ(KeptRows(grid), c.rows.empty() ? std::vector<GridRow>{EmptyRow} : c.rows);
    }
}

// ---------------------------------------------------------------------------
// General categories

TEST(GeneralComparers, ExampleRows) {
    // Covers the rules of the general categories: codes shown as names, the signedness of stored
    // numbers, table order within a category, and differences that must stay silent. Labels are
    // compared character by character, including spelling and the blank at the end.
    ExpectReports({
        {"kill cargo off",
         [](SettingsRecord&, SettingsRecord& r) { SetField(r, "SpecialWeapons", 0, "ChronoshiftKillCargo", 0); },
         {Heading("Special Weapons Settings"), Value("Chronoshift Kill Cargo ", "No", Changed, "Yes")}},
        {"normal armour",
         [](SettingsRecord&, SettingsRecord& r) { SetField(r, "Difficulty", 2, "Armour", 1.5); },
         {Heading("Difficulty Settings"), Heading("- Normal"), Value("Armour ", "1.5", Up, "1")}},
        {"england armour",
         [](SettingsRecord&, SettingsRecord& r) { SetField(r, "Countries", 1, "Armour", 1); },
         {Heading("Country Settings"), Heading("- England"), Value("Armour ", "1", Down, "1.1")}},
        {"silver crate and unit crate",
         [](SettingsRecord&, SettingsRecord& r) {
             // The silver crate is set first but reported second, because rows follow the
             // comparer's table and not the order of assignment. Code 7 is shown as "ICBM (Nuke)"
             // and unit type 2 as "Light Tank".
             SetField(r, "CrateSettings", 0, "SilverCrate", 7);
             SetField(r, "CrateSettings", 0, "UnitCrateType", 2);
         },
         {Heading("General Crate Settings"), Value("Unit Crate Type ", "Light Tank", Changed, "Random"),
          Value("Silver Crate ", "ICBM (Nuke)", Changed, "HealBase")}},
        {"tech level byte 0xFF",
         [](SettingsRecord&, SettingsRecord& r) {
             // The byte 0xFF has to be read as -1. That is below the default of 12 and gives down;
             // read as 255 it would give up.
             r.SpecialWeapons.ChronoshiftTechLevel = static_cast<std::int8_t>(-1);
         },
         {Heading("Special Weapons Settings"), Value("Chronoshift Tech Level ", "-1", Down, "12")}},
        {"signed and unsigned 40000",
         [](SettingsRecord&, SettingsRecord& r) {
             // The same 16 bits mean different numbers in the two fields. Here they are signed:
             // 40000 - 65536 = -25536, which is below 1000, so the relation is down.
             r.CombatSettings.AtomBombDamage = static_cast<std::int16_t>(-25536); // bytes of 40000
             // This field is unsigned, so 40000 stays 40000 and is above 1000. Its row comes
             // before the atom bomb's although it is set later.
             r.CombatSettings.AntiPersonnelMineDamage = static_cast<std::uint16_t>(40000);
         },
         {Heading("Combat and Damage Settings"), Value("Anti-Personnel Mine Damage ", "40000", Up, "1000"),
          Value("Atom Bomb Damage ", "-25536", Down, "1000")}},
        {"prone damage",
         [](SettingsRecord&, SettingsRecord& r) { SetField(r, "CombatSettings", 0, "ProneDamage", 40); },
         {Heading("Combat and Damage Settings"), Value("Prone Damage ", "40", Down, "50")}},
        {"infantry reserve is a real row",
         [](SettingsRecord&, SettingsRecord& r) { SetField(r, "AISettings", 0, "InfantryReserve", 2500); },
         {Heading("Artifical Intelligence Settings"), Value("Infantry Reserve ", "2500", Down, "3000")}},
        {"NaN in either record",
         [](SettingsRecord& d, SettingsRecord& r) {
             // NaN is neither greater nor less than a number, so no relation fits and no row is
             // written. A plain test for inequality would report it, since NaN is unequal to
             // everything, itself included.
             r.SpecialWeapons.GapRadius = std::nanf("");
             // The second NaN is on the reference side, so the rule is checked in both directions
             // within one case.
             d.RepairSettings.ReloadRate = std::nanf("");
         },
         {}},
        {"next single above 0.1",
         [](SettingsRecord&, SettingsRecord& r) {
             // The smallest possible step above 0.1 in single precision. Both values print as
             // "0.1", yet the row appears with an up relation, because the numbers are compared
             // and not their texts.
             r.SpecialWeapons.GapRegenerationInterval = std::nextafter(0.1f, 1.0f);
         },
         {Heading("Special Weapons Settings"), Value("Gap Regenegration Interval ", "0.1", Up, "0.1")}},
        {"all three crate powerups in table order",
         [](SettingsRecord&, SettingsRecord& r) {
             // The three crates are set in the reverse of their report order. The expected rows
             // run silver, wood, water, so a report that followed the assignments would fail.
             SetField(r, "CrateSettings", 0, "WaterCrate", 1);
             SetField(r, "CrateSettings", 0, "WoodCrate", 2);
             SetField(r, "CrateSettings", 0, "SilverCrate", 3);
         },
         {Heading("General Crate Settings"), Value("Silver Crate ", "Darkness", Changed, "HealBase"),
          Value("Wood Crate ", "Cloak (Stealth)", Changed, "Money"),
          Value("Water Crate ", "Armour", Changed, "Money")}},
        {"vortex damage before vortex range",
         [](SettingsRecord&, SettingsRecord& r) {
             // Range is assigned before damage, but damage has to be reported first. The -1 also
             // shows that the damage is read as a signed number.
             SetField(r, "ChronoSideEffects", 0, "VortexRange", 1);
             SetField(r, "ChronoSideEffects", 0, "VortexDamage", -1);
         },
         {Heading("ChronoShift Side Effects"), Value("Vortex Damage ", "-1", Down, "200"),
          Value("Vortex Range ", "1", Down, "10")}},
        {"country build time speed comes fourth",
         [](SettingsRecord&, SettingsRecord& r) {
             // The four fields are assigned roughly backwards. The report has to give air speed,
             // build time speed, armour and cost, and the old values differ: cost was 0.9 while
             // the others were 1.
             SetField(r, "Countries", 5, "Cost", 3);
             SetField(r, "Countries", 5, "BuildTimeSpeed", 3);
             SetField(r, "Countries", 5, "Armour", 3);
             SetField(r, "Countries", 5, "AirSpeed", 3);
         },
         {Heading("Country Settings"), Heading("- USSR"), Value("Air Speed ", "3", Up, "1"),
          Value("Build Time Speed ", "3", Up, "1"), Value("Armour ", "3", Up, "1"), Value("Cost ", "3", Up, "0.9")}},
        {"barracks ratio has its own label",
         [](SettingsRecord&, SettingsRecord& r) { SetField(r, "AISettings", 0, "BarracksRatio", 0.5); },
         {Heading("Artifical Intelligence Settings"), Value("Barracks Ratio ", "0.5", Up, "0.16")}},
        {"solo crate money is signed",
         [](SettingsRecord&, SettingsRecord& r) { r.CrateSettings.SoloCrateMoney = -1; },
         {Heading("General Crate Settings"), Value("Solo Crate Money ", "-1", Down, "2000")}},
        {"credit reserve is signed",
         [](SettingsRecord&, SettingsRecord& r) { r.AISettings.CreditReserve = static_cast<std::int16_t>(-32768); },
         {Heading("Artifical Intelligence Settings"), Value("Credit Reserve ", "-32768", Down, "100")}},
        {"header, origin, user name and time stamp are never compared",
         [](SettingsRecord&, SettingsRecord& r) {
             // Several fields outside the compared categories are changed together. If one of them
             // were compared, the report would no longer consist of its single empty row.
             r.HeaderValue1 = 7u;
             r.TimeStamp = 1234.5;
             r.UserName.assign("someone");
             r.OriginName.assign("elsewhere");
             r.FileDescription.assign("a description");
         },
         {}},
    });
}

// Values no editor writes: the row still appears, with the stored number.
TEST(GeneralComparers, OutOfRangeCodesAndFlagsShowTheStoredNumber) {
    // In these categories a code without a name, or a flag other than 0 and 1, is shown as its
    // number and does not stop the report. The relation remains "changed", even where both cells
    // hold numbers.
    ExpectReports({
        {"silver crate 0 and water crate 18",
         [](SettingsRecord&, SettingsRecord& r) {
             // The codes 0 and 18 lie on either side of the named crate contents, so both ends of
             // the lookup are checked. The old values still show their names.
             SetField(r, "CrateSettings", 0, "SilverCrate", 0);
             SetField(r, "CrateSettings", 0, "WaterCrate", 18);
         },
         {Heading("General Crate Settings"), Value("Silver Crate ", "0", Changed, "HealBase"),
          Value("Water Crate ", "18", Changed, "Money")}},
        {"unit crate type 14 and 255",
         [](SettingsRecord& d, SettingsRecord& r) {
             // Neither record has a named unit type here. The old cell must read 255 and not -1,
             // so the code is treated as unsigned.
             SetField(d, "CrateSettings", 0, "UnitCrateType", 255);
             SetField(r, "CrateSettings", 0, "UnitCrateType", 14);
         },
         {Heading("General Crate Settings"), Value("Unit Crate Type ", "14", Changed, "255")}},
        {"flag byte 2",
         [](SettingsRecord&, SettingsRecord& r) { SetField(r, "MultiplayerSettings", 0, "Bases", 2); },
         {Heading("Multiplayer Settings"), Value("Bases ", "2", Changed, "Yes")}},
        {"flag byte 255 on a difficulty level",
         [](SettingsRecord&, SettingsRecord& r) { SetField(r, "Difficulty", 3, "DestroyWalls", 255); },
         {Heading("Difficulty Settings"), Heading("- Difficult"), Value("Destroy Walls ", "255", Changed, "No")}},
    });
}

// ---------------------------------------------------------------------------
// Infantry, structures, vehicles

TEST(UnitComparers, ExampleRows) {
    // A unit's rows are gathered from separate blocks for its name, its tech level and its fields,
    // joined by the element number. These cases fix the order of those parts, the special codes
    // for no value, and which fields are compared by code and which by text.
    ExpectReports({
        {"renamed rifle soldier with more strength",
         [](SettingsRecord&, SettingsRecord& r) {
             // The new name appears in the value row only. The sub-heading keeps the usual name,
             // so a renamed unit can still be recognised.
             SetText(r, "InfantryNames", 2, "Name", "Rifleman");
             SetField(r, "Infantry", 2, "Strength", 60);
         },
         {Heading("Infantry Settings"), Heading("- Rifle Soldier"),
          Value("Name ", "Rifleman", Changed, "Rifle Soldier"), Value("Strength ", "60", Up, "50")}},
        {"name compared exactly",
         [](SettingsRecord&, SettingsRecord& r) { SetText(r, "StructureNames", 14, "Name", "Construction yard"); },
         {Heading("Structure Settings"), Heading("- Construction Yard"),
          Value("Name ", "Construction yard", Changed, "Construction Yard")}},
        {"bytes after a name's text do not count",
         [](SettingsRecord&, SettingsRecord& r) { r.VehicleNames[0].chars[29] ^= 0x55; },
         {}},
        {"tech level -1 to 3",
         [](SettingsRecord& d, SettingsRecord& r) {
             // The tech level is signed: 3 against -1 is up. It is stored in a block of its own
             // but reported under the vehicle with the same number.
             SetField(d, "VehicleTechLevels", 3, "TechLevel", -1);
             SetField(r, "VehicleTechLevels", 3, "TechLevel", 3);
         },
         {Heading("Vehicle Settings"), Heading("- Heavy Tank"), Value("Tech Level ", "3", Up, "-1")}},
        {"name and tech level come before the fields",
         [](SettingsRecord& d, SettingsRecord& r) {
             // The field is assigned first and the name last, while the report has to run name,
             // tech level, prerequisite. Code 26 is looked up among the structure names.
             SetField(r, "Structures", 1, "Prerequisite1", 26);
             SetField(d, "StructureTechLevels", 1, "TechLevel", 12);
             SetField(r, "StructureTechLevels", 1, "TechLevel", 10);
             SetText(r, "StructureNames", 1, "Name", "Curtain");
         },
         {Heading("Structure Settings"), Heading("- Iron Curtain"), Value("Name ", "Curtain", Changed, "Iron Curtain"),
          Value("Tech Level ", "10", Down, "12"),
          Value("Prerequisite 1 ", "Soviet Barracks", Changed, "Soviet Technology Centre")}},
        {"second prerequisite from none",
         [](SettingsRecord& d, SettingsRecord& r) {
             // For a second prerequisite -1 stands for no structure and is shown as "None". Code
             // 18 is shown as "Radar Dome".
             SetField(d, "Structures", 5, "Prerequisite2", -1);
             SetField(r, "Structures", 5, "Prerequisite2", 18);
         },
         {Heading("Structure Settings"), Heading("- Weapons factory"),
          Value("Prerequisite 2 ", "Radar Dome", Changed, "None")}},
        {"second prerequisite to none",
         [](SettingsRecord& d, SettingsRecord& r) {
             // The opposite direction, and on a vehicle: -1 is now the new value, so "None" has to
             // appear in the new cell.
             SetField(d, "Vehicles", 1, "Prerequisite2", 18);
             SetField(r, "Vehicles", 1, "Prerequisite2", -1);
         },
         {Heading("Vehicle Settings"), Heading("- V2 Rocket Launcher"),
          Value("Prerequisite 2 ", "None", Changed, "Radar Dome")}},
        {"first prerequisite 0 is the None entry",
         [](SettingsRecord& d, SettingsRecord& r) {
             // The first prerequisite uses 0 for "None", unlike the second one, which uses -1. A
             // shared lookup has to keep both conventions apart.
             SetField(d, "Structures", 23, "Prerequisite1", 0);
             SetField(r, "Structures", 23, "Prerequisite1", 14);
         },
         {Heading("Structure Settings"), Heading("- Power Plant"),
          Value("Prerequisite 1 ", "Construction Yard", Changed, "None")}},
        {"secondary weapon from none",
         [](SettingsRecord& d, SettingsRecord& r) {
             // Both -1 and 0 read "None", yet a row is written with two equal texts. Weapons are
             // compared by code; the infantry image cases further down follow the opposite rule.
             SetField(d, "Infantry", 3, "SecondaryWeapon", -1);
             SetField(r, "Infantry", 3, "SecondaryWeapon", 0);
         },
         {Heading("Infantry Settings"), Heading("- Grenadier"), Value("Secondary Weapon ", "None", Changed, "None")}},
        {"civilian images",
         [](SettingsRecord& d, SettingsRecord& r) {
             // Infantry images have names of their own: image 15 is "Civilian Woman", while
             // infantry type 15 is headed "Civilian - Joe". The image cannot be looked up among
             // the unit names.
             SetField(d, "Infantry", 15, "Image", 15);
             SetField(r, "Infantry", 15, "Image", 16);
         },
         {Heading("Infantry Settings"), Heading("- Civilian - Joe"),
          Value("Image ", "Civilian Woman", Changed, "Civilian Man")}},
        {"image 1 to 0",
         [](SettingsRecord& d, SettingsRecord& r) {
             // Infantry image 0 has an empty text. It still differs from "Attack Dog", so the row
             // is written with an empty new cell.
             SetField(d, "Infantry", 1, "Image", 1);
             SetField(r, "Infantry", 1, "Image", 0);
         },
         {Heading("Infantry Settings"), Heading("- Attack Dog"), Value("Image ", "", Changed, "Attack Dog")}},
        {"image 0 to 20 has equal texts",
         [](SettingsRecord& d, SettingsRecord& r) {
             // Images 0 and 20 both have an empty text. Infantry images are compared by text, so
             // no row is written and the headings that would have introduced it are absent too.
             SetField(d, "Infantry", 6, "Image", 0);
             SetField(r, "Infantry", 6, "Image", 20);
         },
         {}},
        {"image -5 to 17 has equal texts and never fails",
         [](SettingsRecord& d, SettingsRecord& r) {
             // An image code outside the table, even a negative one, gives an empty text here.
             // Other infantry codes without a text produce the data-error row instead.
             SetField(d, "Infantry", 6, "Image", -5);
             SetField(r, "Infantry", 6, "Image", 17);
         },
         {}},
        {"is canine",
         [](SettingsRecord& d, SettingsRecord& r) {
             // Both records are set, so the result does not depend on the default: 0 is shown as
             // "No" and 1 as "Yes".
             SetField(d, "Infantry", 7, "IsCanine", 0);
             SetField(r, "Infantry", 7, "IsCanine", 1);
         },
         {Heading("Infantry Settings"), Heading("- Spy"), Value("Is Canine ", "Yes", Changed, "No")}},
        {"vehicle speed between cost and points",
         [](SettingsRecord& d, SettingsRecord& r) {
             // Speed is set in both records because the case needs 9 as its old value; points and
             // cost rely on the defaults 30 and 700. The expected order is cost, speed, points,
             // whatever order they are assigned in.
             SetField(d, "Vehicles", 2, "Speed", 9);
             SetField(r, "Vehicles", 2, "Speed", 7);
             SetField(r, "Vehicles", 2, "Points", 31);
             SetField(r, "Vehicles", 2, "Cost", 650);
         },
         {Heading("Vehicle Settings"), Heading("- Light Tank"), Value("Cost ", "650", Down, "700"),
          Value("Speed ", "7", Down, "9"), Value("Points ", "31", Up, "30")}},
        {"vehicle image from the vehicle names",
         [](SettingsRecord& d, SettingsRecord& r) {
             // Vehicle images use the vehicle names: code 4 gives the name of vehicle 4, "Medium
             // Tank", and code 29 gives "Scout Ant".
             SetField(d, "Vehicles", 4, "Image", 4);
             SetField(r, "Vehicles", 4, "Image", 29);
         },
         {Heading("Vehicle Settings"), Heading("- Medium Tank"), Value("Image ", "Scout Ant", Changed, "Medium Tank")}},
        {"structure image from the structure names",
         [](SettingsRecord& d, SettingsRecord& r) {
             // Structure images use the structure names, so codes 14 and 5 read like structures 14
             // and 5 in the cases above. The structure itself keeps its own heading.
             SetField(d, "Structures", 43, "Image", 14);
             SetField(r, "Structures", 43, "Image", 5);
         },
         {Heading("Structure Settings"), Heading("- Fake Construction Site"),
          Value("Image ", "Weapons factory", Changed, "Construction Yard")}},
        {"extra fields are never compared",
         [](SettingsRecord&, SettingsRecord& r) {
             // Adding 1 or inverting bits guarantees a difference whatever the default holds, so
             // the empty report really shows that these fields are skipped. The casts bring the
             // sum, which is computed as an int, back to the width of the field.
             r.Structures[3].ExtraB = static_cast<std::int16_t>(r.Structures[3].ExtraB + 1);
             r.Structures[3].ExtraE[2] ^= 0xFF;
             r.Vehicles[3].ExtraD = static_cast<std::uint8_t>(r.Vehicles[3].ExtraD + 1);
             r.Infantry[3].ExtraB[0] ^= 0xFF;
         },
         {}},
    });
}

// Structures and vehicles handle values without a text by printing the number and carrying on.
// Infantry ends its rows with an error row in the same situation, so the two behaviours must not
// be merged.
TEST(UnitComparers, StructuresAndVehiclesShowTheStoredNumberOutsideTheirTables) {
    ExpectReports({
        {"armour type 7 and explodes 2",
         [](SettingsRecord& d, SettingsRecord& r) {
             // The old flag is set to 0 so that its cell reads "No". Flag 2 and armour type 7 have
             // no text and are printed as numbers, and the second row shows that the first did not
             // end the structure's report.
             SetField(d, "Structures", 11, "Explodes", 0);
             SetField(r, "Structures", 11, "ArmourType", 7);
             SetField(r, "Structures", 11, "Explodes", 2);
         },
         {Heading("Structure Settings"), Heading("- Turret"), Value("Armour Type ", "7", Changed, "Heavy"),
          Value("Explodes ", "2", Changed, "No")}},
        {"secondary weapon -2, owner 3",
         [](SettingsRecord& d, SettingsRecord& r) {
             // Only -1 means "None" for a secondary weapon. Another negative code such as -2 is
             // printed with its sign, and owner code 3, which has no name, is printed as "3".
             SetField(d, "Vehicles", 2, "SecondaryWeapon", -1);
             SetField(r, "Vehicles", 2, "SecondaryWeapon", -2);
             SetField(r, "Vehicles", 2, "Owners", 3);
         },
         {Heading("Vehicle Settings"), Heading("- Light Tank"), Value("Secondary Weapon ", "-2", Changed, "None"),
          Value("Owner(s) ", "3", Changed, "Allies")}},
        {"vehicle image 0",
         [](SettingsRecord& d, SettingsRecord& r) {
             // Image 0 is printed as "0" for a vehicle, where infantry would show an empty cell
             // for the same code.
             SetField(d, "Vehicles", 9, "Image", 9);
             SetField(r, "Vehicles", 9, "Image", 0);
         },
         {Heading("Vehicle Settings"), Heading("- Harvester"), Value("Image ", "0", Changed, "Harvester")}},
    });
}

// A value of an infantry type that has no text ends that type's rows with
// one data-error row; its sub-heading stays and the next type goes on.
TEST(UnitComparers, InfantryValueWithoutTextGivesTheDataErrorRow) {
    // Covers where the error row appears, which rows survive before it, and which name it carries.
    // The value cell of that row is fixed text, so neither the field nor the number that caused it
    // is shown.
    ExpectReports({
        {"armour type outside its table",
         [](SettingsRecord&, SettingsRecord& r) {
             // Strength comes before armour type in the table, so its row is already written when
             // armour type 5 fails. Strength 30 against 45 stays in the report above the error
             // row.
             SetField(r, "Infantry", 4, "Strength", 30);
             SetField(r, "Infantry", 4, "ArmourType", 5);
             SetField(r, "Infantry", 4, "Cost", 1); // after the error: never shown
             // The next type has an ordinary change. Its heading and cost row show that an error
             // ends only the rows of the type it occurred in.
             SetField(r, "Infantry", 5, "Cost", 100);
         },
         {Heading("Infantry Settings"), Heading("- Rocket Soldier"), Value("Strength ", "30", Down, "45"),
          Value("Error in ", "Rocket Soldier", Changed, "**DATA ERROR**"), Heading("- FlameThrower"),
          Value("Cost ", "100", Down, "300")}},
        {"first field already fails",
         [](SettingsRecord&, SettingsRecord& r) { SetField(r, "Infantry", 1, "Prerequisite", 51); },
         {Heading("Infantry Settings"), Heading("- Attack Dog"),
          Value("Error in ", "Attack Dog", Changed, "**DATA ERROR**")}},
        {"name and tech level rows stay before the error; the name is the reference's",
         [](SettingsRecord& d, SettingsRecord& r) {
             // Three names are in play. The sub-heading uses the fixed "Tanya", the name row shows
             // current against reference, and the error row repeats the reference's name. Giving
             // the two records different names makes it visible which one the error row takes.
             SetText(d, "InfantryNames", 9, "Name", "Reference Tanya");
             SetText(r, "InfantryNames", 9, "Name", "Current Tanya");
             // A flag has texts only for 0 and 1, so 2 triggers the error. The name row precedes
             // the field rows and is therefore kept.
             SetField(r, "Infantry", 9, "IsCanine", 2);
         },
         {Heading("Infantry Settings"), Heading("- Tanya"), Value("Name ", "Current Tanya", Changed, "Reference Tanya"),
          Value("Error in ", "Reference Tanya", Changed, "**DATA ERROR**")}},
        {"secondary weapon negative but not -1",
         [](SettingsRecord&, SettingsRecord& r) { SetField(r, "Infantry", 2, "SecondaryWeapon", -2); },
         {Heading("Infantry Settings"), Heading("- Rifle Soldier"),
          Value("Error in ", "Rifle Soldier", Changed, "**DATA ERROR**")}},
        {"flag byte other than 0 or 1",
         [](SettingsRecord&, SettingsRecord& r) { SetField(r, "Infantry", 6, "Infiltrates", 7); },
         {Heading("Infantry Settings"), Heading("- Engineer"),
          Value("Error in ", "Engineer", Changed, "**DATA ERROR**")}},
        {"bad value in the reference record",
         [](SettingsRecord& d, SettingsRecord&) { SetField(d, "Infantry", 8, "Owners", 3); },
         {Heading("Infantry Settings"), Heading("- Thief"), Value("Error in ", "Thief", Changed, "**DATA ERROR**")}},
        {"equal bad values are not compared, so they never fail",
         [](SettingsRecord& d, SettingsRecord& r) {
             // Values are compared before their texts are looked up. Armour type 9 has no text,
             // but since both records hold it the lookup is never reached and the report stays
             // empty.
             SetField(d, "Infantry", 8, "ArmourType", 9);
             SetField(r, "Infantry", 8, "ArmourType", 9);
         },
         {}},
    });
}

// ---------------------------------------------------------------------------
// Weapons, projectiles, warheads

TEST(WeaponComparers, ExampleRows) {
    // Covers weapons, projectiles and warheads: codes compared as codes even when their texts
    // agree, the fixed row order, the array of armour percentages, and the treatment of signed
    // zero.
    ExpectReports({
        {"burst of weapon 18",
         [](SettingsRecord& d, SettingsRecord& r) {
             // The old value is set explicitly, so the expected "3" up from "2" does not depend on
             // the defaults.
             SetField(d, "Weapons", 18, "Burst", 2);
             SetField(r, "Weapons", 18, "Burst", 3);
         },
         {Heading("Weapon Settings"), Heading("- Large Anti-Armour Cannon"), Value("Burst ", "3", Up, "2")}},
        {"range of weapon 1",
         [](SettingsRecord& d, SettingsRecord& r) {
             // Both ranges are exact in binary, so the texts "5.5" and "5.75" involve no rounding.
             SetField(d, "Weapons", 1, "Range", 5.75);
             SetField(r, "Weapons", 1, "Range", 5.5);
         },
         {Heading("Weapon Settings"), Heading("- Tanya's Pistol"), Value("Range ", "5.5", Down, "5.75")}},
        {"report sounds with equal texts",
         [](SettingsRecord& d, SettingsRecord& r) {
             // Sounds 6 and 7 share the text "An explosion". The row is still written because the
             // codes differ, so equal texts in both cells are a valid result for this field.
             SetField(d, "Weapons", 2, "Report", 6);
             SetField(r, "Weapons", 2, "Report", 7);
         },
         {Heading("Weapon Settings"), Heading("- Anti-Aircraft Gun"),
          Value("Report ", "An explosion", Changed, "An explosion")}},
        {"damage before supress, turbo boost last",
         [](SettingsRecord& d, SettingsRecord& r) {
             // The two flags start at 0 and the damage at 40. Damage is assigned last but expected
             // first, then the suppress flag, then turbo boost, which closes the weapon's rows.
             SetField(d, "Weapons", 3, "Suppress", 0);
             SetField(d, "Weapons", 3, "TurboBoost", 0);
             SetField(d, "Weapons", 3, "Damage", 40);
             SetField(r, "Weapons", 3, "TurboBoost", 1);
             SetField(r, "Weapons", 3, "Suppress", 1);
             SetField(r, "Weapons", 3, "Damage", 45);
         },
         {Heading("Weapon Settings"), Heading("- Pillbox Gun"), Value("Damage ", "45", Up, "40"),
          Value("Supress ", "Yes", Changed, "No"), Value("TurboBoost ", "Yes", Changed, "No")}},
        {"versus wood of warhead 7",
         [](SettingsRecord& d, SettingsRecord& r) {
             // The field name carries the array index in brackets. Index 1 is the wood entry, so a
             // change there must give only the "Versus Wood " row.
             SetField(d, "Warheads", 7, "Versus[1]", 0);
             SetField(r, "Warheads", 7, "Versus[1]", 10);
         },
         {Heading("Warhead Settings"), Heading("- Special case damage effect - infantry only"),
          Value("Versus Wood ", "10", Up, "0")}},
        {"all five versus rows in armour order",
         [](SettingsRecord& d, SettingsRecord& r) {
             // Each entry gets its own new value, 200 to 204, against a common old value of 50. If
             // two rows were swapped the numbers would show it: index 3 has to appear as 203 in
             // the heavy row.
             for (int k = 0; k < 5; ++k) {
                 const std::string field = "Versus[" + std::to_string(k) + "]";
                 SetField(d, "Warheads", 2, field, 50);
                 SetField(r, "Warheads", 2, field, 200 + k);
             }
         },
         {Heading("Warhead Settings"), Heading("- High explosive"), Value("Versus None ", "200", Up, "50"),
          Value("Versus Wood ", "201", Up, "50"), Value("Versus Light ", "202", Up, "50"),
          Value("Versus Heavy ", "203", Up, "50"), Value("Versus Concrete ", "204", Up, "50")}},
        {"infantry death anim of warhead 6",
         [](SettingsRecord& d, SettingsRecord& r) {
             // Death animation 5 reads "Electro" and 4 reads "Burning". The relation is "changed",
             // since codes have no larger or smaller.
             SetField(d, "Warheads", 6, "InfantryDeathAnim", 5);
             SetField(r, "Warheads", 6, "InfantryDeathAnim", 4);
         },
         {Heading("Warhead Settings"), Heading("- Special case damage effect"),
          Value("Infantry Death Anim ", "Burning", Changed, "Electro")}},
        {"projectile image",
         [](SettingsRecord& d, SettingsRecord& r) {
             // Projectile images are shown by their names: 5 is "DRAGON" and 3 is "MISSILE".
             SetField(d, "Projectiles", 8, "Image", 5);
             SetField(r, "Projectiles", 8, "Image", 3);
         },
         {Heading("Projectile Settings"), Heading("- Small Missle (Laser guided)"),
          Value("Image ", "MISSILE", Changed, "DRAGON")}},
        {"zero against negative zero",
         [](SettingsRecord& d, SettingsRecord& r) {
             // Zero and negative zero are equal as numbers although their bits differ. A
             // comparison of the stored bytes would report a change from 0 to 0.
             d.Warheads[3].Spread = 0.0f;
             r.Warheads[3].Spread = -0.0f;
             // The signs are the other way round here, so negative zero is tested as the old value
             // as well.
             d.Weapons[4].Range = -0.0f;
             r.Weapons[4].Range = 0.0f;
         },
         {}},
        {"projectile extra field is never compared",
         [](SettingsRecord&, SettingsRecord& r) {
             // Adding 5 changes the field whatever its default is, and the report still has to be
             // empty.
             r.Projectiles[10].ExtraA = static_cast<std::int16_t>(r.Projectiles[10].ExtraA + 5);
         },
         {}},
    });
}

// Weapons, projectiles and warheads print a code without a name as its number. The cases choose
// codes just below and just above the named ones, and values that would read differently with the
// wrong signedness.
TEST(WeaponComparers, OutOfRangeCodesAndFlagsShowTheStoredNumber) {
    ExpectReports({
        {"animation -1 and projectile 19",
         [](SettingsRecord& d, SettingsRecord& r) {
             // Animation 0 reads "None", while -1 has no name and is printed with its sign. It
             // does not mean "None" as it does for a secondary weapon.
             SetField(d, "Weapons", 5, "Animation", 0);
             SetField(r, "Weapons", 5, "Animation", -1);
             SetField(d, "Weapons", 5, "Projectile", 1);
             // Projectile 19 has no name and is printed as a number. The old code 1 shows the same
             // name that heads projectile 1.
             SetField(r, "Weapons", 5, "Projectile", 19);
         },
         {Heading("Weapon Settings"), Heading("- Camera"), Value("Animation ", "-1", Changed, "None"),
          Value("Projectile ", "19", Changed, "Invisible Flight to target")}},
        {"report 127, warhead 0",
         [](SettingsRecord& d, SettingsRecord& r) {
             // Sound 126 still has a name and 127 does not, which pins the upper end of the table.
             SetField(d, "Weapons", 6, "Report", 126);
             SetField(r, "Weapons", 6, "Report", 127);
             SetField(d, "Weapons", 6, "Warhead", 1);
             // Warhead 0 lies below the first named one, so it is printed as "0". Subtracting 1 to
             // index a table without checking the range first would read in front of it.
             SetField(r, "Weapons", 6, "Warhead", 0);
         },
         {Heading("Weapon Settings"), Heading("- Flame Turret Fireball"),
          Value("Report ", "127", Changed, "Ant biting sound"),
          Value("Warhead ", "0", Changed, "General multiple arms small fire")}},
        {"projectile image 200 is unsigned, flag 3",
         [](SettingsRecord& d, SettingsRecord& r) {
             // The image code is unsigned: as a signed byte, 200 would read -56. The flag 3 is
             // reported first, because the high flag precedes the image in the table.
             SetField(d, "Projectiles", 1, "Image", 0);
             SetField(r, "Projectiles", 1, "Image", 200);
             SetField(d, "Projectiles", 1, "High", 0);
             SetField(r, "Projectiles", 1, "High", 3);
         },
         {Heading("Projectile Settings"), Heading("- Invisible Flight to target"), Value("High ", "3", Changed, "No"),
          Value("Image ", "200", Changed, "None")}},
        {"explosion anim -3 is signed",
         [](SettingsRecord& d, SettingsRecord& r) {
             // The explosion animation is signed, in contrast to the projectile image above, so -3
             // has to keep its sign.
             SetField(d, "Warheads", 1, "ExplosionAnim", 1);
             SetField(r, "Warheads", 1, "ExplosionAnim", -3);
         },
         {Heading("Warhead Settings"), Heading("- General multiple arms small fire"),
          Value("Explosion Anim ", "-3", Changed, "Piff")}},
    });
}

// ---------------------------------------------------------------------------
// Land types and crate powerups

TEST(LandAndPowerupComparers, ExampleRows) {
    // Crate powerups are the special part here: the label of the value row is not fixed but taken
    // from the record, as the powerup's description without its first character. The cases walk
    // through short, empty and full-length descriptions.
    ExpectReports({
        {"clear foot percentage",
         [](SettingsRecord&, SettingsRecord& r) { SetField(r, "LandTypes", 1, "FootPercent", 80); },
         {Heading("Land Types Settings"), Heading("- Clear"), Value("Foot % ", "80", Down, "90")}},
        {"rough made buildable",
         [](SettingsRecord&, SettingsRecord& r) { SetField(r, "LandTypes", 2, "CanBuildOnLand", 1); },
         {Heading("Land Types Settings"), Heading("- Rough"), Value("Can Build on Land? ", "Yes", Changed, "No")}},
        {"land percentages are unsigned bytes",
         [](SettingsRecord&, SettingsRecord& r) { SetField(r, "LandTypes", 3, "FloatPercent", 250); },
         {Heading("Land Types Settings"), Heading("- Road"), Value("Float % ", "250", Up, "0")}},
        {"money amount",
         [](SettingsRecord&, SettingsRecord& r) { SetField(r, "CratePowerups", 8, "PowerupValue", 5000); },
         {Heading("Crate Powerup Settings"), Heading("- Money"),
          Value("Amount contained in crate", "5000", Up, "2000")}},
        {"armour multiplier",
         [](SettingsRecord&, SettingsRecord& r) { SetField(r, "CratePowerups", 1, "PowerupValue", 3); },
         {Heading("Crate Powerup Settings"), Heading("- Armour"), Value("Multipler", "3", Up, "2")}},
        {"Null description",
         [](SettingsRecord& d, SettingsRecord& r) {
             // The first character is removed whatever it is, so "Null" becomes the label "ull".
             // The word gets no special treatment, and the change from 0 to 1 is reported like any
             // other.
             SetField(d, "CratePowerups", 3, "PowerupValue", 0);
             SetText(r, "CratePowerups", 3, "Description", "Null");
             SetField(r, "CratePowerups", 3, "PowerupValue", 1);
         },
         {Heading("Crate Powerup Settings"), Heading("- Darkness"), Value("ull", "1", Up, "0")}},
        {"label from the current record, not the reference",
         [](SettingsRecord& d, SettingsRecord& r) {
             // The two records carry different descriptions, so the expected "New label" proves
             // that the current one is used. The differing descriptions give no row of their own,
             // and 1.5 is down from the default 1.7.
             SetText(d, "CratePowerups", 13, "Description", "$Old label");
             SetText(r, "CratePowerups", 13, "Description", "#New label");
             SetField(r, "CratePowerups", 13, "PowerupValue", 1.5);
         },
         {Heading("Crate Powerup Settings"), Heading("- Speed"), Value("New label", "1.5", Down, "1.7")}},
        {"description of one character gives an empty label",
         [](SettingsRecord&, SettingsRecord& r) {
             // One character minus its first leaves nothing. The row is still written, with an
             // empty label, so a report row cannot be recognised as a value row by its label
             // alone.
             SetText(r, "CratePowerups", 5, "Description", "$");
             SetField(r, "CratePowerups", 5, "PowerupValue", 4);
         },
         {Heading("Crate Powerup Settings"), Heading("- Firepower"), Value("", "4", Up, "2")}},
        {"empty description gives an empty label",
         [](SettingsRecord&, SettingsRecord& r) {
             // There is no first character to remove here. The comparer has to handle this before
             // skipping one, and the result is again an empty label.
             SetText(r, "CratePowerups", 5, "Description", "");
             SetField(r, "CratePowerups", 5, "PowerupValue", 1);
         },
         {Heading("Crate Powerup Settings"), Heading("- Firepower"), Value("", "1", Down, "2")}},
        {"a description of 35 characters fills the label",
         [](SettingsRecord&, SettingsRecord& r) {
             // The marker and 34 digits make 35 characters. All 34 have to reach the label, so
             // nothing may be cut off at the end.
             SetText(r, "CratePowerups", 5, "Description", "!0123456789012345678901234567890123");
             SetField(r, "CratePowerups", 5, "PowerupValue", 1);
         },
         {Heading("Crate Powerup Settings"), Heading("- Firepower"),
          Value("0123456789012345678901234567890123", "1", Down, "2")}},
        {"a description change alone writes nothing",
         [](SettingsRecord&, SettingsRecord& r) { SetText(r, "CratePowerups", 8, "Description", "!Cash"); },
         {}},
        {"shares of the cloak",
         [](SettingsRecord& d, SettingsRecord& r) {
             // The share count is an integer row and comes with an up relation, 5 against 0.
             SetField(d, "CratePowerups", 2, "NumberOfShares", 0);
             SetField(r, "CratePowerups", 2, "NumberOfShares", 5);
         },
         {Heading("Crate Powerup Settings"), Heading("- Cloak (Stealth)"), Value("Number of Shares ", "5", Up, "0")}},
        {"time quake image",
         [](SettingsRecord& d, SettingsRecord& r) {
             // Powerup images have names as well: 1 is "TQUAKE" and 2 is "INVULBOX".
             SetField(d, "CratePowerups", 17, "Image", 1);
             SetField(r, "CratePowerups", 17, "Image", 2);
         },
         {Heading("Crate Powerup Settings"), Heading("- Time Quake"), Value("Image ", "INVULBOX", Changed, "TQUAKE")}},
        {"image outside its table, flag 2",
         [](SettingsRecord& d, SettingsRecord& r) {
             // One case changes two categories. The land type is assigned last but reported first,
             // each category gets its own pair of headings, and both values without a text are
             // printed as numbers.
             SetField(d, "CratePowerups", 16, "Image", 1);
             SetField(r, "CratePowerups", 16, "Image", 14);
             SetField(r, "LandTypes", 9, "CanBuildOnLand", 2);
         },
         {Heading("Land Types Settings"), Heading("- River"), Value("Can Build on Land? ", "2", Changed, "No"),
          Heading("Crate Powerup Settings"), Heading("- Invulnerability"), Value("Image ", "14", Changed, "TQUAKE")}},
        {"NaN value writes nothing",
         [](SettingsRecord&, SettingsRecord& r) { r.CratePowerups[7].PowerupValue = std::nanf(""); },
         {}},
    });
}

// ---------------------------------------------------------------------------
// Every row of every table: the field it reads, its label, its kind and its
// place. Each field is changed to 1, or to 0 where it already holds 1.

struct FieldRow {
    // The name by which the record helpers find the field. It may contain an array index, as in
    // the versus entries of the warheads.
    const char* field;
    // The label without the four blanks that indent a value row. It is matched exactly, so it can
    // differ from the field's name in spelling and blanks.
    const char* label;
    char kind; // 'i' integer, 'r' real, 't' text
};

// Describes the expected rows of one category, tried on a single chosen element. Other elements of
// the same block are covered only by the example cases.
struct Category {
    const char* block;
    int element; // 0 for plain blocks
    const char* heading;
    const char* subHeading; // nullptr for plain blocks
    // Listed in report order. The order test depends on it, so a new field belongs at the position
    // where the comparer writes it.
    std::vector<FieldRow> rows;
};

// The expected layout of each category. The order of the categories themselves is not checked,
// because both tests below change one block at a time; the order of rows within a category is. The
// last powerup label is not fixed text: it comes from the default description of element 9, so
// choosing another element changes it.
std::vector<Category> AllTables() {
    return {
        {"CrateSettings",
         0,
         "General Crate Settings",
         nullptr,
         {{"CrateMinimum", "Crate Minimum ", 'i'},
          {"CrateMaximum", "Crate Maximum ", 'i'},
          {"CrateEffectRadius", "Crate Effect Radius ", 'r'},
          {"CrateRegenPeriod", "Crate Regen Period ", 'r'},
          {"UnitCrateType", "Unit Crate Type ", 't'},
          {"WaterCrateChance", "Water Crate Chance ", 'i'},
          {"SoloCrateMoney", "Solo Crate Money ", 'i'},
          {"SilverCrate", "Silver Crate ", 't'},
          {"WoodCrate", "Wood Crate ", 't'},
          {"WaterCrate", "Water Crate ", 't'}}},
        {"SpecialWeapons",
         0,
         "Special Weapons Settings",
         nullptr,
         {{"ChronoshiftDuration", "Chronoshift Duration ", 'r'},
          {"ChronoshiftKillCargo", "Chronoshift Kill Cargo ", 't'},
          {"ChronoshiftTechLevel", "Chronoshift Tech Level ", 'i'},
          {"GPSTechLevel", "GPS Tech Level ", 'i'},
          {"GapRadius", "Gap Radius ", 'r'},
          {"GapRegenerationInterval", "Gap Regenegration Interval ", 'r'},
          {"IronCurtainDuration", "Iron Curtain Duration ", 'r'},
          {"ParatrooperTechLevel", "Paratrooper Tech Level ", 'i'},
          {"ParabombTechLevel", "Parabomb Tech Level ", 'i'},
          {"RadarJammerRadius", "Radar Jammer Radius ", 'r'},
          {"SpyPlaneTechLevel", "Spy Plane Tech Level ", 'i'},
          {"BadgerBomberCount", "Badger Bomber Count ", 'i'}}},
        {"ChronoSideEffects",
         0,
         "ChronoShift Side Effects",
         nullptr,
         {{"QuakeChance", "Quake Chance ", 'i'},
          {"QuakeDamage", "Quake Damage ", 'i'},
          {"VortexChance", "Vortex Chance ", 'i'},
          {"VortexDamage", "Vortex Damage ", 'i'},
          {"VortexRange", "Vortex Range ", 'i'},
          {"VortexSpeed", "Vortex Speed ", 'i'}}},
        {"RepairSettings",
         0,
         "Repair and Refit Settings",
         nullptr,
         {{"RefundPercentage", "Refund Percenatage ", 'i'},
          {"ReloadRate", "Reload Rate ", 'r'},
          {"RepairPercentage", "Repair Percenatage ", 'i'},
          {"RepairRate", "Repair Rate ", 'r'},
          {"RepairStep", "Repair Step ", 'i'},
          {"UnitRepairPercent", "Unit Repair Percent ", 'i'},
          {"UnitRepairStep", "Unit Repair Step ", 'i'}}},
        {"CombatSettings",
         0,
         "Combat and Damage Settings",
         nullptr,
         {{"TurboBoost", "Turbo Boost ", 'r'},
          {"AntiPersonnelMineDamage", "Anti-Personnel Mine Damage ", 'i'},
          {"AntiVehicleMineDamage", "Anti-Vehicle Mine Damage ", 'i'},
          {"AtomBombDamage", "Atom Bomb Damage ", 'i'},
          {"BallisticScatter", "Ballistic Scatter ", 'r'},
          {"BridgeStrength", "Bridge Strength ", 'i'},
          {"C4Delay", "C4 Delay ", 'r'},
          {"CrushRadius", "Crush Radius ", 'r'},
          {"ExplosionSpread", "Explosion Spread ", 'r'},
          {"FireSuppress", "Fire Supress ", 't'},
          {"HomingScatter", "Homing Scatter ", 'r'},
          {"MaximumDamage", "Maximum Damage ", 'i'},
          {"MinimumDamage", "Minimum Damage ", 'i'},
          {"OreExplosive", "Ore Explosive ", 't'},
          {"PlayerAutoCrush", "Player Auto Crush ", 't'},
          {"PlayerReturnFire", "Player Return Fire ", 't'},
          {"PlayerScatter", "Player Scatter ", 't'},
          {"ProneDamage", "Prone Damage ", 'i'},
          {"TreeTargeting", "Tree Targeting ", 't'},
          {"Incoming", "Incoming ", 'i'}}},
        {"IncomeSettings",
         0,
         "Income and Production Settings",
         nullptr,
         {{"BailCount", "Bail Count ", 'i'},
          {"BuildSpeed", "Build Speed ", 'r'},
          {"BuildUpTime", "Build Up Time ", 'r'},
          {"GemValue", "Gem Value ", 'i'},
          {"GoldOreValue", "Gold (Ore) Value ", 'i'},
          {"GrowthRate", "Growth Rate ", 'i'},
          {"OreGrows", "Ore Grows ", 't'},
          {"OreSpreads", "Ore Spreads ", 't'},
          {"OreTruckRate", "Ore Truck Rate ", 'r'},
          {"SeparateAircraft", "Separate Aircraft ", 't'},
          {"SurvivorRate", "Survivor Rate ", 'r'}}},
        {"AudioVisualSettings",
         0,
         "Audio Visual Settings",
         nullptr,
         {{"AllyReveal", "Ally Reveal ", 't'},
          {"ConditionRed", "Condition Red ", 'i'},
          {"ConditionYellow", "Condition Yellow ", 'i'},
          {"DropZoneRadius", "Drop Zone Radius ", 'i'},
          {"ShowEnemyHealth", "Show Enemy Health ", 't'},
          {"Gravity", "Gravity ", 'i'},
          {"IdleActionFrequency", "Idle Action Frequency ", 'r'},
          {"MessageDelay", "Message Delay ", 'r'},
          {"MovieTime", "Movie Time ", 'r'},
          {"NamedCivilians", "Named Civilians ", 't'},
          {"SavourDelay", "Savour Delay ", 'r'},
          {"ShroudRate", "Shroud Rate ", 'r'},
          {"SpeakDelay", "SpeakDelay ", 'i'},
          {"TimerWarning", "Timer Warning ", 'r'},
          {"FlashLowPower", "Flash Low Power ", 't'}}},
        {"ComputerSettings",
         0,
         "Computer Movement and Control Settings",
         nullptr,
         {{"CurleyShuffle", "Curley Shuffle ", 't'},
          {"BaseBias", "Base Bias ", 'r'},
          {"BaseDefenceDelay", "Base Defence Delay ", 'r'},
          {"CloseEnough", "Close Enough ", 'r'},
          {"DamageDelay", "Damage Delay ", 'i'},
          {"GameSpeedBias", "Game Speed Bias ", 'r'},
          {"LandingZoneScanRadius", "Landing Zone Scan Radius ", 'i'},
          {"MineAware", "Mine Aware ", 't'},
          {"Stray", "Stray ", 'r'},
          {"SubmergeDelay", "Submerge Delay ", 'r'},
          {"SuspendDelay", "Suspend Delay ", 'r'},
          {"SuspendPriority", "Suspend Priority ", 'i'},
          {"TeamDelay", "Team Delay ", 'r'}}},
        {"MiscSettings",
         0,
         "Miscellaneous Settings",
         nullptr,
         {{"FineDifficultyControl", "Fine Difficulty Control ", 't'}, {"MCVUndeploy", "MCV Undeploy ", 't'}}},
        {"RechargeTimes",
         0,
         "Recharge Times Settings",
         nullptr,
         {{"Chronoshift", "Chronoshift ", 'r'},
          {"GPS", "GPS ", 'r'},
          {"IronCurtain", "Iron Curtain ", 'r'},
          {"AtomBomb", "Atom Bomb ", 'r'},
          {"ParaBomb", "Para Bomb ", 'r'},
          {"ParaTrooper", "Para Trooper ", 'r'},
          {"Saboteur", "Saboteur ", 'r'},
          {"SonarPulse", "Sonar Pulse ", 'r'},
          {"SpyPlane", "Spy Plane ", 'r'}}},
        {"AISettings",
         0,
         "Artifical Intelligence Settings",
         nullptr,
         {{"AttackInterval", "Attack Interval ", 'r'},
          {"AttackDelay", "Attack Delay ", 'r'},
          {"PatrolScan", "Patrol Scan ", 'r'},
          {"PathDelay", "Path Delay ", 'r'},
          {"OreNearScan", "Ore Near Scan ", 'r'},
          {"OreFarScan", "Ore Far Scan ", 'r'},
          {"AutoCreateTime", "Auto Create Time ", 'r'},
          {"InfantryBaseMultiplier", "Infantry Base Multiplyer ", 'r'},
          {"PowerSurplus", "Power Surplus ", 'r'},
          {"BaseAddSize", "Base Add Size ", 'r'},
          {"RefineryRatio", "Refinery Ratio ", 'r'},
          {"RefineryLimit", "Refinery Limit ", 'r'},
          {"BarracksRatio", "Barracks Ratio ", 'r'},
          {"BarracksLimit", "Barracks Limit ", 'r'},
          {"WarFactoryRatio", "War Factory Ratio ", 'r'},
          {"WarFactoryLimit", "War Factory Limit ", 'r'},
          {"DefenseRatio", "Defense Ratio ", 'r'},
          {"DefenseLimit", "Defense Limit ", 'r'},
          {"AARatio", "AA Ratio ", 'r'},
          {"AALimit", "AA Limit ", 'r'},
          {"TeslaRatio", "Tesla Ratio ", 'r'},
          {"TeslaLimit", "Tesla Limit ", 'r'},
          {"HelipadRatio", "Helipad Ratio ", 'r'},
          {"HelipadLimit", "Helipad Limit ", 'r'},
          {"AirstripRatio", "Airstrip Ratio ", 'r'},
          {"AirstripLimit", "Airstrip Limit ", 'r'},
          {"PowerEmergencyPercentage", "Power Emergency Percentage ", 'r'},
          {"InfantryReserve", "Infantry Reserve ", 'r'},
          {"CreditReserve", "Credit Reserve ", 'i'},
          {"CompEasyBonus", "Comp Easy Bonus ", 't'},
          {"Paranoid", "Pananoid ", 't'}}},
        {"IQSettings",
         0,
         "IQ Settings",
         nullptr,
         {{"NumberOfIQLevels", "Number of IQ Levels ", 'i'},
          {"SuperWeapons", "Super Weapons ", 'i'},
          {"Production", "Production ", 'i'},
          {"GuardArea", "Guard Area ", 'i'},
          {"RepairSell", "Repair Sell ", 'i'},
          {"AutoCrush", "Auto Crush ", 'i'},
          {"Scatter", "Scatter ", 'i'},
          {"ContentScan", "Content Scan ", 'i'},
          {"Aircraft", "Aircraft ", 'i'},
          {"Harvester", "Harvester ", 'i'},
          {"SellBack", "Sell Back ", 'i'}}},
        {"Difficulty",
         1,
         "Difficulty Settings",
         "- Easy",
         {{"FirePower", "Fire Power ", 'r'},
          {"GroundSpeed", "Ground Speed ", 'r'},
          {"AirSpeed", "Air Speed ", 'r'},
          {"BuildTimeSpeed", "Build Time Speed ", 'r'},
          {"Armour", "Armour ", 'r'},
          {"RateOfFire", "Rate of Fire ", 'r'},
          {"Cost", "Cost ", 'r'},
          {"RepairDelay", "Repair Delay ", 'r'},
          {"BuildDelay", "Build Delay ", 'r'},
          {"BuildSlowDown", "Build Slow Down ", 't'},
          {"DestroyWalls", "Destroy Walls ", 't'},
          {"ContentScan", "Content Scan ", 't'}}},
        {"MultiplayerSettings",
         0,
         "Multiplayer Settings",
         nullptr,
         {{"MinimumMoney", "Minimum Money ", 'i'},
          {"MaximumMoney", "Maximum Money ", 'i'},
          {"ShadowGrow", "Shadow Grow ", 't'},
          {"Bases", "Bases ", 't'},
          {"OreGrows", "Ore Grows ", 't'},
          {"Crates", "Crates ", 't'},
          {"AIPlayers", "AI Players ", 't'},
          {"CaptureTheFlag", "CaptureTheFlag ", 't'}}},
        {"Countries",
         7,
         "Country Settings",
         "- Turkey",
         {{"FirePower", "Fire Power ", 'r'},
          {"GroundSpeed", "Ground Speed ", 'r'},
          {"AirSpeed", "Air Speed ", 'r'},
          {"BuildTimeSpeed", "Build Time Speed ", 'r'},
          {"Armour", "Armour ", 'r'},
          {"RateOfFire", "Rate of Fire ", 'r'},
          {"Cost", "Cost ", 'r'}}},
        {"Infantry",
         10,
         "Infantry Settings",
         "- Field Medic",
         {{"Prerequisite", "Prerequisite ", 't'},
          {"PrimaryWeapon", "Primary Weapon ", 't'},
          {"SecondaryWeapon", "Secondary Weapon ", 't'},
          {"Strength", "Strength ", 'i'},
          {"ArmourType", "Armour Type ", 't'},
          {"Sight", "Sight ", 'i'},
          {"Speed", "Speed ", 'i'},
          {"Owners", "Owner(s) ", 't'},
          {"Cost", "Cost ", 'i'},
          {"IsCanine", "Is Canine ", 't'},
          {"Points", "Points ", 'i'},
          {"Explodes", "Explodes ", 't'},
          {"DoubleOwned", "Double Owned ", 't'},
          {"Infiltrates", "Infiltrates ", 't'},
          {"Ammo", "Ammo ", 'i'},
          {"FraidyCat", "FraidyCat ", 't'},
          {"Image", "Image ", 't'},
          {"SelfHealing", "Self Healing ", 't'},
          {"Crushable", "Crushable ", 't'},
          {"UsesC4", "Uses C4 ", 't'}}},
        {"Structures",
         10,
         "Structure Settings",
         "- Tesla Coil",
         {{"Prerequisite1", "Prerequisite 1 ", 't'},
          {"Prerequisite2", "Prerequisite 2 ", 't'},
          {"PrimaryWeapon", "Primary Weapon ", 't'},
          {"SecondaryWeapon", "Secondary Weapon ", 't'},
          {"Strength", "Strength ", 'i'},
          {"ArmourType", "Armour Type ", 't'},
          {"Sight", "Sight ", 'i'},
          {"Owners", "Owner(s) ", 't'},
          {"Cost", "Cost ", 'i'},
          {"Points", "Points ", 'i'},
          {"Explodes", "Explodes ", 't'},
          {"Ammo", "Ammo ", 'i'},
          {"Image", "Image ", 't'},
          {"RequiresPower", "Requires Power ", 't'},
          {"Power", "Power ", 'i'},
          {"Capturable", "Capturable ", 't'},
          {"Crewed", "Crewed ", 't'},
          {"BibAttached", "Bib Attached ", 't'},
          {"BaseNormal", "Base Normal ", 't'},
          {"Adjacent", "Adjacent ", 'i'},
          {"Waterbound", "Waterbound ", 't'},
          {"Sensors", "Sensors ", 't'},
          {"Repairable", "Repairable ", 't'},
          {"Unsellable", "Unsellable ", 't'},
          {"Invisible", "Invisible ", 't'},
          {"Storage", "Storage ", 'i'}}},
        {"Vehicles",
         5,
         "Vehicle Settings",
         "- Mammoth Tank",
         {{"Prerequisite1", "Prerequisite 1 ", 't'},
          {"Prerequisite2", "Prerequisite 2 ", 't'},
          {"PrimaryWeapon", "Primary Weapon ", 't'},
          {"SecondaryWeapon", "Secondary Weapon ", 't'},
          {"Strength", "Strength ", 'i'},
          {"ArmourType", "Armour Type ", 't'},
          {"Sight", "Sight ", 'i'},
          {"Owners", "Owner(s) ", 't'},
          {"Cost", "Cost ", 'i'},
          {"Speed", "Speed ", 'i'},
          {"Points", "Points ", 'i'},
          {"Explodes", "Explodes ", 't'},
          {"Ammo", "Ammo ", 'i'},
          {"Image", "Image ", 't'},
          {"SelfHealing", "Self Healing ", 't'},
          {"Crewed", "Crewed ", 't'},
          {"Sensors", "Sensors ", 't'},
          {"Passengers", "Passengers ", 'i'},
          {"Cloakable", "Cloakable ", 't'},
          {"NoMovingFire", "No Moving Fire ", 't'},
          {"Tracked", "Tracked ", 't'}}},
        {"Weapons",
         18,
         "Weapon Settings",
         "- Large Anti-Armour Cannon",
         {{"Animation", "Animation ", 't'},
          {"Burst", "Burst ", 'r'},
          {"Camera", "Camera ", 't'},
          {"Charges", "Charges ", 't'},
          {"Damage", "Damage ", 'i'},
          {"Projectile", "Projectile ", 't'},
          {"RateOfFire", "Rate of Fire ", 'i'},
          {"Range", "Range ", 'r'},
          {"Report", "Report ", 't'},
          {"Speed", "Speed ", 'i'},
          {"Warhead", "Warhead ", 't'},
          {"Suppress", "Supress ", 't'},
          {"TurboBoost", "TurboBoost ", 't'}}},
        {"Projectiles",
         4,
         "Projectile Settings",
         "- Anti aircraft artillery",
         {{"AntiAir", "Anti Air ", 't'},
          {"AntiGround", "Anti Ground ", 't'},
          {"AntiSub", "Anti Sub ", 't'},
          {"Animates", "Animates ", 't'},
          {"Arcing", "Arcing ", 't'},
          {"ArmingDelay", "Arming Delay ", 'i'},
          {"Degenerates", "Degenerates ", 't'},
          {"Dropping", "Dropping ", 't'},
          {"Frames", "Frames ", 'i'},
          {"Gigundo", "Gigundo ", 't'},
          {"High", "High ", 't'},
          {"Image", "Image ", 't'},
          {"Inaccurate", "Inaccurate ", 't'},
          {"Inviso", "Inviso ", 't'},
          {"Parachuted", "Parachuted ", 't'},
          {"Proximity", "Proximity ", 't'},
          {"RateOfTurn", "Rate Of Turn ", 'i'},
          {"Ranged", "Ranged ", 't'},
          {"Rotates", "Rotates ", 't'},
          {"Shadow", "Shadow ", 't'},
          {"Translucent", "Translucent ", 't'},
          {"Underwater", "Underwater ", 't'}}},
        {"Warheads",
         4,
         "Warhead Settings",
         "- Napalm / fire in general",
         {{"Spread", "Spread ", 'r'},
          {"DamagesWalls", "Damages Walls ", 't'},
          {"DamagesWood", "Damages Wood ", 't'},
          {"DamagesOre", "Damages Ore ", 't'},
          {"Versus[0]", "Versus None ", 'r'},
          {"Versus[1]", "Versus Wood ", 'r'},
          {"Versus[2]", "Versus Light ", 'r'},
          {"Versus[3]", "Versus Heavy ", 'r'},
          {"Versus[4]", "Versus Concrete ", 'r'},
          {"ExplosionAnim", "Explosion Anim ", 't'},
          {"InfantryDeathAnim", "Infantry Death Anim ", 't'}}},
        {"LandTypes",
         4,
         "Land Types Settings",
         "- Water",
         {{"FootPercent", "Foot % ", 'i'},
          {"TrackedPercent", "Tracked % ", 'i'},
          {"WheelPercent", "Wheel % ", 'i'},
          {"FloatPercent", "Float % ", 'i'},
          {"CanBuildOnLand", "Can Build on Land? ", 't'}}},
        {"CratePowerups",
         9,
         "Crate Powerup Settings",
         "- Napalm",
         {{"NumberOfShares", "Number of Shares ", 'i'},
          {"Image", "Image ", 't'},
          {"PowerupValue", "Strength of Explosion", 'r'}}},
    };
}

// Returns a value that is sure to differ from the stored one: 1 for a stored 50 or 0.9, and 0 for
// a stored 1. Both are ordinary flag values and print without decimals. The infantry fields need
// them to have a text, or the data-error row would replace the expected one.
double Flipped(const SettingsRecord& r, const Category& c, const FieldRow& f) {
    return GetField(r, c.block, c.element, f.field) == 1 ? 0 : 1;
}

// Gives one row for a plain category and two for a category with elements, for example "Country
// Settings" followed by "- Turkey".
std::vector<GridRow> Headings(const Category& c) {
    std::vector<GridRow> rows{Heading(c.heading)};
    if (c.subHeading) rows.push_back(Heading(c.subHeading));
    return rows;
}

// Changes a single field at a time, so the report can hold only the headings and one value row.
// This ties each field to its label; a comparer that read a neighbouring field would write no row
// or the wrong one.
TEST(ComparerTables, EachFieldGivesOneRowWithItsLabelAndKind) {
    const SettingsRecord reference = DefaultRecord();
    for (const Category& c : AllTables()) {
        for (const FieldRow& f : c.rows) {
            SCOPED_TRACE(std::string(c.block) + " " + f.field);
            // A fresh copy for every field keeps the previous field's change out of this report.
            SettingsRecord current = reference;
            const double value = Flipped(reference, c, f);
            SetField(current, c.block, c.element, f.field, value);
            // No titles are written, since the kept rows start at row 1 and the title row is not
            // examined.
            ChangeGrid grid;
            GenerateChanges(reference, current, grid, RelationForm::Words, nullptr);
            std::vector<GridRow> rows = KeptRows(grid);
            const std::vector<GridRow> headings = Headings(c);
            // This has to stop the test on failure: the lines below step back from the end and
            // take the last row, which is undefined for an empty list. A failure here also leaves
            // the remaining fields unchecked.
            ASSERT_EQ(rows.size(), headings.size() + 1);
            EXPECT_EQ(std::vector<GridRow>(rows.begin(), rows.end() - 1), headings);
            const GridRow& row = rows.back();
            // Value rows are indented by four blanks, which headings are not.
            EXPECT_EQ(row.setting, "    " + std::string(f.label));
            // For text rows only the relation is checked here. The texts that belong to the codes
            // are covered by the example cases.
            if (f.kind == 't') {
                EXPECT_EQ(row.relation, Changed);
            } else {
                EXPECT_EQ(row.newValue, value == 1 ? "1" : "0");
                // The direction follows from the default: a stored 50 becomes 1 and gives down, a
                // stored 0 becomes 1 and gives up, and a stored 1 becomes 0 and gives down.
                EXPECT_EQ(row.relation, value > GetField(reference, c.block, c.element, f.field) ? Up : Down);
            }
        }
    }
}

// Changes every listed field of one element together and compares the sequence of labels. The test
// above would accept the rows in a different order; this one would not.
TEST(ComparerTables, AllFieldsOfOneElementComeInTableOrder) {
    const SettingsRecord reference = DefaultRecord();
    for (const Category& c : AllTables()) {
        SCOPED_TRACE(c.block);
        SettingsRecord current = reference;
        // New values are derived from the untouched reference, so they do not depend on what has
        // already been set.
        for (const FieldRow& f : c.rows) SetField(current, c.block, c.element, f.field, Flipped(reference, c, f));
        std::vector<GridRow> expected = Headings(c);
        // Only units have names and tech levels. The block names do not follow one pattern,
        // "Infantry" but "Structures", so the name block is listed for each. Wrapping one side in
        // a string makes the comparison go by content; two plain pointers would be compared by
        // address.
        const std::string names = c.block == std::string("Infantry")     ? "InfantryNames"
                                  : c.block == std::string("Structures") ? "StructureNames"
                                  : c.block == std::string("Vehicles")   ? "VehicleNames"
                                                                         : "";
        // Removing the five letters of "Names" leaves the stem for the tech level block:
        // "VehicleNames" becomes "Vehicle" and then "VehicleTechLevels".
        if (!names.empty()) {
            // Name and tech level come first in a unit.
            const std::string levels = names.substr(0, names.size() - 5) + "TechLevels";
            SetText(current, names, c.element, "Name", "Renamed");
            const double level = GetField(reference, levels, c.element, "TechLevel");
            // Adding 1 instead of flipping makes the relation up for whatever default level the
            // unit has.
            SetField(current, levels, c.element, "TechLevel", level + 1);
            // The old name is the sub-heading without its leading "- ", so "- Field Medic" gives
            // "Field Medic". This relies on the default record using the same names as the
            // headings.
            expected.push_back(Value("Name ", "Renamed", Changed, std::string(c.subHeading).substr(2)));
            // The level is read as a double, and converting that directly would give "4.000000".
            // Going through an int gives the plain "4" that the report shows.
            const auto text = [](double v) { return std::to_string(static_cast<int>(v)); };
            expected.push_back(Value("Tech Level ", text(level + 1), Up, text(level)));
        }
        ChangeGrid grid;
        GenerateChanges(reference, current, grid, RelationForm::Words, nullptr);
        const std::vector<GridRow> rows = KeptRows(grid);
        std::vector<std::string> labels;
        // Only the first column is collected. A failure then lists the labels in order, without
        // the values getting in the way.
        for (const GridRow& row : rows) labels.push_back(row.setting);
        std::vector<std::string> expectedLabels;
        for (const GridRow& row : expected) expectedLabels.push_back(row.setting);
        // The field labels follow the headings and, for units, the name and tech level rows
        // already in the expected list.
        for (const FieldRow& f : c.rows) expectedLabels.push_back("    " + std::string(f.label));
        EXPECT_EQ(labels, expectedLabels);
        // A list that is too short must end the test here, because the range below would otherwise
        // run past its end.
        ASSERT_GE(rows.size(), expected.size());
        // The leading rows are compared with all their cells: one for a plain category, two with
        // an element, four for a unit. The field rows after them were checked by label only.
        EXPECT_EQ(std::vector<GridRow>(rows.begin(), rows.begin() + static_cast<long>(expected.size())), expected);
    }
}

} // namespace
} // namespace kestrune::testing
