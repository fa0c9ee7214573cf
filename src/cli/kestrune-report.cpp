// kestrune-report: the change report of settings files for scripts and
// machines without a display. Loads each FILE the way the window does,
// compares it with the default rules (or with OLD) and writes the exported
// text report, or the same rows as CSV or JSON.
//
// Exit status follows diff and cmp: 0 no differences, 1 differences,
// 2 trouble (a file missing or refused, a short read, a bad option, output
// that could not be written). With several FILEs the highest status of any
// of them is the status of the run.
//
// A batch of thousands of files is one process, so the per-file path keeps
// its work to the file itself: OLD is read once, the defaults image the
// loader starts from is built once, and the grid, the defaults record, the
// report lines and the output buffer are reused from file to file. Output
// leaves in large chunks.
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "Platform.h"
#include "files/SettingsFile.h"
#include "report/Cp1252.h"
#include "report/GenerateChanges.h"
#include "common/FileName.h"
#include "common/MessageSink.h"
#include "report/TextReport.h"
#include "settings/SettingsRecord.h"

namespace kestrune {
namespace {

constexpr int ExitSame = 0;
constexpr int ExitDifferent = 1;
constexpr int ExitTrouble = 2;

constexpr std::string_view ProgramName = "kestrune-report";

constexpr std::string_view UsageText =
    "Usage: kestrune-report [--against OLD] [--arrows] [--format text|csv|json] [-o OUT] [-q] FILE...\n"
    "\n"
    "Lists every setting of each Vantor settings file FILE that differs from the\n"
    "default rules of Red Alert, or from the settings file OLD.\n"
    "\n"
    "Options:\n"
    "  --against OLD    compare with the settings file OLD instead of the defaults\n"
    "  --arrows         write the relations as arrows instead of words\n"
    "  --format FORMAT  text: the report the window exports (code page 1252, CR LF);\n"
    "                   csv or json: one record per changed value (UTF-8, LF)\n"
    "  -o OUT           write to OUT instead of standard output; OUT is replaced\n"
    "                   as a whole or not at all\n"
    "  -q               print nothing; only the exit status tells\n"
    "  -h, --help       show this help and exit\n"
    "  --version        show the version and exit\n"
    "\n"
    "Several FILEs are reported one after another in the order given, each as it\n"
    "would be on its own: the text reports follow one another; csv gains a first\n"
    "column \"file\" holding FILE as given; json becomes an array of the one-file\n"
    "objects. A FILE that is missing, of a version that cannot be read, or of\n"
    "version 5 and short has its message on standard error and no report (no\n"
    "text, no csv rows, no json object); the other FILEs are still reported.\n"
    "OLD is read once, after the first FILE that could be read. When no FILE can\n"
    "be reported, or OLD cannot be read, nothing is written.\n"
    "\n"
    "Exit status: the highest over all FILEs of 0 no differences, 1 differences,\n"
    "2 trouble: a FILE without a report, or a FILE or OLD of version 6 that is\n"
    "short (its report is still written). A bad option, a missing or refused OLD,\n"
    "or output that cannot be written: 2, and OUT is left as it was.\n";

enum class Format { Text, Csv, Json };

struct Options {
    std::optional<std::string> against;
    bool arrows = false;
    Format format = Format::Text;
    std::optional<std::string> output;
    bool quiet = false;
    bool help = false;
    bool version = false;
    std::vector<std::string> files;
    std::string error; // the first problem with the command line
};

Options ParseOptions(int argc, char** argv) {
    Options o;
    bool optionsEnded = false;
    auto fail = [&o](std::string text) {
        if (o.error.empty()) o.error = std::move(text);
    };
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        // The value of an option, given as the next word or after "=".
        auto value = [&](std::string_view name) -> std::optional<std::string> {
            if (arg.size() > name.size() && arg[name.size()] == '=') return std::string(arg.substr(name.size() + 1));
            if (i + 1 < argc) return std::string(argv[++i]);
            fail("option '" + std::string(name) + "' needs a value");
            return std::nullopt;
        };
        // "--name VALUE" or "--name=VALUE"; a short option only as "-o VALUE".
        auto is = [&](std::string_view name) {
            return arg == name || (name.starts_with("--") && arg.starts_with(name) && arg.size() > name.size() &&
                                   arg[name.size()] == '=');
        };
        if (optionsEnded || arg == "-" || !arg.starts_with("-")) {
            o.files.emplace_back(arg);
        } else if (arg == "--") {
            optionsEnded = true;
        } else if (arg == "-h" || arg == "--help") {
            o.help = true;
        } else if (arg == "--version") {
            o.version = true;
        } else if (arg == "-q") {
            o.quiet = true;
        } else if (arg == "--arrows") {
            o.arrows = true;
        } else if (is("--against")) {
            if (auto v = value("--against")) o.against = *v;
        } else if (is("-o")) {
            if (auto v = value("-o")) o.output = *v;
        } else if (is("--format")) {
            if (auto v = value("--format")) {
                if (*v == "text") o.format = Format::Text;
                else if (*v == "csv") o.format = Format::Csv;
                else if (*v == "json") o.format = Format::Json;
                else fail("unknown format '" + *v + "' (text, csv or json)");
            }
        } else {
            fail("unknown option '" + std::string(arg) + "'");
        }
    }
    if (o.files.empty()) fail("no FILE given");
    return o;
}

// Messages the window shows in boxes: one text per line on standard error.
class StderrMessages : public MessageSink {
public:
    explicit StderrMessages(bool quiet) : quiet_(quiet) {}
    void plain(std::string_view text) override { write(text); }
    void information(std::string_view text, int) override { write(text); }
    void warning(std::string_view text, int) override { write(text); }
    // Text and line end leave in one write: a long batch may print
    // thousands of messages, and each goes out in one piece.
    void write(std::string_view text) {
        if (quiet_) return;
        line_.assign(text);
        line_.push_back('\n');
        std::fwrite(line_.data(), 1, line_.size(), stderr);
        std::fflush(stderr);
    }

private:
    bool quiet_;
    std::string line_;
};

bool Usable(LoadOutcome outcome) {
    return outcome == LoadOutcome::Loaded || outcome == LoadOutcome::Converted ||
           outcome == LoadOutcome::LoadedWithError;
}

struct LoadedFile {
    SettingsRecord record;
    std::string name;
    LoadOutcome outcome = LoadOutcome::NotFound;
};

// As the window loads: a defaults record first, then the file over it.
// `start` is that defaults record, built once; only its time stamp differs
// from one built afresh, and no report shows the time stamp.
void Load(LoadedFile& f, const SettingsRecord& start, const std::string& path, MessageSink& messages) {
    f.record = start;
    f.outcome = LoadFile(f.record, f.name, path, messages);
}

// ---------------------------------------------------------------------------
// Text encodings of the machine formats

void AppendUtf8(std::string& out, std::string_view cp1252) {
    for (char c : cp1252) {
        if (static_cast<unsigned char>(c) < 0x80) {
            out.push_back(c);
            continue;
        }
        const char32_t cp = Cp1252ToCodePoint(static_cast<unsigned char>(c));
        if (cp < 0x800) {
            out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
        } else {
            out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
            out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        }
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    }
}

bool IsUtf8(std::string_view s) {
    std::size_t i = 0;
    while (i < s.size()) {
        const auto c = static_cast<unsigned char>(s[i]);
        std::size_t extra = 0;
        char32_t cp = 0;
        if (c < 0x80) { ++i; continue; }
        if (c >= 0xC2 && c <= 0xDF) { extra = 1; cp = c & 0x1F; }
        else if (c >= 0xE0 && c <= 0xEF) { extra = 2; cp = c & 0x0F; }
        else if (c >= 0xF0 && c <= 0xF4) { extra = 3; cp = c & 0x07; }
        else return false;
        if (i + extra >= s.size()) return false;
        for (std::size_t k = 1; k <= extra; ++k) {
            const auto cc = static_cast<unsigned char>(s[i + k]);
            if ((cc & 0xC0) != 0x80) return false;
            cp = (cp << 6) | (cc & 0x3F);
        }
        if ((extra == 2 && cp < 0x800) || (extra == 3 && (cp < 0x10000 || cp > 0x10FFFF)) ||
            (cp >= 0xD800 && cp <= 0xDFFF))
            return false;
        i += extra + 1;
    }
    return true;
}

// Paths come from the command line: UTF-8 on any sane system, but a name
// made elsewhere may hold code page 1252 bytes, which are converted so the
// document stays valid UTF-8.
std::string PathUtf8(std::string_view path) {
    if (IsUtf8(path)) return std::string(path);
    std::string out;
    AppendUtf8(out, path);
    return out;
}

void AppendCsvField(std::string& out, std::string_view utf8) {
    if (utf8.find_first_of(",\"\r\n") == std::string_view::npos) {
        out.append(utf8);
        return;
    }
    out.push_back('"');
    for (char c : utf8) {
        if (c == '"') out.push_back('"');
        out.push_back(c);
    }
    out.push_back('"');
}

void AppendJsonString(std::string& out, std::string_view utf8) {
    out.push_back('"');
    for (char ch : utf8) {
        const auto c = static_cast<unsigned char>(ch);
        switch (c) {
        case '"': out += "\\\""; break;
        case '\\': out += "\\\\"; break;
        case '\b': out += "\\b"; break;
        case '\f': out += "\\f"; break;
        case '\n': out += "\\n"; break;
        case '\r': out += "\\r"; break;
        case '\t': out += "\\t"; break;
        default:
            if (c < 0x20) {
                static constexpr char Hex[] = "0123456789abcdef";
                out += "\\u00";
                out += Hex[c >> 4];
                out += Hex[c & 0xF];
            } else {
                out += ch;
            }
        }
    }
    out.push_back('"');
}

// ---------------------------------------------------------------------------
// The value rows of a grid, with the headings they stand under

struct ValueRow {
    std::string_view category, object, setting, newValue, relation, oldValue;
};

// Calls `visit` for each value row in grid order. The views point into the
// grid and live as long as it is not written to.
template <class Visit>
void ForEachValueRow(const ChangeGrid& grid, Visit&& visit) {
    constexpr std::string_view Indent = "    ";
    std::string_view category, object;
    for (int r = 1; r <= grid.changeRowCount(); ++r) {
        switch (grid.rowKind(r)) {
        case RowKind::Object:
            object = grid.headingText(r);
            continue;
        case RowKind::Category:
            category = grid.headingText(r);
            object = {};
            continue;
        case RowKind::Value:
            break;
        default:
            continue;
        }
        std::string_view setting = grid.cell(0, r);
        if (setting.starts_with(Indent)) setting.remove_prefix(Indent.size());
        if (setting.ends_with(' ')) setting.remove_suffix(1);
        const Relation relation = grid.relation(r);
        const std::string_view word = relation == Relation::Up     ? "up"
                                      : relation == Relation::Down ? "down"
                                                                   : "changed";
        visit(ValueRow{category, object, setting, grid.cell(1, r), word, grid.cell(3, r)});
    }
}

constexpr std::string_view CsvHeader = "category,object,setting,new,relation,old\n";
constexpr std::string_view BatchCsvHeader = "file,category,object,setting,new,relation,old\n";

// Line feed line ends: the CSV is for scripts on the same machine, and the
// RFC's CR LF would only be stripped again by most of them. `fileField` is
// the already encoded first field of a batch, null for a single file.
void AppendCsvRows(std::string& out, const ChangeGrid& grid, const std::string* fileField, std::string& scratch) {
    auto field = [&](std::string_view cp1252) {
        scratch.clear();
        AppendUtf8(scratch, cp1252);
        AppendCsvField(out, scratch);
    };
    ForEachValueRow(grid, [&](const ValueRow& r) {
        if (fileField) out.append(*fileField).push_back(',');
        field(r.category);
        out.push_back(',');
        field(r.object);
        out.push_back(',');
        field(r.setting);
        out.push_back(',');
        field(r.newValue);
        out.push_back(',');
        out.append(r.relation);
        out.push_back(',');
        field(r.oldValue);
        out.push_back('\n');
    });
}

// The object of one file, up to its closing brace; the caller ends the line.
void AppendJsonObject(std::string& out, const ChangeGrid& grid, std::string_view fileJson,
                      std::string_view againstJson, std::string& scratch) {
    auto field = [&](std::string_view name, std::string_view cp1252) {
        out.append(name);
        scratch.clear();
        AppendUtf8(scratch, cp1252);
        AppendJsonString(out, scratch);
    };
    out.append("{\n  \"file\": ").append(fileJson);
    out.append(",\n  \"against\": ").append(againstJson);
    out.append(",\n  \"changes\": [");
    std::string_view separator = "\n";
    ForEachValueRow(grid, [&](const ValueRow& r) {
        out.append(separator);
        field("    {\"category\": ", r.category);
        field(", \"object\": ", r.object);
        field(", \"setting\": ", r.setting);
        field(", \"new\": ", r.newValue);
        out.append(", \"relation\": ");
        AppendJsonString(out, r.relation);
        field(", \"old\": ", r.oldValue);
        out.push_back('}');
        separator = ",\n";
    });
    out.append(grid.changeRowCount() > 0 ? "\n  ]\n}" : "]\n}");
}

void AppendTextReport(std::string& out, std::vector<std::string>& lines, const ChangeGrid& grid,
                      const LoadedFile& current, const LoadedFile* against) {
    lines.clear();
    BuildReportLines(lines, grid, current.name, CompareMode::Defaults, current.record.FileDescription.view());
    if (against && !lines.empty()) {
        std::string& first = lines.front();
        first.assign("Changes made from ");
        first.append(ExtractFileName(against->name)).append(" for ");
        first.append(ExtractFileName(current.name)).append(" are :");
    }
    for (const std::string& line : lines) out.append(line).append("\r\n");
}

// ---------------------------------------------------------------------------
// Output

// A file that replaces `path` as a whole or not at all: everything goes to
// a temporary file beside it, which is renamed over `path` once complete,
// so readers see the old file or the whole new one, never a part.
class AtomicFile {
public:
    explicit AtomicFile(const std::string& path) : target_(path) {}
    AtomicFile(const AtomicFile&) = delete;
    AtomicFile& operator=(const AtomicFile&) = delete;
    ~AtomicFile() { abandon(); }

