// The baseline: the smallest Qt Widgets program with a main window holding
// a four-column table, built and measured like the Kestrune window.
#include <QApplication>
#include <QHeaderView>
#include <QMainWindow>
#include <QStandardItemModel>
#include <QTableView>

#include "bench/ui/FirstPaint.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QMainWindow window;
    QStandardItemModel model(4, 4);
    model.setHorizontalHeaderLabels({"Setting", "New Value", "Relation", "Old Value"});
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c) model.setItem(r, c, new QStandardItem(QStringLiteral("cell %1.%2").arg(r).arg(c)));
    auto* view = new QTableView(&window);
    view->setModel(&model);
    window.setCentralWidget(view);
    window.resize(582, 280);
    FirstPaintProbe probe(view->viewport(), [] { return true; });
    window.show();
    return QApplication::exec();
}
