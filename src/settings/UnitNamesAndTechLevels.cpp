// Default unit names and tech levels of structures, vehicles and infantry.
#include "settings/UnitNamesAndTechLevels.h"

#include <cstdint>
#include <iterator>
#include <span>

#include "settings/NameTables.h"

namespace kestrune {

namespace {
// Unit n is entry n - 1; -1 keeps a type out of the build lists.
constexpr std::int8_t StructureTechLevels[] = {
    12, -1, 10, 12, 3,  3,  3,  2,  3,  7,  //  1..10
    4,  5,  2,  -1, 1,  1,  9,  3,  10, 9,  // 11..20
    13, 5,  1,  8,  6,  1,  -1, -1, 1,  3,  // 21..30
    3,  2,  8,  2,  -1, -1, -1, -1, -1, -1, // 31..40
    -1, -1, 1,  3,  3,  -1, 3,  -1, -1, -1, // 41..50
};
constexpr std::int8_t VehicleTechLevels[] = {
    4,  4,  4, 6,  10, 12, 11, 8,  1,  11, //  1..10
    3,  5,  3, -1, 5,  7,  10, 3,  5,  -1, // 11..20
    -1, 10, 5, 11, 9,  9,  -1, -1, -1,     // 21..29
};
constexpr std::int8_t InfantryTechLevels[] = {
    3,  1,  1,  2,  6,  5,  6,  11, 11, 2,  //  1..10
    -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, // 11..20
    -1, -1, -1, -1,                         // 21..24
};
// The arrays take their length from their initialisers, so a dropped or extra number would still
// compile and shift the levels after it. These checks stop the build instead.
static_assert(std::size(StructureTechLevels) == 50);
static_assert(std::size(VehicleTechLevels) == 29);
static_assert(std::size(InfantryTechLevels) == 24);

const NameTable& NamesOf(UnitCategory category) noexcept {
    switch (category) {
    case UnitCategory::Vehicle:
        return VehicleNameTable;
    case UnitCategory::Infantry:
        return InfantryNameTable;
    case UnitCategory::Structure:
        break;
    }
    return StructureNameTable;
}

// The returned view carries the table's own length, which SetTechLevelDefault uses as its upper
// bound. It points at static arrays, so it stays valid after the return.
std::span<const std::int8_t> TechLevelsOf(UnitCategory category) noexcept {
    switch (category) {
    case UnitCategory::Vehicle:
        return VehicleTechLevels;
    case UnitCategory::Infantry:
        return InfantryTechLevels;
    case UnitCategory::Structure:
        break;
    }
    return StructureTechLevels;
}
} // namespace

void SetTypeNameDefault(UnitName& name, UnitCategory category, int number) {
    // Structure code 0 is "no structure", not a unit, so names start at 1.
    if (number < 1) return;
    // A null result from TableEntry leaves the name as it was.
    if (const std::string_view* text = TableEntry(NamesOf(category), number)) name.assign(*text);
}

void SetTechLevelDefault(I8& level, UnitCategory category, int number) {
    const std::span<const std::int8_t> levels = TechLevelsOf(category);
    // Zero has to be refused here: it would pass the size test and then wrap to a huge index in
    // the subtraction. Vehicle 14 reads index 13 and gets -1, while vehicle 30 exceeds the 29
    // entries and leaves the level unchanged.
    if (number < 1 || static_cast<std::size_t>(number) > levels.size()) return;
    level = levels[static_cast<std::size_t>(number) - 1];
}

} // namespace kestrune
