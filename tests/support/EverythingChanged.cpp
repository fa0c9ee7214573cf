/*
 * Takes a copy of a defaults record and moves its settings away from their old values, block by
 * block. Numeric blocks go through a byte-wise bump, infantry can instead be moved field by field,
 * and unit names get a new prefix. The header values, the file texts and the powerup descriptions
 * stay as they were in the defaults.
 */
#include "tests/support/EverythingChanged.h"

#include <cstddef>
#include <cstdint>
#include <string>

namespace kestrune::testing {

namespace {

// Adds one to every byte of a block.
template <class Block>
void Bump(Block& block) {
    // Each byte moves on its own, with no carry: a 16-bit 1, stored 01 00, becomes 02 01, which is
    // 258. A byte of 255 wraps to 0, so it still differs.
    auto* bytes = reinterpret_cast<unsigned char*>(&block);
    for (std::size_t i = 0; i < sizeof(Block); ++i) bytes[i] = static_cast<unsigned char>(bytes[i] + 1);
}

// Every infantry value to another one inside its table.
void ChangeInsideTables(InfantryRecord& unit) {
    // 1 becomes 2 and anything else becomes 1, so the result differs whatever the old value was.
    unit.Prerequisite = static_cast<std::int16_t>(unit.Prerequisite == 1 ? 2 : 1);
    unit.PrimaryWeapon = static_cast<std::int16_t>(unit.PrimaryWeapon == 1 ? 2 : 1);
    unit.SecondaryWeapon = static_cast<std::int16_t>(unit.SecondaryWeapon == 1 ? 2 : 1);
    unit.Strength = static_cast<std::int16_t>(unit.Strength + 1);
    unit.ArmourType = static_cast<std::int16_t>(unit.ArmourType == 1 ? 2 : 1);
    unit.Sight = static_cast<std::int16_t>(unit.Sight + 1);
    unit.Speed = static_cast<std::int16_t>(unit.Speed + 1);
    unit.Owners = static_cast<std::int16_t>(unit.Owners == 1 ? 2 : 1);
    unit.Cost = static_cast<std::int16_t>(unit.Cost + 1);
    // Swaps 0 and 1. This relies on the old value being one of them: a 2 would become -1.
    unit.IsCanine = static_cast<std::int16_t>(1 - unit.IsCanine);
    unit.Points = static_cast<std::int16_t>(unit.Points + 1);
    unit.Ammo = static_cast<std::int16_t>(unit.Ammo + 1);
    unit.Image = static_cast<std::int16_t>(unit.Image == 1 ? 2 : 1);
    for (Bool8* flag : {&unit.Explodes, &unit.DoubleOwned, &unit.Infiltrates, &unit.FraidyCat, &unit.SelfHealing,
                        &unit.Crushable, &unit.UsesC4})
        *flag = static_cast<std::uint8_t>(1 - *flag);
}

// "New " and the first 20 characters of the old name: the longest names
// would not fit whole.
void Rename(UnitName& name) { name.assign("New " + std::string(name.view()).substr(0, 20)); }

} // namespace

SettingsRecord EverythingChanged(const SettingsRecord& defaults, InfantryChange infantry) {
    SettingsRecord r = defaults;
    Bump(r.CrateSettings);
    Bump(r.SpecialWeapons);
    Bump(r.ChronoSideEffects);
    Bump(r.RepairSettings);
    Bump(r.CombatSettings);
    Bump(r.IncomeSettings);
    Bump(r.AudioVisualSettings);
    Bump(r.ComputerSettings);
    Bump(r.MiscSettings);
    Bump(r.RechargeTimes);
    Bump(r.AISettings);
    Bump(r.IQSettings);
    Bump(r.Difficulty);
    Bump(r.MultiplayerSettings);
    Bump(r.Countries);
    Bump(r.Structures);
    Bump(r.Vehicles);
    Bump(r.Weapons);
    Bump(r.Projectiles);
    Bump(r.Warheads);
    Bump(r.LandTypes);
    // Field by field, because the record also holds Description, whose leading length byte a bump
    // of the whole would change.
    for (PowerupRecord& powerup : r.CratePowerups) {
        Bump(powerup.NumberOfShares);
        Bump(powerup.Image);
        Bump(powerup.PowerupValue);
    }
    if (infantry == InfantryChange::EveryByte)
        Bump(r.Infantry);
    else
        for (InfantryRecord& unit : r.Infantry) ChangeInsideTables(unit);
    // At most 4 + 20 = 24 characters, within the 30 that a unit name holds.
    for (UnitName& name : r.InfantryNames) Rename(name);
    for (UnitName& name : r.StructureNames) Rename(name);
    for (UnitName& name : r.VehicleNames) Rename(name);
    Bump(r.InfantryTechLevels);
    Bump(r.StructureTechLevels);
    Bump(r.VehicleTechLevels);
    return r;
}

} // namespace kestrune::testing
