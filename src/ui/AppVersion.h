// The program's version text as the About window shows it.
#pragma once

#include <QString>
#include <functional>
#include <optional>

namespace kestrune {

inline constexpr char VersionNoDataText[] = "< No Data Available >";
inline constexpr char VersionLookupErrorText[] = "Error retrieving version info";
inline constexpr char VersionEmptyText[] = "No Version Info";
inline constexpr char VersionStringTable[] = "080904E4";

// A program file's version resource: whether it has one at all, and a
// look-up of one string entry in one string table (nullopt when the table
// or the entry is missing).
struct VersionResource {
    bool present = false;
    std::function<std::optional<QString>(const QString& table, const QString& entry)> lookup;
};

// The version resource of this program: on Windows the VERSIONINFO of the
// running executable, elsewhere the project version compiled in.
VersionResource OwnVersionResource();

// The "FileVersion" entry of the 080904E4 table, or one of the three
// fallback texts for a missing resource, a failed look-up or an empty entry.
QString GetFileVersionText(const VersionResource& resource);
QString GetFileVersionText();

} // namespace kestrune
