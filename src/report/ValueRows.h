// The value rows of a change grid with the headings they stand under: what
// the one-record-per-change writers (CSV, JSON) walk.
#pragma once

#include <string_view>

#include "report/ChangeGrid.h"
#include "report/ReportSubject.h"

namespace kestrune {

// One changed value. Every view points into the grid (or is a constant)
// and lives as long as the grid is not written to.
struct ValueRow {
    std::string_view category; // the category heading's title
    std::string_view object;   // the object heading's name; empty in plain categories
    std::string_view setting;  // the label without its indent and trailing space
    std::string_view newValue;
    std::string_view relation; // "up", "down" or "changed", whatever the grid's relation texts
    std::string_view oldValue;
};

// The relation of a value row as a word that does not depend on whether
// the grid was written with words or arrows.
constexpr std::string_view RelationWord(Relation relation) noexcept {
    switch (relation) {
    case Relation::Up:
        return "up";
    case Relation::Down:
        return "down";
    case Relation::Changed:
        break;
    }
    return "changed";
}

// Calls `visit(const ValueRow&)` for each value row of the last comparison,
// in grid order.
template <class Visit>
void ForEachValueRow(const ChangeGrid& grid, Visit&& visit) {
    std::string_view category, object;
    for (int r = 1; r <= grid.changeRowCount(); ++r) {
        switch (grid.rowKind(r)) {
        case RowKind::Object:
            object = grid.headingText(r);
            continue;
        case RowKind::Category:
            category = grid.headingText(r);
            object = {};
            continue;
        case RowKind::Value:
            break;
        case RowKind::Titles:
        case RowKind::Empty:
            continue;
        }
        visit(ValueRow{category, object, PlainSettingLabel(grid.text(r, 0)), grid.text(r, 1),
                       RelationWord(grid.relation(r)), grid.text(r, 3)});
    }
}

} // namespace kestrune
