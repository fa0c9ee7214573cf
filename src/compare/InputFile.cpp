#include "compare/InputFile.h"

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <fstream>
#include <optional>
#include <span>
#include <system_error>
#include <utility>

#include "common/MessageSink.h"
#include "rules/RulesTextFile.h"

namespace kestrune {

bool ReadInputBytes(const std::string& path, std::size_t limit, std::string& bytes, bool& complete, int& error) {
    bytes.clear();
    complete = false;
    error = 0;
    std::error_code code;
    const std::filesystem::path native(path);
    if (path.empty() || !std::filesystem::is_regular_file(native, code)) {
        error = code ? code.value() : ENOENT;
        return false;
    }
    errno = 0;
    std::ifstream in(native, std::ios::binary);
    if (!in) {
        error = errno;
        return false;
    }
    // One byte past the limit tells a file of exactly `limit` bytes from a
    // longer one, without a second look at its size.
    bytes.resize(limit == std::string::npos ? limit : limit + 1);
    in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    const auto got = static_cast<std::size_t>(in.gcount());
    if (in.bad()) {
        error = errno;
        bytes.clear();
        return false;
    }
    bytes.resize(std::min(got, limit));
    complete = got <= limit;
    return true;
}

void LoadInputFile(InputFile& input, const std::string& path, const SettingsRecord& settingsStart,
                   const SettingsRecord& rulesStart, MessageSink& messages) {
    input.path = path;
    input.rulesText = false;
    input.notes = {};
    input.description.clear();

    // The start of the file is enough to tell a settings file from a rules
    // text, and all a settings file is ever read for.
    std::string bytes;
    bool complete = false;
    int error = 0;
    if (!ReadInputBytes(path, SettingsRecordSize, bytes, complete, error)) {
        // The settings loader words every failure (not found, not readable).
        input.record = settingsStart;
        input.outcome = LoadFile(input.record, input.name, path, messages);
        if (input.usable()) input.description.assign(input.record.FileDescription.view());
        return;
    }
    if (IsRulesTextInput(path, bytes)) {
        if (!complete && !ReadInputBytes(path, MaxRulesTextSize, bytes, complete, error)) {
            input.record = settingsStart;
            input.outcome = LoadFile(input.record, input.name, path, messages);
            return;
        }
        if (!complete) {
            messages.plain("The file \"" + path +
                           "\" is larger than 64 MiB, more than any rules text holds; it was not read.");
            input.record = settingsStart;
            input.name.clear();
            input.outcome = LoadOutcome::Refused;
            return;
        }
        input.rulesText = true;
        input.record = rulesStart;
        std::optional<std::string> mapName;
        LayRulesText(input.record, RulesSource{path, bytes}, input.notes, &mapName);
        input.description = std::move(mapName).value_or(std::string());
        input.name = path;
        input.outcome = LoadOutcome::Loaded;
        return;
    }
    input.record = settingsStart;
    const auto* data = reinterpret_cast<const unsigned char*>(bytes.data());
    input.outcome =
        LoadSettingsBytes(input.record, input.name, std::span<const unsigned char>(data, bytes.size()), path, messages);
    if (input.usable()) input.description.assign(input.record.FileDescription.view());
}

} // namespace kestrune
