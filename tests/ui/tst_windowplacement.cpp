// The window's place and column widths kept between runs, fitting a column
// to its cells, the tool tip of a cut cell and moving the current cell.
#include <QGuiApplication>
#include <QHeaderView>
#include <QHelpEvent>
#include <QMenuBar>
#include <QPainter>
#include <QScreen>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QToolTip>

#include <memory>

#include "ChangeCellDelegate.h"
#include "ChangeCellPainter.h"
#include "ChangeGridModel.h"
#include "WindowPlacement.h"
#include "WindowTestSupport.h"

using namespace kestrune;
using namespace kestrune::uitest;

namespace {

// Finds the view by its object name. TitleRow and the tests use the result without a null check,
// so a renamed view stops them at once.
QTableView* GridView(const MainWindow& window) { return window.findChild<QTableView*>(QStringLiteral("changesView")); }

QHeaderView* TitleRow(const MainWindow& window) { return GridView(window)->horizontalHeader(); }

// A file with a change in many vehicles, so the grid is taller than its page.
QString ManyChangesFile(const QTemporaryDir& dir) {
    // Starts from the defaults so that only the costs differ: vehicle 1 gets 3001, vehicle 12 gets
    // 3012.
    SettingsRecord record = testing::DefaultRecord();
    for (int vehicle = 1; vehicle <= 12; ++vehicle)
        testing::SetField(record, "Vehicles", vehicle, "Cost", 3000 + vehicle);
    const QString path = dir.filePath(QStringLiteral("Many.vnt"));
    testing::WriteFile(QFile::encodeName(path).toStdString(), testing::Bytes(record));
    return path;
}

// The first model row whose setting cell (column 0) holds a text.
int FirstSettingRow(const MainWindow& window) {
    // Grid row 0 holds the titles, which the model leaves to the header, so grid row r is model
    // row r - 1. The search starts at 1 for that reason, and a match in grid row 2 returns 1. Rows
    // of other kinds, such as headings, are skipped; -1 means no match.
    const ChangeGrid& grid = window.changeGrid();
    for (int r = 1; r < grid.rowCount(); ++r)
        if (grid.rowKind(r) == RowKind::Value && !grid.cell(0, r).empty()) return r - 1;
    return -1;
}

} // namespace

// Tests of saved state either close one window and build another, or put a text into the options
// before building one. The rest drive the view or its delegate directly. Model rows are one less
// than grid rows throughout.
class TestWindowPlacement : public QObject {
    Q_OBJECT

private:
    QTemporaryDir config_;
    std::unique_ptr<QTemporaryDir> files_;

private slots:
    void initTestCase() {
        QVERIFY(config_.isValid());
        OptionsStore::redirectTo(config_.path());
    }
    // Runs before every data row as well as every test, so a place saved by one row cannot affect
    // the next.
    void init() {
        OptionsStore::clear();
        files_ = std::make_unique<QTemporaryDir>();
        QVERIFY(files_->isValid());
    }

    void placeAndColumnWidthsSurviveARestart_data() {
        QTest::addColumn<QRect>("place");
        QTest::addColumn<bool>("maximised");
        QTest::addColumn<int>("settingWidth");
        QTest::addColumn<int>("valueWidth");
        QTest::newRow("moved and sized") << QRect(40, 30, 640, 330) << false << 200 << 80;
        QTest::newRow("small, narrow columns") << QRect(10, 10, 400, 240) << false << 60 << 40;
        // The rectangle here is the place the window returns to when it is no longer maximised.
        QTest::newRow("maximised") << QRect(50, 60, 600, 300) << true << 150 << 120;
    }
    void placeAndColumnWidthsSurviveARestart() {
        QFETCH(QRect, place);
        QFETCH(bool, maximised);
        QFETCH(int, settingWidth);
        QFETCH(int, valueWidth);
        DialogLog log;
        {
            MainWindow window({}, RecordingHooks(log));
            // Set before showing, so that the maximised row also has a normal place to save.
            window.setGeometry(place);
            if (maximised)
                window.showMaximized();
            else
                window.show();
            // The user drags two dividers.
            TitleRow(window)->resizeSection(0, settingWidth);
            TitleRow(window)->resizeSection(1, valueWidth);
            // The window is closed as a user would close it, and the saved values are looked for
            // only afterwards.
            QVERIFY(window.close());
        }
        // Both values must be present before the geometry is dereferenced below.
        QVERIFY(OptionsStore::get(WindowGeometryName));
        QVERIFY(OptionsStore::get(ColumnWidthsName));
        // The second window is never shown; its geometry, maximised state and column widths must
        // be right from construction alone.
        MainWindow again({}, RecordingHooks(log));
        QCOMPARE(again.isMaximized(), maximised);
        // A maximised window need not report its normal place from geometry(), so the place is
        // read back from the saved text instead.
        if (maximised)
            QCOMPARE(ParseWindowPlacementText(*OptionsStore::get(WindowGeometryName))->geometry, place);
        else
            QCOMPARE(again.geometry(), place);
        QCOMPARE(GridView(again)->columnWidth(0), settingWidth);
        QCOMPARE(GridView(again)->columnWidth(1), valueWidth);
    }

