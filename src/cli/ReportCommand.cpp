#include "cli/ReportCommand.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "cli/InputNames.h"
#include "cli/OutputFile.h"
#include "common/MessageSink.h"
#include "compare/Comparison.h"
#include "compare/ReportOutput.h"
#include "report/UnreadKeys.h"

namespace kestrune {
namespace {

constexpr int ExitSame = 0;
constexpr int ExitDifferent = 1;
constexpr int ExitTrouble = 2;

constexpr std::string_view ProgramName = "kestrune-report";

constexpr std::string_view UsageText =
    "Usage: kestrune-report [--against OLD] [--over TEXT]... [--arrows]\n"
    "                       [--format FORMAT] [--csv-raw]\n"
    "                       [-o OUT] [--files-from LIST [-0]] [-q] FILE...\n"
    "\n"
    "Lists every setting of each Vantor settings file FILE that differs from the\n"
    "default rules of Red Alert, or from the settings file OLD.\n"
    "\n"
    "A FILE or OLD whose name ends in .ini or .mpr (in any case), or that is not\n"
    "a settings file and starts with a [section] (after blank and ; comment\n"
    "lines), is the game's rules text: rules.ini, mplayer.ini or a map. It is\n"
    "laid over the built-in defaults and compared as a settings file would be;\n"
    "it is never read as a settings file, so the version and size checks of\n"
    "settings files do not apply to it. The text report's file description is\n"
    "the map's [Basic] Name=, if any. Keys no setting takes and values that\n"
    "cannot be read are not compared: standard error has a line \"FILE: N keys\n"
    "not compared\" and one line per key, json an \"unread\" array; they leave\n"
    "the exit status as it is.\n"
    "\n"
    "Options:\n"
    "  --against OLD    compare with the settings file or rules text OLD instead\n"
    "                   of the defaults\n"
    "  --over TEXT      lay the rules text TEXT under each FILE that is rules\n"
    "                   text (repeatable, laid in the order given); not under\n"
    "                   OLD, so --against mod.ini --over mod.ini map.mpr lists\n"
    "                   what the map changes in the mod; a settings file FILE\n"
    "                   holds every setting itself and takes no TEXT\n"
    "  --arrows         write the relations as arrows instead of words (text:\n"
    "                   the window's code page bytes; markdown and html: the\n"
    "                   Unicode arrows)\n"
    "  --format FORMAT  text: the report the window exports (code page 1252, CR LF);\n"
    "                   csv or json: one record per changed value (UTF-8, LF);\n"
    "                   markdown: headings and tables to post (UTF-8, LF);\n"
    "                   html: one self-contained page (UTF-8, LF);\n"
    "                   ini: the rules text that, laid over OLD (or the\n"
    "                   defaults), gives FILE (code page 1252, CR LF), for one\n"
    "                   FILE only; a value no key can express is named in a\n"
    "                   comment at its top instead, and the exit status is 2\n"
    "  --csv-raw        csv: write every cell as it is; without it a text cell that\n"
    "                   starts with = + - @, a tab or a carriage return gets a\n"
    "                   leading ' so that no spreadsheet takes it for a formula\n"
    "                   (numbers such as -1 or -4.031 are never changed)\n"
    "  -o OUT           write to OUT instead of standard output; a regular OUT is\n"
    "                   replaced as a whole or not at all and keeps its mode, a\n"
    "                   link's target is replaced and the link kept, a device or\n"
    "                   FIFO is written in place; OUT must not be a FILE, OLD,\n"
    "                   TEXT or LIST\n"
    "  --files-from LIST\n"
    "                   also report the files named in LIST, one a line (\"-\" reads\n"
    "                   standard input); the output is a batch's even for one file\n"
    "  -0               the names in LIST end with NUL characters, not line ends\n"
    "  -q               print nothing; only the exit status tells\n"
    "  -h, --help       show this help and exit\n"
    "  --version        show the version and exit\n"
    "\n"
    "Several FILEs are reported one after another in the order given, each as it\n"
    "would be on its own: the text reports follow one another; csv gains a first\n"
    "column \"file\" holding FILE as given; json becomes an array of the one-file\n"
    "objects; markdown is one document with a level-1 heading per FILE; html is\n"
    "one page with a block per FILE. A FILE that is missing, of a version that\n"
    "cannot be read, or of version 5 and short has its message on standard error\n"
    "and no report (no text, no csv rows, no json object); the other FILEs are\n"
    "still reported.\n"
    "OLD is read once, after the first FILE that could be read. When no FILE can\n"
    "be reported, or OLD cannot be read, nothing is written. The TEXTs are read\n"
    "once, before any FILE, and tell what they did not take once.\n"
    "\n"
    "Exit status: the highest over all FILEs of 0 no differences, 1 differences,\n"
    "2 trouble: a FILE without a report, or a FILE or OLD of version 6 that is\n"
    "short (its report is still written). A bad option, a missing or refused OLD,\n"
    "an unreadable LIST or TEXT, an OUT that is also an input, or output that\n"
    "cannot be written: 2, and OUT is left as it was. With --format ini: 0 when\n"
    "the fragment is empty, 1 when it holds keys, 2 when a value was not\n"
    "expressible (the fragment is still written).\n";

struct Options {
    std::optional<std::string> against;              // --against OLD
    std::vector<std::string> overs;                  // --over TEXT, in the order given
    RelationForm relationForm = RelationForm::Words; // --arrows: RelationForm::Arrows
    ReportFormat format = ReportFormat::Text;        // --format
    bool csvRaw = false;                             // --csv-raw: no formula guard in csv cells
    std::optional<std::string> output;               // -o OUT
    std::vector<std::string> lists;                  // --files-from LIST, in the order given
    bool nulSeparated = false;                       // -0: names in a LIST end with NUL
    bool quiet = false;                              // -q
    bool help = false;
    bool version = false;
    // The FILEs in command-line order; a LIST's names are put in at the
    // position of its --files-from once it has been read.
    std::vector<std::string> files;
    std::vector<std::size_t> listPositions; // where each LIST's names go in `files`
    std::string error;                      // the first problem with the command line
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
            o.relationForm = RelationForm::Arrows;
        } else if (arg == "--csv-raw") {
            o.csvRaw = true;
        } else if (arg == "-0") {
            o.nulSeparated = true;
        } else if (is("--files-from")) {
            if (auto v = value("--files-from")) {
                o.lists.push_back(*v);
                o.listPositions.push_back(o.files.size());
            }
        } else if (is("--against")) {
            if (auto v = value("--against")) o.against = *v;
        } else if (is("--over")) {
            if (auto v = value("--over")) o.overs.push_back(*v);
        } else if (is("-o")) {
            if (auto v = value("-o")) o.output = *v;
        } else if (is("--format")) {
            if (auto v = value("--format")) {
                if (const ReportFormatInfo* format = FindReportFormat(*v))
                    o.format = format->format;
                else
                    fail("unknown format '" + *v + "' (text, csv, json, markdown, html or ini)");
            }
        } else {
            fail("unknown option '" + std::string(arg) + "'");
        }
    }
    if (o.files.empty() && o.lists.empty()) fail("no FILE given");
    return o;
}

