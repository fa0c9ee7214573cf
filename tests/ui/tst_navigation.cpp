// Moving through the grid: F8 and Shift+F8 (View > Next Change and
// Previous Change) step from heading to heading and stop at the ends,
// Ctrl+Home and Ctrl+End go to the first and the last row, View > Go to
// Category lists the categories shown and brings one to the top; all of it
// on the rows as shown, under a filter too.
#include <QAction>
#include <QLineEdit>
#include <QMenu>
#include <QScrollBar>
#include <QStatusBar>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <memory>
#include <vector>

#include "ChangeGridModel.h"
#include "WindowTestSupport.h"
#include "tests/support/WidgetFind.h"

using namespace kestrune;
using namespace kestrune::uitest;

namespace {

// All checks read positions from this view and its model, so the row numbers in the tests are
// those of the rows as shown, not those of the unfiltered grid.
QTableView* GridView(const MainWindow& window) { return Find<QTableView>(window, "changesView"); }

// The model rows of the category and object headings shown, in order.
std::vector<int> HeadingRows(const MainWindow& window) {
    // The view's model supplies the order. The kind is looked up in changeGrid() by the number
    // GridRowRole gives, not by r, because r counts only the rows shown. The result holds values
    // of r, which can be compared directly with currentIndex().row().
    const QAbstractItemModel* model = GridView(window)->model();
    std::vector<int> rows;
    for (int r = 0; r < model->rowCount(); ++r) {
        const RowKind kind = window.changeGrid().rowKind(model->index(r, 0).data(ChangeGridModel::GridRowRole).toInt());
        if (kind == RowKind::Category || kind == RowKind::Object) rows.push_back(r);
    }
    return rows;
}

// selectedRows() reports a row only when all its columns are selected, so a single selected cell
// gives an empty result. The sort is there because a selection keeps no promise about row order,
// and callers compare with an exact vector.
std::vector<int> SelectedRows(const QTableView& view) {
    std::vector<int> rows;
    for (const QModelIndex& index : view.selectionModel()->selectedRows()) rows.push_back(index.row());
    std::sort(rows.begin(), rows.end());
    return rows;
}

// The top row of the view when it is scrolled to the bottom: a row below
// it cannot be brought to the top.
int LastTopRow(QTableView& view) {
    // Measuring has to scroll the view, so the old position is kept and put back. Without that,
    // VERIFY_AT would move the view between two steps of a test and the next check would see the
    // wrong top row.
    const int before = view.verticalScrollBar()->value();
    view.scrollToBottom();
    // rowAt() takes a y position in the viewport, so 0 asks for the row at its upper edge. It
    // gives -1 when there is no row there.
    const int last = view.rowAt(0);
    view.verticalScrollBar()->setValue(before);
    return last;
}

// The text keeps the ampersand that marks the access key, so expected captions are written with
// it, as in "&Infantry Settings".
QStringList Captions(const QMenu& menu) {
    QStringList captions;
    for (const QAction* item : menu.actions()) captions << item->text();
    return captions;
}

} // namespace

// Where a move must have left the view: `row` current (in `column`) and the
// only row selected, and in sight; at the top of the view when `top`, as
// far as the view can scroll.
#define VERIFY_AT(view, atRow, atColumn, top)                                                                          \
    do {                                                                                                               \
        QCOMPARE((view).currentIndex().row(), (atRow));                                                                \
        QCOMPARE((view).currentIndex().column(), (atColumn));                                                          \
        QCOMPARE(SelectedRows(view), std::vector<int>{(atRow)});                                                       \
        QVERIFY((view).viewport()->rect().contains((view).visualRect((view).currentIndex())));                         \
        if (top) QCOMPARE((view).rowAt(0), std::min((atRow), LastTopRow(view)));                                       \
    } while (false)