    bool write(std::string_view data) {
        if (failed_ || (fd_ < 0 && !open())) return false;
        if (!platform::WriteAll(fd_, data)) return fail();
        return true;
    }

    bool commit() {
        if (failed_ || (fd_ < 0 && !open())) return false;
        bool ok = platform::SyncFile(fd_);
        ok = platform::CloseFile(std::exchange(fd_, -1)) && ok;
        ok = ok && platform::MoveOver(temporary_, target_.native());
        if (!ok) return fail();
        temporary_.clear();
        platform::ForgetOnSignal();
        return true;
    }

private:
    bool open() {
        namespace fs = std::filesystem;
        if (target_.filename().empty()) return fail();
        const fs::path folder = target_.parent_path().empty() ? fs::path(".") : target_.parent_path();
        // Built piece by piece in the system's own characters: g++ 12 at -O3
        // warns falsely (-Wrestrict) about "." + std::string, and a Windows
        // name need not fit the narrow code page.
        platform::NativeString hidden(1, '.');
        hidden.append(target_.filename().native()).push_back('.');
        hidden.append(6, 'X');
        platform::NativeString temporary = (folder / hidden).native();
        if (temporary.size() >= platform::PendingNameLimit) return fail();

        const int fd = platform::CreateUniqueFile(temporary);
        if (fd < 0) return fail();
        fd_ = fd;
        temporary_ = std::move(temporary);
        platform::RemoveOnSignal(temporary_, fd_);
        return true;
    }

