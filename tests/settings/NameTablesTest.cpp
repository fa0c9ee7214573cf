/*
 * Checks the constant tables that turn numeric codes into display texts. One list of expected
 * index ranges and text capacities drives both the shape test and the comparison with the
 * tab-separated fixture, so a new table needs an entry there before fixture rows may name it. The
 * other tests pin literal texts at the table ends, unusual spellings and the lookup results
 * outside a table. Codes are absolute, so a table whose first code is 1 holds code 1 at index 0.
 */
#include <gtest/gtest.h>

#include <climits>
#include <map>
#include <string>

#include "settings/NameTables.h"
#include "tests/settings/FixtureRows.h"

namespace kestrune::testing {
namespace {

// Expected shape of one table. Both bounds are inclusive, so DifficultyNameTable with 1 and 3 must
// hold 3 - 1 + 1 = 3 texts.
struct TableCase {
    const char* name;
    // A reference, so that the address taken from it later is that of the real table and not of a
    // copy.
    const NameTable& table;
    int first, last;
    // Upper bound for the length of each text, in characters without a terminator. A shorter
    // longest text also passes.
    std::size_t capacity;
};

const TableCase Tables[] = {
    {"SideNameTable", SideNameTable, 0, 2, 7},
    {"YesNoTable", YesNoTable, 0, 1, 3},
    {"DifficultyNameTable", DifficultyNameTable, 1, 3, 9},
    {"ArmourNameTable", ArmourNameTable, 0, 4, 8},
    {"CrateUnitTable", CrateUnitTable, 0, 13, 27},
    {"PowerupNameTable", PowerupNameTable, 1, 17, 15},
    {"PowerupImageTable", PowerupImageTable, 0, 13, 8},
    {"StructureNameTable", StructureNameTable, 0, 50, 30},
    {"VehicleNameTable", VehicleNameTable, 1, 29, 30},
    {"InfantryNameTable", InfantryNameTable, 1, 24, 30},
    {"LandTypeNameTable", LandTypeNameTable, 1, 9, 5},
    {"WeaponNameTable", WeaponNameTable, 0, 36, 34},
    {"SoundDescriptionTable", SoundDescriptionTable, 0, 126, 56},
    {"WeaponAnimTable", WeaponAnimTable, 0, 3, 7},
    {"WarheadDescriptionTable", WarheadDescriptionTable, 1, 8, 42},
    {"InfantryDeathAnimTable", InfantryDeathAnimTable, 0, 5, 14},
    {"ExplosionAnimTable", ExplosionAnimTable, 0, 6, 5},
    {"ProjectileDescriptionTable", ProjectileDescriptionTable, 1, 18, 34},
    {"ProjectileImageTable", ProjectileImageTable, 0, 11, 8},
    {"CountryNameTable", CountryNameTable, 1, 8, 7},
};

TEST(NameTables, EveryTableHasItsIndexRangeAndFitsItsCapacity) {
    for (const TableCase& c : Tables) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.table.first, c.first);
        EXPECT_EQ(c.table.last(), c.last);
        // The text count is compared with the literal bounds as well as last(), so a dropped or
        // extra text shows up here.
        EXPECT_EQ(c.table.texts.size(), static_cast<std::size_t>(c.last - c.first + 1));
        for (std::string_view text : c.table.texts) EXPECT_LE(text.size(), c.capacity) << text;
    }
}

TEST(NameTables, EveryEntryMatchesTheTranscribedTables) {
    // Maps the table name in a fixture row to the table; the names in the list above must
    // therefore match the fixture's spelling exactly.
    std::map<std::string, const NameTable*> byName;
    for (const TableCase& c : Tables) byName[c.name] = &c.table;
    std::map<std::string, int> seen;
    for (const auto& row : FixtureRows("name-tables.tsv", '\t', 3)) {
        const std::string& table = row[0];
        const long long code = std::stoll(row[1]);
        // Must stop the test on an unknown name: operator[] below would insert a null pointer for
        // it, which the lookup would then dereference.
        ASSERT_TRUE(byName.count(table)) << table;
        EXPECT_EQ(TableText(*byName[table], code), row[2]) << table << " " << code;
        // A name seen for the first time starts at 0, so a table with no rows also ends with 0 and
        // fails the count below.
        ++seen[table];
    }
    // The fixture names every entry of every table, so no entry goes unchecked.
    for (const TableCase& c : Tables) EXPECT_EQ(seen[c.name], c.last - c.first + 1) << c.name;
}

