#include "SettingsFile.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <system_error>

#include "../common/MessageSink.h"

namespace kestrune {

namespace {

// Only a regular file (or a link to one) counts as a settings file. A folder
// cannot be read, and opening a pipe or a device could block the window for
// good, so all of them are treated as missing.
bool SettingsFileExists(const std::string& path) {
    if (path.empty()) return false;
    std::error_code error;
    return std::filesystem::is_regular_file(std::filesystem::path(path), error) && !error;
}

// Reads up to `size` bytes from the start of the file into `buffer` and
// returns how many arrived; 0 when the file cannot be opened.
std::size_t ReadFileStart(const std::string& path, unsigned char* buffer, std::size_t size) {
    if (!SettingsFileExists(path)) return 0;
    std::ifstream in(std::filesystem::path(path), std::ios::binary);
    if (!in) return 0;
    in.read(reinterpret_cast<char*>(buffer), static_cast<std::streamsize>(size));
    return static_cast<std::size_t>(in.gcount());
}

void ReportNotFound(const std::string& path, MessageSink& messages) {
    messages.plain("The file \"" + path + "\" was not found.");
}

void ReportLoadError(const std::string& path, MessageSink& messages) {
    messages.information("An error occured when loading a file.\n" + path, HelpTopicLoadError);
}

} // namespace

std::int16_t ReadFileVersion(const std::string& path) {
    std::array<unsigned char, 2> word{};
    if (ReadFileStart(path, word.data(), word.size()) != word.size()) return 0;
    I16 version;
    std::memcpy(version.bytes, word.data(), word.size());
    return version.get();
}

bool ReadVersion5File(const std::string& path, Version5Settings& image, MessageSink& messages) {
    if (!SettingsFileExists(path)) {
        ReportNotFound(path, messages);
        return false;
    }
    // A short read leaves a partial image behind; the caller discards it.
    if (ReadFileStart(path, image.data(), image.size()) != image.size()) {
        ReportLoadError(path, messages);
        return false;
    }
    return true;
}

bool ConvertVersion5(SettingsRecord& current, const std::string& path, MessageSink& messages) {
    // The bytes after the origin text carry no meaning; a fresh working
    // record keeps them zero rather than leaking whatever was loaded before.
    SettingsRecord working{};
    Version5Settings image{};
    if (!ReadVersion5File(path, image, messages)) return false;
    std::memcpy(RecordBytes(working), image.data(), image.size());
    working.OriginName.assign(Version5OriginName);
    working.FormatVersion = static_cast<std::uint16_t>(CurrentFormatVersion);
    current = working;
    return true;
}

bool ConvertSettingsFile(SettingsRecord& current, const std::string& path, MessageSink& messages) {
    const int version = ReadFileVersion(path);
    if (version < Version5FormatVersion) {
        messages.information(
            "Due to the new file structure the Kestrune cannot convert previous versions of Vantor files. "
            "However, future releases will be able to convert from this format. Sorry.");
        return false;
    }
    if (version == Version5FormatVersion) {
        if (!ConvertVersion5(current, path, messages)) return false;
        messages.information("File was successfully converted from version " + std::to_string(version) +
                             " to " + std::to_string(CurrentFormatVersion) + ".");
        return true;
    }
    if (version > CurrentFormatVersion) {
        messages.warning("The saved file is version " + std::to_string(version) +
                             " - This version of Vantor needs version " + std::to_string(CurrentFormatVersion) +
                             ". See www page for an update or contact Quenbury at the " +
                             " address in the Read Me File. (Click on help for more info)",
                         HelpTopicNewerVersion);
        return false;
    }
    // A version-6 file needs no conversion; the loader reads it itself.
    return false;
}

LoadOutcome LoadFile(SettingsRecord& current, std::string& currentFileName, const std::string& path,
                     MessageSink& messages) {
    if (!SettingsFileExists(path)) {
        ReportNotFound(path, messages);
        return LoadOutcome::NotFound;
    }

    LoadOutcome outcome = LoadOutcome::Loaded;
    if (ReadFileVersion(path) != CurrentFormatVersion) {
        if (!ConvertSettingsFile(current, path, messages)) {
            SetDefaultSettings(current);
            currentFileName.clear();
            return LoadOutcome::Refused;
        }
        outcome = LoadOutcome::Converted;
    } else {
        // Read into a buffer first so that a short file overwrites exactly
        // the bytes it holds and the rest of the record keeps its contents.
        std::array<unsigned char, SettingsRecordSize> buffer;
        const std::size_t got = ReadFileStart(path, buffer.data(), buffer.size());
        std::memcpy(RecordBytes(current), buffer.data(), got);
        if (got != buffer.size()) {
            ReportLoadError(path, messages);
            outcome = LoadOutcome::LoadedWithError;
        }
    }

    currentFileName = path.substr(0, std::min(path.size(), MaxFileNameLength));
    return outcome;
}

} // namespace kestrune
