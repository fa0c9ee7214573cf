// The Kestrune window started exactly as the program starts it, with a
// probe that ends the run at the first paint of the filled grid.
#include <QAbstractItemView>
#include <QApplication>
#include <QStringList>

#include "FirstPaint.h"
#include "Kestrune.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Vantor Kestrune"));
    const QStringList arguments = QApplication::arguments().mid(1);
    kestrune::TChangesFrm ChangesFrm(arguments);
    auto* grid = ChangesFrm.findChild<QAbstractItemView*>(QStringLiteral("ChangesDisp"));
    if (!grid)
        return 3;
    FirstPaintProbe probe(grid->viewport(), [&ChangesFrm] { return ChangesFrm.changeGrid().rowCount() > 2; });
    ChangesFrm.show();
    return QApplication::exec();
}