// The LISTs are read whole before any FILE, to this size together: no
// list of names comes near it, and one that goes on for ever (a device,
// `yes |`) is refused once it passes it, not read until memory runs out.
constexpr std::size_t MaxListsSize = MaxRulesTextSize;

enum class ListRead { Read, CannotRead, TooBig, HoldsNul };

// Reads the LIST `name` ("-": standard input) into `content`, when it holds
// at most `room` bytes; `error` says why it could not be read. A regular
// file known to be bigger is not read at all; anything else is read in
// pieces, and no further than one byte past `room`. A list of names one a
// line (not `nulSeparated`) cannot hold a NUL, which would cut a name
// short, so that another file would be read in its place: the first one
// ends the read, with the number of its line in `line`.
ListRead ReadList(const std::string& name, std::size_t room, bool nulSeparated, std::string& content, int& error,
                  std::size_t& line) {
    content.clear();
    const int fd = platform::OpenForReading(std::filesystem::path(name).native());
    if (fd < 0) {
        error = errno;
        return ListRead::CannotRead;
    }
    constexpr std::size_t Step = std::size_t{1} << 20;
    const long long size = platform::RegularFileSize(fd);
    ListRead result = ListRead::Read;
    std::vector<std::string> pieces;
    std::size_t total = 0;
    if (size > static_cast<long long>(room)) result = ListRead::TooBig;
    while (result == ListRead::Read) {
        // A regular file in one piece of its size and one more byte, to
        // meet its end; anything else in pieces filled read by read (a pipe
        // gives a few KiB at a time).
        const std::size_t want = size >= 0 && pieces.empty() ? static_cast<std::size_t>(size) + 1 : Step;
        std::string piece(std::min(want, room + 1 - total), '\0');
        std::size_t filled = 0;
        long long got = 1;
        while (filled < piece.size() && got > 0) {
            got = platform::ReadSome(fd, piece.data() + filled, piece.size() - filled);
            if (got > 0) filled += static_cast<std::size_t>(got);
        }
        if (got < 0) {
            error = errno;
            result = ListRead::CannotRead;
            break;
        }
        piece.resize(filled);
        if (!nulSeparated) {
            const std::size_t nul = piece.find('\0');
            const std::size_t end = nul == std::string::npos ? piece.size() : nul;
            line += static_cast<std::size_t>(
                std::count(piece.begin(), piece.begin() + static_cast<std::ptrdiff_t>(end), '\n'));
            if (nul != std::string::npos) {
                ++line;
                result = ListRead::HoldsNul;
                break;
            }
        }
        total += filled;
        if (total > room) result = ListRead::TooBig;
        if (filled > 0) pieces.push_back(std::move(piece));
        if (got == 0) break;
    }
    platform::CloseInput(fd);
    if (result != ListRead::Read) return result;
    if (pieces.size() == 1) {
        content = std::move(pieces.front());
    } else {
        content.reserve(total);
        for (std::string& piece : pieces) {
            content.append(piece);
            std::string().swap(piece);
        }
    }
    return ListRead::Read;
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
        platform::WriteAll(platform::StandardError(), line_);
    }
    // Lines that already end in a line feed, in one write as they are.
    void writeLines(std::string_view lines) {
        if (quiet_) return;
        platform::WriteAll(platform::StandardError(), lines);
    }
    bool quiet() const noexcept { return quiet_; }