    void columnWidthsAreKeptOnlyOnceTheUserHasSizedOne() {
        DialogLog log;
        {
            MainWindow window({}, RecordingHooks(log));
            window.show();
            // This changes a section's width without the user touching a divider, and it must not
            // count as sizing a column.
            window.resize(700, window.height()); // the last column follows the window
            QVERIFY(window.close());
        }
        QVERIFY(OptionsStore::get(WindowGeometryName));
        QVERIFY(!OptionsStore::get(ColumnWidthsName));
    }

    void aPlaceOffEveryScreenFallsBackToTheStartSize_data() {
        QTest::addColumn<QString>("stored");
        // The rows are built from the real screen, so they lie off it at any resolution. A stored
        // place is x, y, width, height and a fifth number, and all five are required.
        const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
        QTest::newRow("right of the screen") << QStringLiteral("%1 100 600 300 0").arg(screen.right() + 10);
        QTest::newRow("below the screen") << QStringLiteral("100 %1 600 300 0").arg(screen.bottom() + 10);
        QTest::newRow("above the screen") << QStringLiteral("100 -3000 600 300 0");
        // The left edge starts 20 pixels before the last screen column, so a strip 21 pixels wide
        // shows. That is too little to count as on the screen.
        QTest::newRow("only a corner showing") << QStringLiteral("%1 100 600 300 0").arg(screen.right() - 20);
        QTest::newRow("not a place") << QStringLiteral("left top 600 300");
        QTest::newRow("no width") << QStringLiteral("100 100 0 300 0");
        QTest::newRow("too few numbers") << QStringLiteral("100 100 600 300");
    }
    void aPlaceOffEveryScreenFallsBackToTheStartSize() {
        QFETCH(QString, stored);
        DialogLog log;
        // Built while the options are still empty, so it gives the start geometry to compare with.
        // Setting the stored place first would make both windows read it and the comparison prove
        // nothing.
        MainWindow start({}, RecordingHooks(log));
        OptionsStore::set(WindowGeometryName, stored);
        MainWindow window({}, RecordingHooks(log));
        QCOMPARE(window.geometry(), start.geometry());
        QCOMPARE(window.width(), 582);
        // The start height of 256 leaves out the menu bar, whose height depends on the style and
        // font, so it is taken off first.
        QCOMPARE(window.height() - window.menuBar()->sizeHint().height(), 256);
        QVERIFY(!window.isMaximized());
    }

    void aPlaceOnTheScreenIsRestored() {
        // Read as x 20, y 40, width 500 and height 280, which is the rectangle expected below.
        OptionsStore::set(WindowGeometryName, QStringLiteral("20 40 500 280 0"));
        DialogLog log;
        MainWindow window({}, RecordingHooks(log));
        QCOMPARE(window.geometry(), QRect(20, 40, 500, 280));
    }

    // The grid has four columns, so three widths are one short.
    void unreadableColumnWidthsLeaveTheStartWidths_data() {
        QTest::addColumn<QString>("stored");
        QTest::newRow("three widths") << QStringLiteral("100 100 100");
        QTest::newRow("a zero width") << QStringLiteral("100 0 100 100");
        QTest::newRow("words") << QStringLiteral("wide narrow wide narrow");
    }
    void unreadableColumnWidthsLeaveTheStartWidths() {
        QFETCH(QString, stored);
        OptionsStore::set(ColumnWidthsName, stored);
        DialogLog log;
        MainWindow window({}, RecordingHooks(log));
        // One bad entry discards the whole text. In "100 0 100 100" the first width is readable,
        // yet column 0 keeps its 140.
        QCOMPARE(GridView(window)->columnWidth(0), 140);
        QCOMPARE(GridView(window)->columnWidth(1), 109);
    }

