// The records the benchmarks compare: the defaults, and a record in which
// every field the report compares differs from them.
#pragma once

#include "settings/SettingsRecord.h"

namespace kestrune::bench {

SettingsRecord Defaults();

// Every field changed, each to a value the report can name, so the report
// runs through every one of its rows.
SettingsRecord EverythingChanged(const SettingsRecord& defaults);

} // namespace kestrune::bench
