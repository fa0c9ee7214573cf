// A record in which every field the report compares differs from the
// defaults: what the report and filter benchmarks time, and what the rules
// fragment's test writes out whole.
#pragma once

#include "settings/SettingsRecord.h"

namespace kestrune::testing {

// How the infantry values change.
enum class InfantryChange {
    // Each to another value its table names, so that no infantry type stops
    // at a data-error row and the report writes every row of every type.
    InsideTables,
    // Every byte moved by one, as every other block's: codes and flags
    // leave their tables, which rules text cannot then name.
    EveryByte,
};

// Every field changed: every byte of the general blocks, the objects and
// the tech levels moved by one (so every integer, code, flag and real
// changes; the defaults hold no NaN nor anything close), each crate
// powerup's shares, image and value too, the infantry as `infantry` says,
// and every unit renamed "New " and the first 20 characters of its name.
SettingsRecord EverythingChanged(const SettingsRecord& defaults, InfantryChange infantry);

} // namespace kestrune::testing
