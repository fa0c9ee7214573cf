// The test helper that patches records by field name: everyone's fixtures
// are built with it, so its widths, signedness and errors are pinned here.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <stdexcept>

#include "tests/support/RecordBuilder.h"

namespace kestrune::testing {
namespace {

TEST(RecordBuilder, StoresAtTheFieldsWidthAndType) {
    SettingsRecord r{};
    SetField(r, "SpecialWeapons", 0, "ChronoshiftTechLevel", -1);
    // The raw bytes are inspected instead of reading through the struct, so a wrong width or
    // offset cannot cancel itself out. The first number is the block's offset in the record, the
    // second the field's offset in the block.
    EXPECT_EQ(RecordBytes(r)[0x0513 + 5], 0xFF);
    EXPECT_EQ(RecordBytes(r)[0x0513 + 6], 0x00); // the next field is untouched

    SetField(r, "CrateSettings", 0, "SoloCrateMoney", -1);
    // The same -1 fills four bytes here, as this field is a 32-bit number.
    for (int i = 0; i < 4; ++i) EXPECT_EQ(RecordBytes(r)[0x04FE + 0x0E + i], 0xFF);

    // The lowest 16-bit value is 0x8000, stored low byte first as 00 80.
    SetField(r, "AISettings", 0, "InfantryReserve", -32768);
    EXPECT_EQ(RecordBytes(r)[0x05F3 + 0x6C], 0x00);
    EXPECT_EQ(RecordBytes(r)[0x05F3 + 0x6D], 0x80);

    // 0xABCD is 43981, above the signed 16-bit maximum of 32767, so the value must be accepted as
    // unsigned.
    SetField(r, "CrateSettings", 0, "CrateMaximum", 0xABCD);
    EXPECT_EQ(RecordBytes(r)[0x04FE + 2], 0xCD);
    EXPECT_EQ(RecordBytes(r)[0x04FE + 3], 0xAB);

    SetField(r, "RepairSettings", 0, "ReloadRate", 0.04);
    // The field is single precision, and 0.04 has no exact binary form. The stored value therefore
    // equals 0.04f and not the double passed in.
    EXPECT_EQ(r.RepairSettings.ReloadRate.get(), 0.04f);

    SetField(r, "Header", 0, "TimeStamp", 36526.5);
    EXPECT_EQ(r.TimeStamp.get(), 36526.5);

    SetField(r, "StructureTechLevels", 2, "TechLevel", -1);
    EXPECT_EQ(RecordBytes(r)[0x28F0 + 1], 0xFF);
}

TEST(RecordBuilder, ReadsBackWhatItStores) {
    SettingsRecord r = DefaultRecord();
    // The values sit at the limits of their types or in the last elements of their blocks.
    // Fractions such as 0.25 and 1.5 are exact in single precision, so they can be compared for
    // equality after the round trip through double.
    const struct {
        const char* block;
        int element;
        const char* field;
        double value;
    } cases[] = {
        {"Header", 0, "FormatVersion", 5},
        {"Header", 0, "HeaderValue2", 4000000000.0},
        {"CrateSettings", 0, "UnitCrateType", 13},
        {"SpecialWeapons", 0, "ChronoshiftKillCargo", 0},
        {"Difficulty", 3, "RepairDelay", 0.5},
        {"Countries", 8, "BuildTimeSpeed", 0.25},
        {"Weapons", 36, "Damage", -32768},
        {"Projectiles", 18, "Image", 255},
        {"Warheads", 8, "Versus[4]", 200},
        {"Warheads", 1, "VersusWood", 7},
        {"Structures", 50, "ExtraE[3]", 9},
        {"Vehicles", 29, "ExtraD", 200},
        {"Infantry", 24, "ExtraB[4]", 1},
        {"LandTypes", 9, "CanBuildOnLand", 1},
        {"CratePowerups", 17, "PowerupValue", 1.5},
        {"VehicleTechLevels", 29, "TechLevel", -128},
        {"InfantryTechLevels", 24, "TechLevel", 127},
    };
    for (const auto& c : cases) {
        SetField(r, c.block, c.element, c.field, c.value);
        EXPECT_EQ(GetField(r, c.block, c.element, c.field), c.value) << c.block << " " << c.field;
    }
    EXPECT_EQ(GetField(r, "Warheads", 1, "Versus[1]"), 7); // the alias names the same byte
}

TEST(RecordBuilder, WritesOnlyTheNamedField) {
    SettingsRecord r = DefaultRecord();
    const std::vector<unsigned char> before = Bytes(r);
    SetField(r, "Vehicles", 7, "Speed", 99);
    const std::vector<unsigned char> after = Bytes(r);
    // Vehicle 7 has six vehicles of 42 bytes before it, and Speed starts at byte 10 of its
    // element: 5939 + 252 + 10 = 6201.
    const std::size_t at = 0x1733 + 6 * 42 + 10;
    for (std::size_t i = 0; i < after.size(); ++i)
        if (i != at && i != at + 1) {
            // Stops at the first stray byte, as one misplaced write could otherwise report
            // thousands of them.
            ASSERT_EQ(after[i], before[i]) << "record byte " << i;
        }
    // 99 fits in the low byte, so the high byte at the next offset must be 0.
    EXPECT_EQ(after[at], 99);
    EXPECT_EQ(after[at + 1], 0);
}

TEST(RecordBuilder, UnknownNamesAndBadValuesThrow) {
    SettingsRecord r{};
    // Unknown names, bad indices and unsuitable values share one exception type. Numbers are
    // rejected rather than cut down to the field, so 65536 never becomes 0.
    const struct {
        const char* block;
        int element;
        const char* field;
        double value;
    } cases[] = {
        {"Nope", 0, "CrateMinimum", 1},
        {"CrateSettings", 0, "Nope", 1},
        {"CrateSettings", 1, "CrateMinimum", 1}, // a plain block has element 0 only
        {"Structures", 0, "Strength", 1},        // arrays count from 1
        {"Structures", 51, "Strength", 1},
        {"Difficulty", 4, "Cost", 1},
        {"Warheads", 1, "Versus", 1}, // an array field needs its index
        {"Warheads", 1, "Versus[5]", 1},
        {"Warheads", 1, "Versus[x]", 1},
        {"Warheads", 1, "Versus[1", 1},
        {"Structures", 1, "Strength[0]", 1},
        {"CrateSettings", 0, "CrateMinimum", 65536}, // too wide for the field
        {"CrateSettings", 0, "CrateMinimum", -32769},
        {"CrateSettings", 0, "UnitCrateType", 256},
        {"CrateSettings", 0, "UnitCrateType", 1.5}, // not a whole number
        {"Header", 0, "FileDescription", 1},        // a text, not a number
    };
    for (const auto& c : cases) {
        EXPECT_THROW(SetField(r, c.block, c.element, c.field, c.value), std::invalid_argument)
            << c.block << " " << c.element << " " << c.field << " " << c.value;
    }
    EXPECT_THROW(GetField(r, "Structures", 1, "Nope"), std::invalid_argument);
    EXPECT_THROW(SetText(r, "Header", 0, "Nope", "x"), std::invalid_argument);
    EXPECT_THROW(SetText(r, "StructureNames", 51, "Name", "x"), std::invalid_argument);
    // One character more than the 30 a name can hold. SetText refuses it, whereas assign on the
    // string itself would cut the text short.
    EXPECT_THROW(SetText(r, "StructureNames", 1, "Name", std::string(31, 'x')), std::invalid_argument);
    EXPECT_THROW(SetText(r, "CratePowerups", 1, "Description", std::string(36, 'x')), std::invalid_argument);
}

TEST(RecordBuilder, TextsWriteTheLengthAndCharactersOnly) {
    SettingsRecord r = DefaultRecord();
    SetText(r, "StructureNames", 9, "Name", "Pill");
    EXPECT_EQ(r.StructureNames[8].view(), "Pill");
    EXPECT_EQ(r.StructureNames[8].chars[4], 'f'); // tail of "Camoflaged Pill Box" kept

    SetText(r, "Header", 0, "FileDescription", "My rules");
    SetText(r, "Header", 0, "OriginName", "");
    // Exactly the capacity, which must still be accepted and read back whole.
    SetText(r, "VehicleNames", 29, "Name", std::string(30, 'v'));
    SetText(r, "InfantryNames", 1, "Name", "Rex");
    SetText(r, "CratePowerups", 8, "Description", "!Cash");
    EXPECT_EQ(r.FileDescription.view(), "My rules");
    EXPECT_EQ(r.OriginName.view(), "");
    EXPECT_EQ(r.VehicleNames[28].view(), std::string(30, 'v'));
    EXPECT_EQ(r.InfantryNames[0].view(), "Rex");
    EXPECT_EQ(r.CratePowerups[7].Description.view(), "!Cash");
    EXPECT_EQ(GetText(r, "CratePowerups", 8, "Description"), "!Cash");

    RecordBytes(r)[0x22E2] = 250; // a damaged length byte reads as the capacity
    // Offset 0x22E2 is the length byte of the first structure name. Trusting 250 would read on
    // into the names that follow.
    EXPECT_EQ(GetText(r, "StructureNames", 1, "Name").size(), 30u);
}

TEST(RecordBuilder, FilesRoundTrip) {
    const std::string path = ::testing::TempDir() + "record-builder-roundtrip.bin";
    const SettingsRecord r = DefaultRecord();
    WriteFile(path, Bytes(r));
    const std::string read = ReadFileBytes(path);
    // Has to stop the test on a wrong size, because the comparison below reads that many bytes
    // from the record.
    ASSERT_EQ(read.size(), sizeof(SettingsRecord));
    EXPECT_EQ(0, std::memcmp(read.data(), RecordBytes(r), read.size()));
    std::remove(path.c_str());
    // The file was just removed, so this read meets a missing file and must throw instead of
    // returning an empty string.
    EXPECT_THROW(ReadFileBytes(path), std::runtime_error);
}

TEST(RecordBuilder, FixturesAreReadFromTheFixtureFolder) {
    // The heading line is 37 characters long and names the six columns that the defaults test
    // reads by position.
    EXPECT_EQ(Fixture("object-defaults.csv").substr(0, 37), "block,element,name,field,value,source");
    EXPECT_THROW(Fixture("no-such-fixture"), std::runtime_error);
}

TEST(RecordBuilder, RecordingMessagesKeepsKindTextAndTopic) {
    RecordingMessages sink;
    // Calls go through the base interface, as they do in code that only knows a MessageSink, so
    // the recording overrides are what is tested.
    MessageSink& messages = sink;
    messages.plain("one");
    messages.information("two");
    messages.information("three", 41);
    messages.warning("four", 45);
    // The order of the calls is part of the expectation, and a message sent without a topic is
    // recorded with topic 0.
    const std::vector<RecordingMessages::Message> expected = {
        {"plain", "one", 0}, {"information", "two", 0}, {"information", "three", 41}, {"warning", "four", 45}};
    EXPECT_EQ(sink.messages, expected);
}

} // namespace
} // namespace kestrune::testing
