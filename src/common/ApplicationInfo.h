// The program's name as its reports and windows show it, and where users
// get it. The address is a build setting (KESTRUNE_DOWNLOAD_URL), so that a
// packager can point it at their own page.
#pragma once

#include <string_view>

#ifndef KESTRUNE_DOWNLOAD_URL
#define KESTRUNE_DOWNLOAD_URL "https://kestrune.org/"
#endif

namespace kestrune {

inline constexpr std::string_view ApplicationTitle = "Vantor Kestrune";
inline constexpr std::string_view DownloadLocation = KESTRUNE_DOWNLOAD_URL;
// The title of a report of several files.
inline constexpr std::string_view BatchReportTitle = "Changes reported by Vantor Kestrune";

} // namespace kestrune
