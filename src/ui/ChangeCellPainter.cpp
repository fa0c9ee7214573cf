#include "ChangeCellPainter.h"

#include <QFont>
#include <QPainter>
#include <QPalette>

#include "ChangeGridModel.h"
#include "Cp1252Text.h"
#include "WindowFont.h"
#include "report/ChangeGrid.h"

namespace kestrune {

namespace {

// A font certain to hold the three arrows. It draws them small for their
// size, so it is a little larger than the grid font.
QFont ArrowFont() {
    QFont font;
    font.setFamilies({QStringLiteral("DejaVu Sans")});
    font.setPixelSize(14);
    return font;
}

QColor RelationColour(const ChangeGrid& grid, int row, const DisplayOptions& options) {
    switch (grid.relation(row)) {
    case Relation::Up:
        return ColourOf(options.increasedColour);
    case Relation::Down:
        return ColourOf(options.decreasedColour);
    case Relation::Changed:
        break;
    }
    return ColourOf(options.changedColour);
}

// Text starts 3 pixels in from the cell's top-left corner. The cell is its
// own clip: painting one cell alone (a partial repaint) must cut long text
// at the column edge just as painting the row left to right does.
void DrawCellText(QPainter& painter, const QRect& rect, const QString& text) {
    painter.setClipRect(rect, Qt::IntersectClip);
    const QRect from(rect.left() + 3, rect.top() + 3, 1 << 16, 1 << 12);
    painter.drawText(from, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, text);
}

} // namespace

QString ArrowFormText(std::string_view cell) {
    // The relation bytes 0xF1, 0xF2 and 0xF4 are U+00F1, U+00F2 and U+00F4
    // in code page 1252, so they can be swapped after the conversion.
    QString text = Cp1252ToQString(cell);
    for (QChar& c : text) {
        switch (c.unicode()) {
        case 0xF1:
            c = QChar(UpArrowGlyph);
            break;
        case 0xF2:
            c = QChar(DownArrowGlyph);
            break;
        case 0xF4:
            c = QChar(UpDownArrowGlyph);
            break;
        default:
            break;
        }
    }
    return text;
}

void DrawChangeCell(QPainter& painter, const QRect& rect, int col, int row, const ChangeGrid& grid,
                    const DisplayOptions& options, const QPalette& palette) {
    painter.save();
    painter.fillRect(rect, row == 0 ? palette.color(QPalette::Button) : palette.color(QPalette::Base));

    const std::string& cell = grid.cell(col, row);
    if (cell.empty()) {
        painter.restore();
        return;
    }

    if (row == 0) {
        painter.setFont(TitleRowFont());
        painter.setPen(ColourOf(options.titleRowColour));
        DrawCellText(painter, rect, CellText(grid, col, row));
        painter.restore();
        return;
    }

    QFont font = WindowFont();
    QColor colour;
    QString text;
    switch (col) {
    case 0:
        if (grid.rowKind(row) == RowKind::Category || grid.rowKind(row) == RowKind::Object) {
            colour = ColourOf(options.headingColour);
            font.setBold(true);
            text = CellText(grid, col, row).mid(1);
        } else {
            colour = options.titlesLikeRelation ? RelationColour(grid, row, options) : ColourOf(options.settingColour);
            text = CellText(grid, col, row);
        }
        break;
    case 1:
        colour = ColourOf(options.newValueColour);
        text = CellText(grid, col, row);
        break;
    case 2:
        colour = RelationColour(grid, row, options);
        if (options.verboseDescriptions) {
            text = CellText(grid, col, row);
        } else {
            font = ArrowFont();
            text = ArrowFormText(cell);
        }
        break;
    default:
        colour = ColourOf(options.oldValueColour);
        text = CellText(grid, col, row);
        break;
    }

    if (!options.titlesOnly || col == 0) {
        painter.setFont(font);
        painter.setPen(colour);
        DrawCellText(painter, rect, text);
    }
    painter.restore();
}

} // namespace kestrune
