// The font of every window of the program: "MS Sans Serif" where it exists,
// DejaVu Sans (certain to be present) elsewhere.
#pragma once

#include <QFont>

namespace kestrune {

// 11 pixels high: the main window, its grid and its buttons.
QFont WindowFont();
// The same families at a point size; the About window's labels use these.
QFont WindowFont(int pointSize, bool bold = false);
// The grid's title row: 9 points.
QFont TitleRowFont();

} // namespace kestrune
