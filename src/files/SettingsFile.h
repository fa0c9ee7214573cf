// Reading settings files: the version probe, version-6 loading and the
// in-memory conversion of version-5 files. Nothing here ever writes,
// renames or deletes a settings file.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "settings/SettingsRecord.h"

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

// The version of a file's bytes, as ReadFileVersion reads it from a file.
std::int16_t SettingsBytesVersion(std::span<const unsigned char> bytes) noexcept;
// ConvertSettingsFile on bytes already read: the version decides, and the
// same bytes are converted. `path` only names the file in messages.
bool ConvertSettingsBytes(SettingsRecord& current, std::span<const unsigned char> bytes, const std::string& path,
                          MessageSink& messages);

// Loads `path` into `current`, updating `currentFileName` as the outcome says.
// The file is read once: its version and its contents come from the same
// bytes, however the file changes meanwhile, and every outcome other than
// Loaded and Converted comes with a message.
LoadOutcome LoadFile(SettingsRecord& current, std::string& currentFileName, const std::string& path,
                     MessageSink& messages);
// LoadFile on the start of a file already read: `bytes` are its first
// SettingsRecordSize bytes, or the whole of a shorter file. `path` names
// the file in messages and becomes the current file name.
LoadOutcome LoadSettingsBytes(SettingsRecord& current, std::string& currentFileName,
                              std::span<const unsigned char> bytes, const std::string& path, MessageSink& messages);

} // namespace kestrune
