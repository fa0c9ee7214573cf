// The Kestrune window started exactly as the program starts it, with a
// probe that ends the run at the first paint of the filled grid.
#include <QAbstractItemView>
#include <QApplication>
#include <QStringList>

#include "bench/ui/FirstPaint.h"
#include "ui/MainWindow.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Vantor Kestrune"));
    const QStringList arguments = QApplication::arguments().mid(1);
    kestrune::MainWindow window(arguments);
    auto* grid = window.findChild<QAbstractItemView*>(QStringLiteral("changesView"));
    if (!grid) return 3;
    FirstPaintProbe probe(grid->viewport(), [&window] { return window.changeGrid().rowCount() > 2; });
    window.show();
    return QApplication::exec();
}
