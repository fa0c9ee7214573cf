// Default IQ settings.
#include "settings/IQSettingsRecord.h"

#include "settings/DefaultTables.h"

namespace kestrune {

namespace {
using defaults::No;
using defaults::V;
using defaults::Yes;

// Keeps the default IQ values in one constant record, which the routine below copies over the
// caller's whole block.
constexpr IQSettingsRecord IQSettingsDefaults{
    .NumberOfIQLevels = V{5},
    .SuperWeapons = V{4},
    .Production = V{5},
    .GuardArea = V{4},
    .RepairSell = V{1},
    .AutoCrush = V{2},
    .Scatter = V{3},
    .ContentScan = V{4},
    .Aircraft = V{4},
    .Harvester = V{2},
    .SellBack = V{2},
};
} // namespace

// Replaces all eleven bytes, so apply any custom values after this call.
void SetIQDefaults(IQSettingsRecord& block) { block = IQSettingsDefaults; }

} // namespace kestrune
