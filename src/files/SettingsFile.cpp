#include "files/SettingsFile.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <system_error>

#include "common/MessageSink.h"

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

std::int16_t SettingsBytesVersion(std::span<const unsigned char> bytes) noexcept {
    if (bytes.size() < 2) return 0;
    I16 version;
    std::memcpy(version.bytes, bytes.data(), 2);
    return version.get();
}

std::int16_t ReadFileVersion(const std::string& path) {
    std::array<unsigned char, 2> word{};
    const std::size_t got = ReadFileStart(path, word.data(), word.size());
    return SettingsBytesVersion(std::span<const unsigned char>(word.data(), got));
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

namespace {

// A working record made of a version-5 image.
void ConvertVersion5Image(SettingsRecord& current, std::span<const unsigned char, Version5RecordSize> image) {
    // The bytes after the origin text carry no meaning; a fresh working
    // record keeps them zero rather than leaking whatever was loaded before.
    SettingsRecord working{};
    std::memcpy(RecordBytes(working), image.data(), image.size());
    working.OriginName.assign(Version5OriginName);
    working.FormatVersion = static_cast<std::uint16_t>(CurrentFormatVersion);
    current = working;
}

// Converts a file whose version is not the current one. `readImage` fills
// the version-5 image (or reports why it cannot), for a version-5 file only.
template <class ReadImage>
bool ConvertVersion(SettingsRecord& current, int version, ReadImage&& readImage, MessageSink& messages) {
    if (version < Version5FormatVersion) {
        messages.information(
            "Due to the new file structure the Kestrune cannot convert previous versions of Vantor files. "
            "However, future releases will be able to convert from this format. Sorry.");
        return false;
    }
    if (version == Version5FormatVersion) {
        Version5Settings image{};
        if (!readImage(image)) return false;
        ConvertVersion5Image(current, image);
        messages.information("File was successfully converted from version " + std::to_string(version) + " to " +
                             std::to_string(CurrentFormatVersion) + ".");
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

} // namespace

bool ConvertVersion5(SettingsRecord& current, const std::string& path, MessageSink& messages) {
    Version5Settings image{};
    if (!ReadVersion5File(path, image, messages)) return false;
    ConvertVersion5Image(current, image);
    return true;
}

bool ConvertSettingsFile(SettingsRecord& current, const std::string& path, MessageSink& messages) {
    return ConvertVersion(
        current, ReadFileVersion(path),
        [&](Version5Settings& image) { return ReadVersion5File(path, image, messages); }, messages);
}

bool ConvertSettingsBytes(SettingsRecord& current, std::span<const unsigned char> bytes, const std::string& path,
                          MessageSink& messages) {
    return ConvertVersion(
        current, SettingsBytesVersion(bytes),
        [&](Version5Settings& image) {
            if (bytes.size() < image.size()) {
                ReportLoadError(path, messages);
                return false;
            }
            std::memcpy(image.data(), bytes.data(), image.size());
            return true;
        },
        messages);
}

LoadOutcome LoadSettingsBytes(SettingsRecord& current, std::string& currentFileName,
                              std::span<const unsigned char> bytes, const std::string& path, MessageSink& messages) {
    if (bytes.size() > SettingsRecordSize) bytes = bytes.first(SettingsRecordSize);
    LoadOutcome outcome = LoadOutcome::Loaded;
    if (SettingsBytesVersion(bytes) != CurrentFormatVersion) {
        if (!ConvertSettingsBytes(current, bytes, path, messages)) {
            SetDefaultSettings(current);
            currentFileName.clear();
            return LoadOutcome::Refused;
        }
        outcome = LoadOutcome::Converted;
    } else {
        // A short file overwrites exactly the bytes it holds and the rest of
        // the record keeps its contents.
        std::memcpy(RecordBytes(current), bytes.data(), bytes.size());
        if (bytes.size() != SettingsRecordSize) {
            ReportLoadError(path, messages);
            outcome = LoadOutcome::LoadedWithError;
        }
    }

    currentFileName = path.substr(0, std::min(path.size(), MaxFileNameLength));
    return outcome;
}

LoadOutcome LoadFile(SettingsRecord& current, std::string& currentFileName, const std::string& path,
                     MessageSink& messages) {
    if (!SettingsFileExists(path)) {
        ReportNotFound(path, messages);
        return LoadOutcome::NotFound;
    }
    // One read decides the version and gives the contents. A file that
    // cannot be opened reads as empty, which is refused with its message.
    std::array<unsigned char, SettingsRecordSize> buffer;
    const std::size_t got = ReadFileStart(path, buffer.data(), buffer.size());
    return LoadSettingsBytes(current, currentFileName, std::span<const unsigned char>(buffer.data(), got), path,
                             messages);
}

} // namespace kestrune