    void doubleClickingADividerFitsTheColumnToItsWidestCell_data() {
        QTest::addColumn<int>("column");
        QTest::addColumn<int>("startWidth");
        QTest::newRow("setting, too narrow") << 0 << 30;
        QTest::newRow("setting, too wide") << 0 << 400;
        QTest::newRow("new value, too narrow") << 1 << 12;
    }
    void doubleClickingADividerFitsTheColumnToItsWidestCell() {
        QFETCH(int, column);
        QFETCH(int, startWidth);
        DialogLog log;
        MainWindow window({ManyChangesFile(*files_)}, RecordingHooks(log));
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QHeaderView* header = TitleRow(window);
        header->resizeSection(column, startWidth);
        const ChangeGrid& grid = window.changeGrid();
        int widest = 0;
        // Measures every row below the titles, including those scrolled out of sight, since the
        // fit must cover them too. The title is measured apart because it has no grid line to
        // allow for.
        for (int r = 1; r < grid.rowCount(); ++r)
            widest = std::max(widest, ChangeCellTextWidth(column, r, grid, window.displayOptions()));
        // Makes sure that the start width of 30 really is too narrow for the widest cell.
        QVERIFY(widest > 30);
        // The grid line takes one pixel of the cell; the title counts too.
        const int expected = std::max(widest + 1, ChangeCellTextWidth(column, 0, grid, window.displayOptions()));
        // The last pixel of the section, where the divider can be gripped: a column starting at 0
        // and 30 wide gives x = 29.
        const int divider = header->sectionViewportPosition(column) + header->sectionSize(column) - 1;
        // Sent to the viewport, because that is the widget in a header view that receives the
        // mouse.
        QTest::mouseDClick(header->viewport(), Qt::LeftButton, {}, QPoint(divider, header->height() / 2));
        QCOMPARE(header->sectionSize(column), expected);
    }

    void aCutCellShowsItsWholeTextAsAToolTip_data() {
        QTest::addColumn<bool>("cut");
        // The whole row comes first: a tool tip once shown fades out later.
        QTest::newRow("whole text") << false;
        QTest::newRow("cut text") << true;
    }
    void aCutCellShowsItsWholeTextAsAToolTip() {
        QFETCH(bool, cut);
        DialogLog log;
        MainWindow window({ManyChangesFile(*files_)}, RecordingHooks(log));
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QTableView* view = GridView(window);
        const int row = FirstSettingRow(window);
        QVERIFY(row >= 0);
        // The row from FirstSettingRow counts model rows, so one is added to reach the same row in
        // the grid.
        const QString text = CellText(window.changeGrid(), 0, row + 1);
        view->setColumnWidth(0, cut ? 20 : 400);
        // Taken after the width is set, as the centre of the cell moves with it.
        const QRect cell = view->visualRect(view->model()->index(row, 0));
        const QPoint at = cell.center();
        // Sending the event directly avoids waiting for the hover delay. It carries the point in
        // viewport coordinates for finding the cell and in screen coordinates for placing the tip.
        QHelpEvent help(QEvent::ToolTip, at, view->viewport()->mapToGlobal(at));
        QApplication::sendEvent(view->viewport(), &help);
        if (cut) {
            QVERIFY(QToolTip::isVisible());
            QCOMPARE(QToolTip::text(), text);
        } else {
            QVERIFY(!QToolTip::isVisible());
        }
    }

