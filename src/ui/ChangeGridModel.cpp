#include "ChangeGridModel.h"

#include "Cp1252Text.h"

namespace kestrune {

QString CellText(const ChangeGrid& grid, int col, int row) { return Cp1252ToQString(grid.cell(col, row)); }

ChangeGridModel::ChangeGridModel(const ChangeGrid& grid, QObject* parent) : QAbstractTableModel(parent), grid_(grid) {}

int ChangeGridModel::rowCount(const QModelIndex& parent) const {
    if (parent.isValid()) return 0;
    return grid_.rowCount() > 1 ? grid_.rowCount() - 1 : 0;
}

int ChangeGridModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : GridColumnCount; }

QVariant ChangeGridModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || role != Qt::DisplayRole) return {};
    return CellText(grid_, index.column(), gridRow(index));
}

QVariant ChangeGridModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 || section >= GridColumnCount)
        return {};
    return CellText(grid_, section, 0);
}

Qt::ItemFlags ChangeGridModel::flags(const QModelIndex& index) const {
    return index.isValid() ? Qt::ItemIsEnabled : Qt::NoItemFlags;
}

} // namespace kestrune
