// The settings file of the report writers' fixtures (tests/fixtures/report),
// described as "Fast tanks".
#pragma once

#include "settings/SettingsRecord.h"

namespace kestrune::testing {

// A few changes across categories: crate integers both ways, a flag, and a
// vehicle with a new name and speed (an object sub-heading with a text row).
SettingsRecord ChangedTanks(const SettingsRecord& defaults);

// ChangedTanks with a real changed as well (the hard difficulty's armour),
// and a crate powerup, whose label comes from its description.
SettingsRecord ChangedTanksWithRealAndPowerup(const SettingsRecord& defaults);

} // namespace kestrune::testing
