#include "ChangeCellDelegate.h"

#include <QAbstractItemView>
#include <QHelpEvent>
#include <QPainter>
#include <QPen>
#include <QToolTip>

#include "ChangeCellPainter.h"
#include "ChangeGridModel.h"

namespace kestrune {

ChangeCellDelegate::ChangeCellDelegate(const ChangeGrid& grid, const DisplayOptions& options, QObject* parent)
    : QStyledItemDelegate(parent), grid_(grid), options_(options) {}

void ChangeCellDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const {
    // Selected rows are highlighted (see DrawChangeCell); the current cell
    // carries a dotted mark while the grid has the focus, so the arrow keys
    // can be followed. The mark keeps to the cell's outermost pixels, clear
    // of its text.
    const int row = index.data(ChangeGridModel::GridRowRole).toInt();
    DrawChangeCell(*painter, option.rect, index.column(), row, grid_, options_, option.palette,
                   option.state.testFlag(QStyle::State_Selected));
    if (option.state & QStyle::State_HasFocus) {
        painter->save();
        painter->setPen(QPen(option.palette.color(QPalette::Text), 1, Qt::DotLine));
        painter->setBrush(Qt::NoBrush);
        painter->drawRect(option.rect.adjusted(0, 0, -1, -1));
        painter->restore();
    }
}

QSize ChangeCellDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const {
    const int width =
        ChangeCellTextWidth(index.column(), index.data(ChangeGridModel::GridRowRole).toInt(), grid_, options_);
    return {width, option.rect.height()};
}

bool ChangeCellDelegate::helpEvent(QHelpEvent* event, QAbstractItemView* view, const QStyleOptionViewItem& option,
                                   const QModelIndex& index) {
    if (event == nullptr || event->type() != QEvent::ToolTip || !index.isValid())
        return QStyledItemDelegate::helpEvent(event, view, option, index);
    const int row = index.data(ChangeGridModel::GridRowRole).toInt();
    // The text is cut when it runs past the cell's right edge; the inset on
    // the right is only wanted when a column is fitted.
    const int needed = ChangeCellTextWidth(index.column(), row, grid_, options_) - CellTextInset;
    if (needed > option.rect.width()) {
        QToolTip::showText(event->globalPos(), ChangeCellText(index.column(), row, grid_, options_).text, view,
                           option.rect);
    } else {
        QToolTip::hideText();
    }
    return true;
}

} // namespace kestrune
