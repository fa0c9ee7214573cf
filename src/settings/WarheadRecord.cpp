// Default warheads.
#include "settings/WarheadRecord.h"

#include "settings/DefaultTables.h"

namespace kestrune {

namespace {
using defaults::No;
using defaults::V;

// Every warhead writes its own Versus row over the base's.
constexpr WarheadRecord Base{
    .Spread = V{1.0},
    .DamagesWalls = No,
    .DamagesWood = No,
    .DamagesOre = No,
    .Versus = {},
    .ExplosionAnim = V{0},
    .InfantryDeathAnim = V{0},
};

enum : unsigned { DamagesWalls = 1u << 0, DamagesWood = 1u << 1, DamagesOre = 1u << 2 };
constexpr Bool8 WarheadRecord::*const Flags[] = {&WarheadRecord::DamagesWalls, &WarheadRecord::DamagesWood,
                                                 &WarheadRecord::DamagesOre};

struct WarheadRow {
    float Spread;
    unsigned Yes;
    int Versus[ArmourTypeCount]; // None, Wood, Light, Heavy, Concrete
    int ExplosionAnim, InfantryDeathAnim;
};

// Warhead n is row n - 1. Columns: Spread, the flags that are yes, Versus,
// ExplosionAnim, InfantryDeathAnim.
constexpr WarheadRow Warheads[WarheadCount] = {
    /* 1 General multiple arms small fire */
    {3.0f, 0, {100, 50, 60, 25, 25}, 2, 1},
    /* 2 High explosive */
    {6.0f, DamagesWalls | DamagesWood, {90, 75, 60, 25, 100}, 5, 2},
    /* 3 Armor piercing */
    {3.0f, DamagesWalls | DamagesWood, {30, 75, 75, 100, 50}, 4, 3},
    /* 4 Napalm / fire in general */
    {8.0f, DamagesWood, {90, 100, 60, 25, 50}, 3, 4},
    /* 5 Anti-infantry rifle bullet */
    {1.0f, 0, {100, 5, 5, 5, 5}, 1, 1},
    /* 6 Special case damage effect */
    {1.0f, 0, {100, 100, 100, 100, 100}, 0, 5},
    /* 7 Special case damage effect - infantry only */
    {0.0f, 0, {100, 0, 0, 0, 0}, 0, 0},
    /* 8 Nuclear Warhead */
    {6.0f, DamagesWalls | DamagesWood | DamagesOre, {90, 100, 60, 25, 50}, 6, 4},
};
} // namespace

void SetWarheadDefaults(WarheadRecord& warhead, int number) {
    if (number < 1 || number > WarheadCount) return;
    const WarheadRow& row = Warheads[number - 1];
    warhead = Base;
    warhead.Spread = row.Spread;
    defaults::PutFlags(warhead, Flags, row.Yes);
    for (int i = 0; i < ArmourTypeCount; ++i) warhead.Versus[i] = static_cast<std::uint8_t>(row.Versus[i]);
    warhead.ExplosionAnim = static_cast<std::int8_t>(row.ExplosionAnim);
    warhead.InfantryDeathAnim = static_cast<std::int8_t>(row.InfantryDeathAnim);
}

} // namespace kestrune