    bool fail() {
        abandon();
        failed_ = true;
        return false;
    }

    void abandon() {
        if (fd_ >= 0) platform::CloseFile(std::exchange(fd_, -1));
        if (!temporary_.empty()) {
            platform::RemoveFile(temporary_);
            temporary_.clear();
            platform::ForgetOnSignal();
        }
    }

    std::filesystem::path target_;
    platform::NativeString temporary_;
    int fd_ = -1;
    bool failed_ = false;
};

// Where the reports go: standard output or OUT. Reports are appended to
// buffer() and leave in chunks of at least ChunkSize; OUT is only created
// once there is something to put in it.
class Output {
public:
    static constexpr std::size_t ChunkSize = std::size_t{1} << 20;

    explicit Output(const std::optional<std::string>& path) {
        if (path) file_ = std::make_unique<AtomicFile>(*path);
        // Someone watching a terminal sees each report as it is made.
        eager_ = !file_ && platform::IsTerminal(platform::StandardOutput());
        buffer_.reserve(ChunkSize + ChunkSize / 4);
    }

    std::string& buffer() noexcept { return buffer_; }

    // Sends the buffer on when it is full enough; false if that failed.
    bool pass() {
        if (buffer_.size() < ChunkSize && !eager_) return true;
        return send();
    }

