// The three difficulty levels: 1 Easy, 2 Normal, 3 Difficult.
#pragma once

#include "settings/LittleEndian.h"

namespace kestrune {

#pragma pack(push, 1)
struct DifficultyRecord {
    Single FirePower;
    Single GroundSpeed;
    Single AirSpeed;
    Single BuildTimeSpeed;
    Single Armour;
    Single RateOfFire;
    Single Cost;
    Single RepairDelay;
    Single BuildDelay;
    Bool8 BuildSlowDown;
    Bool8 DestroyWalls;
    Bool8 ContentScan;
};
#pragma pack(pop)

static_assert(sizeof(DifficultyRecord) == 39);
static_assert(offsetof(DifficultyRecord, BuildSlowDown) == 0x24);

inline constexpr int DifficultyCount = 3;

// Writes element `level` (1..3) of the array; any other level writes nothing.
void SetDifficultyDefaults(DifficultyRecord (&levels)[DifficultyCount], int level);

} // namespace kestrune
