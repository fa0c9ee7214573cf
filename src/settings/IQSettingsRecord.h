// IQ settings of the computer players.
#pragma once

#include "settings/LittleEndian.h"

namespace kestrune {

#pragma pack(push, 1)
// Packs eleven one-byte settings, each from 0 to 255, so a member's offset is simply its position,
// from 0 to 10 for SellBack.
struct IQSettingsRecord {
    U8 NumberOfIQLevels;
    U8 SuperWeapons;
    U8 Production;
    U8 GuardArea;
    U8 RepairSell;
    U8 AutoCrush;
    U8 Scatter;
    U8 ContentScan;
    U8 Aircraft;
    U8 Harvester;
    U8 SellBack;
};
#pragma pack(pop)

static_assert(sizeof(IQSettingsRecord) == 11);

void SetIQDefaults(IQSettingsRecord& block);

} // namespace kestrune
