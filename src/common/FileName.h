// The file name part of a path, for titles and report headers.
#pragma once

#include <string_view>

namespace kestrune {

// Everything after the last '/' or '\': settings files travel between
// Windows and other systems, so both separators count everywhere.
inline std::string_view ExtractFileName(std::string_view path) noexcept {
    const std::size_t slash = path.find_last_of("/\\");
    return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

} // namespace kestrune
