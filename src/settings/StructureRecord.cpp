// Default structures. The table holds each structure's resulting values; the
// routine writes the base first so that fields outside the table get the
// base's values, and leaves ExtraB (and the cells marked NW) as they were.
#include "settings/StructureRecord.h"

#include <iterator>

#include "settings/DefaultTables.h"

namespace kestrune {

namespace {
using defaults::NotWritten;
// clang-format off
constexpr int NW = NotWritten;

enum : unsigned {
    RequiresPower = 1u << 0, Capturable = 1u << 1, Crewed = 1u << 2, BibAttached = 1u << 3,
    BaseNormal = 1u << 4, Waterbound = 1u << 5, Sensors = 1u << 6, Repairable = 1u << 7,
    Unsellable = 1u << 8, Invisible = 1u << 9, Explodes = 1u << 10,
};
constexpr Bool8 StructureRecord::* const Flags[] = {
    &StructureRecord::RequiresPower, &StructureRecord::Capturable, &StructureRecord::Crewed,
    &StructureRecord::BibAttached, &StructureRecord::BaseNormal, &StructureRecord::Waterbound,
    &StructureRecord::Sensors, &StructureRecord::Repairable, &StructureRecord::Unsellable,
    &StructureRecord::Invisible, &StructureRecord::Explodes,
};

constexpr I16 StructureRecord::* const Columns[] = {
    &StructureRecord::Strength, &StructureRecord::ArmourType, &StructureRecord::Sight,
    &StructureRecord::Owners, &StructureRecord::Cost, &StructureRecord::Points,
    &StructureRecord::Power, &StructureRecord::Adjacent, &StructureRecord::Ammo,
    &StructureRecord::ExtraA, &StructureRecord::PrimaryWeapon, &StructureRecord::Prerequisite1,
    &StructureRecord::Prerequisite2, &StructureRecord::SecondaryWeapon, &StructureRecord::Storage,
    &StructureRecord::Image,
};
constexpr int ColumnCount = static_cast<int>(std::size(Columns));

// The base; Image is the structure's own number and is set by the routine.
constexpr int BaseCells[ColumnCount] = {
    // Strength ArmourType Sight Owners Cost Points Power Adjacent Ammo ExtraA
    NW, 0, NW, NW, NW, NW, 0, 1, -1, 0,
    // PrimaryWeapon Prerequisite1 Prerequisite2 SecondaryWeapon Storage Image
    0, 0, -1, -1, 0, NW,
};
constexpr unsigned BaseFlags = BaseNormal | Repairable;

struct StructureRow {
    int cells[ColumnCount];
    int ExtraC;
    unsigned Yes;
};

// Structure n is row n - 1. Cells: Strength, ArmourType, Sight, Owners,
// Cost, Points, Power, Adjacent, Ammo, ExtraA, PrimaryWeapon, Prerequisite1,
// Prerequisite2, SecondaryWeapon, Storage, Image; then ExtraC and the flags
// that are yes.
constexpr StructureRow Structures[StructureCount] = {
    /*  1 Iron Curtain */
    {{ 400, 1, 10, 1, 2800, 100, -200, 1, -1,  0,  0, 25, -1, -1,    0,  1}, 0, RequiresPower | Capturable | Crewed | BaseNormal | Repairable},
    /*  2 Forward Comm Centre */
    {{ 400, 1, 10, 1,    0,  40, -200, 1, -1,  0,  0, 14, -1, -1,    0,  2}, 0, Capturable | Crewed | BibAttached | BaseNormal | Repairable},
    /*  3 Allied Technology Centre */
    {{ 400, 1, 10, 0, 1500,  85, -200, 1, -1,  0,  0,  5, 18, -1,    0,  3}, 0, Capturable | Crewed | BibAttached | BaseNormal | Repairable},
    /*  4 ChronoSphere */
    {{ 400, 1, 10, 0, 2800, 100, -200, 1, -1,  0,  0,  3, -1, -1,    0,  4}, 0, RequiresPower | Capturable | Crewed | BaseNormal | Repairable},
    /*  5 Weapons factory */
    {{1000, 2,  4, 2, 2000,  80,  -30, 1, -1,  0,  0, 15, -1, -1,    0,  5}, 0, Capturable | Crewed | BibAttached | BaseNormal | Repairable},
    /*  6 Ship Yard */
    {{1000, 2,  4, 0,  650,  80,  -30, 8, -1,  0,  0, 23, -1, -1,    0,  6}, 0, Capturable | Waterbound | Repairable},
    /*  7 Sub Pen */
    {{1000, 2,  4, 1,  650,  80,  -30, 8, -1,  0,  0, 23, -1, -1,    0,  7}, 0, Capturable | Waterbound | Repairable},
    /*  8 Pill Box */
    {{ 400, 1,  5, 0,  400,  50,  -15, 1, -1,  0,  3, 29, -1, -1,    0,  8}, 0, Crewed | BaseNormal | Sensors | Repairable},
    /*  9 Camoflaged Pill Box */
    {{ 600, 1,  5, 0,  600,  60,  -15, 1, -1,  0,  3, 29, -1, -1,    0,  9}, 0, Crewed | BaseNormal | Sensors | Repairable},
    /* 10 Tesla Coil */
    {{ 400, 3,  8, 1, 1500,  80, -150, 1,  3,  0, 24,  5, -1, -1,    0, 10}, 0, RequiresPower | Crewed | BaseNormal | Sensors | Repairable},
    /* 11 Turret */
    {{ 400, 3,  6, 0,  600,  50,  -40, 1, -1, 12, 19, 29, -1, -1,    0, 11}, 0, Crewed | BaseNormal | Sensors | Repairable},
    /* 12 AA Gun */
    {{ 400, 3,  6, 0,  600,  50,  -50, 1, -1, 15,  2, 18, -1,  2,    0, 12}, 0, RequiresPower | Crewed | BaseNormal | Repairable},
    /* 13 Flame Turret */
    {{ 400, 3,  6, 1,  600,  65,  -20, 1, -1,  0,  6, 26, -1, -1,    0, 13}, 0, Crewed | BaseNormal | Sensors | Repairable},
    /* 14 Construction Yard */
    {{1000, 3,  5, 2, 2500,  80,    0, 1, -1,  0,  0,  0, -1, -1,    0, 14}, 0, Capturable | Crewed | BibAttached | BaseNormal | Repairable},
    /* 15 Refinery */
    {{ 900, 1,  6, 2, 2000,  80,  -30, 1, -1,  0,  0, 23, -1, -1, 2000, 15}, 0, Capturable | Crewed | BibAttached | BaseNormal | Repairable},
    /* 16 Silo */
    {{ 300, 1,  4, 2,  150,  25,  -10, 1, -1,  0,  0, 15, -1, -1, 1500, 16}, 0, Capturable | BaseNormal | Repairable},
    /* 17 Helipad */
    {{ 800, 1,  5, 2, 1500,  70,  -10, 1, -1,  0,  0, 18, -1, -1,    0, 17}, 0, Capturable | Crewed | BibAttached | BaseNormal | Repairable},
    /* 18 Radar Dome */
    {{1000, 1, 10, 2, 1000,  60,  -40, 1, -1,  0,  0, 15, -1, -1,    0, 18}, 0, RequiresPower | Capturable | Crewed | BibAttached | BaseNormal | Sensors | Repairable},
    /* 19 Gap Generator */
    {{1000, 1, 10, 0,  500,  35,  -60, 1, -1,  0,  0,  3, -1, -1,    0, 19}, 0, RequiresPower | Capturable | Crewed | BaseNormal | Repairable},
    /* 20 SAM Launcher */
    {{ 400, 3,  5, 1,  750,  50,  -20, 1, -1, 30, 25, 18, -1, -1,    0, 20}, 0, Crewed | BaseNormal | Repairable},
    /* 21 Nuke */
    {{ 400, 3,  5, 2, 2500,  90, -100, 1, -1,  0,  0, 25, -1, -1,    0, 21}, 0, Crewed | BaseNormal | Repairable},
    /* 22 Airstrip */
    {{1000, 3,  7, 1,  600,  70,  -30, 1, -1,  0,  0, 18, -1, -1,    0, 22}, 0, Capturable | Crewed | BaseNormal | Repairable},
    /* 23 Power Plant */
    {{ 400, 1,  4, 2,  300,  40,  100, 1, -1,  0,  0, 14, -1, -1,    0, 23}, 0, Capturable | Crewed | BibAttached | BaseNormal | Repairable},
    /* 24 Advanced Power Plant */
    {{ 700, 1,  4, 2,  500,  50,  200, 1, -1,  0,  0, 23, -1, -1,    0, 24}, 0, Capturable | Crewed | BibAttached | BaseNormal | Repairable},
    /* 25 Soviet Technology Centre */
    {{ 600, 1,  4, 1, 1500,  85, -100, 1, -1,  0,  0,  5, 18, -1,    0, 25}, 0, Capturable | Crewed | BibAttached | BaseNormal | Repairable},
    /* 26 Soviet Barracks */
    {{ 800, 1,  5, 1,  300,  30,  -20, 1, -1,  0,  0, 23, -1, -1,    0, 26}, 0, Capturable | Crewed | BibAttached | BaseNormal | Repairable},
    /* 27 Hospital */
    {{ 400, 1,  4, 2,    0,  20,  -20, 1, -1,  0,  0,  0, -1, -1,    0, 27}, 0, Capturable | Crewed | BibAttached | BaseNormal | Repairable},
    /* 28 Bio-research Lab */
    {{ 600, 1,  4, 2,    0,  30,  -40, 1, -1,  0,  0,  0, -1, -1,    0, 28}, 0, Crewed | BibAttached | BaseNormal | Repairable},
    /* 29 Allied Barracks */
    {{ 800, 1,  5, 0,  300,  30,  -20, 1, -1,  0,  0, 23, -1, -1,    0, 29}, 0, Capturable | Crewed | BibAttached | BaseNormal | Repairable},
    /* 30 Kennel */
    {{ 400, 1,  4, 1,  200,  25,  -10, 1, -1,  0,  0, 26, -1, -1,    0, 30}, 0, BaseNormal | Repairable},
    /* 31 Repair Depot */
    {{ 800, 1,  5, 2, 1200,  80,  -30, 1, -1,  0,  0,  5, -1, -1,    0, 31}, 0, Capturable | Crewed | BaseNormal | Repairable},
    /* 32 Sandbag */
    {{   1, 0,  0, 0,   25,   1,    0, 1, -1,  0,  0,  0, -1, -1,    0, 32}, 0, BaseNormal},
    /* 33 Concrete Wall */
    {{   1, 0,  0, 2,  100,   5,    0, 1, -1,  0,  0,  0, -1, -1,    0, 33}, 0, BaseNormal},
    /* 34 Wire Fence */
    {{   1, 0,  0, 1,   25,   1,    0, 1, -1,  0,  0,  0, -1, -1,    0, 34}, 0, BaseNormal},
    /* 35 Auxilliary Decorative Building */
    {{ 400, 1,  1, 2,    0,   5,    0, 1, -1,  0,  0,  0, -1, -1,    0, 35}, 0, Capturable | BibAttached | BaseNormal | Repairable},
    /* 36 Chain Link Fence */
    {{   1, 0,  0, 2,   75,   1,    0, 1, -1,  0,  0,  0, -1, -1,    0, 36}, 0, BaseNormal | Repairable},
    /* 37 BarbWire Fence */
    {{   1, 1,  0, 2,   25,   1,    0, 1, -1,  0,  0,  0, -1, -1,    0, 37}, 0, BaseNormal | Repairable},
    /* 38 Wood Fence */
    {{   1, 0,  0, 2,    0,   1,    0, 1, -1,  0,  0,  0, -1, -1,    0, 38}, 0, BaseNormal | Repairable},
    /* 39 Barrel 1 */
    {{  10, 0,  1, 2,    0,   0,    0, 0, -1,  0,  0,  0, -1, -1,    0, 39}, 0, 0},
    /* 40 Barrel 2 (Group) */
    {{  10, 0,  1, 2,    0,   0,    0, 0, -1,  0,  0,  0, -1, -1,    0, 40}, 0, 0},
    /* 41 Anti-vehicle Mine */
    {{   1, 0,  1, 2,    0,   0,    0, 0, -1,  0,  0,  0, -1, -1,    0, 41}, 0, Unsellable | Invisible},
    /* 42 Anti-personnel Mine */
    {{   1, 0,  1, 2,    0,   0,    0, 0, -1,  0,  0,  0, -1, -1,    0, 42}, 0, Unsellable | Invisible},
    /* 43 Fake Construction Site */
    {{  30, 0,  4, 0,   50,  15,   -2, 1, -1,  0,  0,  0, -1, -1,    0, 14}, 0, Capturable | BibAttached | Repairable},
    /* 44 Fake Weapons Factory */
    {{  30, 0,  4, 0,   50,  15,   -2, 1, -1,  0,  0, 15, -1, -1,    0,  5}, 0, Capturable | BibAttached | Repairable},
    /* 45 Fake Ship Yard */
    {{  30, 0,  4, 0,   50,  15,   -2, 8, -1,  0,  0, 23, -1, -1,    0,  6}, 0, Capturable | Waterbound | Repairable},
    /* 46 Fake Sub Pen */
    {{  30, 0,  4, 1,   50,  15,   -2, 8, -1,  0,  0,  0, -1, -1,    0,  7}, 0, Capturable | Waterbound | Repairable},
    /* 47 Fake Radar Dome */
    {{  30, 0,  4, 0,   50,  15,   -2, 1, -1,  0,  0, 15, -1, -1,    0, 18}, 0, Capturable | BibAttached | Repairable},
    /* 48 Queen Ant */
    {{ 800, 1,  5, 2,  300, 100,    0, 1, -1,  0, 24, 23, -1, -1,    0, 48}, 1, BaseNormal | Repairable},
    /* 49 Larva */
    {{  25, 0, NW, 2,    1,  NW,    0, 0, -1,  0,  0,  0, -1, -1,    0, 49}, 0, 0},
    /* 50 Larvae */
    {{  25, 0, NW, 2,    1,  NW,    0, 0, -1,  0,  0,  0, -1, -1,    0, 50}, 0, 0},
};
// clang-format on
} // namespace

void SetStructureDefaults(StructureRecord& structure, int number) {
    if (number < 1 || number > StructureCount) return;
    defaults::PutColumns(structure, Columns, BaseCells);
    structure.Image = static_cast<std::int16_t>(number);
    defaults::PutFlags(structure, Flags, BaseFlags);
    structure.ExtraC = 0;
    structure.ExtraD = 0;
    for (unsigned char& b : structure.ExtraE) b = 0;

    const StructureRow& row = Structures[number - 1];
    defaults::PutColumns(structure, Columns, row.cells);
    defaults::Put(structure.ExtraC, row.ExtraC);
    defaults::PutFlags(structure, Flags, row.Yes);
}

} // namespace kestrune
