// Land types: nine of them, element i named by LandTypeNameTable entry i.
#pragma once

#include "settings/LittleEndian.h"

namespace kestrune {

#pragma pack(push, 1)
struct LandTypeRecord {
    U8 FootPercent;
    U8 TrackedPercent;
    U8 WheelPercent;
    U8 FloatPercent;
    Bool8 CanBuildOnLand;
};
#pragma pack(pop)

static_assert(sizeof(LandTypeRecord) == 5);

inline constexpr int LandTypeCount = 9;

// Writes the five values of land type `number` (1..9).
void SetLandTypeDefaults(LandTypeRecord& land, int number);

} // namespace kestrune