// Literal texts at both ends of each table reveal a shift by one entry, without relying on the
// fixture.
TEST(NameTables, FirstAndLastEntries) {
    const struct {
        const NameTable& table;
        long long code;
        std::string_view text;
    } cases[] = {
        {SideNameTable, 0, "Allies"},
        {SideNameTable, 2, "Both"},
        {YesNoTable, 0, "No"},
        {YesNoTable, 1, "Yes"},
        {DifficultyNameTable, 1, "Easy"},
        {DifficultyNameTable, 3, "Difficult"},
        {ArmourNameTable, 0, "None"},
        {ArmourNameTable, 4, "Concrete"},
        {CrateUnitTable, 0, "Random"},
        {CrateUnitTable, 13, "Mine Layer"},
        {PowerupNameTable, 1, "Armour"},
        {PowerupNameTable, 17, "Time Quake"},
        {PowerupImageTable, 0, "NONE"},
        {PowerupImageTable, 13, "ARMOR"},
        {StructureNameTable, 0, "None"},
        {StructureNameTable, 50, "Larvae"},
        {VehicleNameTable, 1, "V2 Rocket Launcher"},
        {VehicleNameTable, 29, "Scout Ant"},
        {InfantryNameTable, 1, "Attack Dog"},
        {InfantryNameTable, 24, "Civilian - Scientist"},
        {LandTypeNameTable, 1, "Clear"},
        {LandTypeNameTable, 9, "River"},
        {WeaponNameTable, 0, "None"},
        {WeaponNameTable, 36, "Mandible"},
        {SoundDescriptionTable, 0, "None"},
        {SoundDescriptionTable, 126, "Ant biting sound"},
        {WeaponAnimTable, 0, "None"},
        {WeaponAnimTable, 3, "SAMFIRE"},
        {WarheadDescriptionTable, 1, "General multiple arms small fire"},
        {WarheadDescriptionTable, 8, "Nuclear Warhead"},
        {InfantryDeathAnimTable, 0, "Instant Death"},
        {InfantryDeathAnimTable, 5, "Electro"},
        {ExplosionAnimTable, 0, "None"},
        {ExplosionAnimTable, 6, "Nuke"},
        {ProjectileDescriptionTable, 1, "Invisible Flight to target"},
        {ProjectileDescriptionTable, 18, "Fireball"},
        {ProjectileImageTable, 0, "None"},
        {ProjectileImageTable, 11, "FB1"},
        {CountryNameTable, 1, "England"},
        {CountryNameTable, 8, "Spain"},
    };
    for (const auto& c : cases) EXPECT_EQ(TableText(c.table, c.code), c.text) << c.text;
}

// These spellings are the expected data, including the misspelt words and the doubled ampersand.
// Correcting one in the table breaks this test and the match with the fixture.
TEST(NameTables, TextsKeepTheirExactSpelling) {
    EXPECT_EQ(TableText(StructureNameTable, 9), "Camoflaged Pill Box");
    EXPECT_EQ(TableText(StructureNameTable, 35), "Auxilliary Decorative Building");
    EXPECT_EQ(TableText(WeaponNameTable, 8), "Sniper (like C&&C)");
    EXPECT_EQ(TableText(WeaponNameTable, 12), "Bazooka Missle (Anti-Tank)");
    EXPECT_EQ(TableText(WeaponNameTable, 15), "Small Anti-Armour Cannon ");
    // The text ends in a space: 24 visible characters and blanks plus the trailing one make 25.
    EXPECT_EQ(TableText(WeaponNameTable, 15).size(), 25u);
    EXPECT_EQ(TableText(WeaponNameTable, 24), "Tesla Coil \"Zap\"");
    EXPECT_EQ(TableText(WeaponNameTable, 27), "8 Inch Crusier Cannon");
    EXPECT_EQ(TableText(WeaponNameTable, 35), "Scud Laucher");
    EXPECT_EQ(TableText(SoundDescriptionTable, 1), "\"Of course\" Einstein");
    EXPECT_EQ(TableText(SoundDescriptionTable, 27), "Dog : \"woof\"");
    EXPECT_EQ(TableText(SoundDescriptionTable, 72), "Mine detentation");
    EXPECT_EQ(TableText(SoundDescriptionTable, 111), "Tanya: \"that's all you got?\"");
    EXPECT_EQ(TableText(ProjectileDescriptionTable, 10), "Lobbed, tumbling grenade");
    // Five codes share one text, so a text cannot be used to find its code again.
    for (long long code = 6; code <= 10; ++code)
        EXPECT_EQ(TableText(SoundDescriptionTable, code), "An explosion") << code;
    EXPECT_EQ(SoundDescriptionTable.texts.size(), 127u);
}

TEST(NameTables, CodesOutsideATableGiveNoEntry) {
    // The codes are 64 bits wide on purpose. The low 32 bits of LLONG_MIN are zero, so a lookup
    // that narrowed the code to int would find entry 0 instead of nothing. The cast on INT_MAX
    // comes before the addition, which would overflow in int.
    const long long outside[] = {-1,      127,       1000,      INT_MIN,
                                 INT_MAX, LLONG_MIN, LLONG_MAX, static_cast<long long>(INT_MAX) + 1};
    for (long long code : outside) {
        // A missing entry is a null pointer here but an empty text from TableText, so a caller
        // that must notice a missing code has to use the pointer.
        EXPECT_EQ(TableEntry(SoundDescriptionTable, code), nullptr) << code;
        EXPECT_EQ(TableText(SoundDescriptionTable, code), "") << code;
    }
    // Tables starting at 1 have no entry 0, and nothing past their last code.
    EXPECT_EQ(TableEntry(VehicleNameTable, 0), nullptr);
    EXPECT_EQ(TableEntry(VehicleNameTable, 30), nullptr);
    EXPECT_EQ(TableEntry(DifficultyNameTable, 0), nullptr);
    EXPECT_EQ(TableEntry(DifficultyNameTable, 4), nullptr);
    // For a table starting at 0 the nearest codes outside are -1 and one past the last, here 51.
    EXPECT_EQ(TableEntry(StructureNameTable, -1), nullptr);
    EXPECT_EQ(TableEntry(StructureNameTable, 51), nullptr);
    EXPECT_EQ(TableText(WeaponNameTable, -1), "");
    EXPECT_EQ(TableText(WeaponNameTable, 37), "");
}

TEST(NameTables, EntryPointsIntoTheTable) {
    const std::string_view* entry = TableEntry(InfantryNameTable, 24);
    ASSERT_NE(entry, nullptr);
    // Compares addresses, not texts: code 24 in a table starting at 1 is index 23, the last
    // element. The pointer refers to the table's own storage.
    EXPECT_EQ(entry, &InfantryNameTable.texts.back());
    EXPECT_EQ(TableEntry(InfantryNameTable, 1), &InfantryNameTable.texts.front());
}

} // namespace
} // namespace kestrune::testing
