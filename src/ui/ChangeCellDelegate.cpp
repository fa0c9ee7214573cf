#include "ChangeCellDelegate.h"

#include "ChangeCellPainter.h"
#include "ChangeGridModel.h"

namespace kestrune {

ChangeCellDelegate::ChangeCellDelegate(const ChangeGrid& grid, const DisplayOptions& options, QObject* parent)
    : QStyledItemDelegate(parent), grid_(grid), options_(options) {}

void ChangeCellDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const {
    // Selection and focus are passed in but deliberately not shown.
    DrawChangeCell(*painter, option.rect, index.column(), ChangeGridModel::gridRow(index), grid_, options_,
                   option.palette);
}

} // namespace kestrune