private:
    bool quiet_;
    std::string line_;
};

// Writes a read's notes to standard error: the summary line, then one line
// per key kept and one saying how many were not, in one piece.
void WriteUnread(StderrMessages& messages, std::string_view source, const RulesNotes& notes) {
    if (notes.count == 0 || messages.quiet()) return;
    std::string text = UnreadSummaryLine(source, notes.count);
    // Room for the usual line, so that the text grows once or not at all.
    text.reserve(text.size() + 1 + notes.listed.size() * (source.size() + 64));
    text.push_back('\n');
    for (const RulesNote& note : notes.listed) {
        AppendUnreadKeyLine(text, note);
        text.push_back('\n');
    }
    if (const std::size_t omitted = UnreadOmittedCount(notes)) text.append(UnreadOmittedLine(omitted)).push_back('\n');
    messages.writeLines(text);
}

// A FILE's exit status: 2 for a short settings file or a fragment with an
// inexpressible value, 1 for differences, 0 for none.
int FileStatus(const InputFile& file, const ReportPart& part) {
    if (file.outcome == LoadOutcome::LoadedWithError || part.inexpressible) return ExitTrouble;
    return part.differences ? ExitDifferent : ExitSame;
}

// ---------------------------------------------------------------------------

// The help and the version, through the same binary standard output as the
// reports: their lines end in LF on Windows too, byte for byte as on POSIX.
bool WriteStandardOutput(std::string_view data) { return platform::WriteAll(platform::StandardOutput(), data); }

