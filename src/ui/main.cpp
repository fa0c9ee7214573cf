// Program entry of the desktop browser.
#include <QApplication>
#include <QIcon>
#include <QSize>
#include <QStringList>

#include "MainWindow.h"

#include <cstdio>
#include <cstring>

namespace {

constexpr const char* UsageText = "Usage: kestrune [FILE]\n"
                                  "       kestrune --against OLD FILE\n"
                                  "Lists every setting of a Vantor settings file (.vnt, .vnp) that differs\n"
                                  "from the Red Alert default rules, or from the settings file OLD.\n"
                                  "\n"
                                  "  FILE        settings file to load at start (further arguments are ignored)\n"
                                  "  --against OLD  compare FILE with the settings file OLD instead of the defaults\n"
                                  "  --help      show this text and exit\n"
                                  "  --version   show the version and exit\n";

} // namespace

int main(int argc, char* argv[]) {
    // Answered before any window exists, so they work without a display.
    if (argc > 1 && std::strcmp(argv[1], "--help") == 0) {
        std::fputs(UsageText, stdout);
        return 0;
    }
    if (argc > 1 && std::strcmp(argv[1], "--version") == 0) {
        std::printf("kestrune %s\n", KESTRUNE_VERSION);
        return 0;
    }

    QApplication app(argc, argv);
    // The application title. Not the display name: Qt would append that to
    // every window title, and the main window composes its own.
    QApplication::setApplicationName(QStringLiteral("Vantor Kestrune"));
    QApplication::setApplicationVersion(QStringLiteral(KESTRUNE_VERSION));
    // Lets a Wayland or X11 desktop match the windows to the installed
    // packaging/org.kestrune.Kestrune.desktop, and so to its icon.
    QApplication::setDesktopFileName(QStringLiteral("org.kestrune.Kestrune"));
    // Also the icon where no desktop entry is installed (a build folder,
    // Windows). PNG images, drawn at build time: Qt reads them without the
    // SVG plugin, which the program does not otherwise need.
    QIcon icon;
    for (const int size : {16, 24, 32, 48, 64, 128, 256})
        icon.addFile(QStringLiteral(":/icons/kestrune-%1.png").arg(size), QSize(size, size));
    QApplication::setWindowIcon(icon);

    const QStringList arguments = QApplication::arguments().mid(1);
    kestrune::MainWindow window(arguments);
    window.show();
    return QApplication::exec();
}
