#include "ChangeCellPainter.h"

#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <QPalette>

#include <algorithm>
#include <cmath>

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
    const QRect from(rect.left() + CellTextInset, rect.top() + CellTextInset, 1 << 16, 1 << 12);
    painter.drawText(from, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, text);
}

// The relative luminance of a colour (sRGB), 0 for black to 1 for white.
double RelativeLuminance(const QColor& colour) {
    auto linear = [](double channel) {
        return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(colour.redF()) + 0.7152 * linear(colour.greenF()) + 0.0722 * linear(colour.blueF());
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

DrawnCellText ChangeCellText(int col, int row, const ChangeGrid& grid, const DisplayOptions& options) {
    DrawnCellText drawn;
    const std::string& cell = grid.cell(col, row);
    if (cell.empty()) return drawn;
    if (row == 0) {
        drawn.font = TitleRowFont();
        drawn.colour = ColourOf(options.titleRowColour);
        drawn.text = CellText(grid, col, row);
        return drawn;
    }
    drawn.font = WindowFont();
    switch (col) {
    case 0:
        if (grid.rowKind(row) == RowKind::Category || grid.rowKind(row) == RowKind::Object) {
            drawn.colour = ColourOf(options.headingColour);
            drawn.font.setBold(true);
            drawn.text = CellText(grid, col, row).mid(1);
        } else {
            drawn.colour =
                options.titlesLikeRelation ? RelationColour(grid, row, options) : ColourOf(options.settingColour);
            drawn.text = CellText(grid, col, row);
        }
        break;
    case 1:
        drawn.colour = ColourOf(options.newValueColour);
        drawn.text = CellText(grid, col, row);
        break;
    case 2:
        drawn.colour = RelationColour(grid, row, options);
        if (options.verboseDescriptions) {
            drawn.text = CellText(grid, col, row);
        } else {
            drawn.font = ArrowFont();
            drawn.text = ArrowFormText(cell);
        }
        break;
    default:
        drawn.colour = ColourOf(options.oldValueColour);
        drawn.text = CellText(grid, col, row);
        break;
    }
    // Titles only shows the setting names and nothing of the values.
    if (options.titlesOnly && col != 0) drawn.text.clear();
    return drawn;
}

int ChangeCellTextWidth(int col, int row, const ChangeGrid& grid, const DisplayOptions& options) {
    const DrawnCellText drawn = ChangeCellText(col, row, grid, options);
    if (drawn.text.isEmpty()) return 0;
    return CellTextInset + QFontMetrics(drawn.font).horizontalAdvance(drawn.text) + CellTextInset;
}

QColor MostLegibleOn(const QColor& background, std::initializer_list<QColor> candidates) {
    const double under = RelativeLuminance(background);
    QColor best;
    double bestRatio = -1;
    for (const QColor& colour : candidates) {
        const double over = RelativeLuminance(colour);
        const double ratio = (std::max(under, over) + 0.05) / (std::min(under, over) + 0.05);
        if (ratio > bestRatio) {
            bestRatio = ratio;
            best = colour;
        }
    }
    return best;
}

void DrawChangeCell(QPainter& painter, const QRect& rect, int col, int row, const ChangeGrid& grid,
                    const DisplayOptions& options, const QPalette& palette, bool selected) {
    painter.save();
    const DrawnCellText drawn = ChangeCellText(col, row, grid, options);
    QColor background = row == 0 ? palette.color(QPalette::Button) : palette.color(QPalette::Base);
    QColor ink = drawn.colour;
    if (selected && row != 0) {
        background = palette.color(QPalette::Highlight);
        ink = palette.color(QPalette::HighlightedText);
        if (col == 2 && !drawn.text.isEmpty() && grid.rowKind(row) == RowKind::Value) {
            background = drawn.colour;
            ink = MostLegibleOn(background, {palette.color(QPalette::HighlightedText), palette.color(QPalette::Text)});
        }
    }
    painter.fillRect(rect, background);
    if (!drawn.text.isEmpty()) {
        painter.setFont(drawn.font);
        painter.setPen(ink);
        DrawCellText(painter, rect, drawn.text);
    }
    painter.restore();
}

} // namespace kestrune
