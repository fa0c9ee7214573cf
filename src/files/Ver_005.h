// The version-5 settings image: the first 11458 bytes of a version-6 record.
#pragma once

#include <array>
#include <cstddef>

#include "../settings/RASettings.h"

namespace kestrune {

using Version5Settings = std::array<unsigned char, Version5RecordSize>;
inline constexpr int Version5FormatVersion = 5;
inline constexpr std::string_view Version5OriginName = "Default  (Was a Version 5 File)";

} // namespace kestrune
