// Multiplayer settings.
#pragma once

#include "settings/LittleEndian.h"

namespace kestrune {

#pragma pack(push, 1)
// Packs two unsigned 16-bit money values, each at most 65535, and six one-byte flags from offset 4
// on, ten bytes together.
struct MultiplayerSettingsRecord {
    U16 MinimumMoney;
    U16 MaximumMoney;
    Bool8 ShadowGrow;
    Bool8 Bases;
    Bool8 OreGrows;
    Bool8 Crates;
    Bool8 AIPlayers;
    Bool8 CaptureTheFlag;
};
#pragma pack(pop)

static_assert(sizeof(MultiplayerSettingsRecord) == 10);

void SetMultiplayerDefaults(MultiplayerSettingsRecord& block);

} // namespace kestrune
