// Recharge times of the special weapons.
#pragma once

#include "settings/LittleEndian.h"

namespace kestrune {

#pragma pack(push, 1)
struct RechargeTimesRecord {
    Single Chronoshift;
    Single GPS;
    Single IronCurtain;
    Single AtomBomb;
    Single ParaBomb;
    Single ParaTrooper;
    Single Saboteur;
    Single SonarPulse;
    Single SpyPlane;
};
#pragma pack(pop)

// Nine singles of four bytes without padding; another size would shift every block that follows
// RechargeTimes in the settings record, from AISettings on.
static_assert(sizeof(RechargeTimesRecord) == 36);

void SetRechargeDefaults(RechargeTimesRecord& block);

} // namespace kestrune
