// Where the main window was and how wide its columns were, kept in the
// options store between runs as two texts:
//   WindowGeometry  "left top width height maximised", e.g. "120 80 582 278 0"
//   ColumnWidths    one width per column, e.g. "140 109 64 109"
// Blanks separate the numbers because the INI form of the store reads an
// unquoted text with commas as a list.
#pragma once

#include <QList>
#include <QRect>
#include <QString>

#include <optional>

class QWidget;

namespace kestrune {

inline const QString WindowGeometryName = QStringLiteral("WindowGeometry");
inline const QString ColumnWidthsName = QStringLiteral("ColumnWidths");

struct WindowPlacement {
    QRect geometry; // the window's normal (not maximised) geometry
    bool maximised = false;
};

QString WindowPlacementText(const WindowPlacement& placement);
// nullopt unless the text is five integers with a positive width and height
// and a maximised flag of 0 or 1.
std::optional<WindowPlacement> ParseWindowPlacementText(const QString& text);

// True when enough of the window's top edge lies in one of `areas` (the
// screens' available geometries) for the user to reach and drag it: a
// place stored on a screen that has gone since must not hide the window.
bool IsReachable(const QRect& geometry, const QList<QRect>& areas);

QString ColumnWidthsText(const QList<int>& widths);
// nullopt unless the text is exactly `count` widths from 1 to 10000.
std::optional<QList<int>> ParseColumnWidthsText(const QString& text, int count);

// Gives `window` its stored place when that is reachable on one of the
// screens; false (and the window untouched) otherwise.
bool RestoreWindowPlacement(QWidget& window);
// The place of `window` as it would be stored.
WindowPlacement CurrentWindowPlacement(const QWidget& window);
void SaveWindowPlacement(const QWidget& window);

std::optional<QList<int>> LoadColumnWidths(int count);
void SaveColumnWidths(const QList<int>& widths);

} // namespace kestrune
