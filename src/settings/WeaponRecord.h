// Weapons: thirty-six of them, element i named by WeaponNameTable entry i.
#pragma once

#include "settings/LittleEndian.h"

namespace kestrune {

#pragma pack(push, 1)
struct WeaponRecord {
    I8 Animation; // WeaponAnimTable
    U8 Burst;
    Bool8 Camera;
    Bool8 Suppress;
    Bool8 TurboBoost;
    Bool8 Charges;
    I16 Damage;
    I16 Projectile; // ProjectileDescriptionTable
    I16 RateOfFire;
    Single Range;
    I16 Report; // SoundDescriptionTable
    I16 Speed;
    I16 Warhead; // WarheadDescriptionTable
};
#pragma pack(pop)

static_assert(sizeof(WeaponRecord) == 22);
static_assert(offsetof(WeaponRecord, Range) == 12);
static_assert(offsetof(WeaponRecord, Warhead) == 20);

inline constexpr int WeaponCount = 36;

// Writes the weapon base, then weapon n's own values, into element n (1..36).
void SetWeaponDefaults(WeaponRecord (&weapons)[WeaponCount], int n);

} // namespace kestrune
