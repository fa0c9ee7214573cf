// kestrune-report: the change report of a settings file for scripts and
// machines without a display. Loads FILE the way the window does, compares
// it with the default rules (or with OLD) and writes the exported text
// report, or the same rows as CSV or JSON.
//
// Exit status follows diff and cmp: 0 no differences, 1 differences,
// 2 trouble (a file missing or refused, a short read, a bad option, output
// that could not be written).
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "files/Fileconvert.h"
#include "report/Cp1252.h"
#include "report/GenDiffs.h"
#include "report/GeneralFunctions.h"
#include "report/Messages.h"
#include "report/TextReport.h"
#include "settings/RASettings.h"

namespace kestrune {
namespace {

constexpr int ExitSame = 0;
constexpr int ExitDifferent = 1;
constexpr int ExitTrouble = 2;

constexpr std::string_view ProgramName = "kestrune-report";

constexpr std::string_view UsageText =
    "Usage: kestrune-report [--against OLD] [--arrows] [--format text|csv|json] [-o OUT] [-q] FILE\n"
    "\n"
    "Lists every setting of the Vantor settings file FILE that differs from the\n"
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
    "Exit status: 0 no differences, 1 differences, 2 trouble.\n";

enum class Format { Text, Csv, Json };

struct Options {
    std::optional<std::string> against;
    bool arrows = false;
    Format format = Format::Text;
    std::optional<std::string> output;
    bool quiet = false;
    bool help = false;
    bool version = false;
    std::string file;
    std::string error; // the first problem with the command line
};

Options ParseOptions(int argc, char** argv) {
    Options o;
    bool haveFile = false;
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
            if (haveFile) fail("more than one FILE given");
            o.file = std::string(arg);
            haveFile = true;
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
    if (!haveFile) fail("no FILE given");
    return o;
}

// Messages the window shows in boxes: one text per line on standard error.
class StderrMessages : public MessageSink {
public:
    explicit StderrMessages(bool quiet) : quiet_(quiet) {}
    void plain(std::string_view text) override { write(text); }
    void information(std::string_view text, int) override { write(text); }
    void warning(std::string_view text, int) override { write(text); }
    void write(std::string_view text) {
        if (quiet_) return;
        std::fwrite(text.data(), 1, text.size(), stderr);
        std::fputc('\n', stderr);
        std::fflush(stderr);
    }

private:
    bool quiet_;
};

struct LoadedFile {
    SettingsRecord record;
    std::string name;
    LoadOutcome outcome;
};

// As the window loads: a defaults record first, then the file over it.
LoadedFile Load(const std::string& path, MessageSink& messages) {
    LoadedFile f{SettingsRecord{}, {}, LoadOutcome::NotFound};
    SetDefaultSettings(f.record);
    f.outcome = LoadFile(f.record, f.name, path, messages);
    return f;
}

bool Usable(LoadOutcome outcome) {
    return outcome == LoadOutcome::Loaded || outcome == LoadOutcome::Converted ||
           outcome == LoadOutcome::LoadedWithError;
}

// One value row of the grid with the headings it stands under.
struct ValueRow {
    std::string category, object, setting, newValue, relation, oldValue;
};

std::vector<ValueRow> ValueRows(const ChangeGrid& grid) {
    constexpr std::string_view SubHeadingStart = "!- ";
    constexpr std::string_view Indent = "    ";
    std::vector<ValueRow> rows;
    std::string category, object;
    for (int r = 1; r <= grid.ChangeRowCount; ++r) {
        std::string_view setting = grid.cell(0, r);
        if (setting.starts_with(SubHeadingStart)) {
            object = setting.substr(SubHeadingStart.size());
            continue;
        }
        if (setting.starts_with("!")) {
            category = setting.substr(1);
            object.clear();
            continue;
        }
        if (setting.starts_with(Indent)) setting.remove_prefix(Indent.size());
        if (setting.ends_with(' ')) setting.remove_suffix(1);
        const std::string& relation = grid.cell(2, r);
        ValueRow row{category, object, std::string(setting), grid.cell(1, r), {}, grid.cell(3, r)};
        row.relation = relation == grid.UpRelation ? "up" : relation == grid.DownRelation ? "down" : "changed";
        rows.push_back(std::move(row));
    }
    return rows;
}

std::string CsvField(std::string_view cp1252) {
    const std::string text = Cp1252ToUtf8(cp1252);
    if (text.find_first_of(",\"\r\n") == std::string::npos) return text;
    std::string quoted = "\"";
    for (char c : text) {
        if (c == '"') quoted += '"';
        quoted += c;
    }
    return quoted + '"';
}

// Line feed line ends: the CSV is for scripts on the same machine, and the
// RFC's CR LF would only be stripped again by most of them.
std::string CsvReport(const std::vector<ValueRow>& rows) {
    std::string out = "category,object,setting,new,relation,old\n";
    for (const ValueRow& r : rows) {
        out += CsvField(r.category) + ',' + CsvField(r.object) + ',' + CsvField(r.setting) + ',' +
               CsvField(r.newValue) + ',' + CsvField(r.relation) + ',' + CsvField(r.oldValue) + '\n';
    }
    return out;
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

std::string JsonString(std::string_view utf8) {
    std::string out = "\"";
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
    return out + '"';
}

// Paths come from the command line: UTF-8 on any sane system, but a name
// made elsewhere may hold code page 1252 bytes, which are converted so the
// document stays valid UTF-8.
std::string JsonPath(std::string_view path) { return JsonString(IsUtf8(path) ? std::string(path) : Cp1252ToUtf8(path)); }

std::string JsonReport(const std::vector<ValueRow>& rows, const std::string& file,
                       const std::optional<std::string>& against) {
    std::string out = "{\n  \"file\": " + JsonPath(file) + ",\n  \"against\": " +
                      (against ? JsonPath(*against) : std::string("null")) + ",\n  \"changes\": [";
    const char* separator = "\n";
    for (const ValueRow& r : rows) {
        out += separator;
        out += "    {\"category\": " + JsonString(Cp1252ToUtf8(r.category)) +
               ", \"object\": " + JsonString(Cp1252ToUtf8(r.object)) +
               ", \"setting\": " + JsonString(Cp1252ToUtf8(r.setting)) +
               ", \"new\": " + JsonString(Cp1252ToUtf8(r.newValue)) +
               ", \"relation\": " + JsonString(r.relation) +
               ", \"old\": " + JsonString(Cp1252ToUtf8(r.oldValue)) + "}";
        separator = ",\n";
    }
    out += rows.empty() ? "]\n}\n" : "\n  ]\n}\n";
    return out;
}

std::string TextReport(const ChangeGrid& grid, const LoadedFile& current, const LoadedFile* against) {
    std::vector<std::string> lines;
    CreateTextFile(lines, grid, current.name, CompareMode::Defaults, current.record.FileDescription.view());
    if (against && !lines.empty()) {
        lines.front() = "Changes made from " + std::string(ExtractFileName(against->name)) + " for " +
                        std::string(ExtractFileName(current.name)) + " are :";
    }
    std::string out;
    for (const std::string& line : lines) out += line + "\r\n";
    return out;
}

// The temporary file of an output in progress, removed if a signal ends
// the program before it was renamed into place.
char g_pendingTemporary[4096];

extern "C" void RemovePendingTemporary(int signal) {
    if (g_pendingTemporary[0]) unlink(g_pendingTemporary);
    std::signal(signal, SIG_DFL);
    std::raise(signal);
}

bool WriteAll(int fd, std::string_view data) {
    while (!data.empty()) {
        const ssize_t n = ::write(fd, data.data(), data.size());
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        data.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

// Writes `data` to a temporary file beside `path` and renames it over
// `path`, so that readers see the old file or the whole new one, never a
// part.
bool WriteFileAtomically(const std::string& path, std::string_view data) {
    namespace fs = std::filesystem;
    const fs::path target(path);
    if (target.filename().empty()) return false;
    const fs::path folder = target.parent_path().empty() ? fs::path(".") : target.parent_path();
    std::string temporary = (folder / ("." + target.filename().string() + ".XXXXXX")).string();
    if (temporary.size() >= sizeof g_pendingTemporary) return false;

    for (int s : {SIGINT, SIGTERM, SIGHUP, SIGPIPE}) std::signal(s, RemovePendingTemporary);
    const int fd = mkstemp(temporary.data());
    if (fd < 0) return false;
    std::memcpy(g_pendingTemporary, temporary.c_str(), temporary.size() + 1);

    const mode_t mask = umask(0);
    umask(mask);
    bool ok = fchmod(fd, 0666 & ~mask) == 0 && WriteAll(fd, data) && fsync(fd) == 0;
    ok = (close(fd) == 0) && ok;
    ok = ok && std::rename(temporary.c_str(), path.c_str()) == 0;
    if (!ok) unlink(temporary.c_str());
    g_pendingTemporary[0] = '\0';
    return ok;
}

bool WriteStandardOutput(std::string_view data) {
    return std::fwrite(data.data(), 1, data.size(), stdout) == data.size() && std::fflush(stdout) == 0;
}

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

    const LoadedFile current = Load(options.file, messages);
    if (!Usable(current.outcome)) return ExitTrouble;
    std::optional<LoadedFile> against;
    if (options.against) {
        against = Load(*options.against, messages);
        if (!Usable(against->outcome)) return ExitTrouble;
    }

    SettingsRecord defaults;
    const SettingsRecord* oldRecord = nullptr;
    if (against) {
        oldRecord = &against->record;
    } else {
        MakeDefaultSettings(defaults, current.record);
        oldRecord = &defaults;
    }

    ChangeGrid grid;
    grid.writeTitles();
    GenerateChanges(*oldRecord, current.record, grid, !options.arrows, &messages);

    std::string report;
    switch (options.format) {
    case Format::Text: report = TextReport(grid, current, against ? &*against : nullptr); break;
    case Format::Csv: report = CsvReport(ValueRows(grid)); break;
    case Format::Json: report = JsonReport(ValueRows(grid), options.file, options.against); break;
    }

    if (options.output) {
        if (!WriteFileAtomically(*options.output, report)) {
            messages.write("Cannot write " + *options.output);
            return ExitTrouble;
        }
    } else if (!options.quiet && !WriteStandardOutput(report)) {
        messages.write("Cannot write to standard output");
        return ExitTrouble;
    }

    const bool readError = current.outcome == LoadOutcome::LoadedWithError ||
                           (against && against->outcome == LoadOutcome::LoadedWithError);
    if (readError) return ExitTrouble;
    return grid.ChangeRowCount > 0 ? ExitDifferent : ExitSame;
}

} // namespace
} // namespace kestrune

int main(int argc, char** argv) { return kestrune::Run(argc, argv); }