// Qt Test runs the private slots: initTestCase() once, then init() before each test and again
// before each data row. A slot ending in _data fills the table for the test of the same name,
// which picks up the columns with QFETCH. Each test builds its own window, so the state shared
// between tests is the redirected options store and the files made by init().
class TestNavigation : public QObject {
    Q_OBJECT

private:
    // Holds the options store for the whole run. It has to live as long as the test object, since
    // the store stays redirected to this path.
    QTemporaryDir config_;
    // A pointer, so that init() can swap in a fresh folder. The assignment destroys the previous
    // QTemporaryDir, which removes its files, so a path from an earlier test must not be kept.
    std::unique_ptr<QTemporaryDir> files_;
    QString manyPath_;

private slots:
    // The redirect comes before the first window is built, so the windows read and write options
    // in the temporary folder and not in the user's own store.
    void initTestCase() {
        QVERIFY(config_.isValid());
        OptionsStore::redirectTo(config_.path());
    }
    void init() {
        // Options left by an earlier test would be read by the next window at start, so the store
        // is emptied first.
        OptionsStore::clear();
        files_ = std::make_unique<QTemporaryDir>();
        QVERIFY(files_->isValid());
        // Four categories, eleven objects: more rows than the window shows.
        manyPath_ = WriteSettingsFile(*files_, QStringLiteral("Many.vnt"),
                                      {{"CrateSettings", 0, "CrateMinimum", 4},
                                       {"Infantry", 1, "Cost", 501},
                                       {"Infantry", 2, "Cost", 502},
                                       {"Infantry", 3, "Cost", 503},
                                       {"Structures", 1, "Cost", 9001},
                                       {"Structures", 2, "Cost", 9002},
                                       {"Vehicles", 1, "Cost", 3001},
                                       {"Vehicles", 2, "Cost", 3002},
                                       {"Vehicles", 3, "Cost", 3003},
                                       {"Vehicles", 4, "Cost", 3004},
                                       {"Vehicles", 5, "Cost", 3005},
                                       {"Vehicles", 6, "Cost", 3006}});
    }

    // Crosses the two ways of giving the command with and without a filter. The "typing" case
    // keeps the focus in the filter field, to show that F8 also moves the grid from there.
    void nextAndPreviousStepThroughTheHeadingsAndStopAtTheEnds_data() {
        QTest::addColumn<QString>("filter");
        QTest::addColumn<QString>("how"); // "keys" in the grid, "typing" in the filter field, "menu"
        QTest::newRow("F8 in the grid") << QString() << "keys";
        QTest::newRow("menu items") << QString() << "menu";
        QTest::newRow("F8 under a filter") << "cost"
                                           << "keys";
        QTest::newRow("F8 while in the filter field") << "cost"
                                                      << "typing";
        QTest::newRow("menu under a filter") << "cost"
                                             << "menu";
    }
    // Walks down through all headings and back up, checking the view after each step. In the
    // unfiltered grid the walk begins 0, 2, 3, 5: the crate category with one value row, the
    // infantry category, then object headings with one value row each.
    void nextAndPreviousStepThroughTheHeadingsAndStopAtTheEnds() {
        QFETCH(QString, filter);
        QFETCH(QString, how);
        DialogLog log;
        MainWindow window({manyPath_}, RecordingHooks(log));
        ShowWindow(window);
        QTableView& view = *GridView(window);
        if (!filter.isEmpty()) {
            // The filter is typed into its field as a user would do it, which also leaves the
            // focus there for the "typing" case.
            window.showFilter();
            QTest::keyClicks(Find<QLineEdit>(window, "filterEdit"), filter);
        }
        // Taken after the filter is applied, since filtering changes the row numbers. Rows
        // collected earlier would point at other headings.
        const std::vector<int> headings = HeadingRows(window);
        // The filter hides General Crate Settings and its one row.
        QCOMPARE(headings.size(), std::size_t(filter.isEmpty() ? 15 : 14));
        // 27 rows are 15 headings and 12 value rows. The filter "cost" takes away the crate
        // category and its one value, which leaves 25 rows and 14 headings.
        QCOMPARE(view.model()->rowCount(), filter.isEmpty() ? 27 : 25);
        // A condition for the checks below: with a small last top row, VERIFY_AT would expect the
        // same top row for nearly all headings and would hardly test the scrolling.
        QVERIFY(LastTopRow(view) > 10);

        QWidget* keysTo = &view;
        if (how == QLatin1String("typing"))
            keysTo = Find<QLineEdit>(window, "filterEdit");
        else
            view.setFocus();
        // Key events in this test stand for real typing, so the receiver must truly hold the
        // focus. If the window did not get it, the test stops here and not at a puzzling later
        // step.
        QVERIFY(keysTo->hasFocus());
        // Both helpers read how at each call, so the same walk serves the menu and the keys. In
        // the menu cases keysTo is unused here, as trigger() needs no focus.
        auto next = [&] {
            if (how == QLatin1String("menu"))
                Find<QAction>(window, "nextHeadingAction")->trigger();
            else
                QTest::keyClick(keysTo, Qt::Key_F8);
        };
        auto previous = [&] {
            if (how == QLatin1String("menu"))
                Find<QAction>(window, "previousHeadingAction")->trigger();
            else
                QTest::keyClick(keysTo, Qt::Key_F8, Qt::ShiftModifier);
        };

        // Without a current row, Next starts above the first row and
        // Previous has nowhere to go.
        view.selectionModel()->clear();
        // The selection model was cleared just before, which drops the current index as well as
        // the selection. Previous must leave both that way, so the first next() below still starts
        // without a current row and lands on the first heading.
        previous();
        QVERIFY(!view.currentIndex().isValid());
        QVERIFY(SelectedRows(view).empty());
        for (int heading : headings) {
            next();
            // The heading is expected at the top only as far as the view scrolls. If the last top
            // row were 12, heading 5 would be at the top, while heading 25 would leave row 12
            // there and merely be in sight.
            VERIFY_AT(view, heading, 0, true);
        }
        next(); // at the last heading: stays
        VERIFY_AT(view, headings.back(), 0, true);
        // The walk down ended on the last heading, so the way back begins with the one before it,
        // hence rbegin() + 1.
        for (auto it = headings.rbegin() + 1; it != headings.rend(); ++it) {
            previous();
            VERIFY_AT(view, *it, 0, true);
        }
        previous(); // at the first heading: stays
        VERIFY_AT(view, headings.front(), 0, true);
        // The keys must not edit or clear the filter, even when they were sent to its field.
        QCOMPARE(Find<QLineEdit>(window, "filterEdit")->text(), filter);
    }

