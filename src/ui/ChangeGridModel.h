// A read-only table model over the change grid. Row 0 of the grid (the
// column titles) is the horizontal header; grid row r + 1 is model row r,
// unless a filter narrows the rows to the matching changes and their
// headings. Change rows and headings can be selected (to be copied); the
// blank row of an empty grid cannot.
#pragma once

#include <QAbstractTableModel>

#include <optional>
#include <string>

#include "report/ChangeFilter.h"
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
    // The grid row a model row shows; -1 for none.
    int gridRow(int modelRow) const noexcept;
    int gridRow(const QModelIndex& index) const noexcept { return gridRow(index.row()); }
    // The model row that shows a grid row; -1 when it is filtered out.
    int modelRow(int gridRow) const noexcept;
    // data() gives the grid row of an index under this role.
    static constexpr int GridRowRole = Qt::UserRole + 1;

    // Narrows the rows to the changes whose setting, object or category
    // holds `text` (code page 1252 bytes; nullopt for a text with
    // characters the code page lacks, which matches nothing). A blank text
    // shows every row again.
    void setFilter(std::optional<std::string> text);
    bool isFiltered() const noexcept { return filtered_; }
    // The rows shown under the filter and the counts; meaningful while
    // isFiltered().
    const FilteredRows& filteredRows() const noexcept { return shown_; }

    // Brackets a change of the grid's rows so views never read it half-written.
    void beginGridChange() { beginResetModel(); }
    // The filter in force is applied to the new rows.
    void endGridChange();

private:
    void applyFilter();

    const ChangeGrid& grid_;
    std::optional<std::string> filterText_ = std::string();
    bool filtered_ = false;
    FilteredRows shown_;
};

// A grid cell (code page 1252) as a QString.
QString CellText(const ChangeGrid& grid, int col, int row);

} // namespace kestrune
