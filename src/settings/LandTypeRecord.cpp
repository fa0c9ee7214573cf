// Default land types: every land type writes all five fields.
#include "settings/LandTypeRecord.h"

#include "settings/DefaultTables.h"

namespace kestrune {

namespace {
struct LandRow {
    int FootPercent, TrackedPercent, WheelPercent, FloatPercent;
    bool CanBuildOnLand;
};

// Land type n is row n - 1. Columns: Foot %, Tracked %, Wheel %, Float %,
// can build on land.
constexpr LandRow LandTypes[LandTypeCount] = {
    /* 1 Clear */ {90, 80, 60, 0, true},
    /* 2 Rough */ {80, 70, 40, 0, false},
    /* 3 Road  */ {100, 100, 100, 0, true},
    /* 4 Water */ {0, 0, 0, 100, false},
    /* 5 Rock  */ {0, 0, 0, 0, false},
    /* 6 Wall  */ {0, 0, 0, 0, false},
    /* 7 Ore   */ {90, 70, 50, 0, false},
    /* 8 Beach */ {80, 70, 40, 0, false},
    /* 9 River */ {0, 0, 0, 0, false},
};
} // namespace

void SetLandTypeDefaults(LandTypeRecord& land, int number) {
    if (number < 1 || number > LandTypeCount) return;
    const LandRow& row = LandTypes[number - 1];
    land.FootPercent = static_cast<std::uint8_t>(row.FootPercent);
    land.TrackedPercent = static_cast<std::uint8_t>(row.TrackedPercent);
    land.WheelPercent = static_cast<std::uint8_t>(row.WheelPercent);
    land.FloatPercent = static_cast<std::uint8_t>(row.FloatPercent);
    land.CanBuildOnLand = defaults::MakeFlag(row.CanBuildOnLand);
}

} // namespace kestrune
