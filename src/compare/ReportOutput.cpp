/*
 * Turns finished comparisons into one document, in a format picked from a fixed table by value,
 * name or file suffix. A ReportWriter keeps its format for life: append adds one comparison's part
 * to the caller's string, and finish, called after the last part, closes the formats that need an
 * ending. The rules fragment is made from the two records alone and leaves append early, while the
 * other formats go through the change grid, cut down to the chosen rows if there are any. State
 * that must last from part to part lives in Writers.
 */
#include "compare/ReportOutput.h"

#include <algorithm>
#include <array>
#include <optional>

#include "compare/Comparison.h"
#include "report/ChangeFilter.h"
#include "report/CsvReport.h"
#include "report/JsonReport.h"
#include "report/MarkdownReport.h"
#include "report/ReportSubject.h"
#include "report/TerminalText.h"
#include "report/TextReport.h"
#include "rules/RulesFragmentWriter.h"

namespace kestrune {

namespace {

// The text report's entry is the one the save dialog always had.
// clang-format off
constexpr std::array Formats{
    ReportFormatInfo{ReportFormat::Text,          "text",     "Text File (*.txt)",      "txt",  true},
    ReportFormatInfo{ReportFormat::Csv,           "csv",      "CSV (*.csv)",            "csv",  true},
    ReportFormatInfo{ReportFormat::Json,          "json",     "JSON (*.json)",          "json", true},
    ReportFormatInfo{ReportFormat::Markdown,      "markdown", "Markdown (*.md)",        "md",   true},
    ReportFormatInfo{ReportFormat::Html,          "html",     "HTML (*.html)",          "html", true},
    ReportFormatInfo{ReportFormat::RulesFragment, "ini",      "Rules fragment (*.ini)", "ini",  false},
};
// clang-format on

bool EndsWithSuffix(std::string_view name, std::string_view suffix) noexcept {
    // The name must hold a dot right before the suffix: for "A.TXT" and "txt" that is index 5 - 3
    // - 1 = 1. The size test comes first, so that this index cannot wrap below zero. Only the
    // name's letters are lowered, so a suffix in the table must be lower-case to match.
    if (name.size() < suffix.size() + 1 || name[name.size() - suffix.size() - 1] != '.') return false;
    const std::string_view end = name.substr(name.size() - suffix.size());
    return std::equal(end.begin(), end.end(), suffix.begin(), [](char a, char b) {
        return (a >= 'A' && a <= 'Z' ? static_cast<char>(a - 'A' + 'a') : a) == b;
    });
}

} // namespace

std::span<const ReportFormatInfo> ReportFormats() noexcept { return Formats; }

const ReportFormatInfo& ReportFormatInfoOf(ReportFormat format) noexcept {
    for (const ReportFormatInfo& info : Formats)
        if (info.format == format) return info;
    // Reached only for a value without a row in the table; the text report stands in, so the
    // reference is always valid.
    return Formats.front();
}

const ReportFormatInfo* FindReportFormat(std::string_view name) noexcept {
    // The match is exact, case included: "csv" is found, "CSV" is not. The pointer leads into the
    // constant table and never expires.
    for (const ReportFormatInfo& info : Formats)
        if (info.name == name) return &info;
    return nullptr;
}

const ReportFormatInfo* ReportFormatOfFileName(std::string_view fileName) noexcept {
    for (const ReportFormatInfo& info : Formats)
        if (EndsWithSuffix(fileName, info.suffix)) return &info;
    return nullptr;
}

// The writers that keep state from one comparison to the next, made when
// the first comparison is appended: JSON names the base once for a batch.
struct ReportWriter::Writers {
    // A writer has one format, so at most one of these four is ever filled.
    std::optional<CsvReport> csv;
    std::optional<JsonReport> json;
    std::optional<MarkdownReport> markdown;
    std::optional<HtmlReport> html;
    std::vector<std::string> lines;
    std::string base; // the base JSON names
};

ReportWriter::ReportWriter(ReportFormat format, ReportOptions options)
    : format_(format), options_(std::move(options)), writers_(std::make_unique<Writers>()) {}

// Defined here, where Writers is complete, because the unique_ptr's deleter needs the whole type.
ReportWriter::~ReportWriter() = default;

ReportPart ReportWriter::append(std::string& out, const Comparison& comparison) {
    Writers& w = *writers_;
    ReportPart part;
    // `out` may already hold earlier parts; the terminal pass starts here and leaves them alone.
    const std::size_t start = out.size();
    if (format_ == ReportFormat::RulesFragment) {
        // The keys that, laid over the base, give the file.
        const RulesFragment fragment = WriteRulesFragment(comparison.file->record, *comparison.baseRecord);
        part.differences = !fragment.text.empty();
        part.inexpressible = !fragment.notExpressible.empty();
        out.append(fragment.text);
        if (options_.terminal) MakeTerminalSafe(out, start, TerminalLineEnds::CrLf);
        appended_ = true;
        return part;
    }

    // Declared outside the `if` because `grid` may refer to it until the end of the call.
    std::optional<ChangeGrid> shown;
    if (!options_.shownRows.empty()) shown = ExtractRows(comparison.grid, options_.shownRows);
    const ChangeGrid& grid = shown ? *shown : comparison.grid;
    // Counted on the full grid, so a part can report differences even when none of the chosen rows
    // holds one.
    part.differences = comparison.grid.changeRowCount() > 0;

    switch (format_) {
    case ReportFormat::Text: {
        w.lines.clear();
        const InputFile& file = *comparison.file;
        BuildReportLines(w.lines, grid, file.name, comparison.headerMode, comparison.description());
        // The header built from headerMode fits only the defaults; with an older file as base, the
        // first line is replaced.
        if (comparison.base && !w.lines.empty()) w.lines.front() = AgainstHeaderLine(comparison.base->name, file.name);
        // A line's own bytes may hold a CR LF (a description can): on a
        // terminal each line is made safe before the line ends go in.
        for (const std::string& line : w.lines) {
            if (options_.terminal)
                AppendTerminalSafe(out, line);
            else
                out.append(line);
            out.append("\r\n");
        }
        break;
    }
    case ReportFormat::Csv:
        if (!w.csv) w.csv.emplace(CsvOptions{.batch = options_.batch, .raw = options_.csvRaw});
        w.csv->append(out, grid, comparison.fileName());
        break;
    case ReportFormat::Json: {
        if (!w.json) {
            // Copied because the comparison's own name goes away when its session loads another
            // base, while this writer lives on.
            w.base.assign(comparison.baseName());
            w.json.emplace(comparison.base ? std::optional<std::string_view>(w.base) : std::nullopt, options_.batch);
        }
        const std::vector<const RulesNotes*> unread = comparison.unreadKeys();
        w.json->append(out, grid, comparison.fileName(), comparison.involvesRulesText(), unread);
        break;
    }
    case ReportFormat::Markdown:
    case ReportFormat::Html: {
        const ReportSubject subject{comparison.fileName(), comparison.baseName(), comparison.description(), &grid};
        if (format_ == ReportFormat::Markdown) {
            if (!w.markdown) w.markdown.emplace(options_.relationForm);
            w.markdown->append(out, subject);
        } else {
            if (!w.html) w.html.emplace(options_.colours, options_.relationForm, options_.batch);
            w.html->append(out, subject);
        }
        break;
    }
    // Already returned above; listed so that the switch covers every format.
    case ReportFormat::RulesFragment:
        break;
    }
    // Text is left out because its lines were made safe one by one above.
    if (options_.terminal && format_ != ReportFormat::Text)
        MakeTerminalSafe(out, start,
                         format_ == ReportFormat::Csv ? TerminalLineEnds::CsvLineFeeds : TerminalLineEnds::LineFeeds);
    appended_ = true;
    return part;
}

void ReportWriter::finish(std::string& out) {
    if (!appended_) return;
    Writers& w = *writers_;
    if (w.json) w.json->finish(out);
    if (w.markdown) w.markdown->finish(out);
    if (w.html) w.html->finish(out);
}

std::string WriteReport(ReportFormat format, const Comparison& comparison, const ReportOptions& options) {
    ReportWriter writer(format, options);
    std::string out;
    writer.append(out, comparison);
    writer.finish(out);
    return out;
}

} // namespace kestrune