    void theKeysMoveTheCurrentCell_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<QPoint>("from"); // (column, row)
        QTest::addColumn<QPoint>("to");
        QTest::newRow("Down") << int(Qt::Key_Down) << QPoint(0, 0) << QPoint(0, 1);
        QTest::newRow("Up") << int(Qt::Key_Up) << QPoint(1, 3) << QPoint(1, 2);
        QTest::newRow("Right") << int(Qt::Key_Right) << QPoint(1, 2) << QPoint(2, 2);
        QTest::newRow("Left") << int(Qt::Key_Left) << QPoint(3, 2) << QPoint(2, 2);
        QTest::newRow("Up at the top stays") << int(Qt::Key_Up) << QPoint(0, 0) << QPoint(0, 0);
        QTest::newRow("Left at the edge stays") << int(Qt::Key_Left) << QPoint(0, 4) << QPoint(0, 4);
        // A page of the start size shows seven rows (256 less the title row,
        // the buttons and the status bar).
        QTest::newRow("Page Down") << int(Qt::Key_PageDown) << QPoint(0, 0) << QPoint(-1, -1);
        QTest::newRow("Page Up") << int(Qt::Key_PageUp) << QPoint(2, 12) << QPoint(-1, -1);
    }
    void theKeysMoveTheCurrentCell() {
        QFETCH(int, key);
        QFETCH(QPoint, from);
        QFETCH(QPoint, to);
        DialogLog log;
        MainWindow window({ManyChangesFile(*files_)}, RecordingHooks(log));
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QTableView* view = GridView(window);
        // Leaves room for a page in both directions from the rows used, 0 and 12.
        QVERIFY(view->model()->rowCount() > 20);
        // The points hold column then row, while index() takes row then column, so y comes first.
        view->setCurrentIndex(view->model()->index(from.y(), from.x()));
        QTest::keyClick(view, static_cast<Qt::Key>(key));
        const QModelIndex current = view->currentIndex();
        QVERIFY(current.isValid());
        if (to.x() >= 0) {
            QCOMPARE(current.column(), to.x());
            QCOMPARE(current.row(), to.y());
            return;
        }
        // A page key keeps the column and moves by more than one row, and
        // the new current cell is in sight.
        QCOMPARE(current.column(), from.x());
        // From row 0, Page Down must reach row 2 or further; from row 12, Page Up must reach row
        // 10 or higher. A single step, as an arrow key makes, fails.
        if (key == Qt::Key_PageDown)
            QVERIFY(current.row() > from.y() + 1);
        else
            QVERIFY(current.row() < from.y() - 1);
        // Overlapping the viewport is enough, so a row partly cut at the edge still passes.
        QVERIFY(view->viewport()->rect().intersects(view->visualRect(current)));
    }

    void theCurrentCellCarriesAFocusMark() {
        ChangeGrid grid;
        grid.writeTitles();
        grid.setRowCount(3);
        // Fills grid row 2, which is model row 1, the row painted below. Its column 3 stays empty,
        // so no text can add ink to the count.
        grid.setCell(0, 2, " Cost ");
        DisplayOptions options;
        ChangeGridModel model(grid);
        ChangeCellDelegate delegate(grid, options);
        // Paints the same cell each time with only the state changed, so a difference between the
        // images comes from the focus flag.
        auto paint = [&](QStyle::State state) {
            QImage image(140, 24, QImage::Format_RGB32);
            // A colour that the text ink does not share, so pixels the delegate leaves untouched
            // are not counted.
            image.fill(Qt::magenta);
            QPainter p(&image);
            QStyleOptionViewItem option;
            option.rect = image.rect();
            option.state = state;
            option.palette = QPalette();
            delegate.paint(&p, option, model.index(1, 3));
            return image;
        };
        const QImage plain = paint(QStyle::State_Enabled);
        const QImage focused = paint(QStyle::State_Enabled | QStyle::State_HasFocus);
        // Comes from the same default palette that the paint option is given, so the two colours
        // match.
        const QRgb ink = QPalette().color(QPalette::Text).rgb();
        // The empty cell of the old value shows nothing but its mark.
        int plainInk = 0;
        int markInk = 0;
        // Only the topmost pixel row is counted, where the upper edge of the mark runs.
        for (int x = 0; x < plain.width(); ++x) {
            plainInk += plain.pixel(x, 0) == ink ? 1 : 0;
            markInk += focused.pixel(x, 0) == ink ? 1 : 0;
        }
        QCOMPARE(plainInk, 0);
        // More than 20 of the 140 pixels is enough, so a dotted line passes as well as a solid
        // one.
        QVERIFY(markInk > 20);
    }
};

QTEST_MAIN(TestWindowPlacement)
#include "tst_windowplacement.moc"