// ---------------------------------------------------------------------------

} // namespace

int RunReportCommand(int argc, char** argv) {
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

    // The LISTs are read whole before anything else, so every input is
    // known before OUT is touched.
    InputNames files;
    std::size_t given = 0;
    std::size_t listsSize = 0;
    for (std::size_t l = 0; l < options.lists.size(); ++l) {
        for (; given < options.listPositions[l]; ++given) files.addName(options.files[given]);
        const std::string& list = options.lists[l];
        std::string content;
        int error = 0;
        std::size_t line = 0;
        switch (ReadList(list, MaxListsSize - listsSize, options.nulSeparated, content, error, line)) {
        case ListRead::Read:
            break;
        case ListRead::CannotRead:
            messages.write(std::string(ProgramName) + ": cannot read " + list + ": " + platform::ErrorText(error));
            return ExitTrouble;
        case ListRead::TooBig:
            messages.write(std::string(ProgramName) + ": " + (list == "-" ? std::string("standard input") : list) +
                           (listsSize == 0 ? " is larger than 64 MiB" : " takes the lists past 64 MiB together") +
                           ", more than any list of names needs; nothing was read");
            return ExitTrouble;
        case ListRead::HoldsNul:
            messages.write(std::string(ProgramName) + ": " + (list == "-" ? std::string("standard input") : list) +
                           ":" + std::to_string(line) +
                           ": a name holds a NUL character (names that end in NUL need -0); nothing was read");
            return ExitTrouble;
        }
        listsSize += content.size();
        files.addList(std::move(content), options.nulSeparated);
    }
    for (; given < options.files.size(); ++given) files.addName(options.files[given]);

    // OUT is replaced or written in place, and standard output may be a
    // file too (`>> FILE`): never one of the inputs, which writing it would
    // destroy, or make the run read its own report back. An input "-" is
    // standard input, whichever file that comes from.
    const auto firstInput = [&](auto&& isIt) -> std::optional<std::string> {
        std::optional<std::string> found;
        auto check = [&](std::string_view name) {
            if (!isIt(name)) return true;
            found = std::string(name);
            return false;
        };
        if (!files.forEach(check)) return found;
        if (options.against && !check(*options.against)) return found;
        for (const std::string& text : options.overs)
            if (!check(text)) return found;
        for (const std::string& list : options.lists)
            if (!check(list)) return found;
        return std::nullopt;
    };
    const auto inputText = [](const std::string& input) {
        return input == "-" ? std::string("standard input, which is read") : "the input " + input;
    };
    if (options.output) {
        const platform::NativeString out = std::filesystem::path(*options.output).native();
        const auto same = firstInput([&](std::string_view name) {
            return name == "-" ? platform::IsFileOf(out, platform::StandardInput())
                               : SameFile(*options.output, std::string(name));
        });
        if (same) {
            messages.write(std::string(ProgramName) + ": the output " + *options.output + " is the same file as " +
                           inputText(*same) + "; nothing was written");
            return ExitTrouble;
        }
    } else if (!options.quiet && platform::RegularFileSize(platform::StandardOutput()) >= 0) {
        const int out = platform::StandardOutput();
        const auto same = firstInput([&](std::string_view name) {
            return name == "-" ? platform::IsSameFile(platform::StandardInput(), out)
                               : platform::IsFileOf(std::filesystem::path(std::string(name)).native(), out);
        });
        if (same) {
            messages.write(std::string(ProgramName) + ": standard output is the same file as " + inputText(*same) +
                           "; nothing was written");
            return ExitTrouble;
        }
    }

    const std::size_t fileCount = files.count();
    const bool batch = fileCount > 1 || !options.lists.empty();
    if (options.format == ReportFormat::RulesFragment && (batch || fileCount != 1)) {
        messages.write(std::string(ProgramName) + ": --format ini writes the fragment of one FILE");
        messages.write("Try 'kestrune-report --help' for more information.");
        return ExitTrouble;
    }
    const bool writing = options.output || !options.quiet;
    const bool terminal = !options.output && platform::IsTerminal(platform::StandardOutput());
    Output output(options.output);
    std::string& out = output.buffer();
    auto cannotWrite = [&] {
        messages.write(
            (options.output ? "Cannot write " + *options.output : std::string("Cannot write to standard output")) +
            ": " + output.errorText());
        return ExitTrouble;
    };

    // The --over TEXTs are read once, before any FILE, and tell what they
    // did not take once; their notes go into the unread list of every FILE
    // they are laid under.
    ComparisonSession session(messages, InputSources::AnyFile);
    const std::string failure = session.layUnder(options.overs);
    for (std::size_t t = 0; t < session.underNotes().size(); ++t)
        WriteUnread(messages, options.overs[t], session.underNotes()[t]);
    if (!failure.empty()) {
        messages.write(std::string(ProgramName) + ": " + failure);
        return ExitTrouble;
    }

    // The window's built-in colours: the command line has no display options.
    ReportWriter writer(options.format, ReportOptions{.relationForm = options.relationForm,
                                                      .colours = ReportColours{},
                                                      .csvRaw = options.csvRaw,
                                                      .batch = batch,
                                                      .shownRows = {},
                                                      .terminal = terminal});
    const bool needsGrid = ReportFormatInfoOf(options.format).needsGrid;
    Comparison comparison;
    comparison.grid.writeTitles();
    bool baseLoaded = false;

    int status = ExitSame;
    bool reported = false;
    std::optional<int> ended; // the status of a run that could not go on
    std::string file;
    files.forEach([&](std::string_view name) {
        file.assign(name);
        const InputFile& current = session.loadFile(file);
        if (!current.usable()) {
            status = ExitTrouble;
            return true;
        }
        if (current.rulesText) WriteUnread(messages, file, current.notes);
        // OLD is read when first needed, so a single FILE keeps the order of
        // messages it always had, and a batch of unreadable FILEs never
        // reads it at all.
        if (options.against && !baseLoaded) {
            baseLoaded = true;
            const LoadOutcome outcome = session.loadBase(*options.against);
            if (!session.hasBase()) {
                ended = ExitTrouble;
                return false;
            }
            if (session.base().rulesText) WriteUnread(messages, *options.against, session.base().notes);
            if (outcome == LoadOutcome::LoadedWithError) status = ExitTrouble;
        }

        if (needsGrid)
            session.compare(comparison, options.relationForm, &messages);
        else
            session.prepare(comparison);
        if (!writing) {
            // Only the status is wanted; a fragment is still made to learn it.
            if (!needsGrid) {
                std::string discarded;
                ReportWriter probe(options.format, {});
                const ReportPart part = probe.append(discarded, comparison);
                status = std::max(status, FileStatus(current, part));
            } else {
                status = std::max(status, current.outcome == LoadOutcome::LoadedWithError ? ExitTrouble
                                          : comparison.grid.changeRowCount() > 0          ? ExitDifferent
                                                                                          : ExitSame);
            }
            return true;
        }
        const ReportPart part = writer.append(out, comparison);
        status = std::max(status, FileStatus(current, part));
        reported = true;
        if (!output.pass()) {
            ended = cannotWrite();
            return false;
        }
        return true;
    });
    if (ended) return *ended;

    if (writing && reported) {
        writer.finish(out);
        if (!output.finish()) return cannotWrite();
    }
    return status;
}

} // namespace kestrune
