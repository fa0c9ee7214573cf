// Reading settings files: the version probe, version-6 loading and the
// in-memory conversion of version-5 files. Nothing here ever writes,
// renames or deletes a settings file.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "../settings/RASettings.h"
#include "Ver_005.h"

namespace kestrune {

class MessageSink;

inline constexpr std::size_t MaxFileNameLength = 255;

// What LoadFile did; the window applies it to its caption and Compare button.
enum class LoadOutcome {
    NotFound,        // nothing changed
    Refused,         // defaults restored, file name emptied
    Converted,       // a version-5 file converted into the record
    Loaded,          // a version-6 file read whole
    LoadedWithError, // a version-6 file whose open or read failed part way
};

// First two bytes as a signed little-endian number; 0 on any failure.
std::int16_t ReadFileVersion(const std::string& path);
bool ConvertSettingsFile(SettingsRecord& current, const std::string& path, MessageSink& messages);
bool ConvertVersion5(SettingsRecord& current, const std::string& path, MessageSink& messages);
bool ReadVersion5File(const std::string& path, Version5Settings& image, MessageSink& messages);

// Loads `path` into `current`, updating `currentFileName` as the outcome says.
LoadOutcome LoadFile(SettingsRecord& current, std::string& currentFileName, const std::string& path,
                     MessageSink& messages);

} // namespace kestrune
