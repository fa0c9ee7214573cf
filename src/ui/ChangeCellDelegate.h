// Paints the change rows of the grid view, selected rows highlighted; it
// never edits.
#pragma once

#include <QStyledItemDelegate>

#include "DisplayOptions.h"

namespace kestrune {

class ChangeGrid;

class ChangeCellDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    ChangeCellDelegate(const ChangeGrid& grid, const DisplayOptions& options, QObject* parent = nullptr);

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    // The width the cell's text needs, so fitting a column shows every text whole.
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QWidget* createEditor(QWidget*, const QStyleOptionViewItem&, const QModelIndex&) const override { return nullptr; }
    // A cell whose text is cut at the column edge shows the whole text as a tool tip.
    bool helpEvent(QHelpEvent* event, QAbstractItemView* view, const QStyleOptionViewItem& option,
                   const QModelIndex& index) override;

private:
    const ChangeGrid& grid_;
    const DisplayOptions& options_;
};

} // namespace kestrune
