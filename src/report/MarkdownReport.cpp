#include "report/MarkdownReport.h"

#include <algorithm>
#include <array>
#include <cctype>

#include "report/ChangeGrid.h"
#include "report/Cp1252.h"
#include "report/GenerateChanges.h"
#include "report/TextReport.h"

namespace kestrune {

namespace {

constexpr char32_t ReplacementCharacter = 0xFFFD;

bool IsControl(char32_t cp) noexcept { return cp < 0x20 || (cp >= 0x7F && cp <= 0x9F); }

// The ASCII characters Markdown could take as markup or a table's edge.
constexpr std::array<bool, 128> MarkupCharacters = [] {
    std::array<bool, 128> table{};
    for (char c : std::string_view("\\`*_<>[]|~#")) table[static_cast<unsigned char>(c)] = true;
    return table;
}();

bool NeedsBackslash(char c) noexcept {
    const auto byte = static_cast<unsigned char>(c);
    return byte < MarkupCharacters.size() && MarkupCharacters[byte];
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

// Calls `emit` with the Markdown text of a code page 1252 text, piece by
// piece: a backslash where one is needed, then the character's code point.
// An ampersand is escaped only where it would start an entity, so "R&D"
// stays as it is.
template <class Emit>
void ForEachEscaped(std::string_view text, Emit&& emit) {
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        const auto byte = static_cast<unsigned char>(c);
        if (byte >= 0x20 && byte < 0x7F) { // printable ASCII, by far the most common
            if (NeedsBackslash(c) || (c == '&' && StartsEntity(text, i + 1))) emit(U'\\');
            emit(static_cast<char32_t>(byte));
            continue;
        }
        const char32_t cp = Cp1252ToCodePoint(byte);
        emit(IsControl(cp) ? ReplacementCharacter : cp);
    }
}

// The same for text that is UTF-8 already (titles): only ASCII can be markup.
void AppendEscapedUtf8(std::string& out, std::string_view text) {
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte == 0x7F) {
            AppendCodePointAsUtf8(out, ReplacementCharacter);
            continue;
        }
        if (NeedsBackslash(c) || (c == '&' && StartsEntity(text, i + 1))) out.push_back('\\');
        out.push_back(c);
    }
}

void AppendEscaped(std::string& out, std::string_view text) {
    ForEachEscaped(text, [&](char32_t cp) {
        if (cp < 0x80)
            out.push_back(static_cast<char>(cp));
        else
            AppendCodePointAsUtf8(out, cp);
    });
}

// Characters on screen of the escaped text.
std::size_t EscapedWidth(std::string_view text) {
    std::size_t width = 0;
    ForEachEscaped(text, [&](char32_t) { ++width; });
    return width;
}

constexpr std::array<std::string_view, 4> TableTitles{"Setting", "New", "Relation", "Old"};

// The cells of a value row as the table shows them, before escaping; the
// relation is already UTF-8.
struct TableRow {
    std::array<std::string_view, 4> cells;

    TableRow(const ChangeGrid& grid, int row, RelationForm form)
        : cells{PlainSettingLabel(grid.text(row, 0)), grid.text(row, 1), RelationText(grid.relation(row), form),
                grid.text(row, 3)} {}

    std::size_t width(std::size_t col) const {
        // The relation words and arrows are one character per code point.
        if (col == 2)
            return static_cast<std::size_t>(std::count_if(cells[2].begin(), cells[2].end(), [](char c) {
                return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
            }));
        return EscapedWidth(cells[col]);
    }
    void append(std::string& out, std::size_t col) const {
        if (col == 2)
            out.append(cells[2]);
        else
            AppendEscaped(out, cells[col]);
    }
};

// The value rows `first` .. `last` of a grid as a table, every column as
// wide as its widest cell so the raw text lines up.
void AppendTable(std::string& out, const ChangeGrid& grid, int first, int last, RelationForm form) {
    std::array<std::size_t, 4> widths{};
    for (std::size_t col = 0; col < 4; ++col) widths[col] = TableTitles[col].size();
    for (int row = first; row <= last; ++row) {
        const TableRow cells(grid, row, form);
        for (std::size_t col = 0; col < 4; ++col) widths[col] = std::max(widths[col], cells.width(col));
    }

    out.push_back('|');
    for (std::size_t col = 0; col < 4; ++col) {
        out.push_back(' ');
        out.append(TableTitles[col]);
        out.append(widths[col] - TableTitles[col].size() + 1, ' ');
        out.push_back('|');
    }
    out.append("\n|");
    for (std::size_t col = 0; col < 4; ++col) {
        out.append(widths[col] + 2, '-');
        out.push_back('|');
    }
    out.push_back('\n');
    for (int row = first; row <= last; ++row) {
        const TableRow cells(grid, row, form);
        out.push_back('|');
        for (std::size_t col = 0; col < 4; ++col) {
            out.push_back(' ');
            cells.append(out, col);
            out.append(widths[col] - cells.width(col) + 1, ' ');
            out.push_back('|');
        }
        out.push_back('\n');
    }
}

} // namespace

void AppendMarkdownChanges(std::string& out, const ChangeGrid& grid, RelationForm form) {
    int tableStart = 0; // first value row of the table being collected, 0 for none
    auto flush = [&](int last) {
        if (tableStart == 0) return;
        AppendTable(out, grid, tableStart, last, form);
        out.push_back('\n');
        tableStart = 0;
    };
    for (int row = 1; row <= grid.changeRowCount(); ++row) {
        switch (grid.rowKind(row)) {
        case RowKind::Category:
        case RowKind::Object:
            flush(row - 1);
            out.append(grid.rowKind(row) == RowKind::Category ? "## " : "### ");
            AppendEscaped(out, grid.headingText(row));
            out.append("\n\n");
            break;
        case RowKind::Value:
            if (tableStart == 0) tableStart = row;
            break;
        case RowKind::Titles:
        case RowKind::Empty:
            flush(row - 1);
            break;
        }
    }
    flush(grid.changeRowCount());
}

namespace {

void AppendSubject(std::string& out, const ReportSubject& subject, RelationForm form) {
    out.append("# ");
    AppendEscapedUtf8(out, ReportTitle(subject));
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

    AppendMarkdownChanges(out, grid, form);
}

} // namespace

void MarkdownReport::append(std::string& out, const ReportSubject& subject) {
    // About 80 bytes a row, so a large report grows its buffer only a few times.
    out.reserve(out.size() + 256 + static_cast<std::size_t>(std::max(subject.grid->changeRowCount(), 0)) * 80);
    AppendSubject(out, subject, form_);
    appended_ = true;
}

void MarkdownReport::finish(std::string& out) {
    if (!appended_) return;
    out.append("Report generated by ");
    AppendEscaped(out, ApplicationTitle);
    out.append(" (");
    out.append(DownloadLocation);
    out.append(")\n");
}

void AppendMarkdownReport(std::string& out, std::span<const ReportSubject> subjects, RelationForm form) {
    MarkdownReport report(form);
    for (const ReportSubject& subject : subjects) report.append(out, subject);
    report.finish(out);
}

} // namespace kestrune
