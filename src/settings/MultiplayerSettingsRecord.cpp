// Default multiplayer settings.
#include "settings/MultiplayerSettingsRecord.h"

#include "settings/DefaultTables.h"

namespace kestrune {

namespace {
using defaults::No;
using defaults::V;
using defaults::Yes;

// Keeps the multiplayer defaults in one constant record and copies it over the whole block; 10000
// is 2710 hex and is stored as the bytes 10 27.
constexpr MultiplayerSettingsRecord MultiplayerSettingsDefaults{
    .MinimumMoney = V{10000},
    .MaximumMoney = V{10000},
    .ShadowGrow = No,
    .Bases = Yes,
    .OreGrows = Yes,
    .Crates = Yes,
    .AIPlayers = Yes,
    .CaptureTheFlag = No,
};
} // namespace

void SetMultiplayerDefaults(MultiplayerSettingsRecord& block) { block = MultiplayerSettingsDefaults; }

} // namespace kestrune
