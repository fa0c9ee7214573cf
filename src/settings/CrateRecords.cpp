// Default crate settings and crate powerups.
#include "settings/CrateRecords.h"

#include <string_view>

#include "settings/DefaultTables.h"

namespace kestrune {

namespace {
using defaults::V;

constexpr CrateSettingsRecord CrateSettingsDefaults{
    .CrateMinimum = V{1},
    .CrateMaximum = V{255},
    .CrateEffectRadius = V{3},
    .CrateRegenPeriod = V{3},
    .UnitCrateType = V{0}, // Random
    .WaterCrateChance = V{20},
    .SoloCrateMoney = V{2000},
    .SilverCrate = V{6}, // HealBase
    .WaterCrate = V{8},  // Money
    .WoodCrate = V{8},   // Money
};

struct PowerupRow {
    int NumberOfShares;
    int Image; // PowerupImageTable
    float PowerupValue;
    std::string_view Description;
};

// Powerup i is row i - 1. "$Multipler" (powerup 1) and the two spellings of
// "Strength of explosion" are the game's own texts.
constexpr PowerupRow Powerups[PowerupCount] = {
    /*  1 Armour          */ {10, 13, 2.0f, "$Multipler"},
    /*  2 Cloak (Stealth) */ {0, 12, 0.0f, "Null"},
    /*  3 Darkness        */ {1, 11, 0.0f, "Null"},
    /*  4 Explosion       */ {5, 0, 500.0f, "!Strength of explosion"},
    /*  5 Firepower       */ {10, 10, 2.0f, "$Multiplier"},
    /*  6 HealBase        */ {1, 9, 0.0f, "Null"},
    /*  7 ICBM (Nuke)     */ {1, 8, 0.0f, "Null"},
    /*  8 Money           */ {50, 7, 2000.0f, "!Amount contained in crate"},
    /*  9 Napalm          */ {5, 0, 600.0f, "!Strength of Explosion"},
    /* 10 Parabomb        */ {3, 6, 0.0f, "Null"},
    /* 11 Reveal          */ {1, 5, 0.0f, "Null"},
    /* 12 Sonar           */ {3, 4, 0.0f, "Null"},
    /* 13 Speed           */ {10, 3, 1.7f, "$Multiplier"},
    /* 14 Squad           */ {20, 0, 0.0f, "Null"},
    /* 15 Unit            */ {20, 0, 0.0f, "Null"},
    /* 16 Invulnerability */ {3, 2, 1.0f, "$Length of Invulnerability"},
    /* 17 Time Quake      */ {3, 1, 0.0f, "Null"},
};

void WritePowerup(PowerupRecord& powerup, const PowerupRow& row) noexcept {
    powerup.NumberOfShares = static_cast<std::int16_t>(row.NumberOfShares);
    powerup.Image = static_cast<std::int16_t>(row.Image);
    powerup.PowerupValue = row.PowerupValue;
    powerup.Description.assign(row.Description);
}
} // namespace

void SetCrateDefaults(CrateSettingsRecord& crates) { crates = CrateSettingsDefaults; }

void SetPowerupDefaults(PowerupRecord (&powerups)[PowerupCount], int n) {
    if (n == 0) {
        for (int i = 0; i < PowerupCount; ++i) WritePowerup(powerups[i], Powerups[i]);
    } else if (n >= 1 && n <= PowerupCount) {
        WritePowerup(powerups[n - 1], Powerups[n - 1]);
    }
}

} // namespace kestrune
