/*
 * Turns change grids into an HTML page, appended piece by piece to a string of the caller.
 * HtmlReport writes the page start with the first subject, then a block for each subject, and the
 * closing part in finish, so finish must come last and on the same string. AppendHtmlReport runs
 * that whole sequence for a list, while AppendHtmlRows makes a page of one bare table. The colours
 * become style rules in the page head, and the class names written into the table cells must match
 * their selectors.
 */
#include "report/HtmlReport.h"

#include <array>

#include "report/ChangeGrid.h"
#include "report/Cp1252.h"
#include "report/GenerateChanges.h"
#include "report/TextReport.h"

namespace kestrune {

namespace {

constexpr char32_t ReplacementCharacter = 0xFFFD;

// The entity that stands for a character HTML gives a meaning; null for
// any other.
const char* HtmlEntity(char c) noexcept {
    switch (c) {
    case '&':
        return "&amp;";
    case '<':
        return "&lt;";
    case '>':
        return "&gt;";
    case '"':
        return "&quot;";
    case '\'':
        return "&#39;";
    default:
        return nullptr;
    }
}

// HTML text of a code page 1252 text. Control characters are errors in an
// HTML page, even as character references, so they become U+FFFD.
void AppendEscaped(std::string& out, std::string_view text) {
    for (char c : text) {
        if (const char* entity = HtmlEntity(c)) {
            out.append(entity);
            continue;
        }
        // The cast matters where char is signed, since bytes from 0x80 up would otherwise be
        // negative.
        const char32_t cp = Cp1252ToCodePoint(static_cast<unsigned char>(c));
        // The test looks at the code point, not the byte: 0x80 is the euro sign in code page 1252,
        // becomes U+20AC and is kept. Tabs and line breaks count as control characters too.
        const bool control = cp < 0x20 || (cp >= 0x7F && cp <= 0x9F);
        AppendCodePointAsUtf8(out, control ? ReplacementCharacter : cp);
    }
}

// The same for text that is UTF-8 already (titles).
void AppendEscapedUtf8(std::string& out, std::string_view text) {
    for (char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (const char* entity = HtmlEntity(c)) {
            out.append(entity);
            continue;
        }
        // Bytes from 0x80 up pass unchanged because they are parts of multi-byte characters.
        // Replacing 0x80 to 0x9F, as AppendEscaped does for code points, would break letters such
        // as U+00C9, stored as C3 89.
        if (byte < 0x20 || byte == 0x7F)
            AppendCodePointAsUtf8(out, ReplacementCharacter);
        else
            out.push_back(c);
    }
}

// "#rrggbb" of a stored 0x00BBGGRR colour.
void AppendCssColour(std::string& out, std::int32_t stored) {
    constexpr char Digits[] = "0123456789abcdef";
    const auto value = static_cast<std::uint32_t>(stored);
    out.push_back('#');
    // Red is the lowest byte, so shift 0 comes first: 0x00FF8000 gives "#0080ff". The top byte is
    // ignored.
    for (int shift : {0, 8, 16}) {
        const unsigned byte = (value >> shift) & 0xFFu;
        out.push_back(Digits[byte >> 4]);
        out.push_back(Digits[byte & 0xF]);
    }
}

// The extra declarations in `more` go straight after the colour, so they bring their own leading
// space and closing semicolon.
void AppendRule(std::string& out, std::string_view selector, std::int32_t colour, std::string_view more = {}) {
    out.append(selector);
    out.append(" { color: ");
    AppendCssColour(out, colour);
    out.append(";");
    out.append(more);
    out.append(" }\n");
}

void AppendStyle(std::string& out, const ReportColours& colours) {
    out.append("<style>\n"
               "body { font-family: sans-serif; margin: 1.5em; }\n"
               "table { border-collapse: collapse; margin: 1em 0 2em; }\n"
               "th, td { border: 1px solid #c8c8c8; padding: 0.2em 0.6em; text-align: left; }\n"
               "td.value { font-variant-numeric: tabular-nums; }\n");
    AppendRule(out, "thead th", colours.titleRow);
    AppendRule(out, "tr.category th", colours.heading, " background: #f0f0f0;");
    AppendRule(out, "tr.object th", colours.heading, " padding-left: 1.6em;");
    AppendRule(out, "td.setting", colours.setting);
    AppendRule(out, "td.new", colours.newValue);
    AppendRule(out, "td.old", colours.oldValue);
    AppendRule(out, ".up", colours.increased);
    AppendRule(out, ".down", colours.decreased);
    AppendRule(out, ".changed", colours.changed);
    out.append("</style>\n");
}

std::string_view CssClass(Relation relation) noexcept {
    switch (relation) {
    case Relation::Up:
        return "up";
    case Relation::Down:
        return "down";
    case Relation::Changed:
        break;
    }
    // Placed after the switch so that every path returns a class.
    return "changed";
}

void AppendTable(std::string& out, const ChangeGrid& grid, const ReportColours& colours, RelationForm form) {
    out.append("<table>\n<thead><tr>");
    for (std::string_view title : GridTitles) {
        out.append("<th>");
        out.append(title);
        out.append("</th>");
    }
    out.append("</tr></thead>\n<tbody>\n");
    // Row 0 holds the titles, already written from GridTitles, so the rows run from 1 up to and
    // including the count.
    for (int row = 1; row <= grid.changeRowCount(); ++row) {
        switch (grid.rowKind(row)) {
        case RowKind::Category:
        case RowKind::Object:
            // The span of 4 equals the number of cells in a value row and must change with it.
            out.append(grid.rowKind(row) == RowKind::Category ? "<tr class=\"category\"><th colspan=\"4\">"
                                                              : "<tr class=\"object\"><th colspan=\"4\">");
            AppendEscaped(out, grid.headingText(row));
            out.append("</th></tr>\n");
            break;
        case RowKind::Value: {
            const Relation relation = grid.relation(row);
            out.append("<tr><td class=\"setting");
            if (colours.settingLikeRelation) out.append(" ").append(CssClass(relation));
            out.append("\">");
            AppendEscaped(out, PlainSettingLabel(grid.text(row, 0)));
            out.append("</td><td class=\"value new\">");
            AppendEscaped(out, grid.text(row, 1));
            out.append("</td><td class=\"").append(CssClass(relation)).append("\">");
            // Grid column 2 is not read; the text is made again from the relation, in the form
            // asked for here.
            out.append(RelationText(relation, form));
            out.append("</td><td class=\"value old\">");
            AppendEscaped(out, grid.text(row, 3));
            out.append("</td></tr>\n");
            break;
        }
        case RowKind::Titles:
        case RowKind::Empty:
            break;
        }
    }
    out.append("</tbody>\n</table>\n");
}

void AppendSubject(std::string& out, const ReportSubject& subject, const ReportColours& colours, RelationForm form) {
    out.append("<div class=\"file\">\n<h1>");
    AppendEscapedUtf8(out, ReportTitle(subject));
    out.append("</h1>\n");
    if (!subject.description.empty()) {
        out.append("<p>File description : ");
        AppendEscaped(out, subject.description);
        out.append("</p>\n");
    }

    // The subject must point to a grid, as it is used without a check.
    const ChangeGrid& grid = *subject.grid;
    // A message replaces the table, and the div is closed here because the function returns early.
    if (grid.changeRowCount() == 0) {
        out.append("<p>");
        out.append(NoChangesMessage);
        out.append("</p>\n</div>\n");
        return;
    }

    AppendTable(out, grid, colours, form);
    out.append("</div>\n");
}

} // namespace

namespace {

// The page up to its body, titled `title` (UTF-8).
void AppendPageStart(std::string& out, std::string_view title, const ReportColours& colours) {
    // The declared charset must stay UTF-8, the encoding that both escaping functions write.
    out.append("<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\" />\n<title>");
    AppendEscapedUtf8(out, title);
    out.append("</title>\n");
    AppendStyle(out, colours);
    out.append("</head>\n<body>\n");
}

} // namespace

void AppendHtmlRows(std::string& out, const ChangeGrid& grid, const ReportColours& colours, RelationForm form) {
    // An empty grid still gives a table with its title row here, as the message for no changes
    // belongs to AppendSubject.
    AppendPageStart(out, ApplicationTitle, colours);
    AppendTable(out, grid, colours, form);
    out.append("</body>\n</html>\n");
}

void HtmlReport::append(std::string& out, const ReportSubject& subject) {
    if (!started_) {
        // A batch has one title for the page, while each subject keeps its own heading. The
        // temporary string lives until the call returns, long enough for the view parameter.
        AppendPageStart(out, batch_ ? std::string(BatchTitle) : ReportTitle(subject), colours_);
        started_ = true;
    }
    AppendSubject(out, subject, colours_, form_);
}

void HtmlReport::finish(std::string& out) {
    // Without any subject no page was opened, so nothing is closed and the string stays untouched.
    if (!started_) return;
    out.append("<p>Report generated by ");
    AppendEscaped(out, ApplicationTitle);
    out.append(", <a href=\"");
    out.append(DownloadLocation);
    out.append("\">");
    out.append(DownloadLocation);
    out.append("</a></p>\n</body>\n</html>\n");
}

void AppendHtmlReport(std::string& out, std::span<const ReportSubject> subjects, const ReportColours& colours,
                      RelationForm form) {
    // Two or more subjects make a batch; a single one lends its title to the page.
    HtmlReport report(colours, form, subjects.size() > 1);
    for (const ReportSubject& subject : subjects) report.append(out, subject);
    report.finish(out);
}

} // namespace kestrune
