// Narrowing a change grid: rows whose setting, object or category holds a
// text, and a grid of chosen rows with the headings they stand under. The
// window's filter, its copy commands and "Export shown rows only" use them.
#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "report/ChangeGrid.h"

namespace kestrune {

struct FilteredRows {
    std::vector<int> rows; // grid rows to show, headings included, in grid order
    int shownChanges = 0;  // value rows among them
    int totalChanges = 0;  // value rows in the grid
};

// The change rows (1 .. changeRowCount) whose setting label, object heading
// or category title contains `text`, compared without regard to case (code
// page 1252 letters included), each with its category and object heading.
// Blanks around the text do not count; an empty text keeps every row.
FilteredRows FilterChangeRows(const ChangeGrid& grid, std::string_view text);

// A grid holding the titles row and the rows `rows` of `grid` (ascending
// change-row numbers; value rows, headings or both), each value row
// preceded by its category and object heading once, written with the same
// relation texts. The writers then report exactly the chosen rows.
ChangeGrid ExtractRows(const ChangeGrid& grid, std::span<const int> rows);

// Upper and lower case of a code page 1252 byte folded together.
unsigned char FoldCase(unsigned char byte) noexcept;

} // namespace kestrune
