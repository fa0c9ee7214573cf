#include "compare/InputFile.h"

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <fstream>
#include <optional>
#include <span>
#include <system_error>
#include <utility>
#include <vector>

#include "common/MessageSink.h"
#include "compare/TextEncoding.h"
#include "rules/RulesTextFile.h"

namespace kestrune {

namespace {

// One input, open for reading from its start. A regular file's size is
// known before anything is read, so one bigger than a cap is refused
// without a byte read.
class InputStream {
public:
    // Opens `path`; false with `error` set to an errno value. A folder,
    // and for RegularFiles anything but a regular file (or a link to one),
    // counts as missing (ENOENT).
    bool open(const std::string& path, InputSources sources, int& error) {
        error = 0;
        if (path.empty()) {
            error = ENOENT;
            return false;
        }
        const std::filesystem::path native(path);
        std::error_code code;
        const std::filesystem::file_status status = std::filesystem::status(native, code);
        if (code) {
            error = code.value();
            return false;
        }
        const bool regular = std::filesystem::is_regular_file(status);
        if (std::filesystem::is_directory(status) || (!regular && sources == InputSources::RegularFiles)) {
            error = ENOENT;
            return false;
        }
        if (regular) {
            const std::uintmax_t size = std::filesystem::file_size(native, code);
            if (!code) size_ = size;
        }
        errno = 0;
        file_.open(native, std::ios::binary);
        if (!file_) {
            error = errno != 0 ? errno : EIO;
            return false;
        }
        return true;
    }

    // Reads up to `count` bytes into `into`; fewer only at the end of the
    // input. False (with `error`) when the read failed.
    bool read(char* into, std::size_t count, std::size_t& got, int& error) {
        errno = 0;
        file_.read(into, static_cast<std::streamsize>(count));
        got = static_cast<std::size_t>(file_.gcount());
        if (file_.bad()) {
            error = errno != 0 ? errno : EIO;
            return false;
        }
        return true;
    }

