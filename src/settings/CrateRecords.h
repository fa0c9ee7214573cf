// Crate settings and the seventeen crate powerups.
#pragma once

#include "settings/LittleEndian.h"

namespace kestrune {

#pragma pack(push, 1)
struct CrateSettingsRecord {
    U16 CrateMinimum;
    U16 CrateMaximum;
    Single CrateEffectRadius;
    Single CrateRegenPeriod;
    U8 UnitCrateType; // CrateUnitTable
    U8 WaterCrateChance;
    I32 SoloCrateMoney;
    U8 SilverCrate; // PowerupNameTable
    U8 WaterCrate;  // PowerupNameTable
    U8 WoodCrate;   // PowerupNameTable
};

struct PowerupRecord {
    I16 NumberOfShares;
    I16 Image; // PowerupImageTable
    Single PowerupValue;
    CountedString<35> Description; // marker character, then the value's label
};
#pragma pack(pop)

static_assert(sizeof(CrateSettingsRecord) == 21);
static_assert(offsetof(CrateSettingsRecord, SoloCrateMoney) == 0x0E);
static_assert(offsetof(CrateSettingsRecord, WoodCrate) == 0x14);
static_assert(sizeof(PowerupRecord) == 44);
static_assert(offsetof(PowerupRecord, Description) == 8);

inline constexpr int PowerupCount = 17;

void SetCrateDefaults(CrateSettingsRecord& crates);
// n = 1..17 writes powerup n; n = 0 writes all seventeen; anything else nothing.
void SetPowerupDefaults(PowerupRecord (&powerups)[PowerupCount], int n);

} // namespace kestrune