    void theMovesStartFromTheCurrentRowAndKeepItsColumn_data() {
        QTest::addColumn<bool>("forward");
        QTest::newRow("next") << true;
        QTest::newRow("previous") << false;
    }
    // Starts on a value row between two headings. Next goes to the heading below and Previous to
    // the value's own heading, the nearest one above, not to the one before that. Column 2 must
    // survive the move.
    void theMovesStartFromTheCurrentRowAndKeepItsColumn() {
        QFETCH(bool, forward);
        DialogLog log;
        MainWindow window({manyPath_}, RecordingHooks(log));
        ShowWindow(window);
        QTableView& view = *GridView(window);
        view.setFocus();
        const std::vector<int> headings = HeadingRows(window);
        // The value row under the eighth heading, reached with the arrow keys.
        const int valueRow = headings[7] + 1;
        // Makes sure the start is not itself a heading. The headings are rows 0, 2, 3, 5, 7, 9,
        // 10, 12 and 14, so headings[7] is 12, the start is 13 and headings[8] is 14.
        QVERIFY(valueRow < headings[8]);
        view.setCurrentIndex(view.model()->index(0, 0));
        // One Down for each row takes the current cell from row 0 to valueRow, and the two Rights
        // below take it from column 0 to column 2.
        for (int r = 0; r < valueRow; ++r) QTest::keyClick(&view, Qt::Key_Down);
        QTest::keyClick(&view, Qt::Key_Right);
        QTest::keyClick(&view, Qt::Key_Right);
        QCOMPARE(view.currentIndex().row(), valueRow);
        QCOMPARE(view.currentIndex().column(), 2);
        QTest::keyClick(&view, Qt::Key_F8, forward ? Qt::NoModifier : Qt::ShiftModifier);
        VERIFY_AT(view, forward ? headings[8] : headings[7], 2, true);
    }

