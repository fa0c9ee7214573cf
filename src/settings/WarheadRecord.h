// Warheads: eight of them, element i named by WarheadDescriptionTable entry i.
#pragma once

#include "settings/LittleEndian.h"

namespace kestrune {

inline constexpr int ArmourTypeCount = 5;

#pragma pack(push, 1)
struct WarheadRecord {
    Single Spread;
    Bool8 DamagesWalls;
    Bool8 DamagesWood;
    Bool8 DamagesOre;
    U8 Versus[ArmourTypeCount]; // percentages in ArmourNameTable order
    I8 ExplosionAnim;           // ExplosionAnimTable
    I8 InfantryDeathAnim;       // InfantryDeathAnimTable
};
#pragma pack(pop)

static_assert(sizeof(WarheadRecord) == 14);
static_assert(offsetof(WarheadRecord, Versus) == 7);
static_assert(offsetof(WarheadRecord, ExplosionAnim) == 12);

inline constexpr int WarheadCount = 8;

// Writes the warhead base, then warhead `number`'s own values (1..8).
void SetWarheadDefaults(WarheadRecord& warhead, int number);

} // namespace kestrune
