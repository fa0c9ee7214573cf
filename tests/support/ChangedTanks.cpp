/*
 * Builds two small variants of a defaults record: copy it, then write named fields through
 * SetField and SetText. The second variant starts from the first, so a change to the first shows
 * in both.
 */
#include "tests/support/ChangedTanks.h"

#include "tests/support/RecordBuilder.h"

namespace kestrune::testing {

SettingsRecord ChangedTanks(const SettingsRecord& defaults) {
    SettingsRecord r = defaults;
    SetField(r, "CrateSettings", 0, "CrateMinimum", 4);
    SetField(r, "CrateSettings", 0, "CrateMaximum", 2);
    SetField(r, "SpecialWeapons", 0, "ChronoshiftKillCargo", 0);
    // Elements count from 1, and a vehicle's name and its numbers lie in separate blocks under the
    // same number.
    SetText(r, "VehicleNames", 2, "Name", "Fast Light Tank");
    SetField(r, "Vehicles", 2, "Speed", 12);
    SetText(r, "Header", 0, "FileDescription", "Fast tanks");
    return r;
}

SettingsRecord ChangedTanksWithRealAndPowerup(const SettingsRecord& defaults) {
    SettingsRecord r = ChangedTanks(defaults);
    SetField(r, "Difficulty", 2, "Armour", 1.5);
    SetField(r, "CratePowerups", 8, "PowerupValue", 5000);
    return r;
}

} // namespace kestrune::testing