    // The test starts in column 1 for each row. The Ctrl moves therefore expect column 1 again,
    // while plain Home and End stay on row 12 and go to columns 0 and 3. Keys and modifiers are
    // stored as int to match the column type, and cast back when sent.
    void ctrlHomeAndCtrlEndGoToTheFirstAndLastRow_data() {
        QTest::addColumn<QString>("filter");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<int>("fromRow");
        QTest::addColumn<int>("toRow"); // -1 for the last row
        QTest::addColumn<int>("toColumn");
        QTest::newRow("Ctrl+End") << QString() << int(Qt::Key_End) << int(Qt::ControlModifier) << 3 << -1 << 1;
        QTest::newRow("Ctrl+Home") << QString() << int(Qt::Key_Home) << int(Qt::ControlModifier) << 25 << 0 << 1;
        QTest::newRow("Ctrl+End at the end stays")
            << QString() << int(Qt::Key_End) << int(Qt::ControlModifier) << 26 << -1 << 1;
        QTest::newRow("Ctrl+End under a filter")
            << "infantry" << int(Qt::Key_End) << int(Qt::ControlModifier) << 1 << -1 << 1;
        QTest::newRow("Ctrl+Home under a filter")
            << "infantry" << int(Qt::Key_Home) << int(Qt::ControlModifier) << 5 << 0 << 1;
        // Without Ctrl the keys keep to the row, as before.
        QTest::newRow("Home") << QString() << int(Qt::Key_Home) << int(Qt::NoModifier) << 12 << 12 << 0;
        QTest::newRow("End") << QString() << int(Qt::Key_End) << int(Qt::NoModifier) << 12 << 12 << 3;
    }
    void ctrlHomeAndCtrlEndGoToTheFirstAndLastRow() {
        QFETCH(QString, filter);
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(int, fromRow);
        QFETCH(int, toRow);
        QFETCH(int, toColumn);
        DialogLog log;
        MainWindow window({manyPath_}, RecordingHooks(log));
        ShowWindow(window);
        if (!filter.isEmpty()) window.filterChanges(filter);
        QTableView& view = *GridView(window);
        view.setFocus();
        const int rows = view.model()->rowCount();
        QCOMPARE(rows, filter.isEmpty() ? 27 : 7);
        // Turns the -1 of the table into the last row shown: 26 for the full grid, 6 under
        // "infantry", which leaves one category, three objects and three values.
        if (toRow < 0) toRow = rows - 1;
        view.setCurrentIndex(view.model()->index(fromRow, 1));
        // Brings the start row into sight, so that a jump to the far end has to scroll the view.
        view.scrollTo(view.currentIndex());
        QTest::keyClick(&view, static_cast<Qt::Key>(key), static_cast<Qt::KeyboardModifiers>(modifiers));
        // The last argument is false because these keys only have to bring the row into sight, not
        // to the top of the view.
        VERIFY_AT(view, toRow, toColumn, false);
    }

    // The filter "cost" drops the crate category, so the expected list is all.mid(1). A filter
    // without a match must give an empty menu, not a menu of categories that are hidden.
    void goToCategoryListsTheCategoriesShownAndBringsOneToTheTop_data() {
        QTest::addColumn<QString>("filter");
        QTest::addColumn<QStringList>("captions");
        const QStringList all{"&General Crate Settings", "&Infantry Settings", "&Structure Settings",
                              "&Vehicle Settings"};
        QTest::newRow("every row") << QString() << all;
        QTest::newRow("filtered") << "cost" << all.mid(1);
        QTest::newRow("one category") << "infantry" << QStringList{"&Infantry Settings"};
        QTest::newRow("nothing shown") << "zzz" << QStringList();
    }
    // Checks the list, then uses each item in turn on the same window, so the later moves start
    // from the row the earlier one left.
    void goToCategoryListsTheCategoriesShownAndBringsOneToTheTop() {
        QFETCH(QString, filter);
        QFETCH(QStringList, captions);
        DialogLog log;
        MainWindow window({manyPath_}, RecordingHooks(log));
        ShowWindow(window);
        if (!filter.isEmpty()) window.filterChanges(filter);
        QTableView& view = *GridView(window);
        auto* menu = Find<QMenu>(window, "categoryMenu");
        QVERIFY(Find<QMenu>(window, "viewMenu")->actions().contains(menu->menuAction()));
        QCOMPARE(Captions(*menu), captions);
        // With no category shown, the submenu itself is disabled, not just empty, and Next Change
        // is disabled along with it.
        QCOMPARE(menu->menuAction()->isEnabled(), !captions.isEmpty());
        QCOMPARE(Find<QAction>(window, "nextHeadingAction")->isEnabled(), !captions.isEmpty());

        auto* status = Find<QStatusBar>(window, "statusBar");
        for (QAction* item : menu->actions()) {
            // The heading of the category named by the item.
            const QString title = item->text().mid(1);
            // Category headings carry a leading exclamation mark in the model, while menu texts
            // carry an ampersand. "&Infantry Settings" is cut to "Infantry Settings" and looked up
            // as "!Infantry Settings". The search stops at the first match, and -1 means none was
            // found.
            int heading = -1;
            for (int r = 0; r < view.model()->rowCount() && heading < 0; ++r)
                if (view.model()->index(r, 0).data().toString() == QLatin1Char('!') + title) heading = r;
            QVERIFY2(heading >= 0, qPrintable(title));
            // hover() raises the same signal as pointing at the item, which should put its hint in
            // the status bar. It comes before trigger(), so the message is read before the move.
            item->hover();
            QCOMPARE(status->currentMessage(), QStringLiteral("Go to the changes under ") + title);
            item->trigger();
            VERIFY_AT(view, heading, 0, true);
        }
        // Clearing the filter lists every category again.
        window.filterChanges(QString());
        QCOMPARE(Captions(*menu).size(), 4);
        QVERIFY(menu->menuAction()->isEnabled());
    }

