/*
 * Fills a settings record with the default rules by writing the header itself and handing each
 * block to that block's own default routine. Objects are numbered from 1 while their arrays start
 * at 0, so the loops pass element n - 1 together with n. Fields that no routine writes keep their
 * old contents, which is why MakeDefaultSettings copies the current record first and applies the
 * defaults over it.
 */
#include "settings/SettingsRecord.h"

#include "settings/OleAutomationDate.h"

namespace kestrune {

void SetDefaultSettings(SettingsRecord& settings, std::string_view userName) {
    settings.FormatVersion = static_cast<std::uint16_t>(CurrentFormatVersion);
    settings.OriginName.assign("Default");
    settings.FileDescription.assign({});
    settings.UserName.assign(userName);
    settings.TimeStamp = CurrentOleAutomationDate();
    settings.HeaderValue1 = 0;
    settings.HeaderValue2 = 0;

    SetAIDefaults(settings.AISettings);
    SetSpecialWeaponDefaults(settings.SpecialWeapons);
    SetChronoSideEffectDefaults(settings.ChronoSideEffects);
    SetRepairDefaults(settings.RepairSettings);
    SetCombatDefaults(settings.CombatSettings);
    SetIncomeDefaults(settings.IncomeSettings);
    SetAudioVisualDefaults(settings.AudioVisualSettings);
    SetComputerDefaults(settings.ComputerSettings);
    SetMiscDefaults(settings.MiscSettings);
    SetRechargeDefaults(settings.RechargeTimes);

    // The difficulty and weapon routines take the whole array and the number; the country routine
    // takes a single element.
    for (int level = 1; level <= DifficultyCount; ++level) SetDifficultyDefaults(settings.Difficulty, level);
    for (int n = 1; n <= WeaponCount; ++n) SetWeaponDefaults(settings.Weapons, n);
    for (int n = 1; n <= CountryCount; ++n) SetCountryDefaults(settings.Countries[n - 1], n);
    SetCrateDefaults(settings.CrateSettings);
    SetPowerupDefaults(settings.CratePowerups, 0);

    // Record, name and tech level of one vehicle lie in three parallel arrays and must share the
    // index n - 1; structures and infantry work alike.
    for (int n = 1; n <= VehicleCount; ++n) {
        SetVehicleDefaults(settings.Vehicles[n - 1], n);
        SetTypeNameDefault(settings.VehicleNames[n - 1], UnitCategory::Vehicle, n);
        SetTechLevelDefault(settings.VehicleTechLevels[n - 1], UnitCategory::Vehicle, n);
    }
    for (int n = 1; n <= ProjectileCount; ++n) SetProjectileDefaults(settings.Projectiles[n - 1], n);
    for (int n = 1; n <= StructureCount; ++n) {
        SetStructureDefaults(settings.Structures[n - 1], n);
        SetTypeNameDefault(settings.StructureNames[n - 1], UnitCategory::Structure, n);
        SetTechLevelDefault(settings.StructureTechLevels[n - 1], UnitCategory::Structure, n);
    }
    for (int n = 1; n <= InfantryCount; ++n) {
        SetInfantryDefaults(settings.Infantry[n - 1], n);
        SetTypeNameDefault(settings.InfantryNames[n - 1], UnitCategory::Infantry, n);
        SetTechLevelDefault(settings.InfantryTechLevels[n - 1], UnitCategory::Infantry, n);
    }

    SetMultiplayerDefaults(settings.MultiplayerSettings);
    SetIQDefaults(settings.IQSettings);
    for (int n = 1; n <= WarheadCount; ++n) SetWarheadDefaults(settings.Warheads[n - 1], n);
    for (int n = 1; n <= LandTypeCount; ++n) SetLandTypeDefaults(settings.LandTypes[n - 1], n);
}

void MakeDefaultSettings(SettingsRecord& target, const SettingsRecord& current) {
    // The copy must come first, or it would overwrite the defaults; it is skipped when both
    // arguments are the same record.
    if (&target != &current) target = current;
    // No user name is passed, so the copied one is replaced by the empty default, and the time
    // stamp becomes the present time.
    SetDefaultSettings(target);
}

} // namespace kestrune