    // Sends the rest and puts OUT in place.
    bool finish() {
        if (!send()) return false;
        return !file_ || file_->commit();
    }

private:
    bool send() {
        const bool ok = file_ ? file_->write(buffer_) : platform::WriteAll(platform::StandardOutput(), buffer_);
        buffer_.clear();
        return ok;
    }

    std::unique_ptr<AtomicFile> file_;
    std::string buffer_;
    bool eager_ = false;
};

bool WriteStandardOutput(std::string_view data) {
    return std::fwrite(data.data(), 1, data.size(), stdout) == data.size() && std::fflush(stdout) == 0;
}

// ---------------------------------------------------------------------------

int Run(int argc, char** argv) {
    const Options options = ParseOptions(argc, argv);
    if (options.help) {
        return WriteStandardOutput(UsageText) ? ExitSame : ExitTrouble;
    }
    if (options.version) {
        return WriteStandardOutput(std::string(ProgramName) + " " + KESTRUNE_VERSION + "\n") ? ExitSame : ExitTrouble;
    }
    StderrMessages messages(options.quiet);
    if (!options.error.empty()) {
        messages.write(std::string(ProgramName) + ": " + options.error);
        messages.write("Try 'kestrune-report --help' for more information.");
        return ExitTrouble;
    }

    const bool batch = options.files.size() > 1;
    const bool writing = options.output || !options.quiet;
    Output output(options.output);
    std::string& out = output.buffer();
    auto cannotWrite = [&] {
        messages.write(options.output ? "Cannot write " + *options.output
                                      : std::string("Cannot write to standard output"));
        return ExitTrouble;
    };

    // Built once: heap records, as three of them would crowd a small stack.
    auto start = std::make_unique<SettingsRecord>();
    SetDefaultSettings(*start);
    auto current = std::make_unique<LoadedFile>();
    auto defaults = std::make_unique<SettingsRecord>();
    std::unique_ptr<LoadedFile> against;
    std::string againstJson;
    if (options.against) AppendJsonString(againstJson, PathUtf8(*options.against));
    else againstJson = "null";

    ChangeGrid grid;
    grid.writeTitles();
    std::vector<std::string> lines;
    std::string scratch, fileText;

    int status = ExitSame;
    bool reported = false;
    for (const std::string& file : options.files) {
        Load(*current, *start, file, messages);
        if (!Usable(current->outcome)) {
            status = ExitTrouble;
            continue;
        }
        // OLD is read when first needed, so a single FILE keeps the order of
        // messages it always had, and a batch of unreadable FILEs never
        // reads it at all.
        if (options.against && !against) {
            against = std::make_unique<LoadedFile>();
            Load(*against, *start, *options.against, messages);
            if (!Usable(against->outcome)) return ExitTrouble;
            if (against->outcome == LoadOutcome::LoadedWithError) status = ExitTrouble;
        }

        const SettingsRecord* oldRecord = nullptr;
        if (against) {
            oldRecord = &against->record;
        } else {
            MakeDefaultSettings(*defaults, current->record);
            oldRecord = defaults.get();
        }
        GenerateChanges(*oldRecord, current->record, grid, !options.arrows, &messages);

        const int fileStatus = current->outcome == LoadOutcome::LoadedWithError ? ExitTrouble
                               : grid.changeRowCount() > 0                        ? ExitDifferent
                                                                                : ExitSame;
        status = std::max(status, fileStatus);
        if (!writing) continue;

        switch (options.format) {
        case Format::Text:
            AppendTextReport(out, lines, grid, *current, against.get());
            break;
        case Format::Csv:
            if (!reported) out.append(batch ? BatchCsvHeader : CsvHeader);
            fileText.clear();
            if (batch) AppendCsvField(fileText, PathUtf8(file));
            AppendCsvRows(out, grid, batch ? &fileText : nullptr, scratch);
            break;
        case Format::Json:
            if (batch) out.append(reported ? ",\n" : "[\n");
            fileText.clear();
            AppendJsonString(fileText, PathUtf8(file));
            AppendJsonObject(out, grid, fileText, againstJson, scratch);
            if (!batch) out.push_back('\n');
            break;
        }
        reported = true;
        if (!output.pass()) return cannotWrite();
    }

    if (writing && reported) {
        if (batch && options.format == Format::Json) out.append("\n]\n");
        if (!output.finish()) return cannotWrite();
    }
    return status;
}

} // namespace
} // namespace kestrune

int main(int argc, char** argv) { return kestrune::Run(argc, argv); }
