// Vehicle types: twenty-nine of them, element i named by VehicleNameTable entry i.
#pragma once

#include "settings/LittleEndian.h"

namespace kestrune {

#pragma pack(push, 1)
struct VehicleRecord {
    I16 Prerequisite1; // StructureNameTable
    I16 Prerequisite2; // StructureNameTable, -1 for none
    I16 Strength;
    I16 ArmourType; // ArmourNameTable
    I16 Sight;
    I16 Speed;
    I16 Owners; // SideNameTable
    I16 Cost;
    I16 Points;
    I16 Passengers;
    I16 ExtraA;
    I16 Ammo;
    I16 PrimaryWeapon;   // WeaponNameTable
    I16 Image;           // VehicleNameTable
    I16 SecondaryWeapon; // WeaponNameTable, -1 for none
    I16 ExtraB;
    I16 ExtraC;
    Bool8 SelfHealing;
    Bool8 Crewed;
    Bool8 Cloakable;
    Bool8 Sensors;
    Bool8 NoMovingFire;
    Bool8 Explodes;
    Bool8 Tracked;
    U8 ExtraD;
};
#pragma pack(pop)

static_assert(sizeof(VehicleRecord) == 42);
static_assert(offsetof(VehicleRecord, SelfHealing) == 34);
static_assert(offsetof(VehicleRecord, ExtraD) == 41);

inline constexpr int VehicleCount = 29;

// Writes the vehicle base, then vehicle `number`'s own values (1..29).
void SetVehicleDefaults(VehicleRecord& vehicle, int number);

} // namespace kestrune
