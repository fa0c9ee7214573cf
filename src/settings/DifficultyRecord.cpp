// Default difficulty levels.
#include "settings/DifficultyRecord.h"

#include "settings/DefaultTables.h"

namespace kestrune {

namespace {
using defaults::No;
using defaults::V;
using defaults::Yes;

// Element k - 1 is level k: 1 Easy, 2 Normal, 3 Difficult.
constexpr DifficultyRecord Levels[DifficultyCount] = {
    {
        .FirePower = V{1.2},
        .GroundSpeed = V{1.2},
        .AirSpeed = V{1.2},
        .BuildTimeSpeed = V{0.8},
        .Armour = V{1.2},
        .RateOfFire = V{0.8},
        .Cost = V{0.8},
        .RepairDelay = V{0.001},
        .BuildDelay = V{0.001},
        .BuildSlowDown = No,
        .DestroyWalls = Yes,
        .ContentScan = Yes,
    },
    {
        .FirePower = V{1},
        .GroundSpeed = V{1},
        .AirSpeed = V{1},
        .BuildTimeSpeed = V{1},
        .Armour = V{1},
        .RateOfFire = V{1},
        .Cost = V{1},
        .RepairDelay = V{0.02},
        .BuildDelay = V{0.03},
        .BuildSlowDown = Yes,
        .DestroyWalls = Yes,
        .ContentScan = Yes,
    },
    {
        .FirePower = V{0.8},
        .GroundSpeed = V{0.8},
        .AirSpeed = V{0.8},
        .BuildTimeSpeed = V{1},
        .Armour = V{0.8},
        .RateOfFire = V{1.2},
        .Cost = V{1},
        .RepairDelay = V{0.05},
        .BuildDelay = V{0.1},
        .BuildSlowDown = Yes,
        .DestroyWalls = No,
        .ContentScan = No,
    },
};
} // namespace

// Writes one level per call, so filling the array takes three calls; level 0 is no shorthand for
// all of them, as it is in SetPowerupDefaults. The array reference makes the compiler reject an
// array of another length.
void SetDifficultyDefaults(DifficultyRecord (&levels)[DifficultyCount], int level) {
    // Levels count from 1 and elements from 0, so level 3 copies Levels[2] into levels[2]. The
    // range test must come first, since level 0 would give index -1. The copy replaces all twelve
    // fields of that element and leaves the other two levels as they were.
    if (level >= 1 && level <= DifficultyCount) levels[level - 1] = Levels[level - 1];
}

} // namespace kestrune
