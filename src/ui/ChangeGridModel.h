// A read-only table model over the change grid. Row 0 of the grid (the
// column titles) is the horizontal header; grid row r + 1 is model row r.
#pragma once

#include <QAbstractTableModel>

#include "report/GenerateChanges.h"

namespace kestrune {

class ChangeGridModel : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit ChangeGridModel(const ChangeGrid& grid, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    const ChangeGrid& grid() const noexcept { return grid_; }
    static int gridRow(const QModelIndex& index) noexcept { return index.row() + 1; }

    // Brackets a change of the grid's rows so views never read it half-written.
    void beginGridChange() { beginResetModel(); }
    void endGridChange() { endResetModel(); }

private:
    const ChangeGrid& grid_;
};

// A grid cell (code page 1252) as a QString.
QString CellText(const ChangeGrid& grid, int col, int row);

} // namespace kestrune
