#include "report/MarkdownReport.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <vector>

#include "report/ChangeGrid.h"
#include "report/Cp1252.h"
#include "report/GenerateChanges.h"
#include "report/TextReport.h"

namespace kestrune {

namespace {

constexpr char32_t ReplacementCharacter = 0xFFFD;

bool IsControl(char32_t cp) noexcept {
    return cp < 0x20 || (cp >= 0x7F && cp <= 0x9F);
}

bool NeedsBackslash(char c) noexcept {
    switch (c) {
    case '\\': case '`': case '*': case '_': case '<': case '>':
    case '[': case ']': case '|': case '~': case '#':
        return true;
    default:
        return false;
    }
}

// Whether the text from `at` (just after an ampersand) reads as the rest of
// an entity: "amp;", "#38;" or "#x26;".
bool StartsEntity(std::string_view text, std::size_t at) noexcept {
    if (at < text.size() && text[at] == '#') {
        ++at;
        if (at < text.size() && (text[at] == 'x' || text[at] == 'X')) ++at;
    }
    const std::size_t first = at;
    while (at < text.size() && std::isalnum(static_cast<unsigned char>(text[at]))) ++at;
    return at > first && at < text.size() && text[at] == ';';
}

// Markdown text of a code page 1252 text. An ampersand is escaped only
// where it would start an entity, so "R&D" stays as it is.
void AppendEscaped(std::string& out, std::string_view text) {
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        const char32_t cp = Cp1252ToCodePoint(static_cast<unsigned char>(c));
        if (IsControl(cp)) {
            AppendCodePointAsUtf8(out, ReplacementCharacter);
            continue;
        }
        if (NeedsBackslash(c)) {
            out.push_back('\\');
        } else if (c == '&' && StartsEntity(text, i + 1)) {
            out.push_back('\\');
        }
        AppendCodePointAsUtf8(out, cp);
    }
}

std::string Escaped(std::string_view text) {
    std::string out;
    AppendEscaped(out, text);
    return out;
}

// Characters on screen: UTF-8 continuation bytes do not count.
std::size_t DisplayWidth(std::string_view utf8) noexcept {
    return static_cast<std::size_t>(
        std::count_if(utf8.begin(), utf8.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

using TableRow = std::array<std::string, 4>;

// A table with its column titles, every column as wide as its widest cell.
void AppendTable(std::string& out, const std::vector<TableRow>& rows) {
    static const TableRow Titles{"Setting", "New", "Relation", "Old"};
    std::array<std::size_t, 4> widths{};
    for (std::size_t col = 0; col < 4; ++col) {
        widths[col] = Titles[col].size();
        for (const TableRow& row : rows) widths[col] = std::max(widths[col], DisplayWidth(row[col]));
    }
    auto appendRow = [&](const TableRow& row) {
        out.push_back('|');
        for (std::size_t col = 0; col < 4; ++col) {
            out.push_back(' ');
            out.append(row[col]);
            out.append(widths[col] - DisplayWidth(row[col]) + 1, ' ');
            out.push_back('|');
        }
        out.push_back('\n');
    };
    appendRow(Titles);
    out.push_back('|');
    for (std::size_t col = 0; col < 4; ++col) {
        out.append(widths[col] + 2, '-');
        out.push_back('|');
    }
    out.push_back('\n');
    for (const TableRow& row : rows) appendRow(row);
}

std::string_view RelationText(Relation relation, bool arrows) noexcept {
    switch (relation) {
    case Relation::Up:
        return arrows ? UpArrow : UpWords;
    case Relation::Down:
        return arrows ? DownArrow : DownWords;
    case Relation::Changed:
        break;
    }
    return arrows ? ChangedArrow : ChangedWords;
}

void AppendSubject(std::string& out, const ReportSubject& subject, bool arrows) {
    out.append("# ");
    AppendEscaped(out, ReportTitle(subject));
    out.append("\n\n");
    if (!subject.description.empty()) {
        out.append("File description : ");
        AppendEscaped(out, subject.description);
        out.append("\n\n");
    }

    const ChangeGrid& grid = *subject.grid;
    if (grid.changeRowCount() == 0) {
        out.append(NoChangesMessage);
        out.append("\n\n");
        return;
    }

    std::vector<TableRow> table;
    auto flush = [&] {
        if (table.empty()) return;
        AppendTable(out, table);
        out.push_back('\n');
        table.clear();
    };
    for (int row = 1; row <= grid.changeRowCount(); ++row) {
        switch (grid.rowKind(row)) {
        case RowKind::Category:
        case RowKind::Object:
            flush();
            out.append(grid.rowKind(row) == RowKind::Category ? "## " : "### ");
            AppendEscaped(out, grid.headingText(row));
            out.append("\n\n");
            break;
        case RowKind::Value:
            table.push_back({Escaped(PlainSettingLabel(grid.cell(0, row))), Escaped(grid.cell(1, row)),
                             std::string(RelationText(grid.relation(row), arrows)), Escaped(grid.cell(3, row))});
            break;
        case RowKind::Titles:
        case RowKind::Empty:
            break;
        }
    }
    flush();
}

} // namespace

void AppendMarkdownReport(std::string& out, std::span<const ReportSubject> subjects, bool arrows) {
    for (const ReportSubject& subject : subjects) AppendSubject(out, subject, arrows);
    out.append("Report generated by ");
    AppendEscaped(out, ApplicationTitle);
    out.append(" (");
    out.append(DownloadLocation);
    out.append(")\n");
}

} // namespace kestrune
