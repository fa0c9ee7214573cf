/*
 * Turns a window's place and its column widths into stored texts of integers and back. Reading
 * splits the text into numbers, then checks their count and ranges; a text that fails gives
 * nullopt as a whole, so no half-read result reaches the window. Restoring also compares the place
 * with the screens present now before it touches the window.
 */
#include "WindowPlacement.h"

#include <QGuiApplication>
#include <QScreen>
#include <QStringList>
#include <QWidget>

#include "DisplayOptionsStore.h"

namespace kestrune {

namespace {

// The part of the window's top that must be on a screen: enough of the
// title bar to grab it.
constexpr int ReachableWidth = 48;
constexpr int ReachableHeight = 8;
constexpr int TitleStripHeight = 24;
constexpr int LargestColumnWidth = 10000;

// One part that is not an int fails the whole text. A text without parts gives an empty list, not
// nullopt, and is left to the count checks of the callers.
std::optional<QList<int>> ParseNumbers(const QString& text) {
    const QStringList parts = TrimStoredText(text).split(QLatin1Char(' '), Qt::SkipEmptyParts);
    QList<int> numbers;
    for (const QString& part : parts) {
        bool ok = false;
        const int n = part.toInt(&ok);
        if (!ok) return std::nullopt;
        numbers << n;
    }
    return numbers;
}

QString NumbersText(const QList<int>& numbers) {
    QStringList parts;
    for (int n : numbers) parts << QString::number(n);
    return parts.join(QLatin1Char(' '));
}

} // namespace

QString WindowPlacementText(const WindowPlacement& placement) {
    const QRect& g = placement.geometry;
    return NumbersText({g.left(), g.top(), g.width(), g.height(), placement.maximised ? 1 : 0});
}

std::optional<WindowPlacement> ParseWindowPlacementText(const QString& text) {
    const std::optional<QList<int>> numbers = ParseNumbers(text);
    if (!numbers || numbers->size() != 5) return std::nullopt;
    const QList<int>& n = *numbers;
    if (n[2] <= 0 || n[3] <= 0 || (n[4] != 0 && n[4] != 1)) return std::nullopt;
    return WindowPlacement{QRect(n[0], n[1], n[2], n[3]), n[4] == 1};
}

bool IsReachable(const QRect& geometry, const QList<QRect>& areas) {
    // Only the top 24 pixels count. On a screen that starts at 0, a window with its top at -20
    // shows 4 of them, fewer than the 8 needed, and is refused even if the rest is visible.
    const QRect top(geometry.left(), geometry.top(), geometry.width(), TitleStripHeight);
    for (const QRect& area : areas) {
        const QRect seen = area.intersected(top);
        // Each screen has to pass alone; parts seen on two screens are not added up.
        if (seen.width() >= ReachableWidth && seen.height() >= ReachableHeight) return true;
    }
    return false;
}

QString ColumnWidthsText(const QList<int>& widths) { return NumbersText(widths); }

std::optional<QList<int>> ParseColumnWidthsText(const QString& text, int count) {
    const std::optional<QList<int>> widths = ParseNumbers(text);
    if (!widths || widths->size() != count) return std::nullopt;
    for (int w : *widths)
        if (w < 1 || w > LargestColumnWidth) return std::nullopt;
    return widths;
}

bool RestoreWindowPlacement(QWidget& window) {
    const std::optional<WindowPlacement> stored =
        ParseWindowPlacementText(ReadStoredText(OptionsKey, WindowGeometryName, QString()));
    if (!stored) return false;
    QList<QRect> areas;
    for (const QScreen* screen : QGuiApplication::screens()) areas << screen->availableGeometry();
    if (!IsReachable(stored->geometry, areas)) return false;
    // Set before maximising, so that the window has this place to return to when the user restores
    // it.
    window.setGeometry(stored->geometry);
    if (stored->maximised) window.setWindowState(window.windowState() | Qt::WindowMaximized);
    return true;
}

WindowPlacement CurrentWindowPlacement(const QWidget& window) {
    WindowPlacement placement;
    placement.maximised = window.isMaximized();
    // A maximised window's geometry() is the enlarged one; storing it would lose the size to go
    // back to.
    placement.geometry = placement.maximised ? window.normalGeometry() : window.geometry();
    return placement;
}

void SaveWindowPlacement(const QWidget& window) {
    const WindowPlacement placement = CurrentWindowPlacement(window);
    // A failed write is not reported: the window opens at its start size.
    (void)WriteStoredText(OptionsKey, WindowGeometryName, WindowPlacementText(placement));
}

// Widths stored for another number of columns are dropped, not fitted.
std::optional<QList<int>> LoadColumnWidths(int count) {
    return ParseColumnWidthsText(ReadStoredText(OptionsKey, ColumnWidthsName, QString()), count);
}

void SaveColumnWidths(const QList<int>& widths) {
    (void)WriteStoredText(OptionsKey, ColumnWidthsName, ColumnWidthsText(widths));
}

} // namespace kestrune
