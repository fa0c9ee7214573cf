/*
 * Tallies the rows that a comparison left in the grid and words the tally as one sentence.
 * CountChanges reads the grid from row 1 without changing it, and ChangeSummaryText needs nothing
 * but the resulting counts.
 */
#include "report/ChangeSummary.h"

#include "report/ChangeGrid.h"

namespace kestrune {

ChangeCounts CountChanges(const ChangeGrid& grid) {
    ChangeCounts counts;
    bool groupCounted = false;
    for (int row = 1; row <= grid.changeRowCount(); ++row) {
        switch (grid.rowKind(row)) {
        case RowKind::Category:
        case RowKind::Object:
            // A heading just re-arms the flag; the object is counted at its first value row. A
            // category heading followed directly by an object heading therefore adds nothing, and
            // three value rows under one heading count as one object.
            groupCounted = false;
            break;
        case RowKind::Value:
            ++counts.changes;
            if (!groupCounted) {
                ++counts.objects;
                groupCounted = true;
            }
            switch (grid.relation(row)) {
            case Relation::Up:
                ++counts.up;
                break;
            case Relation::Down:
                ++counts.down;
                break;
            case Relation::Changed:
                ++counts.changed;
                break;
            }
            break;
        case RowKind::Titles:
        case RowKind::Empty:
            break;
        }
    }
    return counts;
}

std::string ChangeSummaryText(const ChangeCounts& counts) {
    auto counted = [](int n, const char* one, const char* many) {
        return std::to_string(n) + ' ' + (n == 1 ? one : many);
    };
    return counted(counts.changes, "change", "changes") + " in " + counted(counts.objects, "object", "objects") + ": " +
           std::to_string(counts.up) + " up, " + std::to_string(counts.down) + " down, " +
           std::to_string(counts.changed) + " changed";
}

} // namespace kestrune
