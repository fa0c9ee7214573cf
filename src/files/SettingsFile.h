// Reading settings files: the version probe, version-6 loading and the
// in-memory conversion of version-5 files. Nothing here ever writes,
// renames or deletes a settings file.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "../settings/SettingsRecord.h"

namespace kestrune {

class MessageSink;

// The version-5 settings image: the first 11458 bytes of a version-6 record.
using Version5Settings = std::array<unsigned char, Version5RecordSize>;
inline constexpr int Version5FormatVersion = 5;
inline constexpr std::string_view Version5OriginName = "Default  (Was a Version 5 File)";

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
