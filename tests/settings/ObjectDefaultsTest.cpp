// Defaults of structures, vehicles and infantry types, their names and tech
// levels, checked field by field against the reference table of the game's
// shipped rules (tests/fixtures/object-defaults.csv). Running the defaults
// over a zero-filled and over a 0xA5-filled record proves that the fields
// the table marks "not written" keep whatever the record held.
#include <gtest/gtest.h>

#include <cstring>
#include <sstream>
#include <string>

#include "settings/SettingsRecord.h"
#include "tests/settings/FixtureRows.h"
#include "tests/support/RecordBuilder.h"

namespace kestrune::testing {
namespace {

// The raw byte fields, which the table writes as one number per byte.
int RawByteCount(const std::string& block, const std::string& field) {
    // The block has to be part of the test because field names repeat: ExtraB is a run of five
    // bytes in Infantry but a single number in Structures.
    if (block == "Structures" && field == "ExtraE") return 4;
    if (block == "Infantry" && field == "ExtraB") return 5;
    // Zero means an ordinary field and acts as false in the caller's condition.
    return 0;
}

// Builds the defaults over a record filled with one byte value, then walks the fixture rows and
// compares each named field with the table. Rows marked as not written are compared with a second
// record that has the same fill and never went through the defaults.
void ExpectReferenceValues(unsigned char fill) {
    SettingsRecord r = FilledRecord(fill);
    SetDefaultSettings(r);
    const SettingsRecord untouched = FilledRecord(fill);
    int checked = 0, notWritten = 0;
    for (const auto& row : FixtureRows("object-defaults.csv", ',', 6)) {
        const std::string& block = row[0];
        const int element = std::stoi(row[1]);
        const std::string& field = row[3];
        const std::string& value = row[4];
        // The name in row[2] serves only this message; the element number selects the data.
        SCOPED_TRACE("fill " + std::to_string(fill) + ": " + block + " " + row[1] + " (" + row[2] + ") " + field +
                     " = " + value);
        ++checked;
        // The name blocks and, below, the tech level blocks hold one value per element, so the
        // field is given by a fixed name instead of the one in the row.
        if (block.ends_with("Names")) {
            EXPECT_EQ(GetText(r, block, element, "Name"), value);
            continue;
        }
        if (block.ends_with("TechLevels")) {
            EXPECT_EQ(GetField(r, block, element, "TechLevel"), std::stod(value));
            continue;
        }
        // GetField takes one byte of an array at a time, so ExtraB of an infantry type is expanded
        // to ExtraB[0] up to ExtraB[4].
        std::vector<std::string> parts; // one field, or the items of a raw byte field
        if (const int n = RawByteCount(block, field)) {
            for (int i = 0; i < n; ++i) parts.push_back(field + "[" + std::to_string(i) + "]");
        } else {
            parts.push_back(field);
        }
        // This test has to come before the number parsing, since the marker is text. It covers the
        // whole row, so an array is either left alone in all its bytes or written in all of them.
        if (value == "not written") {
            ++notWritten;
            for (const std::string& part : parts)
                EXPECT_EQ(GetField(r, block, element, part), GetField(untouched, block, element, part)) << part;
            continue;
        }
        std::istringstream numbers(value);
        for (const std::string& part : parts) {
            double expected = 0;
            // The numbers in the value are separated by blanks and read in the order of the parts.
            // Too few of them end the check here rather than comparing with a leftover 0.
            ASSERT_TRUE(numbers >> expected) << part;
            EXPECT_EQ(GetField(r, block, element, part), expected) << part;
        }
    }
    // Without the fixed row count, an empty or shortened fixture would pass with nothing compared.
    EXPECT_EQ(checked, 3009);
    // Counts rows, not bytes: the 24 stands for one row per infantry type, although each covers
    // five bytes. The sum is 162.
    EXPECT_EQ(notWritten, 50 + 2 + 2 + 29 + 27 + 5 + 23 + 24);
}

// Over zeros, a field that is never written looks the same as one whose default is 0. The second
// fill below tells the two apart.
TEST(ObjectDefaults, EveryFieldMatchesTheReferenceOverAZeroFilledRecord) { ExpectReferenceValues(0x00); }

TEST(ObjectDefaults, EveryFieldMatchesTheReferenceOverAFilledRecord) { ExpectReferenceValues(0xA5); }

// Counting the bytes that differ between defaults built over two different
// fills proves that nothing beyond the listed fields is left unwritten.
TEST(ObjectDefaults, OnlyTheListedFieldsAreLeftUnwritten) {
    SettingsRecord zero = FilledRecord(0x00);
    SettingsRecord filled = FilledRecord(0xA5);
    SetDefaultSettings(zero);
    SetDefaultSettings(filled);
    // Counts differing bytes in a range that excludes its end. A byte the defaults write is equal
    // in both records, while an unwritten one holds 0x00 in one and 0xA5 in the other, so each
    // unwritten byte adds exactly 1. The ranges used below are whole blocks: 0x0D3D plus 50
    // structures of 51 bytes gives 0x1733.
    const auto differing = [&](std::size_t begin, std::size_t end) {
        int n = 0;
        for (std::size_t i = begin; i < end; ++i) n += RecordBytes(zero)[i] != RecordBytes(filled)[i];
        return n;
    };
    // ExtraB of 50 structures; Sight and Points of structures 49 and 50.
    EXPECT_EQ(differing(0x0D3D, 0x1733), 50 * 2 + 2 * 2 * 2);
    // Image of 29 vehicles; ExtraD of 27; Ammo of vehicles 10, 14, 27, 28, 29.
    EXPECT_EQ(differing(0x1733, 0x1BF5), 29 * 2 + 27 + 5 * 2);
    // ExtraA of 23 infantry types; the five ExtraB bytes of all 24.
    EXPECT_EQ(differing(0x1BF5, 0x1FB5), 23 * 2 + 24 * 5);
}

TEST(ObjectDefaults, LarvaKeepsItsSightAndPoints) {
    StructureRecord s{};
    s.Sight = 7;
    s.Points = 99;
    // The number counts from 1 and chooses the defaults, while the record is passed separately.
    // For 49 the routine skips Sight and Points, so the values set above must survive, yet it
    // still writes the other fields checked here.
    SetStructureDefaults(s, 49);
    EXPECT_EQ(s.Sight.get(), 7);
    EXPECT_EQ(s.Points.get(), 99);
    EXPECT_EQ(s.Strength.get(), 25);
    EXPECT_EQ(s.Image.get(), 49);
    // Reusing the record shows that the skipping depends on the number: the 7 left in Sight is now
    // replaced by 5.
    SetStructureDefaults(s, 48);
    EXPECT_EQ(s.Sight.get(), 5);
    EXPECT_EQ(s.ExtraC.get(), 1);
}

TEST(ObjectDefaults, FakeBuildingsLookLikeTheBuildingTheyImitate) {
    // Expected image numbers for structures 43 to 47 in that order; structure 44 takes entry 44 -
    // 43 = 1, which is 5.
    const int imitated[] = {14, 5, 6, 7, 18};
    for (int n = 43; n <= 47; ++n) {
        StructureRecord s{};
        SetStructureDefaults(s, n);
        EXPECT_EQ(s.Image.get(), imitated[n - 43]) << n;
    }
    StructureRecord s{};
    SetStructureDefaults(s, 44);
    EXPECT_EQ(s.Image.get(), 5);
}

TEST(ObjectDefaults, StructureExtrasAndTheTeslaCoilAmmo) {
    const SettingsRecord r = DefaultRecord();
    // Array index is structure number minus one, so index 9 is structure 10.
    EXPECT_EQ(r.Structures[9].Ammo.get(), 3);     // Tesla Coil
    EXPECT_EQ(r.Structures[10].ExtraA.get(), 12); // Turret
    EXPECT_EQ(r.Structures[11].ExtraA.get(), 15); // AA Gun
    EXPECT_EQ(r.Structures[19].ExtraA.get(), 30); // SAM Launcher
    EXPECT_EQ(r.Structures[22].Power.get(), 100); // Power Plant
    // Power is signed: a producer such as the Power Plant has a positive value and a consumer a
    // negative one.
    EXPECT_EQ(r.Structures[0].Power.get(), -200); // Iron Curtain
}

TEST(ObjectDefaults, VehiclesNeverGetAnImage) {
    for (int n = 1; n <= VehicleCount; ++n) {
        VehicleRecord v;
        // A nonzero fill is needed, since a routine that wrote 0 into Image could not be noticed
        // in a zeroed record. Image is two bytes wide, hence 0x6B6B.
        std::memset(&v, 0x6B, sizeof v);
        SetVehicleDefaults(v, n);
        EXPECT_EQ(v.Image.get(), 0x6B6B) << n;
    }
}

TEST(ObjectDefaults, VehicleAmmoIsLeftAloneWhereTheGameHasNone) {
    // For these numbers the caller's Ammo stays as it was. That differs from vehicle 2 below,
    // whose default is an explicit -1.
    for (int n : {10, 14, 27, 28, 29}) {
        VehicleRecord v{};
        v.Ammo = 42;
        SetVehicleDefaults(v, n);
        EXPECT_EQ(v.Ammo.get(), 42) << n;
    }
    VehicleRecord v{};
    v.Ammo = 42;
    SetVehicleDefaults(v, 1);
    EXPECT_EQ(v.Ammo.get(), 1);
    // Runs over the record that just received 1, so the -1 can only come from a write.
    SetVehicleDefaults(v, 2);
    EXPECT_EQ(v.Ammo.get(), -1);
}

TEST(ObjectDefaults, OnlyTheWarriorAndScoutAntsWriteExtraD) {
    for (int n = 1; n <= VehicleCount; ++n) {
        VehicleRecord v{};
        v.ExtraD = 0xEE;
        SetVehicleDefaults(v, n);
        // The comparison binds more tightly than the conditional, so this reads as: 5 for vehicles
        // 27 and 29, otherwise the preset 0xEE.
        EXPECT_EQ(v.ExtraD.get(), n == 27 || n == 29 ? 5 : 0xEE) << n;
    }
}

TEST(ObjectDefaults, InfantryImages) {
    const struct {
        int type, image;
    } cases[] = {{1, 1}, {5, 5}, {14, 14}, {15, 15}, {16, 15}, {17, 16}, {18, 16}, {19, 16}, {20, 15}, {24, 15}};
    // Several types share a picture: 17, 18 and 19 use image 16, while 16, 20 and 24 use 15. The
    // image number must not be taken for the type number.
    for (const auto& c : cases) {
        InfantryRecord i{};
        SetInfantryDefaults(i, c.type);
        EXPECT_EQ(i.Image.get(), c.image) << c.type;
    }
}

TEST(ObjectDefaults, OnlyTheAttackDogWritesExtraA) {
    for (int n = 1; n <= InfantryCount; ++n) {
        InfantryRecord i{};
        i.ExtraA = 1234;
        // ExtraB is a plain byte array that the infantry defaults leave alone, so it is preset to
        // a recognisable value and checked byte by byte for each type.
        std::memset(i.ExtraB, 0x42, sizeof i.ExtraB);
        SetInfantryDefaults(i, n);
        EXPECT_EQ(i.ExtraA.get(), n == 1 ? 7 : 1234) << n;
        for (unsigned char b : i.ExtraB) EXPECT_EQ(b, 0x42) << n;
    }
}

TEST(ObjectDefaults, NumbersOutsideTheRangeWriteNothing) {
    SettingsRecord r = FilledRecord(0x3C);
    // Comparing the whole record, and not just the first elements, also catches a write that lands
    // in a neighbouring element or block.
    const std::vector<unsigned char> before = Bytes(r);
    for (int n : {-1, 0, 51}) {
        // The target is a valid element for each bad number, so the number alone decides that
        // nothing is written. The values tried are those just outside 1 to 50, plus -1; vehicles
        // end at 29 and infantry at 24.
        SetStructureDefaults(r.Structures[0], n);
        SetTypeNameDefault(r.StructureNames[0], UnitCategory::Structure, n);
        SetTechLevelDefault(r.StructureTechLevels[0], UnitCategory::Structure, n);
    }
    for (int n : {0, 30}) {
        SetVehicleDefaults(r.Vehicles[0], n);
        SetTypeNameDefault(r.VehicleNames[0], UnitCategory::Vehicle, n);
        SetTechLevelDefault(r.VehicleTechLevels[0], UnitCategory::Vehicle, n);
    }
    for (int n : {0, 25}) {
        SetInfantryDefaults(r.Infantry[0], n);
        SetTypeNameDefault(r.InfantryNames[0], UnitCategory::Infantry, n);
        SetTechLevelDefault(r.InfantryTechLevels[0], UnitCategory::Infantry, n);
    }
    EXPECT_EQ(Bytes(r), before);
}

TEST(UnitNamesAndTechLevels, SecondStructureIsOutOfTheBuildLists) {
    I8 level{};
    SetTechLevelDefault(level, UnitCategory::Structure, 2);
    EXPECT_EQ(level.get(), -1);
    // -1 in a signed single byte is stored as 0xFF; the level started at 0, so the byte was really
    // written.
    EXPECT_EQ(level.bytes[0], 0xFF);
}

TEST(UnitNamesAndTechLevels, NamesAreTheTableTextsWithTheirTailsKept) {
    UnitName name;
    std::memset(&name, 'z', sizeof name);
    SetTypeNameDefault(name, UnitCategory::Structure, 9);
    EXPECT_EQ(name.view(), "Camoflaged Pill Box");
    // The name has 19 characters, so index 19 is the first byte after it and keeps the fill.
    EXPECT_EQ(name.chars[19], 'z');
    SetTypeNameDefault(name, UnitCategory::Vehicle, 24);
    EXPECT_EQ(name.view(), "Chinook Transport Helicopter");
    // The new name has 20 characters and the previous one 28, so the end of the old name is still
    // in the buffer. The view must stop at the stored length.
    SetTypeNameDefault(name, UnitCategory::Infantry, 24);
    EXPECT_EQ(name.view(), "Civilian - Scientist");

    const SettingsRecord r = DefaultRecord();
    EXPECT_EQ(r.StructureNames[49].view(), "Larvae");
    EXPECT_EQ(r.VehicleNames[0].view(), "V2 Rocket Launcher");
    EXPECT_EQ(r.InfantryNames[0].view(), "Attack Dog");
    EXPECT_EQ(r.VehicleTechLevels[28].get(), -1);
    EXPECT_EQ(r.InfantryTechLevels[9].get(), 2);
}

TEST(MakeDefaults, FieldsNoRoutineNamesFollowTheCurrentSettings) {
    // Element numbers in these helper calls count from 1, unlike the array indices used elsewhere
    // in the tests.
    SettingsRecord current = DefaultRecord();
    SetField(current, "Vehicles", 3, "Image", 17);
    SetField(current, "Vehicles", 10, "Ammo", 5);
    SetField(current, "Structures", 49, "Sight", 7);
    SetField(current, "Structures", 12, "ExtraB", -3);
    SetField(current, "Infantry", 4, "ExtraA", 99);
    SetField(current, "Infantry", 4, "ExtraB[2]", 0x11);
    SetField(current, "Structures", 12, "Strength", 1); // a written field
    SetText(current, "Header", 0, "FileDescription", "A rule set");

    // Left without initial values, so anything read from it below must have been put there by the
    // call.
    SettingsRecord defaults;
    MakeDefaultSettings(defaults, current);
    EXPECT_EQ(GetField(defaults, "Vehicles", 3, "Image"), 17);
    EXPECT_EQ(GetField(defaults, "Vehicles", 10, "Ammo"), 5);
    EXPECT_EQ(GetField(defaults, "Structures", 49, "Sight"), 7);
    EXPECT_EQ(GetField(defaults, "Structures", 12, "ExtraB"), -3);
    EXPECT_EQ(GetField(defaults, "Infantry", 4, "ExtraA"), 99);
    EXPECT_EQ(GetField(defaults, "Infantry", 4, "ExtraB[2]"), 0x11);
    // Strength has a default, so the 1 in the current settings is ignored. The file description is
    // likewise reset to empty instead of being carried over.
    EXPECT_EQ(GetField(defaults, "Structures", 12, "Strength"), 400);
    EXPECT_EQ(GetText(defaults, "Header", 0, "FileDescription"), "");
    // The current settings are not touched.
    EXPECT_EQ(GetField(current, "Structures", 12, "Strength"), 1);
    EXPECT_EQ(GetText(current, "Header", 0, "FileDescription"), "A rule set");
}

TEST(MakeDefaults, WorksInPlace) {
    SettingsRecord r = DefaultRecord();
    SetField(r, "Weapons", 1, "Damage", 999);
    SetField(r, "Vehicles", 1, "Image", 4);
    // Source and target are the same record. Fields without a default must still hold their old
    // values afterwards, so the function may not clear the target before it has taken them from
    // the source.
    MakeDefaultSettings(r, r);
    EXPECT_EQ(GetField(r, "Weapons", 1, "Damage"), 50);
    EXPECT_EQ(GetField(r, "Vehicles", 1, "Image"), 4);
}

} // namespace
} // namespace kestrune::testing
