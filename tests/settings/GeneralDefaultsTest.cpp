// Defaults of the header, the general blocks, weapons, projectiles,
// warheads, land types and crate powerups, checked against tables
// transcribed from the game's rule documentation (fixtures), not against
// the program's own tables.
#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstring>
#include <string>

#include "settings/OleAutomationDate.h"
#include "settings/SettingsRecord.h"
#include "tests/settings/FixtureRows.h"
#include "tests/support/RecordBuilder.h"

namespace kestrune::testing {
namespace {

// The parse must use up the whole cell: "1.5x" stops at the x, leaving end short of the text's
// end, and throws, as does an empty cell. std::from_chars ignores the locale, so the decimal point
// is a dot on every machine.
float ParseSingle(const std::string& text) {
    float value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc{} || end != text.data() + text.size()) throw std::runtime_error("not a number: " + text);
    return value;
}

// Takes plain decimal digits with an optional minus sign. "12.0" or "0x10" stops partway and
// throws, so a cell with the wrong type in the fixture is not quietly cut down to its leading
// digits.
long long ParseInteger(const std::string& text) {
    long long value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc{} || end != text.data() + text.size()) throw std::runtime_error("not an integer: " + text);
    return value;
}

// The fill comes first so that bytes SetDefaultSettings does not write still show it. Two results
// can also differ in TimeStamp, which is taken from the clock, so they should not be compared as
// whole records.
SettingsRecord DefaultsOver(unsigned char fill) {
    SettingsRecord r = FilledRecord(fill);
    SetDefaultSettings(r);
    return r;
}

// block,element,field,type,value with type int, real or text.
void ExpectFixtureValues(const SettingsRecord& r, const char* what) {
    // Counts the rows compared, because a fixture that lost rows would otherwise still pass.
    // EXPECT failures do not leave the loop, so mismatched rows are counted too. Adding or
    // removing a fixture row means changing the total below.
    int checked = 0;
    for (const auto& row : FixtureRows("general-defaults.csv", ',', 5)) {
        const std::string& block = row[0];
        const int element = static_cast<int>(ParseInteger(row[1]));
        const std::string& field = row[2];
        const std::string& type = row[3];
        const std::string& value = row[4];
        SCOPED_TRACE(std::string(what) + ": " + block + " " + row[1] + " " + field);
        if (type == "text") {
            EXPECT_EQ(GetText(r, block, element, field), value);
        } else if (type == "real") {
            // The stored single must be the one nearest to the decimal.
            EXPECT_EQ(static_cast<float>(GetField(r, block, element, field)), ParseSingle(value));
        } else {
            // Any type other than text and real lands here, so a misspelt type throws unless its
            // value is a whole number. The comparison is made in double, the type GetField's
            // result is compared in throughout.
            EXPECT_EQ(GetField(r, block, element, field), static_cast<double>(ParseInteger(value)));
        }
        ++checked;
    }
    EXPECT_EQ(checked, 1330);
}

TEST(GeneralDefaults, EveryValueMatchesTheRuleTables) {
    // Two fills are needed: a field that is never written but should be 0 would look right over
    // zeros, and only the 0xA5 run shows it.
    ExpectFixtureValues(DefaultsOver(0x00), "zero-filled");
    ExpectFixtureValues(DefaultsOver(0xA5), "0xA5-filled");
}

// Every byte of these ranges is written by some routine, so the result does
// not depend on what the record held before.
TEST(GeneralDefaults, EveryByteOfTheGeneralAndWeaponBlocksIsWritten) {
    // 0x00 and 0xFF differ in every bit, so a byte that is not fully written comes out different
    // in the two records.
    const SettingsRecord zero = DefaultsOver(0x00);
    const SettingsRecord ones = DefaultsOver(0xFF);
    // Record offsets with the end excluded, which lets the first two ranges meet at 0x07CF. They
    // are literals, so a change to the record layout has to be carried over here by hand.
    const struct {
        const char* name;
        std::size_t begin, end;
    } ranges[] = {
        {"CrateSettings .. Countries", 0x04FE, 0x07CF},
        {"Weapons, Projectiles, Warheads", 0x07CF, 0x0D3D},
        {"LandTypes", 0x1FB5, 0x1FE2},
        {"tech levels of infantry", 0x22CA, 0x22E2},
        {"tech levels of structures", 0x28F0, 0x2922},
        {"tech levels of vehicles", 0x2CA5, 0x2CC2},
        {"FormatVersion", 0x0000, 0x0002},
        {"HeaderValue1, HeaderValue2", 0x020A, 0x0212},
    };
    for (const auto& range : ranges)
        for (std::size_t i = range.begin; i < range.end; ++i)
            ASSERT_EQ(RecordBytes(zero)[i], RecordBytes(ones)[i]) << range.name << ", record byte " << i;
    // Powerups: everything but the tail of each description.
    for (int n = 0; n < PowerupCount; ++n) {
        const PowerupRecord& a = zero.CratePowerups[n];
        const PowerupRecord& b = ones.CratePowerups[n];
        // The compared length runs through the length byte and the text. For powerup 8 that is 8 +
        // 1 + 26 = 35 of 44 bytes; the remaining 9 keep the fill and would differ.
        EXPECT_EQ(0, std::memcmp(&a, &b, offsetof(PowerupRecord, Description) + 1 + a.Description.size()))
            << "powerup " << n + 1;
    }
}

