// Short ways to read rules text over the default record in tests.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "rules/RulesTextReader.h"
#include "tests/support/RecordBuilder.h"

namespace kestrune::testing {

// Reads `text` (named "test.ini") over DefaultRecord().
inline RulesReadResult ReadOverDefaults(std::string_view text) {
    const RulesSource source{"test.ini", text};
    return ReadRulesTexts(DefaultRecord(), std::span<const RulesSource>(&source, 1));
}

} // namespace kestrune::testing
