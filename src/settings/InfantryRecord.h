// Infantry types: twenty-four of them, element i named by InfantryNameTable entry i.
#pragma once

#include "settings/LittleEndian.h"

namespace kestrune {

#pragma pack(push, 1)
struct InfantryRecord {
    I16 Prerequisite;  // StructureNameTable
    I16 PrimaryWeapon; // WeaponNameTable
    I16 Strength;
    I16 ArmourType; // ArmourNameTable
    I16 Sight;
    I16 Speed;
    I16 Owners; // SideNameTable
    I16 Cost;
    I16 Points;
    I16 IsCanine; // a 16-bit flag
    I16 ExtraA;
    I16 SecondaryWeapon; // WeaponNameTable, -1 for none
    I16 Ammo;
    I16 Image; // 1..14 infantry type, 15 Civilian Man, 16 Civilian Woman
    Bool8 Explodes;
    Bool8 DoubleOwned;
    Bool8 Infiltrates;
    Bool8 FraidyCat;
    Bool8 SelfHealing;
    Bool8 Crushable;
    Bool8 UsesC4;
    unsigned char ExtraB[5];
};
#pragma pack(pop)

static_assert(sizeof(InfantryRecord) == 40);
static_assert(offsetof(InfantryRecord, Explodes) == 28);
static_assert(offsetof(InfantryRecord, ExtraB) == 35);

inline constexpr int InfantryCount = 24;

// Writes the infantry base, then type `number`'s own values (1..24).
void SetInfantryDefaults(InfantryRecord& infantry, int number);

} // namespace kestrune