TEST(GeneralDefaults, WeaponThirtyFourHealsAtShortRange) {
    // Starts at zero so that a stray write outside the chosen weapon shows up. Weapon numbers
    // count from 1, so number 34 is index 33.
    WeaponRecord weapons[WeaponCount]{};
    SetWeaponDefaults(weapons, 34);
    EXPECT_EQ(weapons[33].Damage.get(), -50);
    EXPECT_EQ(weapons[33].Range.get(), 1.83f);
    EXPECT_EQ(weapons[33].Warhead.get(), 7);
    const std::vector<unsigned char> bytes(reinterpret_cast<unsigned char*>(weapons),
                                           reinterpret_cast<unsigned char*>(weapons) + sizeof weapons);
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        if (i < 33 * sizeof(WeaponRecord) || i >= 34 * sizeof(WeaponRecord)) {
            ASSERT_EQ(bytes[i], 0) << "byte " << i << " outside weapon 34";
        }
    }
}

TEST(GeneralDefaults, NumbersOutsideTheRangeWriteNothing) {
    SettingsRecord r = FilledRecord(0x3C);
    const std::vector<unsigned char> before = Bytes(r);
    // The lists include the numbers just outside each valid range, such as 0 and 4 around levels 1
    // to 3.
    for (int level : {-1, 0, 4, 100}) SetDifficultyDefaults(r.Difficulty, level);
    for (int number : {-1, 0, 9, 100}) {
        // The element and the number are separate arguments here, so a bad number must leave the
        // first and the last country alike untouched.
        SetCountryDefaults(r.Countries[0], number);
        SetCountryDefaults(r.Countries[7], number);
    }
    for (int n : {-1, 37}) SetWeaponDefaults(r.Weapons, n);
    // 0 is left out because for powerups it is valid and fills all of them.
    for (int n : {-1, 18, 100}) SetPowerupDefaults(r.CratePowerups, n);
    for (int n : {0, 19}) SetProjectileDefaults(r.Projectiles[0], n);
    for (int n : {0, 9}) SetWarheadDefaults(r.Warheads[0], n);
    for (int n : {0, 10}) SetLandTypeDefaults(r.LandTypes[0], n);
    EXPECT_EQ(Bytes(r), before);
}

TEST(GeneralDefaults, DifficultyAndCountryWriteOnlyTheirElement) {
    SettingsRecord r = FilledRecord(0x3C);
    SetDifficultyDefaults(r.Difficulty, 2);
    SetCountryDefaults(r.Countries[4], 5);
    const std::vector<unsigned char> bytes = Bytes(r);
    // Start of the second 39-byte difficulty level, 0x0697, and of the fifth 28-byte country,
    // 0x075F.
    const std::size_t level2 = 0x0670 + 39, ussr = 0x06EF + 4 * 28;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        const bool inside = (i >= level2 && i < level2 + 39) || (i >= ussr && i < ussr + 28);
        if (!inside) {
            ASSERT_EQ(bytes[i], 0x3C) << "record byte " << i;
        }
    }
    // GetField gives a double, and 0.03f widened to double is not equal to the literal 0.03, so
    // the expected value goes through float as well.
    EXPECT_EQ(GetField(r, "Difficulty", 2, "BuildDelay"), static_cast<double>(0.03f));
    EXPECT_EQ(GetField(r, "Countries", 5, "Cost"), static_cast<double>(0.9f));
    EXPECT_EQ(GetField(r, "Countries", 5, "FirePower"), 1.0);
}

