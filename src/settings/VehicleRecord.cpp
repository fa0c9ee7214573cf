// Default vehicles. The table holds each vehicle's resulting values; the
// routine writes the base first, never touches Image, and leaves the cells
// marked NW (Ammo of the MCV, the convoy truck and the ants; ExtraD of all
// but the Warrior and Scout Ants) as they were.
#include "settings/VehicleRecord.h"

#include <iterator>

#include "settings/DefaultTables.h"

namespace kestrune {

namespace {
using defaults::NotWritten;
// clang-format off
constexpr int NW = NotWritten;

enum : unsigned {
    SelfHealing = 1u << 0, Crewed = 1u << 1, Cloakable = 1u << 2, Sensors = 1u << 3,
    NoMovingFire = 1u << 4, Explodes = 1u << 5, Tracked = 1u << 6,
};
constexpr Bool8 VehicleRecord::* const Flags[] = {
    &VehicleRecord::SelfHealing, &VehicleRecord::Crewed, &VehicleRecord::Cloakable,
    &VehicleRecord::Sensors, &VehicleRecord::NoMovingFire, &VehicleRecord::Explodes,
    &VehicleRecord::Tracked,
};

constexpr I16 VehicleRecord::* const Columns[] = {
    &VehicleRecord::Prerequisite1, &VehicleRecord::Prerequisite2, &VehicleRecord::Strength,
    &VehicleRecord::ArmourType, &VehicleRecord::Sight, &VehicleRecord::Speed,
    &VehicleRecord::Owners, &VehicleRecord::Cost, &VehicleRecord::Points,
    &VehicleRecord::Passengers, &VehicleRecord::ExtraA, &VehicleRecord::Ammo,
    &VehicleRecord::PrimaryWeapon, &VehicleRecord::SecondaryWeapon, &VehicleRecord::ExtraB,
    &VehicleRecord::ExtraC,
};
constexpr int ColumnCount = static_cast<int>(std::size(Columns));

constexpr int BaseCells[ColumnCount] = {
    // Prerequisite1 Prerequisite2 Strength ArmourType Sight Speed Owners Cost
    0, -1, NW, NW, NW, NW, 2, NW,
    // Points Passengers ExtraA Ammo PrimaryWeapon SecondaryWeapon ExtraB ExtraC
    NW, 0, NW, NW, 0, -1, 0, 0,
};
constexpr unsigned BaseFlags = 0;

struct VehicleRow {
    int cells[ColumnCount];
    int ExtraD;
    unsigned Yes;
};

// Vehicle n is row n - 1. Cells: Prerequisite1, Prerequisite2, Strength,
// ArmourType, Sight, Speed, Owners, Cost, Points, Passengers, ExtraA, Ammo,
// PrimaryWeapon, SecondaryWeapon, ExtraB, ExtraC; then ExtraD and the flags
// that are yes.
constexpr VehicleRow Vehicles[VehicleCount] = {
    /*  1 V2 Rocket Launcher */
    {{ 5, 18,  150, 2, 5,  7, 1,  700, 40, 0,  5,  1, 35, -1, 0, 0}, NW, Crewed | NoMovingFire | Tracked},
    /*  2 Light Tank */
    {{ 5, -1,  300, 3, 4,  9, 0,  700, 30, 0,  5, -1, 15, -1, 0, 0}, NW, Crewed | Tracked},
    /*  3 Heavy Tank */
    {{ 5, -1,  400, 3, 5,  7, 1,  950, 50, 0,  5, -1, 17, 17, 0, 0}, NW, Crewed | Tracked},
    /*  4 Medium Tank */
    {{ 5, -1,  400, 3, 5,  8, 0,  800, 40, 0,  5, -1, 16, -1, 0, 0}, NW, Crewed | Tracked},
    /*  5 Mammoth Tank */
    {{ 5, 25,  600, 3, 6,  4, 1, 1700, 60, 0,  5, -1, 18, 20, 0, 0}, NW, SelfHealing | Crewed | Tracked},
    /*  6 Mobile Radar Jammer */
    {{ 5, 18,  110, 2, 7,  9, 0,  600, 30, 0,  5, -1,  0, -1, 0, 0}, NW, Crewed | Tracked},
    /*  7 Mobile Gap Generator */
    {{ 5,  3,  110, 2, 4,  9, 0,  600, 40, 0,  5, -1,  0, -1, 0, 0}, NW, Crewed},
    /*  8 Mobile Artillery */
    {{ 5, -1,   75, 2, 5,  6, 0,  600, 35, 0,  2, -1, 21, -1, 0, 0}, NW, Crewed | NoMovingFire | Tracked},
    /*  9 Harvester */
    {{ 5, 15,  600, 3, 4,  6, 2, 1400, 55, 0,  5, -1,  0, -1, 0, 0}, NW, SelfHealing | Crewed | Tracked},
    /* 10 Mobile Construction Vehicle */
    {{ 5, 31,  600, 2, 4,  6, 2, 2500, 60, 0,  5, NW,  0, -1, 0, 0}, NW, Crewed},
    /* 11 Ranger */
    {{ 5, -1,  150, 2, 6, 10, 0,  600, 20, 0, 10, -1, 22, -1, 0, 0}, NW, Crewed},
    /* 12 Armoured Personnel Carrier */
    {{ 5, 29,  200, 3, 5, 10, 0,  800, 25, 5,  5, -1, 22, -1, 0, 0}, NW, Tracked},
    /* 13 Mine Layer */
    {{ 5, 31,  100, 3, 5,  9, 2,  800, 50, 0,  5,  5,  0, -1, 0, 0}, NW, Crewed | Tracked},
    /* 14 Convoy Truck */
    {{ 0, -1,  110, 2, 3, 10, 2,  500,  5, 1,  5, NW,  0, -1, 0, 0}, NW, 0},
    /* 15 Submarine */
    {{ 7, -1,  120, 2, 6,  6, 1,  950, 45, 0,  7, -1, 29, -1, 0, 0}, NW, Cloakable},
    /* 16 Destroyer */
    {{ 6, -1,  400, 3, 6,  6, 0, 1000, 50, 0,  7, -1, 28, 31, 0, 0}, NW, Sensors},
    /* 17 Cruiser */
    {{ 6,  3,  700, 3, 7,  4, 0, 2000, 60, 0,  5, -1, 27, 27, 0, 0}, NW, Sensors},
    /* 18 Water Transport */
    {{ 0, -1,  350, 3, 6, 14, 2,  700, 25, 5, 10, -1,  0, -1, 0, 0}, NW, 0},
    /* 19 Gun Boat */
    {{ 6, -1,  200, 3, 7,  9, 0,  500, 30, 0,  7, -1, 30, 31, 0, 0}, NW, Sensors},
    /* 20 Badger Bomber */
    {{22, -1,   60, 2, 0, 16, 1,   10, 20, 5,  5,  5, 32, -1, 0, 0}, NW, 0},
    /* 21 Spy Plane */
    {{22, -1, 2000, 3, 0, 40, 1,   10,  5, 0,  7,  1,  5, -1, 0, 0}, NW, 0},
    /* 22 Mig Jet Fighter */
    {{22, -1,   50, 2, 0, 20, 1, 1200, 50, 0,  5,  3,  4,  4, 0, 0}, NW, 0},
    /* 23 Yak Prop Fighter */
    {{22, -1,   60, 2, 0, 16, 1,  800, 25, 0,  5, 15,  9,  9, 0, 0}, NW, Crewed},
    /* 24 Chinook Transport Helicopter */
    {{17, -1,   90, 2, 0, 12, 1, 1200, 35, 5,  5, -1,  0, -1, 0, 0}, NW, 0},
    /* 25 Longbow Helicopter */
    {{17, -1,  225, 3, 0, 16, 0, 1200, 50, 0,  4,  6, 13, 13, 0, 0}, NW, Crewed},
    /* 26 Hind Helicopter */
    {{17, -1,  225, 3, 0, 12, 1, 1200, 40, 0,  4, 12,  9, -1, 0, 0}, NW, Crewed},
    /* 27 Warrior Ant */
    {{ 0, -1,  125, 3, 3,  8, 2,  700, 40, 0,  8, NW, 36, -1, 0, 0}, 5, NoMovingFire | Tracked},
    /* 28 Fire Ant */
    {{ 0, -1,   75, 3, 3,  8, 2,  700, 40, 0,  6, NW,  6, -1, 0, 0}, NW, NoMovingFire | Tracked},
    /* 29 Scout Ant */
    {{ 0, -1,   85, 2, 3,  7, 2,  700, 40, 0,  9, NW, 24, -1, 0, 0}, 5, NoMovingFire | Tracked},
};
// clang-format on
} // namespace

void SetVehicleDefaults(VehicleRecord& vehicle, int number) {
    if (number < 1 || number > VehicleCount) return;
    defaults::PutColumns(vehicle, Columns, BaseCells);
    defaults::PutFlags(vehicle, Flags, BaseFlags);

    const VehicleRow& row = Vehicles[number - 1];
    defaults::PutColumns(vehicle, Columns, row.cells);
    defaults::Put(vehicle.ExtraD, row.ExtraD);
    defaults::PutFlags(vehicle, Flags, row.Yes);
}

} // namespace kestrune
