// A one-line account of a comparison, for the window's status bar:
// "12 changes in 5 objects: 8 up, 2 down, 2 changed".
#pragma once

#include <string>

namespace kestrune {

class ChangeGrid;

struct ChangeCounts {
    int changes = 0; // value rows
    int objects = 0; // groups of value rows under one heading (an object, or a category without objects)
    int up = 0;
    int down = 0;
    int changed = 0;
};

ChangeCounts CountChanges(const ChangeGrid& grid);

// The counts as a sentence, singular where a count is 1.
std::string ChangeSummaryText(const ChangeCounts& counts);

} // namespace kestrune