TEST(GeneralDefaults, PowerupZeroFillsAllAndANumberFillsOnlyThatOne) {
    SettingsRecord all = FilledRecord(0x3C);
    SetPowerupDefaults(all.CratePowerups, 0);
    for (int n = 1; n <= PowerupCount; ++n) {
        // 0x3C3C is what a two-byte field reads when both of its bytes still hold the fill.
        EXPECT_NE(GetField(all, "CratePowerups", n, "NumberOfShares"), static_cast<double>(0x3C3C)) << n;
        EXPECT_NE(GetText(all, "CratePowerups", n, "Description"), "") << n;
    }
    EXPECT_EQ(GetText(all, "CratePowerups", 17, "Description"), "Null");

    SettingsRecord one = FilledRecord(0x3C);
    SetPowerupDefaults(one.CratePowerups, 8);
    EXPECT_EQ(GetField(one, "CratePowerups", 8, "NumberOfShares"), 50);
    EXPECT_EQ(GetField(one, "CratePowerups", 8, "Image"), 7);
    EXPECT_EQ(GetField(one, "CratePowerups", 8, "PowerupValue"), 2000.0);
    EXPECT_EQ(GetText(one, "CratePowerups", 8, "Description"), "!Amount contained in crate");
    const std::vector<unsigned char> bytes = Bytes(one);
    // Powerup 8 is index 7, so it starts at 530 + 308 = 838, or 0x0346.
    const std::size_t money = 0x0212 + 7 * 44;
    for (std::size_t i = 0; i < bytes.size(); ++i)
        if (i < money || i >= money + 44) {
            ASSERT_EQ(bytes[i], 0x3C) << "record byte " << i;
        }
    // Only the length byte and the characters of the description are written.
    EXPECT_EQ(bytes[money + 8 + 1 + 26], 0x3C);
}

TEST(GeneralDefaults, PowerupDescriptionsKeepTheirSpelling) {
    const SettingsRecord r = DefaultRecord();
    // The spellings of powerups 1 and 5 differ on purpose in this check; making them alike in the
    // defaults fails it.
    EXPECT_EQ(GetText(r, "CratePowerups", 1, "Description"), "$Multipler");
    EXPECT_EQ(GetText(r, "CratePowerups", 5, "Description"), "$Multiplier");
    EXPECT_EQ(GetText(r, "CratePowerups", 4, "Description"), "!Strength of explosion");
    EXPECT_EQ(GetText(r, "CratePowerups", 9, "Description"), "!Strength of Explosion");
    EXPECT_EQ(GetField(r, "CratePowerups", 13, "PowerupValue"), static_cast<double>(1.7f));
}

TEST(GeneralDefaults, NumbersThatLookLikeFlagsAreNumbers) {
    const SettingsRecord r = DefaultRecord();
    EXPECT_EQ(r.CombatSettings.ProneDamage.get(), 50);
    EXPECT_EQ(r.AISettings.InfantryReserve.get(), 3000);
    EXPECT_EQ(r.SpecialWeapons.ChronoshiftTechLevel.get(), 12);
    EXPECT_EQ(r.CrateSettings.SoloCrateMoney.get(), 2000);
}

TEST(DefaultHeader, HeaderFieldsAreSet) {
    SettingsRecord r = FilledRecord(0xA5);
    SetDefaultSettings(r, "Kirov");
    EXPECT_EQ(r.FormatVersion.get(), 6);
    EXPECT_EQ(r.FileDescription.view(), "");
    EXPECT_EQ(r.UserName.view(), "Kirov");
    EXPECT_EQ(r.OriginName.view(), "Default");
    EXPECT_EQ(r.HeaderValue1.get(), 0u);
    EXPECT_EQ(r.HeaderValue2.get(), 0u);
    // Counted strings keep the bytes after their text.
    EXPECT_EQ(static_cast<unsigned char>(r.UserName.chars[5]), 0xA5);
    // "Default" has seven characters, so index 7 is the first byte after the text; no terminating
    // zero is written there.
    EXPECT_EQ(static_cast<unsigned char>(r.OriginName.chars[7]), 0xA5);
    EXPECT_EQ(static_cast<unsigned char>(r.FileDescription.chars[0]), 0xA5);

    // A second call without a name must replace "Kirov" with an empty name, not keep it.
    SetDefaultSettings(r);
    EXPECT_EQ(r.UserName.view(), "");
}

TEST(DefaultHeader, TimeStampIsTheCurrentLocalTime) {
    SettingsRecord r{};
    // The clock is read on both sides of the call because its exact value cannot be predicted.
    const double before = CurrentOleAutomationDate();
    SetDefaultSettings(r);
    const double after = CurrentOleAutomationDate();
    EXPECT_GE(r.TimeStamp.get(), before);
    EXPECT_LE(r.TimeStamp.get(), after);
    // The two bounds come from the same clock function, so this fixed date also catches an error
    // in that function itself.
    EXPECT_GT(r.TimeStamp.get(), 43831.0); // after 1 January 2020
}

TEST(DefaultHeader, DefaultRecordIsReproducible) {
    const SettingsRecord a = DefaultRecord();
    const SettingsRecord b = DefaultRecord();
    // With a fixed time stamp, records built at different moments can be compared byte for byte.
    EXPECT_EQ(a.TimeStamp.get(), 0.0);
    EXPECT_EQ(Bytes(a), Bytes(b));
}

} // namespace
} // namespace kestrune::testing
