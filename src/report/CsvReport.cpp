/*
 * Writes the value rows of a grid as CSV lines, with the header once per CsvReport object.
 * CsvReport::append walks the rows and passes the cells to AppendCsvField, which quotes, guards
 * against formulas and converts to UTF-8 in one pass. The file name takes AppendUtf8Field instead,
 * because it is already UTF-8 when it gets there.
 */
#include "report/CsvReport.h"

#include "report/ChangeGrid.h"
#include "report/Cp1252.h"
#include "report/ValueRows.h"

namespace kestrune {

namespace {

bool IsDigit(char c) noexcept { return c >= '0' && c <= '9'; }

// -1, 12, -4.031: what the grid's integer and real texts look like.
bool IsPlainNumber(std::string_view text) noexcept {
    if (text.starts_with('-')) text.remove_prefix(1);
    std::size_t i = 0;
    while (i < text.size() && IsDigit(text[i])) ++i;
    // At least one digit must precede the point, so "-" and "-.5" are not plain numbers and get
    // the apostrophe.
    if (i == 0) return false;
    if (i == text.size()) return true;
    if (text[i] != '.') return false;
    const std::size_t point = i++;
    while (i < text.size() && IsDigit(text[i])) ++i;
    // Something must follow the point: for "5." the point is at 1 and i ends at 2, which is not
    // above 2, so the text is refused.
    return i == text.size() && i > point + 1;
}

// Appends UTF-8 text (already converted) as one field.
void AppendUtf8Field(std::string& out, std::string_view utf8, bool raw) {
    const bool guard = !raw && IsFormulaLike(utf8);
    if (utf8.find_first_of(",\"\r\n") == std::string_view::npos) {
        if (guard) out.push_back('\'');
        out.append(utf8);
        return;
    }
    out.push_back('"');
    // The apostrophe goes inside the quotes, so that it is part of the field's value.
    if (guard) out.push_back('\'');
    for (char c : utf8) {
        if (c == '"') out.push_back('"');
        out.push_back(c);
    }
    out.push_back('"');
}

} // namespace

bool IsFormulaLike(std::string_view cell) noexcept {
    if (cell.empty()) return false;
    switch (cell.front()) {
    case '=':
    case '+':
    case '-':
    case '@':
    case '\t':
    case '\r':
        return !IsPlainNumber(cell);
    default:
        return false;
    }
}

void AppendCsvField(std::string& out, std::string_view cp1252, bool raw) {
    // The characters that decide quoting and the formula guard are ASCII,
    // the same bytes in code page 1252 and in UTF-8, so they are looked for
    // before the conversion and the text is converted straight into `out`.
    const bool guard = !raw && IsFormulaLike(cp1252);
    const bool quoted = cp1252.find_first_of(",\"\r\n") != std::string_view::npos;
    if (quoted) out.push_back('"');
    if (guard) out.push_back('\'');
    if (!quoted) {
        AppendCp1252AsUtf8(out, cp1252);
    } else {
        std::size_t start = 0;
        for (std::size_t quote = cp1252.find('"'); quote != std::string_view::npos; quote = cp1252.find('"', start)) {
            // The piece includes the quote itself and the next line adds its twin: a"b is written
            // as a"" and then b. A quote at the very end leaves start equal to the size, where
            // substr still yields an empty view.
            AppendCp1252AsUtf8(out, cp1252.substr(start, quote + 1 - start));
            out.push_back('"');
            start = quote + 1;
        }
        AppendCp1252AsUtf8(out, cp1252.substr(start));
        out.push_back('"');
    }
}

void CsvReport::append(std::string& out, const ChangeGrid& grid, std::string_view fileName) {
    // The flag belongs to the report, not to `out`, so later files add lines only. A first grid
    // without changes still produces the header.
    if (!headerWritten_) {
        out.append(options_.batch ? BatchCsvHeader : CsvHeader);
        headerWritten_ = true;
    }
    if (options_.batch) {
        // The file column is the same for the whole grid, so it is escaped once here, with its
        // comma, and copied in front of each line.
        fileField_.clear();
        AppendUtf8Field(fileField_, Utf8OrCp1252ToUtf8(fileName), options_.raw);
        fileField_.push_back(',');
    }
    const bool raw = options_.raw;
    ForEachValueRow(grid, [&](const ValueRow& r) {
        if (options_.batch) out.append(fileField_);
        AppendCsvField(out, r.category, raw);
        out.push_back(',');
        AppendCsvField(out, r.object, raw);
        out.push_back(',');
        AppendCsvField(out, r.setting, raw);
        out.push_back(',');
        AppendCsvField(out, r.newValue, raw);
        out.push_back(',');
        out.append(r.relation);
        out.push_back(',');
        AppendCsvField(out, r.oldValue, raw);
        out.push_back('\n');
    });
}

} // namespace kestrune
