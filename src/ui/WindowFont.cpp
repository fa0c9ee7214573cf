/*
 * Builds fonts from one shared family list, so the variants differ only in size and weight.
 */
#include "WindowFont.h"

#include <QStringList>

namespace kestrune {

namespace {

QFont WithWindowFamilies() {
    QFont font;
    font.setFamilies({QStringLiteral("MS Sans Serif"), QStringLiteral("DejaVu Sans")});
    return font;
}

} // namespace

QFont WindowFont() {
    QFont font = WithWindowFamilies();
    // Pixels fix the height, whereas a point size follows the screen's resolution.
    font.setPixelSize(11);
    return font;
}

QFont WindowFont(int pointSize, bool bold) {
    QFont font = WithWindowFamilies();
    font.setPointSize(pointSize);
    font.setBold(bold);
    return font;
}

QFont TitleRowFont() { return WindowFont(9); }

} // namespace kestrune
