/*
 * Walks the grid's change rows and appends each heading or value row to the caller's string as one
 * UTF-8 line. Cell texts pass through AppendCell, which converts them from code page 1252 and
 * keeps separators out of them.
 */
#include "report/TabSeparatedText.h"

#include "report/ChangeGrid.h"
#include "report/Cp1252.h"
#include "report/ReportSubject.h"

namespace kestrune {

namespace {

void AppendCell(std::string& out, std::string_view text) {
    for (char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte == '\t' || byte == '\r' || byte == '\n') {
            out.push_back(' ');
        } else if (byte < 0x80) {
            // ASCII bytes are the same in both encodings.
            out.push_back(c);
        } else {
            AppendCodePointAsUtf8(out, Cp1252ToCodePoint(byte));
        }
    }
}

} // namespace

void AppendTabSeparatedRows(std::string& out, const ChangeGrid& grid, RelationForm form) {
    // Row 0 is left out, and the count itself is the last row.
    for (int row = 1; row <= grid.changeRowCount(); ++row) {
        switch (grid.rowKind(row)) {
        case RowKind::Category:
        case RowKind::Object:
            AppendCell(out, grid.shownHeading(row));
            out.push_back('\n');
            break;
        case RowKind::Value:
            AppendCell(out, PlainSettingLabel(grid.text(row, 0)));
            out.push_back('\t');
            AppendCell(out, grid.text(row, 1));
            out.push_back('\t');
            // Already UTF-8: AppendCell would convert each byte of an arrow again.
            out.append(RelationText(grid.relation(row), form));
            out.push_back('\t');
            AppendCell(out, grid.text(row, 3));
            out.push_back('\n');
            break;
        case RowKind::Titles:
        case RowKind::Empty:
            break;
        }
    }
}

} // namespace kestrune
