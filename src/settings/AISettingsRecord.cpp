// Default artificial intelligence settings.
#include "settings/AISettingsRecord.h"

#include "settings/DefaultTables.h"

namespace kestrune {

namespace {
using defaults::No;
using defaults::V;
using defaults::Yes;

// Designated initialisers must keep the member order of AISettingsRecord, and a member left out
// would compile without an error and not get a default from here. Each V converts to the type of
// its own field, so V{0.016} is rounded to the nearest single while V{3000} becomes a 16-bit
// integer.
constexpr AISettingsRecord AISettingsDefaults{
    .AttackInterval = V{3},
    .AttackDelay = V{5},
    .PatrolScan = V{0.016},
    .PathDelay = V{0.01},
    .OreNearScan = V{6},
    .OreFarScan = V{48},
    .AutoCreateTime = V{5},
    .InfantryBaseMultiplier = V{1},
    .PowerSurplus = V{50},
    .BaseAddSize = V{3},
    .RefineryRatio = V{0.16},
    .RefineryLimit = V{4},
    .BarracksRatio = V{0.16},
    .BarracksLimit = V{2},
    .WarFactoryRatio = V{0.1},
    .WarFactoryLimit = V{2},
    .DefenseRatio = V{0.4},
    .DefenseLimit = V{40},
    .AARatio = V{0.14},
    .AALimit = V{10},
    .TeslaRatio = V{0.16},
    .TeslaLimit = V{10},
    .HelipadRatio = V{0.12},
    .HelipadLimit = V{5},
    .AirstripRatio = V{0.12},
    .AirstripLimit = V{5},
    .PowerEmergencyPercentage = V{75},
    .InfantryReserve = V{3000},
    .CreditReserve = V{100},
    .CompEasyBonus = Yes,
    .Paranoid = Yes,
};
} // namespace

// Assigns the whole record, so values already set in the block are lost; call it before laying
// other settings over it.
void SetAIDefaults(AISettingsRecord& block) { block = AISettingsDefaults; }

} // namespace kestrune
