// Default projectiles.
#include "settings/ProjectileRecord.h"

#include "settings/DefaultTables.h"

namespace kestrune {

namespace {
using defaults::No;
using defaults::V;
using defaults::Yes;

// clang-format off
constexpr ProjectileRecord Base{
    .ArmingDelay = V{0},
    .Frames = V{1},
    .ExtraA = V{0},
    .RateOfTurn = V{0},
    .AntiAir = No,
    .AntiGround = Yes,
    .AntiSub = No,
    .Animates = No,
    .Arcing = No,
    .Degenerates = No,
    .Dropping = No,
    .Gigundo = No,
    .High = No,
    .Image = V{0},
    .Inaccurate = No,
    .Inviso = No,
    .Parachuted = No,
    .Proximity = No,
    .Ranged = No,
    .Rotates = No,
    .Shadow = Yes,
    .Translucent = No,
    .Underwater = No,
};

enum : unsigned {
    AntiAir = 1u << 0, AntiGround = 1u << 1, AntiSub = 1u << 2, Animates = 1u << 3,
    Arcing = 1u << 4, Degenerates = 1u << 5, Dropping = 1u << 6, Gigundo = 1u << 7,
    High = 1u << 8, Inaccurate = 1u << 9, Inviso = 1u << 10, Parachuted = 1u << 11,
    Proximity = 1u << 12, Ranged = 1u << 13, Rotates = 1u << 14, Shadow = 1u << 15,
    Translucent = 1u << 16, Underwater = 1u << 17,
};
constexpr Bool8 ProjectileRecord::* const Flags[] = {
    &ProjectileRecord::AntiAir, &ProjectileRecord::AntiGround, &ProjectileRecord::AntiSub,
    &ProjectileRecord::Animates, &ProjectileRecord::Arcing, &ProjectileRecord::Degenerates,
    &ProjectileRecord::Dropping, &ProjectileRecord::Gigundo, &ProjectileRecord::High,
    &ProjectileRecord::Inaccurate, &ProjectileRecord::Inviso, &ProjectileRecord::Parachuted,
    &ProjectileRecord::Proximity, &ProjectileRecord::Ranged, &ProjectileRecord::Rotates,
    &ProjectileRecord::Shadow, &ProjectileRecord::Translucent, &ProjectileRecord::Underwater,
};

struct ProjectileRow {
    int ArmingDelay, Frames, ExtraA, RateOfTurn, Image;
    unsigned Yes;   // every flag that ends up yes, the base's AntiGround and Shadow included
};

// Projectile n is row n - 1. Columns: ArmingDelay, Frames, ExtraA,
// RateOfTurn, Image, and the flags that are yes.
constexpr ProjectileRow Projectiles[ProjectileCount] = {
    /*  1 Invisible Flight to target */
    {0, 1, 0, 0, 0, AntiGround | Inviso | Shadow},
    /*  2 Special attack for Dog */
    {0, 1, 0, 20, 1, AntiGround | Proximity | Rotates | Shadow | Translucent},
    /*  3 Straight high speed ballistic shot */
    {0, 1, 0, 0, 2, AntiGround | Shadow},
    /*  4 Anti aircraft artillery */
    {0, 1, 0, 0, 0, AntiAir | Inviso | Shadow},
    /*  5 Torpedo */
    {0, 1, 0, 0, 3, AntiGround | AntiSub | Rotates | Shadow | Underwater},
    /*  6 Rocket over ground (Frog) */
    {10, 1, 0, 0, 4, AntiGround | Animates | High | Inaccurate | Proximity | Ranged | Rotates},
    /*  7 Small Homing Missle (HeatSeeker) */
    {2, 1, 0, 5, 5, AntiAir | AntiGround | Animates | High | Inaccurate | Proximity | Ranged | Rotates | Translucent},
    /*  8 Small Missle (Laser guided) */
    {3, 1, 0, 20, 5, AntiAir | AntiGround | Animates | High | Proximity | Ranged | Rotates | Translucent},
    /*  9 Anti aircraft missile */
    {3, 1, 0, 20, 3, AntiAir | Animates | High | Proximity | Ranged | Rotates | Translucent},
    /* 10 Lobbed, tumbling grenade */
    {0, 8, 0, 0, 6, AntiGround | Arcing | High | Inaccurate | Shadow | Translucent},
    /* 11 Depth charge */
    {0, 8, 0, 0, 6, AntiSub | Arcing | High | Inaccurate | Shadow | Translucent},
    /* 12 Bomblet (dropped by plane) */
    {24, 6, 24, 0, 7, AntiGround | Dropping | High | Shadow | Translucent},
    /* 13 Arcing, ballistic projectile */
    {0, 1, 0, 0, 2, AntiGround | Arcing | High | Inaccurate | Shadow},
    /* 14 Parachute Bomb */
    {24, 1, 24, 0, 0, AntiGround | Dropping | High | Parachuted | Shadow},
    /* 15 GPS Satellite */
    {0, 4, 0, 0, 8, AntiGround | Gigundo | High | Shadow},
    /* 16 Nuke flying up */
    {0, 4, 0, 0, 9, AntiGround | Gigundo | High | Shadow},
    /* 17 Nuke flying down */
    {0, 4, 0, 0, 10, AntiGround | Gigundo | High | Shadow},
    /* 18 Fireball */
    {0, 8, 0, 0, 11, AntiGround | Animates | Shadow},
};
// clang-format on
} // namespace

void SetProjectileDefaults(ProjectileRecord& projectile, int number) {
    if (number < 1 || number > ProjectileCount) return;
    const ProjectileRow& row = Projectiles[number - 1];
    projectile = Base;
    projectile.ArmingDelay = static_cast<std::int16_t>(row.ArmingDelay);
    projectile.Frames = static_cast<std::int16_t>(row.Frames);
    projectile.ExtraA = static_cast<std::int16_t>(row.ExtraA);
    projectile.RateOfTurn = static_cast<std::int16_t>(row.RateOfTurn);
    projectile.Image = static_cast<std::uint8_t>(row.Image);
    defaults::PutFlags(projectile, Flags, row.Yes);
}

} // namespace kestrune
