#include "ChangeCellDelegate.h"

#include <QPainter>
#include <QPalette>
#include <QStyleOptionHeader>

#include "ChangeGridModel.h"
#include "report/Cp1252.h"

namespace kestrune {

namespace {

const QStringList& WindowFamilies() {
    static const QStringList families{QStringLiteral("MS Sans Serif"), QStringLiteral("DejaVu Sans")};
    return families;
}

// A font certain to hold the three arrows. Its arrows are drawn smaller
// than the symbol font's were, so it is a little larger than the grid font.
QFont ArrowFont() {
    QFont font;
    font.setFamilies({QStringLiteral("DejaVu Sans")});
    font.setPixelSize(14);
    return font;
}

QColor RelationColour(const ChangeGrid& grid, int row, const DisplayOptions& options) {
    switch (grid.relation(row)) {
    case Relation::Up:
        return ColourOf(options.IncreasedColour);
    case Relation::Down:
        return ColourOf(options.DecreasedColour);
    case Relation::Changed:
        break;
    }
    return ColourOf(options.ChangedColour);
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

QColor ColourOf(ColourValue colour) {
    const auto v = static_cast<std::uint32_t>(colour);
    return QColor(static_cast<int>(v & 0xFF), static_cast<int>((v >> 8) & 0xFF), static_cast<int>((v >> 16) & 0xFF));
}

QFont WindowFont() {
    QFont font;
    font.setFamilies(WindowFamilies());
    font.setPixelSize(11);
    return font;
}

QFont TitleRowFont() {
    QFont font;
    font.setFamilies(WindowFamilies());
    font.setPointSize(9);
    return font;
}

QString ArrowFormText(std::string_view cell) {
    QString text;
    text.reserve(static_cast<qsizetype>(cell.size()));
    for (char c : cell) {
        switch (static_cast<unsigned char>(c)) {
        case 0xF1:
            text.append(QChar(UpArrowGlyph));
            break;
        case 0xF2:
            text.append(QChar(DownArrowGlyph));
            break;
        case 0xF4:
            text.append(QChar(UpDownArrowGlyph));
            break;
        default:
            text.append(QChar(static_cast<char16_t>(Cp1252ToCodePoint(static_cast<unsigned char>(c)))));
        }
    }
    return text;
}

void ChangesDispDrawCell(QPainter& painter, const QRect& rect, int col, int row, const ChangeGrid& grid,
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
        painter.setPen(ColourOf(options.FirstRowColour));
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
            colour = ColourOf(options.HeadingColour);
            font.setBold(true);
            text = CellText(grid, col, row).mid(1);
        } else {
            colour = options.TitleSameAsRelation ? RelationColour(grid, row, options)
                                                 : ColourOf(options.SettingColour);
            text = CellText(grid, col, row);
        }
        break;
    case 1:
        colour = ColourOf(options.NewValueColour);
        text = CellText(grid, col, row);
        break;
    case 2:
        colour = RelationColour(grid, row, options);
        if (options.VerboseDescriptions) {
            text = CellText(grid, col, row);
        } else {
            font = ArrowFont();
            text = ArrowFormText(cell);
        }
        break;
    default:
        colour = ColourOf(options.OldValueColour);
        text = CellText(grid, col, row);
        break;
    }

    if (!options.DisplayOnlyTitles || col == 0) {
        painter.setFont(font);
        painter.setPen(colour);
        DrawCellText(painter, rect, text);
    }
    painter.restore();
}

ChangeCellDelegate::ChangeCellDelegate(const ChangeGrid& grid, const DisplayOptions& options, QObject* parent)
    : QStyledItemDelegate(parent), grid_(grid), options_(options) {}

void ChangeCellDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const {
    // Selection and focus are passed in but deliberately not shown.
    ChangesDispDrawCell(*painter, option.rect, index.column(), ChangeGridModel::gridRow(index), grid_, options_,
                        option.palette);
}

TitleRowHeader::TitleRowHeader(const ChangeGrid& grid, const DisplayOptions& options, QWidget* parent)
    : QHeaderView(Qt::Horizontal, parent), grid_(grid), options_(options) {}

void TitleRowHeader::paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const {
    if (!rect.isValid())
        return;
    ChangesDispDrawCell(*painter, rect, logicalIndex, 0, grid_, options_, palette());
    QStyleOptionHeader option;
    initStyleOption(&option);
    const QColor line = QColor::fromRgba(static_cast<QRgb>(style()->styleHint(QStyle::SH_Table_GridLineColor, &option, this)));
    painter->save();
    painter->setPen(line);
    painter->drawLine(rect.bottomLeft(), rect.bottomRight());
    painter->restore();
}

} // namespace kestrune
