// The output table: every format a comparison can be written in, and one
// writer for all of them. The window's Export and kestrune-report choose a
// row of the table and hand comparisons to a ReportWriter; neither builds a
// report itself.
#pragma once

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "report/HtmlReport.h"
#include "report/RelationForm.h"

namespace kestrune {

struct Comparison;

enum class ReportFormat { Text, Csv, Json, Markdown, Html, RulesFragment };

struct ReportFormatInfo {
    ReportFormat format;
    std::string_view name;         // as kestrune-report's --format takes it
    std::string_view dialogFilter; // the save dialog's entry, "Text (*.ext)"
    std::string_view suffix;       // the extension a file of this format gets
    // Whether the writer reads the change grid; the rules fragment needs
    // only the two records.
    bool needsGrid;
};

// The formats in the order the window's save dialog lists them; the text
// report first, as the default.
std::span<const ReportFormatInfo> ReportFormats() noexcept;
const ReportFormatInfo& ReportFormatInfoOf(ReportFormat format) noexcept;
// The format of a --format name; nothing for an unknown name.
const ReportFormatInfo* FindReportFormat(std::string_view name) noexcept;
// The format whose suffix `fileName` ends in (".txt", ".ini", any case);
// nothing when none does.
const ReportFormatInfo* ReportFormatOfFileName(std::string_view fileName) noexcept;

struct ReportOptions {
    // The relation column: words ("up from") or arrows.
    RelationForm relationForm = RelationForm::Words;
    // The HTML page's colours: the window's display colours, or the
    // built-in ones.
    ReportColours colours{};
    // CSV: every cell as it is, without the guard against formulas.
    bool csvRaw = false;
    // Several comparisons in one document: CSV gains a file column, JSON
    // becomes an array, Markdown and HTML one document of several parts.
    bool batch = false;
    // The grid rows to write (ascending); every row when empty. The window
    // sets them under "Export shown rows only".
    std::vector<int> shownRows;
    // The document goes to a terminal: every control character in it that
    // is not the format's own line end is written as "?" (TerminalText.h),
    // so that no text from a file can move the cursor or forge a line.
    // Files and pipes get every byte.
    bool terminal = false;
};

// What one comparison added to a report.
struct ReportPart {
    bool differences = false;   // the report shows a difference (a change row, a fragment key)
    bool inexpressible = false; // a rules fragment names a value no key can express
};

// Writes comparisons, one after another, as one document of one format.
class ReportWriter {
public:
    ReportWriter(ReportFormat format, ReportOptions options);
    ~ReportWriter();
    ReportWriter(const ReportWriter&) = delete;
    ReportWriter& operator=(const ReportWriter&) = delete;

    ReportFormat format() const noexcept { return format_; }
    // Appends the part of `comparison` to `out`.
    ReportPart append(std::string& out, const Comparison& comparison);
    // Ends the document (a batch's closing bracket, a page's end); nothing
    // when no part was appended.
    void finish(std::string& out);

private:
    struct Writers;
    ReportFormat format_;
    ReportOptions options_;
    std::unique_ptr<Writers> writers_;
    bool appended_ = false;
};

// The whole document of one comparison in `format`.
std::string WriteReport(ReportFormat format, const Comparison& comparison, const ReportOptions& options);

} // namespace kestrune