    // The size of a regular file as it was opened; nothing for others.
    std::optional<std::uintmax_t> size() const noexcept { return size_; }

private:
    std::ifstream file_;
    std::optional<std::uintmax_t> size_;
};

// Appends up to `limit` - bytes.size() more bytes of `in` to `bytes`, and one
// more to tell whether the input goes on. `complete` says whether it ended
// within the limit; an input known to be bigger is not read at all. An
// input of unknown size is read in pieces, so that one that goes on for
// ever costs no more than the limit before it is refused.
bool ReadRest(InputStream& in, std::size_t limit, std::string& bytes, bool& complete, int& error) {
    complete = false;
    constexpr std::size_t Step = std::size_t{1} << 20;
    if (in.size()) {
        if (*in.size() > limit) return true;
        // One read of the size the file had, and one byte more in case it
        // has grown since.
        const std::size_t filled = bytes.size();
        const std::size_t want = std::max(static_cast<std::size_t>(*in.size()), filled) - filled + 1;
        bytes.resize(filled + want);
        std::size_t got = 0;
        const bool ok = in.read(bytes.data() + filled, want, got, error);
        bytes.resize(filled + got);
        if (!ok) return false;
        if (got < want) {
            complete = bytes.size() <= limit;
            return true;
        }
    }
    std::vector<std::string> pieces;
    std::size_t total = bytes.size();
    for (;;) {
        std::string piece(std::min(Step, limit + 1 - std::min(total, limit)), '\0');
        std::size_t got = 0;
        if (!in.read(piece.data(), piece.size(), got, error)) return false;
        piece.resize(got);
        total += got;
        if (total > limit) return true;
        if (got == 0) break;
        pieces.push_back(std::move(piece));
    }
    bytes.reserve(total);
    for (std::string& piece : pieces) {
        bytes.append(piece);
        std::string().swap(piece);
    }
    complete = true;
    return true;
}

// Reads the start of `in` into `bytes`: as much as a settings record, or
// the whole of a shorter input.
bool ReadStart(InputStream& in, std::string& bytes, int& error) {
    bytes.resize(in.size() ? static_cast<std::size_t>(std::min<std::uintmax_t>(*in.size(), SettingsRecordSize))
                           : SettingsRecordSize);
    std::size_t got = 0;
    const bool ok = in.read(bytes.data(), bytes.size(), got, error);
    bytes.resize(got);
    return ok;
}

} // namespace

bool ReadWholeInput(const std::string& path, std::size_t limit, std::string& bytes, bool& complete, int& error) {
    bytes.clear();
    complete = false;
    InputStream in;
    if (!in.open(path, InputSources::RegularFiles, error)) return false;
    return ReadRest(in, limit, bytes, complete, error);
}

bool ReadInputBytes(const std::string& path, std::size_t limit, std::string& bytes, bool& complete, int& error) {
    bytes.clear();
    complete = false;
    InputStream in;
    if (!in.open(path, InputSources::RegularFiles, error)) return false;
    // One byte past the limit tells a file of exactly `limit` bytes from a
    // longer one, without a second look at its size.
    const std::size_t want = limit == std::string::npos ? limit : limit + 1;
    bytes.resize(in.size() ? static_cast<std::size_t>(std::min<std::uintmax_t>(*in.size() + 1, want)) : want);
    std::size_t got = 0;
    const bool ok = in.read(bytes.data(), bytes.size(), got, error);
    if (!ok) {
        bytes.clear();
        return false;
    }
    if (got == bytes.size() && bytes.size() < want) {
        // The file grew since its size was taken: read on up to the limit.
        bytes.resize(want);
        std::size_t more = 0;
        if (!in.read(bytes.data() + got, want - got, more, error)) {
            bytes.clear();
            return false;
        }
        got += more;
    }
    bytes.resize(std::min(got, limit));
    complete = got <= limit;
    return true;
}

namespace {

// Reads the input whose start `bytes` holds on to its end when it is a
// rules text, into `bytes`. A plain start decides by itself; a start with a
// byte-order mark is a text, never a settings file, and the whole text,
// converted, decides (`bytes` keeps the start when it is no rules text).
RulesTextRead ReadIfRulesText(InputStream& in, const std::string& path, std::string& bytes, int& error) {
    const TextEncoding encoding = DetectTextEncoding(bytes);
    if (encoding == TextEncoding::Plain && !IsRulesTextInput(path, bytes)) return RulesTextRead::NotRulesText;
    std::string text = bytes;
    bool complete = false;
    if (!ReadRest(in, MaxRulesTextSize, text, complete, error)) return RulesTextRead::CannotRead;
    if (!complete) return RulesTextRead::TooBig;
    if (!ConvertToCp1252(text, encoding)) return RulesTextRead::NotCp1252;
    if (encoding != TextEncoding::Plain && !IsRulesTextInput(path, text)) return RulesTextRead::NotRulesText;
    bytes = std::move(text);
    return RulesTextRead::Read;
}

} // namespace

RulesTextRead ReadRulesTextInput(const std::string& path, InputSources sources, std::string& text, int& error) {
    text.clear();
    InputStream in;
    if (!in.open(path, sources, error) || !ReadStart(in, text, error)) return RulesTextRead::CannotRead;
    return ReadIfRulesText(in, path, text, error);
}

void LoadInputFile(InputFile& input, const std::string& path, const SettingsRecord& settingsStart,
                   const SettingsRecord& rulesStart, MessageSink& messages, InputSources sources) {
    input.path = path;
    input.rulesText = false;
    input.notes = {};
    input.description.clear();

    // The file is opened once. Its start is enough to tell a settings file
    // from a rules text, and all a settings file is ever read for; a rules
    // text is read on from there.
    std::string bytes;
    int error = 0;
    InputStream in;
    const bool started = in.open(path, sources, error) && ReadStart(in, bytes, error);
    const RulesTextRead read = started ? ReadIfRulesText(in, path, bytes, error) : RulesTextRead::CannotRead;
    auto refuse = [&](std::string_view why) {
        messages.plain("The file \"" + path + "\" " + std::string(why) + "; it was not read.");
        input.record = settingsStart;
        input.name.clear();
        input.outcome = LoadOutcome::Refused;
    };
    switch (read) {
    case RulesTextRead::CannotRead:
        // The settings loader words every failure (not found, not readable).
        input.record = settingsStart;
        input.outcome = LoadFile(input.record, input.name, path, messages);
        if (input.usable()) input.description.assign(input.record.FileDescription.view());
        return;
    case RulesTextRead::TooBig:
        refuse("is larger than 64 MiB, more than any rules text holds");
        return;
    case RulesTextRead::NotCp1252:
        refuse("is UTF-16 text with characters outside code page 1252");
        return;
    case RulesTextRead::Read: {
        input.rulesText = true;
        input.record = rulesStart;
        std::optional<std::string> mapName;
        LayRulesText(input.record, RulesSource{path, bytes}, input.notes, &mapName);
        input.description = std::move(mapName).value_or(std::string());
        input.name = path;
        input.outcome = LoadOutcome::Loaded;
        return;
    }
    case RulesTextRead::NotRulesText:
        break;
    }
    input.record = settingsStart;
    const auto* data = reinterpret_cast<const unsigned char*>(bytes.data());
    input.outcome =
        LoadSettingsBytes(input.record, input.name, std::span<const unsigned char>(data, bytes.size()), path, messages);
    if (input.usable()) input.description.assign(input.record.FileDescription.view());
}

} // namespace kestrune
