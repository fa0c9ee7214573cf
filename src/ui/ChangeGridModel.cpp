/*
 * Presents the change grid to Qt views, keeping no copy of the cells: data and titles are read
 * from the grid on request. Unfiltered, model and grid rows differ by one, because grid row 0
 * serves as the header; filtered, shown_.rows lists the grid row behind each model row. That list
 * goes stale when the grid or the filter text changes, so both paths rebuild it through
 * applyFilter inside a model reset.
 */
#include "ChangeGridModel.h"

#include "Cp1252Text.h"

namespace kestrune {

QString CellText(const ChangeGrid& grid, int col, int row) { return Cp1252ToQString(grid.cell(col, row)); }

// Only a reference to the grid is held, so the grid must outlive the model.
ChangeGridModel::ChangeGridModel(const ChangeGrid& grid, QObject* parent) : QAbstractTableModel(parent), grid_(grid) {}

int ChangeGridModel::rowCount(const QModelIndex& parent) const {
    if (parent.isValid()) return 0;
    if (filtered_) return static_cast<int>(shown_.rows.size());
    return grid_.rowCount() > 1 ? grid_.rowCount() - 1 : 0;
}

int ChangeGridModel::gridRow(int modelRow) const noexcept {
    if (modelRow < 0) return -1;
    // With shown_.rows holding 1 and 4, model row 1 gives grid row 4; unfiltered it would give 2.
    if (filtered_)
        return modelRow < static_cast<int>(shown_.rows.size()) ? shown_.rows[static_cast<std::size_t>(modelRow)] : -1;
    return modelRow + 1 < grid_.rowCount() ? modelRow + 1 : -1;
}

int ChangeGridModel::modelRow(int gridRow) const noexcept {
    if (!filtered_) return gridRow >= 1 && gridRow < grid_.rowCount() ? gridRow - 1 : -1;
    // A linear search, as the list is indexed by model row and not by grid row.
    for (std::size_t i = 0; i < shown_.rows.size(); ++i)
        if (shown_.rows[i] == gridRow) return static_cast<int>(i);
    return -1;
}

void ChangeGridModel::setFilter(std::optional<std::string> text) {
    beginResetModel();
    filterText_ = std::move(text);
    applyFilter();
    endResetModel();
}

// Ends the reset that beginGridChange opened. The filter runs first, since views read the row
// count again as soon as the reset ends.
void ChangeGridModel::endGridChange() {
    applyFilter();
    endResetModel();
}

void ChangeGridModel::applyFilter() {
    // A missing text is not blank: nullopt keeps the filter on and leads to the branch that shows
    // no rows.
    const bool blank = filterText_ && filterText_->find_first_not_of(" \t") == std::string::npos;
    filtered_ = !blank;
    shown_ = {};
    if (!filtered_) return;
    if (filterText_) {
        shown_ = FilterChangeRows(grid_, *filterText_);
    } else {
        // A character outside the code page matches no row.
        shown_ = FilterChangeRows(grid_, std::string_view());
        // Only the rows and the shown count are cleared; whatever else FilterChangeRows filled in
        // stays for filteredRows().
        shown_.rows.clear();
        shown_.shownChanges = 0;
    }
}

int ChangeGridModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : GridColumnCount; }

QVariant ChangeGridModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid()) return {};
    const int row = gridRow(index);
    if (row < 0) return {};
    if (role == GridRowRole) return row;
    if (role != Qt::DisplayRole) return {};
    return CellText(grid_, index.column(), row);
}

QVariant ChangeGridModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 || section >= GridColumnCount)
        return {};
    return CellText(grid_, section, 0);
}

Qt::ItemFlags ChangeGridModel::flags(const QModelIndex& index) const {
    if (!index.isValid()) return Qt::NoItemFlags;
    // Rows past the change rows (the blank row of an empty grid) hold
    // nothing to copy, so they cannot be selected.
    const int row = gridRow(index);
    if (row < 0 || grid_.rowKind(row) == RowKind::Empty) return Qt::ItemIsEnabled;
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable;
}

} // namespace kestrune
