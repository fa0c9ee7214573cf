// The record image: block offsets, element strides, byte order, signedness
// and counted strings, checked on real bytes rather than on the struct.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>

#include "settings/SettingsRecord.h"
#include "tests/settings/FixtureRows.h"
#include "tests/support/RecordBuilder.h"

namespace kestrune::testing {
namespace {

TEST(RecordLayout, RecordIsExactlyTheFileImage) {
    // The last block, OriginName, starts at 0x2CC2 = 11458 and takes one length byte plus 255
    // characters: 11458 + 256 = 11714.
    EXPECT_EQ(sizeof(SettingsRecord), 11714u);
    EXPECT_EQ(Bytes(SettingsRecord{}).size(), 11714u);
    // Alignment 1 means the compiler adds no padding between fields, which the fixed offsets in
    // the tests below depend on.
    EXPECT_EQ(alignof(SettingsRecord), 1u);
}

// Writing 0x5A into the first byte of a block through the struct must land
// at the block's file offset, and nowhere else.
struct BlockCase {
    const char* name;
    std::size_t offset;
    // Returns a reference so that the test can write through it. Each lambda spells out its return
    // type, since a deduced one would be a plain value, a copy of the byte.
    std::function<unsigned char&(SettingsRecord&)> firstByte;
};

TEST(RecordLayout, EveryBlockStartsAtItsFileOffset) {
    // The offsets are literals instead of offsetof, so a field that changes size shifts the real
    // layout away from them. Each follows from the sizes before it: 17 powerups of 44 bytes take
    // 0x02EC, and 0x0212 + 0x02EC = 0x04FE, where CrateSettings starts. Counted strings begin with
    // their length byte, so that is the byte they offer.
    const BlockCase cases[] = {
        {"FormatVersion", 0x0000, [](SettingsRecord& r) -> unsigned char& { return r.FormatVersion.bytes[0]; }},
        {"FileDescription", 0x0002, [](SettingsRecord& r) -> unsigned char& { return r.FileDescription.length; }},
        {"UserName", 0x0102, [](SettingsRecord& r) -> unsigned char& { return r.UserName.length; }},
        {"TimeStamp", 0x0202, [](SettingsRecord& r) -> unsigned char& { return r.TimeStamp.bytes[0]; }},
        {"HeaderValue1", 0x020A, [](SettingsRecord& r) -> unsigned char& { return r.HeaderValue1.bytes[0]; }},
        {"HeaderValue2", 0x020E, [](SettingsRecord& r) -> unsigned char& { return r.HeaderValue2.bytes[0]; }},
        {"CratePowerups", 0x0212,
         [](SettingsRecord& r) -> unsigned char& { return r.CratePowerups[0].NumberOfShares.bytes[0]; }},
        {"CrateSettings", 0x04FE,
         [](SettingsRecord& r) -> unsigned char& { return r.CrateSettings.CrateMinimum.bytes[0]; }},
        {"SpecialWeapons", 0x0513,
         [](SettingsRecord& r) -> unsigned char& { return r.SpecialWeapons.ChronoshiftDuration.bytes[0]; }},
        {"ChronoSideEffects", 0x052E,
         [](SettingsRecord& r) -> unsigned char& { return r.ChronoSideEffects.QuakeChance.bytes[0]; }},
        {"RepairSettings", 0x0535,
         [](SettingsRecord& r) -> unsigned char& { return r.RepairSettings.RefundPercentage.bytes[0]; }},
        {"CombatSettings", 0x0542,
         [](SettingsRecord& r) -> unsigned char& { return r.CombatSettings.TurboBoost.bytes[0]; }},
        {"IncomeSettings", 0x056E,
         [](SettingsRecord& r) -> unsigned char& { return r.IncomeSettings.BailCount.bytes[0]; }},
        {"AudioVisualSettings", 0x0587,
         [](SettingsRecord& r) -> unsigned char& { return r.AudioVisualSettings.AllyReveal.bytes[0]; }},
        {"ComputerSettings", 0x05A8,
         [](SettingsRecord& r) -> unsigned char& { return r.ComputerSettings.CurleyShuffle.bytes[0]; }},
        {"MiscSettings", 0x05CD,
         [](SettingsRecord& r) -> unsigned char& { return r.MiscSettings.FineDifficultyControl.bytes[0]; }},
        {"RechargeTimes", 0x05CF,
         [](SettingsRecord& r) -> unsigned char& { return r.RechargeTimes.Chronoshift.bytes[0]; }},
        {"AISettings", 0x05F3,
         [](SettingsRecord& r) -> unsigned char& { return r.AISettings.AttackInterval.bytes[0]; }},
        {"IQSettings", 0x0665,
         [](SettingsRecord& r) -> unsigned char& { return r.IQSettings.NumberOfIQLevels.bytes[0]; }},
        {"Difficulty", 0x0670, [](SettingsRecord& r) -> unsigned char& { return r.Difficulty[0].FirePower.bytes[0]; }},
        {"MultiplayerSettings", 0x06E5,
         [](SettingsRecord& r) -> unsigned char& { return r.MultiplayerSettings.MinimumMoney.bytes[0]; }},
        {"Countries", 0x06EF, [](SettingsRecord& r) -> unsigned char& { return r.Countries[0].FirePower.bytes[0]; }},
        {"Weapons", 0x07CF, [](SettingsRecord& r) -> unsigned char& { return r.Weapons[0].Animation.bytes[0]; }},
        {"Projectiles", 0x0AE7,
         [](SettingsRecord& r) -> unsigned char& { return r.Projectiles[0].ArmingDelay.bytes[0]; }},
        {"Warheads", 0x0CCD, [](SettingsRecord& r) -> unsigned char& { return r.Warheads[0].Spread.bytes[0]; }},
        {"Structures", 0x0D3D, [](SettingsRecord& r) -> unsigned char& { return r.Structures[0].Strength.bytes[0]; }},
        {"Vehicles", 0x1733, [](SettingsRecord& r) -> unsigned char& { return r.Vehicles[0].Prerequisite1.bytes[0]; }},
        {"Infantry", 0x1BF5, [](SettingsRecord& r) -> unsigned char& { return r.Infantry[0].Prerequisite.bytes[0]; }},
        {"LandTypes", 0x1FB5, [](SettingsRecord& r) -> unsigned char& { return r.LandTypes[0].FootPercent.bytes[0]; }},
        {"InfantryNames", 0x1FE2, [](SettingsRecord& r) -> unsigned char& { return r.InfantryNames[0].length; }},
        {"InfantryTechLevels", 0x22CA,
         [](SettingsRecord& r) -> unsigned char& { return r.InfantryTechLevels[0].bytes[0]; }},
        {"StructureNames", 0x22E2, [](SettingsRecord& r) -> unsigned char& { return r.StructureNames[0].length; }},
        {"StructureTechLevels", 0x28F0,
         [](SettingsRecord& r) -> unsigned char& { return r.StructureTechLevels[0].bytes[0]; }},
        {"VehicleNames", 0x2922, [](SettingsRecord& r) -> unsigned char& { return r.VehicleNames[0].length; }},
        {"VehicleTechLevels", 0x2CA5,
         [](SettingsRecord& r) -> unsigned char& { return r.VehicleTechLevels[0].bytes[0]; }},
        {"OriginName", 0x2CC2, [](SettingsRecord& r) -> unsigned char& { return r.OriginName.length; }},
    };
    for (const BlockCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh zeroed record for each case keeps the mark of the previous block out of the
        // comparison.
        SettingsRecord r{};
        c.firstByte(r) = 0x5A;
        const std::vector<unsigned char> bytes = Bytes(r);
        for (std::size_t i = 0; i < bytes.size(); ++i)
            ASSERT_EQ(bytes[i], i == c.offset ? 0x5A : 0x00) << "record byte " << i;
    }
}

// The last element of each array block ends where the next block begins.
TEST(RecordLayout, LastElementsEndWhereTheNextBlockBegins) {
    const struct {
        const char* name;
        // Offsets of the first and the last byte of the element, both inclusive. Structure 50
        // starts at 0x0D3D + 49 * 51 = 0x1700 and ends at 0x1732, one byte before the vehicles.
        std::size_t first, last;
        // Gives the address of the element's first field, which is also the start of the element.
        std::function<unsigned char*(SettingsRecord&)> element;
        std::size_t size;
    } cases[] = {
        {"CratePowerups 17", 0x04D2, 0x04FD,
         [](SettingsRecord& r) { return &r.CratePowerups[16].NumberOfShares.bytes[0]; }, sizeof(PowerupRecord)},
        {"Difficulty 3", 0x06BE, 0x06E4, [](SettingsRecord& r) { return &r.Difficulty[2].FirePower.bytes[0]; },
         sizeof(DifficultyRecord)},
        {"Countries 8", 0x07B3, 0x07CE, [](SettingsRecord& r) { return &r.Countries[7].FirePower.bytes[0]; },
         sizeof(CountryRecord)},
        {"Weapons 36", 0x0AD1, 0x0AE6, [](SettingsRecord& r) { return &r.Weapons[35].Animation.bytes[0]; },
         sizeof(WeaponRecord)},
        {"Projectiles 18", 0x0CB2, 0x0CCC, [](SettingsRecord& r) { return &r.Projectiles[17].ArmingDelay.bytes[0]; },
         sizeof(ProjectileRecord)},
        {"Warheads 8", 0x0D2F, 0x0D3C, [](SettingsRecord& r) { return &r.Warheads[7].Spread.bytes[0]; },
         sizeof(WarheadRecord)},
        {"Structures 50", 0x1700, 0x1732, [](SettingsRecord& r) { return &r.Structures[49].Strength.bytes[0]; },
         sizeof(StructureRecord)},
        {"Vehicles 29", 0x1BCB, 0x1BF4, [](SettingsRecord& r) { return &r.Vehicles[28].Prerequisite1.bytes[0]; },
         sizeof(VehicleRecord)},
        {"Infantry 24", 0x1F8D, 0x1FB4, [](SettingsRecord& r) { return &r.Infantry[23].Prerequisite.bytes[0]; },
         sizeof(InfantryRecord)},
        {"LandTypes 9", 0x1FDD, 0x1FE1, [](SettingsRecord& r) { return &r.LandTypes[8].FootPercent.bytes[0]; },
         sizeof(LandTypeRecord)},
        {"VehicleTechLevels 29", 0x2CC1, 0x2CC1, [](SettingsRecord& r) { return &r.VehicleTechLevels[28].bytes[0]; },
         1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SettingsRecord r{};
        // Fills the whole element, so a wrong stride moves the start of the marked range and a
        // wrong element size moves its end.
        std::memset(c.element(r), 0xEE, c.size);
        const std::vector<unsigned char> bytes = Bytes(r);
        // Outside the element each byte must still be 0, which shows that it does not reach into
        // the next block.
        for (std::size_t i = 0; i < bytes.size(); ++i)
            ASSERT_EQ(bytes[i], i >= c.first && i <= c.last ? 0xEE : 0x00) << "record byte " << i;
    }
}

TEST(RecordLayout, FieldsOfObjectElementsSitAtTheirOffsets) {
    // Record offsets of a few fields deep inside elements, by name.
    EXPECT_EQ(FieldByteOffset("Projectiles", 1, "ArmingDelay"), 0x0AE7u);
    // Elements count from 1, so weapon 36 has 35 weapons of 22 bytes before it: 0x07CF + 770 =
    // 0x0AD1.
    EXPECT_EQ(FieldByteOffset("Weapons", 36, "Animation"), 0x0AD1u);
    EXPECT_EQ(FieldByteOffset("Weapons", 36, "Warhead"), 0x0AE5u);
    // The 51 skips structure 1, and 32 is the place of Image inside the element.
    EXPECT_EQ(FieldByteOffset("Structures", 2, "Image"), 0x0D3Du + 51 + 32);
    EXPECT_EQ(FieldByteOffset("Structures", 1, "Explodes"), 0x0D3Du + 46);
    // Byte 50 is the last of the 51 bytes of a structure, so ExtraE closes the element.
    EXPECT_EQ(FieldByteOffset("Structures", 1, "ExtraE[3]"), 0x0D3Du + 50);
    EXPECT_EQ(FieldByteOffset("Vehicles", 29, "ExtraD"), 0x1733u + 28 * 42 + 41);
    EXPECT_EQ(FieldByteOffset("Infantry", 3, "Image"), 0x1BF5u + 2 * 40 + 26);
    // Versus starts at byte 7 of a warhead and has one byte per entry, so entry 4 is at 7 + 4 =
    // 11. The 14 skips the first warhead.
    EXPECT_EQ(FieldByteOffset("Warheads", 2, "Versus[4]"), 0x0CCDu + 14 + 11);
    EXPECT_EQ(FieldByteOffset("Warheads", 2, "InfantryDeathAnim"), 0x0CCDu + 14 + 13);
    // 0x26 is 38, the last byte of the 39-byte difficulty element.
    EXPECT_EQ(FieldByteOffset("Difficulty", 2, "ContentScan"), 0x0670u + 39 + 0x26);
    EXPECT_EQ(FieldByteOffset("Countries", 5, "Cost"), 0x06EFu + 4 * 28 + 0x14);
    EXPECT_EQ(FieldByteOffset("AISettings", 0, "InfantryReserve"), 0x05F3u + 0x6C);
    EXPECT_EQ(FieldByteOffset("CrateSettings", 0, "SoloCrateMoney"), 0x04FEu + 0x0E);
    EXPECT_EQ(FieldByteOffset("CratePowerups", 2, "PowerupValue"), 0x0212u + 44 + 4);
}

TEST(RecordLayout, NumbersAreReadLittleEndianFromTheImage) {
    SettingsRecord r{};
    // Points into the record itself, so bytes stored through it are what the struct fields return
    // below.
    unsigned char* b = RecordBytes(r);
    b[0x0000] = 0x06;
    b[0x0001] = 0x00; // FormatVersion
    // The bytes of a number all differ, so a swapped order would show: 34 12 must read as 0x1234
    // and not as 0x3412.
    b[0x04FE] = 0x34;
    b[0x04FF] = 0x12; // CrateMinimum
    b[0x050C] = 0x78;
    b[0x050D] = 0x56;
    b[0x050E] = 0x34;
    b[0x050F] = 0x12;                                               // SoloCrateMoney
    // 1.5f has the bit pattern 0x3FC00000, written here with its low byte first. The double 0.25
    // below is 0x3FD0000000000000 in the same order.
    const unsigned char oneAndAHalf[] = {0x00, 0x00, 0xC0, 0x3F};   // 1.5f
    std::memcpy(b + 0x0536, oneAndAHalf, 4);                        // RepairSettings.ReloadRate
    const unsigned char quarter[] = {0, 0, 0, 0, 0, 0, 0xD0, 0x3F}; // 0.25
    std::memcpy(b + 0x0202, quarter, 8);                            // TimeStamp
    // Skips one projectile of 27 bytes to reach the second; its two bytes 01 02 read as 0x0201.
    b[0x0AE7 + 27 + 6] = 0x01;
    b[0x0AE7 + 27 + 7] = 0x02; // Projectiles[2].RateOfTurn

    EXPECT_EQ(r.FormatVersion.get(), 6);
    EXPECT_EQ(r.CrateSettings.CrateMinimum.get(), 0x1234);
    EXPECT_EQ(r.CrateSettings.SoloCrateMoney.get(), 0x12345678);
    EXPECT_EQ(r.RepairSettings.ReloadRate.get(), 1.5f);
    EXPECT_EQ(r.TimeStamp.get(), 0.25);
    EXPECT_EQ(r.Projectiles[1].RateOfTurn.get(), 0x0201);
}

TEST(RecordLayout, SignedFieldsReadNegative) {
    SettingsRecord r{};
    unsigned char* b = RecordBytes(r);
    // All bits set is -1 in a signed field of any width, and would be 255 or 65535 if the field
    // were read as unsigned.
    b[0x0513 + 0x05] = 0xFF;                 // ChronoshiftTechLevel
    std::memset(b + 0x04FE + 0x0E, 0xFF, 4); // SoloCrateMoney
    // 00 80 also depends on the byte order: it is 0x8000, or -32768, while swapped bytes would
    // give 128.
    b[0x05F3 + 0x6C] = 0x00;
    b[0x05F3 + 0x6D] = 0x80; // InfantryReserve
    b[0x05F3 + 0x6E] = 0x00;
    b[0x05F3 + 0x6F] = 0x80; // CreditReserve
    b[0x052E + 0x05] = 0xFF;
    b[0x052E + 0x06] = 0xFF; // VortexDamage
    b[0x0D3D + 26] = 0xFF;
    b[0x0D3D + 27] = 0xFF; // Structures[0].SecondaryWeapon
    b[0x0D3D + 24] = 0xFF;
    b[0x0D3D + 25] = 0xFF; // Structures[0].Prerequisite2
    b[0x1733 + 22] = 0xFF;
    b[0x1733 + 23] = 0xFF; // Vehicles[0].Ammo
    b[0x1BF5 + 18] = 0xFF;
    b[0x1BF5 + 19] = 0xFF; // Infantry[0].IsCanine
    // CE FF is 0xFFCE = 65486, and 65486 - 65536 = -50.
    b[0x07CF + 6] = 0xCE;
    b[0x07CF + 7] = 0xFF; // Weapons[0].Damage = -50
    b[0x28F0 + 1] = 0xFF; // StructureTechLevels[1]
    // A lone byte 0x80 is the lowest signed 8-bit value, -128.
    b[0x22CA] = 0x80;     // InfantryTechLevels[0]

    EXPECT_EQ(r.SpecialWeapons.ChronoshiftTechLevel.get(), -1);
    EXPECT_EQ(r.CrateSettings.SoloCrateMoney.get(), -1);
    EXPECT_EQ(r.AISettings.InfantryReserve.get(), -32768);
    EXPECT_EQ(r.AISettings.CreditReserve.get(), -32768);
    EXPECT_EQ(r.ChronoSideEffects.VortexDamage.get(), -1);
    EXPECT_EQ(r.Structures[0].SecondaryWeapon.get(), -1);
    EXPECT_EQ(r.Structures[0].Prerequisite2.get(), -1);
    EXPECT_EQ(r.Vehicles[0].Ammo.get(), -1);
    EXPECT_EQ(r.Infantry[0].IsCanine.get(), -1);
    EXPECT_EQ(r.Weapons[0].Damage.get(), -50);
    EXPECT_EQ(r.StructureTechLevels[1].get(), -1);
    EXPECT_EQ(r.InfantryTechLevels[0].get(), -128);
}

TEST(RecordLayout, UnsignedFieldsReadTheirFullRange) {
    SettingsRecord r{};
    unsigned char* b = RecordBytes(r);
    // The counterpart of the signed test: the same FF FF pattern must give 65535 here. A signed
    // read would return -1.
    b[0x04FE + 0x02] = 0xFF;
    b[0x04FE + 0x03] = 0xFF; // CrateMaximum
    b[0x04FE + 0x0D] = 0xFF; // WaterCrateChance
    // 0xC8 is 200 and would turn into -56 if the byte were taken as signed.
    b[0x0CCD + 7] = 0xC8;    // Warheads[0].Versus[0]
    EXPECT_EQ(r.CrateSettings.CrateMaximum.get(), 65535);
    EXPECT_EQ(r.CrateSettings.WaterCrateChance.get(), 255);
    EXPECT_EQ(r.Warheads[0].Versus[0].get(), 200);
}

TEST(CountedString, LengthAboveCapacityIsClamped) {
    UnitName name{};
    std::memset(name.chars, 'x', sizeof name.chars);
    // A record can come from a file with any length byte. The stored length stays at 200, but
    // size() limits it to the 30 characters that exist, so a view cannot run past the buffer.
    name.length = 200;
    EXPECT_EQ(name.size(), 30u);
    EXPECT_EQ(name.view(), std::string(30, 'x'));

    // The limit comes from the template argument, so the same damaged length gives 35 for this
    // type.
    CountedString<35> description{};
    description.length = 255;
    EXPECT_EQ(description.size(), 35u);
}

TEST(CountedString, BytesAfterTheTextTakeNoPart) {
    UnitName a{}, b{};
    std::memset(a.chars, 'A', sizeof a.chars);
    std::memset(b.chars, 'B', sizeof b.chars);
    a.assign("Tesla Coil");
    b.assign("Tesla Coil");
    // The buffers still differ after the tenth character, so equality has to go by length and text
    // and not by comparing the whole objects.
    EXPECT_EQ(a, b);
    EXPECT_EQ(a.chars[10], 'A'); // the tail is kept, not cleared
    // A trailing space is part of the text, so it makes the strings unequal.
    b.assign("Tesla Coil ");
    EXPECT_FALSE(a == b);

    SettingsRecord x = DefaultRecord();
    SettingsRecord y = DefaultRecord();
    // Skips the length byte and the 7 characters of the text, then overwrites the remaining 248
    // bytes.
    std::memset(RecordBytes(y) + 0x2CC2 + 1 + 7, 0x77, 255 - 7); // tail of OriginName "Default"
    // Two records can differ as bytes while their texts are equal. Code that asks whether settings
    // have changed gets different answers from the two comparisons.
    EXPECT_NE(Bytes(x), Bytes(y));
    EXPECT_EQ(x.OriginName, y.OriginName);
}

TEST(CountedString, AssignWritesLengthAndCharactersOnly) {
    CountedString<35> d{};
    // Fills the length byte too, so the 4 below must come from assign.
    std::memset(&d, 0x5A, sizeof d);
    d.assign("Null");
    EXPECT_EQ(d.length, 4);
    EXPECT_EQ(std::string(d.chars, 4), "Null");
    // No terminator is written: the byte right after the text keeps its fill, so chars must not be
    // treated as a C string.
    EXPECT_EQ(static_cast<unsigned char>(d.chars[4]), 0x5A);

    // An empty text sets the length to 0, which is enough to make the old characters invisible.
    d.assign("");
    EXPECT_EQ(d.length, 0);
    EXPECT_EQ(d.view(), "");

    const std::string full(35, 'F');
    d.assign(full);
    EXPECT_EQ(d.view(), full);
    // 43 characters are cut to the 35 that fit, without an exception. A caller that must not lose
    // text has to check the length first.
    d.assign(full + "overflow");
    EXPECT_EQ(d.view(), full);
}

} // namespace
} // namespace kestrune::testing
