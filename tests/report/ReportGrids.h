// Small change grids for the tests of the report writers, written through
// the grid's own row writers as a comparison writes them.
#pragma once

#include "report/ChangeGrid.h"

namespace kestrune::testing {

// Two categories: a plain one with two numeric rows, and an object one
// whose object name and text values hold a comma, quotes, a line feed, a
// tab, a backslash, control bytes and code page 1252 bytes
// (0x80 euro sign, 0x81 undefined, 0x9F Y diaeresis, 0xE9 e acute).
inline void WriteAwkwardGrid(ChangeGrid& grid, bool verbose = true) {
    grid.writeTitles();
    grid.useRelations(verbose ? RelationForm::Words : RelationForm::Arrows);
    grid.setChangeRowCount(0);
    AddCategoryHeading(ReportCategory::CrateSettings, grid);
    AddIntegerChange("Crate Minimum ", 5, 3, grid);
    AddRealChange("Crate Regen ", -4.031f, 2.5f, grid);
    AddCategoryHeading(ReportCategory::Infantry, grid);
    AddObjectHeading("Agent \"Q\", \x80\x81\x9F", grid);
    AddTextChange("Name ", "Caf\xE9\nBar\t\\",
                  "a\x01"
                  "b\x1F",
                  grid);
    grid.setRowCount(grid.changeRowCount() + 1);
}

// A grid of the last comparison with no change.
inline void WriteEmptyGrid(ChangeGrid& grid) {
    grid.writeTitles();
    grid.useRelations(RelationForm::Words);
    grid.setChangeRowCount(0);
    grid.setRowCount(2);
}

} // namespace kestrune::testing
