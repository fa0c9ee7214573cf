// How a cell of the change grid looks: one painter for the title row (the
// horizontal header) and the change rows (the delegate), so every colour
// and font rule lives in DrawChangeCell alone.
#pragma once

#include <QColor>
#include <QFont>
#include <QRect>
#include <QString>

#include <initializer_list>
#include <string_view>

#include "DisplayOptions.h"

class QPainter;
class QPalette;

namespace kestrune {

class ChangeGrid;

// The Unicode arrows that stand in for the symbol-font characters of the
// arrow-form relation texts.
inline constexpr char16_t UpArrowGlyph = 0x21E7;
inline constexpr char16_t DownArrowGlyph = 0x21E9;
inline constexpr char16_t UpDownArrowGlyph = 0x21F3;

// A relation cell as drawn in arrow form: the three relation bytes become
// the arrows, every other byte its code page 1252 character.
QString ArrowFormText(std::string_view cell);

// Text starts this many pixels in from a cell's top-left corner.
inline constexpr int CellTextInset = 3;

// What DrawChangeCell writes in a cell; an empty text when it writes none
// (an empty cell, or a value column while only titles are displayed).
struct DrawnCellText {
    QString text;
    QFont font;
    QColor colour;
};
DrawnCellText ChangeCellText(int col, int row, const ChangeGrid& grid, const DisplayOptions& options);

// The width a cell needs to show its text whole, with the inset on both
// sides; 0 for a cell that shows no text.
int ChangeCellTextWidth(int col, int row, const ChangeGrid& grid, const DisplayOptions& options);

// Paints the cell at (col, row) of `grid` into `rect`; row 0 is the title
// row. The painter's state is left as it was.
//
// A cell of a `selected` row is filled with the palette's Highlight and
// its text drawn in HighlightedText, except the relation cell of a change:
// that one is filled with the change's colour, so the kind of change still
// shows, and its arrow or words are drawn in whichever of HighlightedText
// and Text stands out more on it.
void DrawChangeCell(QPainter& painter, const QRect& rect, int col, int row, const ChangeGrid& grid,
                    const DisplayOptions& options, const QPalette& palette, bool selected = false);

// The one of `candidates` that stands out most on `background`, by the
// contrast ratio of their relative luminances.
QColor MostLegibleOn(const QColor& background, std::initializer_list<QColor> candidates);

} // namespace kestrune
