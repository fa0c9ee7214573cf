// Default weapons.
#include "settings/WeaponRecord.h"

#include "settings/DefaultTables.h"

namespace kestrune {

namespace {
using defaults::No;
using defaults::V;

constexpr WeaponRecord Base{
    .Animation = V{0},
    .Burst = V{1},
    .Camera = No,
    .Suppress = No,
    .TurboBoost = No,
    .Charges = No,
    .Damage = V{0},
    .Projectile = V{0},
    .RateOfFire = V{15},
    .Range = V{1.0},
    .Report = V{0},
    .Speed = V{100},
    .Warhead = V{0},
};

enum : unsigned { Camera = 1u << 0, Suppress = 1u << 1, TurboBoost = 1u << 2, Charges = 1u << 3 };
constexpr Bool8 WeaponRecord::*const Flags[] = {&WeaponRecord::Camera, &WeaponRecord::Suppress,
                                                &WeaponRecord::TurboBoost, &WeaponRecord::Charges};

struct WeaponRow {
    int Animation, Burst, Damage, Projectile, RateOfFire;
    float Range;
    int Report, Speed, Warhead;
    unsigned Yes;
};

// Weapon n is row n - 1.
constexpr WeaponRow Weapons[WeaponCount] = {
    // Columns: Animation, Burst, Damage, Projectile, RateOfFire, Range, Report,
    // Speed, Warhead, and the flags that are yes.
    /*  1 Tanya's Pistol                     */ {0, 1, 50, 1, 5, 5.75f, 83, 100, 5, 0},
    /*  2 Anti-Aircraft Gun                  */ {1, 1, 25, 4, 10, 6.0f, 87, 100, 3, 0},
    /*  3 Pillbox Gun                        */ {2, 1, 40, 1, 40, 5.0f, 74, 100, 1, 0},
    /*  4 Air to Surface Missile (Jet)       */ {0, 1, 50, 7, 3, 6.0f, 5, 30, 3, 0},
    /*  5 Camera                             */ {0, 1, 0, 1, 10, 2.75f, 0, 100, 6, Camera},
    /*  6 Flame Turret Fireball              */ {0, 1, 125, 18, 50, 4.0f, 0, 12, 4, 0},
    /*  7 Flamethrower Fireball              */ {0, 1, 70, 18, 50, 3.5f, 0, 12, 4, 0},
    /*  8 Sniper (like C&&C)                 */ {0, 1, 100, 1, 5, 3.75f, 84, 100, 5, 0},
    /*  9 ChainGun (Hind)                    */ {2, 1, 40, 1, 3, 5.0f, 74, 100, 1, 0},
    /* 10 Civilian Pistol                    */ {0, 1, 1, 1, 7, 1.75f, 23, 100, 1, 0},
    /* 11 Rifle Bullet                       */ {0, 1, 15, 1, 20, 3.0f, 76, 100, 1, 0},
    /* 12 Bazooka Missle (Anti-Tank)         */ {0, 1, 35, 7, 50, 5.0f, 12, 25, 3, 0},
    /* 13 Air to Surface Missile (Helo)      */ {0, 1, 40, 7, 60, 4.0f, 12, 30, 3, 0},
    /* 14 Hand Grenade                       */ {0, 1, 50, 10, 60, 4.0f, 0, 5, 2, 0},
    /* 15 Small Anti-Armour Cannon           */ {1, 1, 25, 3, 40, 4.0f, 21, 40, 3, 0},
    /* 16 Light Anti-Armour Cannon           */ {1, 1, 30, 3, 50, 4.75f, 20, 40, 3, 0},
    /* 17 Medium Anti-Armour Cannon          */ {1, 1, 30, 3, 70, 4.75f, 20, 40, 3, 0},
    /* 18 Large Anti-Armour Cannon           */ {1, 2, 40, 3, 80, 4.75f, 20, 40, 3, 0},
    /* 19 Turret Cannon                      */ {1, 1, 40, 3, 50, 6.0f, 124, 40, 3, 0},
    /* 20 Anti-Tank Missile (Mammoth)        */ {0, 2, 75, 7, 80, 5.0f, 12, 30, 2, 0},
    /* 21 Artillery Cannon                   */ {1, 1, 150, 13, 65, 6.0f, 22, 12, 2, 0},
    /* 22 Vehicle Mounted Gun                */ {2, 1, 15, 1, 20, 4.0f, 91, 100, 1, 0},
    /* 23 Napalm                             */ {0, 1, 100, 12, 20, 4.5f, 0, 5, 4, 0},
    /* 24 Tesla Coil "Zap"                   */ {0, 1, 100, 1, 120, 8.5f, 116, 100, 6, Charges},
    /* 25 Anti Aircraft Missile (Sam Site)   */ {3, 1, 50, 9, 20, 7.5f, 78, 50, 3, 0},
    /* 26 Bazooka Missle (Anti-Air)          */ {3, 1, 50, 9, 50, 7.5f, 78, 50, 3, 0},
    /* 27 8 Inch Crusier Cannon              */ {1, 1, 500, 13, 160, 22.0f, 124, 6, 2, Suppress},
    /* 28 Anti-Aircraft Missile (Boat Based) */ {0, 2, 30, 8, 60, 9.0f, 12, 20, 3, TurboBoost},
    /* 29 Torpedo                            */ {0, 1, 90, 5, 60, 9.0f, 123, 15, 3, 0},
    /* 30 2 Inch cannon                      */ {1, 1, 25, 3, 60, 5.5f, 21, 25, 3, 0},
    /* 31 Depth Charge                       */ {0, 1, 80, 11, 60, 5.0f, 0, 5, 3, 0},
    /* 32 Parachute Bomb                     */ {0, 1, 300, 14, 4, 4.5f, 122, 5, 2, 0},
    /* 33 Dog Bite                           */ {0, 1, 100, 2, 10, 2.2f, 29, 20, 7, 0},
    /* 34 Medic Healing                      */ {0, 1, -50, 1, 80, 1.83f, 63, 100, 7, 0},
    /* 35 Scud Laucher                       */ {0, 1, 600, 6, 400, 10.0f, 78, 25, 2, 0},
    /* 36 Mandible                           */ {0, 1, 50, 1, 15, 1.5f, 126, 100, 6, 0},
};
} // namespace

void SetWeaponDefaults(WeaponRecord (&weapons)[WeaponCount], int n) {
    if (n < 1 || n > WeaponCount) return;
    WeaponRecord& weapon = weapons[n - 1];
    const WeaponRow& row = Weapons[n - 1];
    weapon = Base;
    weapon.Animation = static_cast<std::int8_t>(row.Animation);
    weapon.Burst = static_cast<std::uint8_t>(row.Burst);
    weapon.Damage = static_cast<std::int16_t>(row.Damage);
    weapon.Projectile = static_cast<std::int16_t>(row.Projectile);
    weapon.RateOfFire = static_cast<std::int16_t>(row.RateOfFire);
    weapon.Range = row.Range;
    weapon.Report = static_cast<std::int16_t>(row.Report);
    weapon.Speed = static_cast<std::int16_t>(row.Speed);
    weapon.Warhead = static_cast<std::int16_t>(row.Warhead);
    defaults::PutFlags(weapon, Flags, row.Yes);
}

} // namespace kestrune
