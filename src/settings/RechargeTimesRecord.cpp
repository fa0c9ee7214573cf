// Default recharge times of the special weapons.
#include "settings/RechargeTimesRecord.h"

#include "settings/DefaultTables.h"

namespace kestrune {

namespace {
using defaults::No;
using defaults::V;
using defaults::Yes;

// The nine fields are all named here, so none falls back to an implicit value.
constexpr RechargeTimesRecord RechargeTimesDefaults{
    .Chronoshift = V{7},
    .GPS = V{8},
    .IronCurtain = V{11},
    .AtomBomb = V{13},
    .ParaBomb = V{14},
    .ParaTrooper = V{7},
    .Saboteur = V{14},
    .SonarPulse = V{10},
    .SpyPlane = V{3},
};
} // namespace

// One assignment replaces the whole block, so nothing it held before survives, whichever record it
// belongs to.
void SetRechargeDefaults(RechargeTimesRecord& block) { block = RechargeTimesDefaults; }

} // namespace kestrune
