// Change rows as tab-separated UTF-8 text, the form a spreadsheet or a
// text editor takes from the clipboard.
#pragma once

#include <string>

#include "report/RelationForm.h"

namespace kestrune {

class ChangeGrid;

// One line per change row of `grid` (LF ends): a heading as its title
// alone (object headings keep their "- "), a value row as setting, new
// value, relation and old value separated by tabs. The relation is the
// words ("up from") or, in the arrow form, the window's arrows. Tabs and line
// breaks inside a text become blanks so every row stays one line.
void AppendTabSeparatedRows(std::string& out, const ChangeGrid& grid, RelationForm form);

} // namespace kestrune
