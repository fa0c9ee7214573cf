// Reading the change grid back in tests: the rows a run kept, and short
// builders for the rows a test expects.
#pragma once

#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "report/GenerateChanges.h"
#include "settings/SettingsRecord.h"

namespace kestrune::testing {

struct GridRow {
    std::string setting, newValue, relation, oldValue;

    bool operator==(const GridRow&) const = default;
    friend void PrintTo(const GridRow& row, std::ostream* os) {
        *os << "{\"" << row.setting << "\", \"" << row.newValue << "\", \"" << row.relation << "\", \"" << row.oldValue
            << "\"}";
    }
};

inline GridRow RowAt(const ChangeGrid& grid, int row) {
    return {grid.text(row, 0), grid.text(row, 1), grid.text(row, 2), grid.text(row, 3)};
}

// Rows 1 .. rowCount-1, as the window and the text report see them.
inline std::vector<GridRow> KeptRows(const ChangeGrid& grid) {
    std::vector<GridRow> rows;
    for (int row = 1; row < grid.rowCount(); ++row) rows.push_back(RowAt(grid, row));
    return rows;
}

inline GridRow Heading(std::string_view title) { return {"!" + std::string(title), "", "", ""}; }

inline GridRow Value(std::string_view label, std::string_view newText, std::string_view relation,
                     std::string_view oldText) {
    return {"    " + std::string(label), std::string(newText), std::string(relation), std::string(oldText)};
}

inline const GridRow EmptyRow{};

// The rows a comparison of the two records keeps, written with words.
inline std::vector<GridRow> ReportRows(const SettingsRecord& oldRecord, const SettingsRecord& newRecord) {
    ChangeGrid grid;
    grid.writeTitles();
    GenerateChanges(oldRecord, newRecord, grid, RelationForm::Words, nullptr);
    return KeptRows(grid);
}

// Verbose relation texts, for rows written with words.
inline constexpr std::string_view Up = VerboseUpRelation;
inline constexpr std::string_view Down = VerboseDownRelation;
inline constexpr std::string_view Changed = VerboseChangedRelation;

} // namespace kestrune::testing
