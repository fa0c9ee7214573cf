// Artificial intelligence settings.
#pragma once

#include "settings/LittleEndian.h"

namespace kestrune {

#pragma pack(push, 1)
// Packing to one byte leaves no padding, so the declaration order alone fixes each field's offset.
struct AISettingsRecord {
    Single AttackInterval;
    Single AttackDelay;
    Single PatrolScan;
    Single PathDelay;
    Single OreNearScan;
    Single OreFarScan;
    Single AutoCreateTime;
    Single InfantryBaseMultiplier;
    Single PowerSurplus;
    Single BaseAddSize;
    Single RefineryRatio;
    Single RefineryLimit;
    Single BarracksRatio;
    Single BarracksLimit;
    Single WarFactoryRatio;
    Single WarFactoryLimit;
    Single DefenseRatio;
    Single DefenseLimit;
    Single AARatio;
    Single AALimit;
    Single TeslaRatio;
    Single TeslaLimit;
    Single HelipadRatio;
    Single HelipadLimit;
    Single AirstripRatio;
    Single AirstripLimit;
    Single PowerEmergencyPercentage;
    // Holds whole numbers up to 32767; a default with a fraction would lose it in V's cast.
    I16 InfantryReserve; // shown as a real
    I16 CreditReserve;
    Bool8 CompEasyBonus;
    Bool8 Paranoid;
};
#pragma pack(pop)

// 27 singles take 108 bytes, two 16-bit integers 4 and two flags 2, which gives 114.
static_assert(sizeof(AISettingsRecord) == 114);
static_assert(offsetof(AISettingsRecord, InfantryReserve) == 0x6C);
// These checks catch a field added, removed or resized, but two singles swapped with each other
// would still pass.
static_assert(offsetof(AISettingsRecord, Paranoid) == 0x71);

void SetAIDefaults(AISettingsRecord& block);

} // namespace kestrune
