// Structure types: fifty of them, element i named by StructureNameTable entry i.
#pragma once

#include "settings/LittleEndian.h"

namespace kestrune {

#pragma pack(push, 1)
struct StructureRecord {
    I16 Strength;
    I16 ArmourType; // ArmourNameTable
    I16 Sight;
    I16 Owners; // SideNameTable
    I16 Cost;
    I16 Points;
    I16 Power;
    I16 Adjacent;
    I16 Ammo;
    I16 ExtraA;
    I16 PrimaryWeapon;   // WeaponNameTable
    I16 Prerequisite1;   // StructureNameTable
    I16 Prerequisite2;   // StructureNameTable, -1 for none
    I16 SecondaryWeapon; // WeaponNameTable, -1 for none
    I16 Storage;
    I16 ExtraB;
    I16 Image; // StructureNameTable
    Bool8 RequiresPower;
    Bool8 Capturable;
    Bool8 Crewed;
    Bool8 BibAttached;
    Bool8 BaseNormal;
    Bool8 Waterbound;
    Bool8 Sensors;
    Bool8 Repairable;
    Bool8 Unsellable;
    Bool8 Invisible;
    U8 ExtraC;
    U8 ExtraD;
    Bool8 Explodes;
    unsigned char ExtraE[4];
};
#pragma pack(pop)

static_assert(sizeof(StructureRecord) == 51);
static_assert(offsetof(StructureRecord, Image) == 32);
static_assert(offsetof(StructureRecord, RequiresPower) == 34);
static_assert(offsetof(StructureRecord, ExtraC) == 44);
static_assert(offsetof(StructureRecord, Explodes) == 46);
static_assert(offsetof(StructureRecord, ExtraE) == 47);

inline constexpr int StructureCount = 50;

// Writes the structure base, then structure `number`'s own values (1..50).
void SetStructureDefaults(StructureRecord& structure, int number);

} // namespace kestrune