    // One window goes through an empty grid, two different files and a file without changes. The
    // menu and both commands must be brought up to date after each openPath(), with nothing left
    // from the comparison before.
    void goToCategoryFollowsEachCompare() {
        const QString crates =
            WriteSettingsFile(*files_, QStringLiteral("Crates.vnt"), {{"CrateSettings", 0, "CrateMinimum", 4}});
        const QString same = WriteSettingsFile(*files_, QStringLiteral("Same.vnt"));
        DialogLog log;
        MainWindow window({}, RecordingHooks(log));
        ShowWindow(window);
        auto* menu = Find<QMenu>(window, "categoryMenu");
        const char* commands[] = {"nextHeadingAction", "previousHeadingAction"};
        // An empty grid: nothing to go to.
        QVERIFY(menu->actions().isEmpty());
        QVERIFY(!menu->menuAction()->isEnabled());
        for (const char* name : commands) QVERIFY(!Find<QAction>(window, name)->isEnabled());

        window.openPath(manyPath_);
        QCOMPARE(Captions(*menu).size(), 4);
        QVERIFY(menu->menuAction()->isEnabled());
        for (const char* name : commands) QVERIFY(Find<QAction>(window, name)->isEnabled());
        window.openPath(crates);
        QCOMPARE(Captions(*menu), QStringList{"&General Crate Settings"});
        // "There are no changes to display" leaves the grid empty.
        window.openPath(same);
        QCOMPARE(window.changeGrid().changeRowCount(), 0);
        QVERIFY(menu->actions().isEmpty());
        QVERIFY(!menu->menuAction()->isEnabled());
        for (const char* name : commands) QVERIFY(!Find<QAction>(window, name)->isEnabled());
        // F8 in an empty grid changes nothing.
        QTableView& view = *GridView(window);
        view.setFocus();
        // Keeps whatever current index the empty grid has, valid or not, so the check is that F8
        // leaves it alone.
        const QModelIndex before = view.currentIndex();
        QTest::keyClick(&view, Qt::Key_F8);
        QCOMPARE(view.currentIndex(), before);
        QVERIFY(SelectedRows(view).empty());
    }

    void theViewMenuItemsHaveTheirKeys_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QKeySequence>("key");
        QTest::newRow("next") << "nextHeadingAction" << QKeySequence(Qt::Key_F8);
        QTest::newRow("previous") << "previousHeadingAction" << QKeySequence(Qt::SHIFT | Qt::Key_F8);
    }
    // Checks the shortcut, the place in the View menu, and that the key is not taken twice. Qt
    // treats a shortcut shared by two enabled actions as ambiguous and triggers neither, so a
    // clash would silently disable the key.
    void theViewMenuItemsHaveTheirKeys() {
        QFETCH(QString, name);
        QFETCH(QKeySequence, key);
        DialogLog log;
        MainWindow window({}, RecordingHooks(log));
        auto* item = Find<QAction>(window, name.toLatin1().constData());
        QCOMPARE(item->shortcut(), key);
        QVERIFY(Find<QMenu>(window, "viewMenu")->actions().contains(item));
        // No other command of the window has the key.
        for (const QAction* other : window.findChildren<QAction*>())
            if (other != item) QVERIFY2(other->shortcut() != key, qPrintable(other->objectName()));
    }
};

// Supplies main() with an application object and runs the slots in the order they are declared.
// The moc file is included after it because a class with Q_OBJECT in a .cpp file needs its
// generated code in the same file.
QTEST_MAIN(TestNavigation)
#include "tst_navigation.moc"
