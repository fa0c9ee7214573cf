// Small change grids for the tests of the report writers and of the
// window's filter and copy commands, written through the grid's own row
// writers or by a comparison.
#pragma once

#include "report/ChangeGrid.h"
#include "report/GenerateChanges.h"
#include "settings/SettingsRecord.h"
#include "tests/support/RecordBuilder.h"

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

// A comparison with the defaults, whose rows are
//   1 !General Crate Settings   2 Crate Minimum (up)   3 Crate Maximum (down)
//   4 !Vehicle Settings          5 !- Light Tank        6 Name (changed)
//   7 Speed (up)                 8 !- Heavy Tank        9 Cost (down)
// (the light tank's new name holds a code page 1252 capital E acute).
inline ChangeGrid SampleChangeGrid(RelationForm form = RelationForm::Words) {
    const SettingsRecord defaults = DefaultRecord();
    SettingsRecord r = defaults;
    SetField(r, "CrateSettings", 0, "CrateMinimum", 4);
    SetField(r, "CrateSettings", 0, "CrateMaximum", 2);
    SetText(r, "VehicleNames", 2, "Name", "Fast \xC9lan Tank");
    SetField(r, "Vehicles", 2, "Speed", 12);
    SetField(r, "Vehicles", 3, "Cost", 100);
    ChangeGrid grid;
    grid.writeTitles();
    GenerateChanges(defaults, r, grid, form, nullptr);
    return grid;
}

} // namespace kestrune::testing
