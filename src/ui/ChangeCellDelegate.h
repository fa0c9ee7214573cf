// How a cell of the change grid looks: one painter for the title row (the
// horizontal header) and the change rows (the delegate), so every colour
// and font rule lives in ChangesDispDrawCell alone.
#pragma once

#include <QColor>
#include <QFont>
#include <QHeaderView>
#include <QStyledItemDelegate>

#include <string_view>

#include "RegAccess.h"
#include "report/GenerateChanges.h"

class QPainter;
class QPalette;

namespace kestrune {

QColor ColourOf(ColourValue colour);

// "MS Sans Serif" where it exists, DejaVu Sans elsewhere; 11 pixels high.
QFont WindowFont();
// The title row: the same families at 9 points.
QFont TitleRowFont();

// The Unicode arrows that stand in for the symbol-font characters of the
// arrow-form relation texts.
inline constexpr char16_t UpArrowGlyph = 0x21E7;
inline constexpr char16_t DownArrowGlyph = 0x21E9;
inline constexpr char16_t UpDownArrowGlyph = 0x21F3;

// A relation cell as drawn in arrow form: the three relation bytes become
// the arrows, every other byte its code page 1252 character.
QString ArrowFormText(std::string_view cell);

// Paints the cell at (col, row) of `grid` into `rect`; row 0 is the title
// row. The painter's state is left as it was.
void ChangesDispDrawCell(QPainter& painter, const QRect& rect, int col, int row, const ChangeGrid& grid,
                         const DisplayOptions& options, const QPalette& palette);

class ChangeCellDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    ChangeCellDelegate(const ChangeGrid& grid, const DisplayOptions& options, QObject* parent = nullptr);

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QWidget* createEditor(QWidget*, const QStyleOptionViewItem&, const QModelIndex&) const override { return nullptr; }

private:
    const ChangeGrid& grid_;
    const DisplayOptions& options_;
};

// The fixed title row: a header that paints its sections as row 0 cells,
// with only a horizontal line beneath them.
class TitleRowHeader : public QHeaderView {
    Q_OBJECT
public:
    TitleRowHeader(const ChangeGrid& grid, const DisplayOptions& options, QWidget* parent = nullptr);

protected:
    void paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const override;

private:
    const ChangeGrid& grid_;
    const DisplayOptions& options_;
};

} // namespace kestrune
