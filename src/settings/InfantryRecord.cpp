// Default infantry types. The table holds each type's resulting values; the
// routine writes the base first and leaves ExtraB, and ExtraA of every type
// but the Attack Dog, as they were.
#include "settings/InfantryRecord.h"

#include <iterator>

#include "settings/DefaultTables.h"

namespace kestrune {

namespace {
using defaults::NotWritten;
// clang-format off
constexpr int NW = NotWritten;

enum : unsigned {
    Explodes = 1u << 0, DoubleOwned = 1u << 1, Infiltrates = 1u << 2, FraidyCat = 1u << 3,
    SelfHealing = 1u << 4, Crushable = 1u << 5, UsesC4 = 1u << 6,
};
constexpr Bool8 InfantryRecord::* const Flags[] = {
    &InfantryRecord::Explodes, &InfantryRecord::DoubleOwned, &InfantryRecord::Infiltrates,
    &InfantryRecord::FraidyCat, &InfantryRecord::SelfHealing, &InfantryRecord::Crushable,
    &InfantryRecord::UsesC4,
};

constexpr I16 InfantryRecord::* const Columns[] = {
    &InfantryRecord::Prerequisite, &InfantryRecord::PrimaryWeapon, &InfantryRecord::Strength,
    &InfantryRecord::ArmourType, &InfantryRecord::Sight, &InfantryRecord::Speed,
    &InfantryRecord::Owners, &InfantryRecord::Cost, &InfantryRecord::Points,
    &InfantryRecord::IsCanine, &InfantryRecord::ExtraA, &InfantryRecord::SecondaryWeapon,
    &InfantryRecord::Ammo, &InfantryRecord::Image,
};
constexpr int ColumnCount = static_cast<int>(std::size(Columns));

// The base; Image is the type's own number and is set by the routine.
constexpr int BaseCells[ColumnCount] = {
    // Prerequisite PrimaryWeapon Strength ArmourType Sight Speed Owners
    0, 0, NW, NW, NW, NW, 2,
    // Cost Points IsCanine ExtraA SecondaryWeapon Ammo Image
    NW, NW, 0, NW, -1, -1, NW,
};
constexpr unsigned BaseFlags = Crushable;

struct InfantryRow {
    int cells[ColumnCount];
    unsigned Yes;
};

// Type n is row n - 1. Cells: Prerequisite, PrimaryWeapon, Strength,
// ArmourType, Sight, Speed, Owners, Cost, Points, IsCanine, ExtraA,
// SecondaryWeapon, Ammo, Image (15 Civilian Man, 16 Civilian Woman); then the
// flags that are yes.
constexpr InfantryRow Infantry[InfantryCount] = {
    /*  1 Attack Dog */
    {{30, 33,  12, 0, 5, 4, 1,  200,  5, 1,  7, -1, -1,  1}, Crushable},
    /*  2 Rifle Soldier */
    {{ 0, 11,  50, 0, 4, 4, 2,  100,  5, 0, NW, -1, -1,  2}, Crushable},
    /*  3 Grenadier */
    {{ 0, 14,  50, 0, 4, 5, 1,  160, 10, 0, NW, -1, -1,  3}, Explodes | Crushable},
    /*  4 Rocket Soldier */
    {{ 0, 26,  45, 0, 4, 3, 0,  300, 10, 0, NW, 12, -1,  4}, DoubleOwned | Crushable},
    /*  5 FlameThrower */
    {{25,  7,  40, 0, 4, 3, 1,  300, 15, 0, NW, -1, -1,  5}, Explodes | Crushable},
    /*  6 Engineer */
    {{ 0,  0,  25, 0, 4, 4, 2,  500, 20, 0, NW, -1, -1,  6}, Infiltrates | Crushable},
    /*  7 Spy */
    {{18,  0,  25, 0, 5, 4, 0,  500, 15, 0, NW, -1, -1,  7}, Infiltrates | Crushable},
    /*  8 Thief */
    {{ 3,  0,  25, 0, 5, 4, 0,  500, 10, 0, NW, -1, -1,  8}, Infiltrates | Crushable},
    /*  9 Tanya */
    {{ 3,  1, 100, 0, 6, 5, 2, 1200, 25, 0, NW,  1, -1,  9}, DoubleOwned | Infiltrates | Crushable | UsesC4},
    /* 10 Field Medic */
    {{ 0, 34,  80, 0, 3, 4, 0,  800, 15, 0, NW, -1, -1, 10}, Crushable},
    /* 11 Delphi */
    {{ 0, 10,  25, 0, 2, 5, 2,   10,  1, 0, NW, -1, 10, 11}, Crushable},
    /* 12 Chan */
    {{ 0,  0,  25, 0, 2, 5, 2,   10,  1, 0, NW, -1, -1, 12}, Crushable},
    /* 13 Einstein */
    {{ 0,  0,  25, 0, 2, 5, 0,   10,  1, 0, NW, -1, -1, 13}, FraidyCat | Crushable},
    /* 14 Field General */
    {{ 0, 10,  80, 0, 3, 5, 2,    0, 15, 0, NW, -1, -1, 14}, Infiltrates | Crushable},
    /* 15 Civilian - Joe */
    {{ 0, 10,  25, 0, 2, 5, 2,   10,  1, 0, NW, -1, 10, 15}, FraidyCat | Crushable},
    /* 16 Civilian - Barry */
    {{ 0,  0,  25, 0, 2, 5, 2,   10,  1, 0, NW, -1, -1, 15}, FraidyCat | Crushable},
    /* 17 Civilian - Shelly */
    {{ 0,  0,  25, 0, 2, 5, 2,   10,  1, 0, NW, -1, -1, 16}, FraidyCat | Crushable},
    /* 18 Civilian - Maria */
    {{ 0,  0,  25, 0, 2, 5, 2,   10,  1, 0, NW, -1, -1, 16}, FraidyCat | Crushable},
    /* 19 Civilian - Karen */
    {{ 0,  0,  25, 0, 2, 5, 2,   10,  1, 0, NW, -1, -1, 16}, FraidyCat | Crushable},
    /* 20 Civilian - Steve */
    {{ 0,  0,  25, 0, 2, 5, 2,   10,  1, 0, NW, -1, -1, 15}, FraidyCat | Crushable},
    /* 21 Civilian - Phil */
    {{ 0, 10,  25, 0, 2, 5, 2,   10,  1, 0, NW, -1, 10, 15}, FraidyCat | Crushable},
    /* 22 Civilian - Dwight */
    {{ 0,  0,  25, 0, 2, 5, 2,   10,  1, 0, NW, -1, -1, 15}, FraidyCat | Crushable},
    /* 23 Civilian - Erik */
    {{ 0,  0,  25, 0, 2, 5, 2,   10,  1, 0, NW, -1, -1, 15}, FraidyCat | Crushable},
    /* 24 Civilian - Scientist */
    {{ 0,  0,  25, 0, 2, 5, 2,   10,  1, 0, NW, -1, -1, 15}, FraidyCat | Crushable},
};
// clang-format on
} // namespace

void SetInfantryDefaults(InfantryRecord& infantry, int number) {
    if (number < 1 || number > InfantryCount) return;
    defaults::PutColumns(infantry, Columns, BaseCells);
    infantry.Image = static_cast<std::int16_t>(number);
    defaults::PutFlags(infantry, Flags, BaseFlags);

    const InfantryRow& row = Infantry[number - 1];
    defaults::PutColumns(infantry, Columns, row.cells);
    defaults::PutFlags(infantry, Flags, row.Yes);
}

} // namespace kestrune
