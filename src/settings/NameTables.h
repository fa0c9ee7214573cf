// The value name tables: constant texts indexed by a stored code, each from
// its own first index to its last without gaps.
#pragma once

#include <span>
#include <string_view>

namespace kestrune {

struct NameTable {
    int first;
    std::span<const std::string_view> texts;

    constexpr int last() const noexcept { return first + static_cast<int>(texts.size()) - 1; }
    constexpr bool contains(long long code) const noexcept { return code >= first && code <= last(); }
};

// The entry for `code`, or nullptr when the code lies outside the table.
const std::string_view* TableEntry(const NameTable& table, long long code) noexcept;
// The entry for `code`, or the empty text when the code lies outside the table.
std::string_view TableText(const NameTable& table, long long code) noexcept;

extern const NameTable SideNameTable;              // 0..2
extern const NameTable YesNoTable;                 // 0..1
extern const NameTable DifficultyNameTable;        // 1..3
extern const NameTable ArmourNameTable;            // 0..4
extern const NameTable CrateUnitTable;             // 0..13
extern const NameTable PowerupNameTable;           // 1..17
extern const NameTable PowerupImageTable;          // 0..13
extern const NameTable StructureNameTable;         // 0..50
extern const NameTable VehicleNameTable;           // 1..29
extern const NameTable InfantryNameTable;          // 1..24
extern const NameTable LandTypeNameTable;          // 1..9
extern const NameTable WeaponNameTable;            // 0..36
extern const NameTable SoundDescriptionTable;      // 0..126
extern const NameTable WeaponAnimTable;            // 0..3
extern const NameTable WarheadDescriptionTable;    // 1..8
extern const NameTable InfantryDeathAnimTable;     // 0..5
extern const NameTable ExplosionAnimTable;         // 0..6
extern const NameTable ProjectileDescriptionTable; // 1..18
extern const NameTable ProjectileImageTable;       // 0..11
extern const NameTable CountryNameTable;           // 1..8

} // namespace kestrune
