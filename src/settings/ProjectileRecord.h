// Projectiles: eighteen of them, element i named by ProjectileDescriptionTable entry i.
#pragma once

#include "settings/LittleEndian.h"

namespace kestrune {

#pragma pack(push, 1)
struct ProjectileRecord {
    I16 ArmingDelay;
    I16 Frames;
    I16 ExtraA;
    I16 RateOfTurn;
    Bool8 AntiAir;
    Bool8 AntiGround;
    Bool8 AntiSub;
    Bool8 Animates;
    Bool8 Arcing;
    Bool8 Degenerates;
    Bool8 Dropping;
    Bool8 Gigundo;
    Bool8 High;
    U8 Image; // ProjectileImageTable
    Bool8 Inaccurate;
    Bool8 Inviso;
    Bool8 Parachuted;
    Bool8 Proximity;
    Bool8 Ranged;
    Bool8 Rotates;
    Bool8 Shadow;
    Bool8 Translucent;
    Bool8 Underwater;
};
#pragma pack(pop)

static_assert(sizeof(ProjectileRecord) == 27);
static_assert(offsetof(ProjectileRecord, Image) == 17);

inline constexpr int ProjectileCount = 18;

// Writes the projectile base, then projectile `number`'s own values (1..18).
void SetProjectileDefaults(ProjectileRecord& projectile, int number);

} // namespace kestrune
