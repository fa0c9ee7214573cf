// Selecting rows of the grid and copying them: clicks, Shift and Ctrl
// clicks, Shift+arrows and Ctrl+A select whole rows; Ctrl+C (Edit > Copy)
// puts them, with their headings, on the clipboard as tab-separated text and
// as an HTML table, Copy as Markdown as Markdown, all as the core's writers
// make them; the grid's context menu holds the same commands.
#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QMenu>
#include <QMimeData>
#include <QStatusBar>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "ChangeGridModel.h"
#include "DisplayOptionsStore.h"
#include "WindowTestSupport.h"
#include "report/ChangeFilter.h"
#include "report/HtmlReport.h"
#include "report/MarkdownReport.h"
#include "report/TabSeparatedText.h"
#include "tests/support/WidgetFind.h"

using namespace kestrune;
using namespace kestrune::uitest;

namespace {

// Selects rows in the changes view with simulated clicks and keys, copies them, and checks the
// clipboard twice: against text written out by hand and against the core's writers. Scripts and
// expected selections count model rows, which shift under a filter, while the writers work on the
// window's full grid. GridRowsOf translates between the two, ExtractRows cuts out the part, and
// the writers turn it into text, HTML or Markdown. Before each test init clears the options,
// writes Tanks.vnt afresh and puts a known text on the clipboard, so leftovers from an earlier
// copy cannot pass for a result.
QTableView* GridView(const MainWindow& window) { return Find<QTableView>(window, "changesView"); }

// The length is passed along, so the bytes are taken unchanged and do not end at a zero byte.
QByteArray Bytes(const std::string& text) { return QByteArray(text.data(), static_cast<qsizetype>(text.size())); }

std::vector<int> SelectedRows(const QTableView& view) {
    std::vector<int> rows;
    // selectedRows() lists a row only when all its columns are selected, so a half-selected row
    // would be missing here.
    for (const QModelIndex& index : view.selectionModel()->selectedRows()) rows.push_back(index.row());
    // The selection model returns rows by selection range, not from top to bottom; sorting makes
    // the result comparable with the expected lists.
    std::sort(rows.begin(), rows.end());
    return rows;
}

// The grid rows the model rows show.
std::vector<int> GridRowsOf(const QTableView& view, const std::vector<int>& modelRows) {
    std::vector<int> rows;
    // Needed because a filter renumbers the model: under "cost" the Cost row is model row 2, while
    // without a filter it is model row 6. ExtractRows needs the number in the full grid.
    for (int r : modelRows) rows.push_back(view.model()->index(r, 0).data(ChangeGridModel::GridRowRole).toInt());
    return rows;
}

QPoint RowPoint(const QTableView& view, int row, int column = 1) {
    // visualRect() is in viewport coordinates, so events at this point must be sent to
    // view.viewport(), not to the view.
    return view.visualRect(view.model()->index(row, column)).center();
}

// Runs a selection script on the grid: "c4" clicks model row 4, "s4" and
// "t4" click it with Shift and with Ctrl, "d" is Shift+Down, "a" Ctrl+A,
// "n" F8.
void Select(QTableView& view, const QString& script) {
    // Skipping empty parts means front() below has a character to read, even after a double space.
    for (const QString& step : script.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        const QChar what = step.front();
        // Steps without a number, such as "d", give 0 here, which their branches do not use.
        const int row = step.mid(1).toInt();
        if (what == QLatin1Char('c'))
            QTest::mouseClick(view.viewport(), Qt::LeftButton, Qt::NoModifier, RowPoint(view, row));
        else if (what == QLatin1Char('s'))
            QTest::mouseClick(view.viewport(), Qt::LeftButton, Qt::ShiftModifier, RowPoint(view, row));
        else if (what == QLatin1Char('t'))
            QTest::mouseClick(view.viewport(), Qt::LeftButton, Qt::ControlModifier, RowPoint(view, row));
        else if (what == QLatin1Char('d'))
            QTest::keyClick(&view, Qt::Key_Down, Qt::ShiftModifier);
        else if (what == QLatin1Char('a'))
            QTest::keyClick(&view, Qt::Key_A, Qt::ControlModifier);
        else if (what == QLatin1Char('n'))
            QTest::keyClick(&view, Qt::Key_F8);
    }
}

QByteArray ClipboardBytes(const char* type) {
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    // The marker text makes a missing clipboard fail with a readable difference, where an empty
    // array would look like a type that was not offered.
    return data ? data->data(QString::fromLatin1(type)) : QByteArray("<no clipboard>");
}

} // namespace

class TestCopyRows : public QObject {
    Q_OBJECT

private:
    QTemporaryDir config_;
    std::unique_ptr<QTemporaryDir> files_;
    QString tanksPath_;

private slots:
    void initTestCase() {
        QVERIFY(config_.isValid());
        // Must run before any window is built, so that the tests work on a temporary option store.
        OptionsStore::redirectTo(config_.path());
    }
    void init() {
        // Several tests store display options; without this the verbose flag or a colour would
        // carry over into the next data row.
        OptionsStore::clear();
        files_ = std::make_unique<QTemporaryDir>();
        QVERIFY(files_->isValid());
        // Model rows: 0 General Crate Settings, 1 Crate Minimum, 2 Vehicle
        // Settings, 3 - Light Tank, 4 Speed, 5 - Heavy Tank, 6 Cost.
        tanksPath_ = WriteSettingsFile(
            *files_, QStringLiteral("Tanks.vnt"),
            {{"CrateSettings", 0, "CrateMinimum", 4}, {"Vehicles", 2, "Speed", 3}, {"Vehicles", 3, "Cost", 2000}});
        // A known marker: withNothingToCopyTheCommandsAreOff checks that it is still there after
        // Ctrl+C.
        QGuiApplication::clipboard()->setText(QStringLiteral("before"));
    }

    void copyPutsTheSelectedRowsWithTheirHeadingsOnTheClipboard_data() {
        QTest::addColumn<QString>("filter");
        QTest::addColumn<bool>("verbose");
        QTest::addColumn<QString>("script");
        QTest::addColumn<std::vector<int>>("selected"); // model rows
        QTest::addColumn<QByteArray>("text");
        // The expected pieces are written by hand, so that a mistake shared by the window and the
        // core's writers still shows.
        const QByteArray crate = "General Crate Settings\nCrate Minimum\t4\tup from\t1\n";
        const QByteArray light = "- Light Tank\nSpeed\t3\tdown from\t9\n";
        const QByteArray heavy = "- Heavy Tank\nCost\t2000\tup from\t950\n";
        const QByteArray vehicles = "Vehicle Settings\n";
        // A selected value brings the headings above it: row 4 alone gives Vehicle Settings, -
        // Light Tank and Speed.
        QTest::newRow("one row, by a click") << QString() << true << "c4" << std::vector<int>{4} << vehicles + light;
        QTest::newRow("Shift+click") << QString() << true << "c1 s4" << std::vector<int>{1, 2, 3, 4}
                                     << crate + vehicles + light;
        // Row 5 is not selected, yet its heading - Heavy Tank is copied because row 6 stands under
        // it. Light Tank, which lies between the two clicks, stays out.
        QTest::newRow("Ctrl+click") << QString() << true << "c1 t6" << std::vector<int>{1, 6}
                                    << crate + vehicles + heavy;
        // Heading row 5 is both selected and needed by row 6, and must appear once.
        QTest::newRow("Shift+Down") << QString() << true << "c4 d d" << std::vector<int>{4, 5, 6}
                                    << vehicles + light + heavy;
        // F8 moves from row 0 to row 2 and must also move the start of the selection there. If the
        // start stayed at row 0, Shift+Down would give rows from 0 on instead of 2 and 3.
        QTest::newRow("Shift+Down after F8")
            << QString() << true << "c0 n d" << std::vector<int>{2, 3} << vehicles + "- Light Tank\n";
        QTest::newRow("Shift+click after F8")
            << QString() << true << "c0 n s4" << std::vector<int>{2, 3, 4} << vehicles + light;
        // A heading selected by itself is copied without the rows below it.
        QTest::newRow("a category heading") << QString() << true << "c2" << std::vector<int>{2} << vehicles;
        QTest::newRow("an object heading")
            << QString() << true << "c5" << std::vector<int>{5} << vehicles + "- Heavy Tank\n";
        QTest::newRow("Ctrl+A") << QString() << true << "c4 a" << std::vector<int>{0, 1, 2, 3, 4, 5, 6}
                                << crate + vehicles + light + heavy;
        // With verbose off, the words give way to arrows. The escapes are the UTF-8 bytes of the
        // up arrow U+21E7 and the down arrow U+21E9.
        QTest::newRow("arrows") << QString() << false << "c1 s4" << std::vector<int>{1, 2, 3, 4}
                                << QByteArray("General Crate Settings\nCrate Minimum\t4\t\xE2\x87\xA7\t1\n"
                                              "Vehicle Settings\n- Light Tank\nSpeed\t3\t\xE2\x87\xA9\t9\n");
        // Under the filter the rows shown are Vehicle Settings, - Heavy Tank, Cost.
        QTest::newRow("under a filter") << "cost" << true << "c2" << std::vector<int>{2} << vehicles + heavy;
        QTest::newRow("Ctrl+A under a filter")
            << "cost" << true << "c2 a" << std::vector<int>{0, 1, 2} << vehicles + heavy;
        // Ctrl+clicking the one selected row leaves none selected: the
        // current row is copied.
        QTest::newRow("nothing selected") << QString() << true << "c4 t4" << std::vector<int>{} << vehicles + light;
    }
    void copyPutsTheSelectedRowsWithTheirHeadingsOnTheClipboard() {
        QFETCH(QString, filter);
        QFETCH(bool, verbose);
        QFETCH(QString, script);
        QFETCH(std::vector<int>, selected);
        QFETCH(QByteArray, text);
        // Stored before the window is built, since the window takes its display options from the
        // store; the check below confirms that it did.
        OptionsStore::set(VerboseDescriptionsName, FlagText(verbose));
        DialogLog log;
        MainWindow window({tanksPath_}, RecordingHooks(log));
        ShowWindow(window);
        QCOMPARE(window.displayOptions().verboseDescriptions, verbose);
        // Filtering comes before the script, so the script's row numbers count the filtered rows.
        if (!filter.isEmpty()) window.filterChanges(filter);
        QTableView& view = *GridView(window);
        view.setFocus();
        Select(view, script);
        // Checked before copying, so that a failure tells wrong selecting from wrong copying.
        QCOMPARE(SelectedRows(view), selected);
        QVERIFY(Find<QAction>(window, "copyAction")->isEnabled());

        QTest::keyClick(&view, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(ClipboardBytes("text/plain"), text);

        // The same rows through the core's writers: the HTML table beside
        // the text, and Markdown for Copy as Markdown.
        std::vector<int> rows = GridRowsOf(view, selected);
        // Mirrors what the copy does with an empty selection: after "c4 t4" row 4 is still
        // current, so the expected part is built from it.
        if (rows.empty()) rows = GridRowsOf(view, {view.currentIndex().row()});
        const ChangeGrid part = ExtractRows(window.changeGrid(), rows);
        std::string tabs;
        AppendTabSeparatedRows(tabs, part, verbose ? RelationForm::Words : RelationForm::Arrows);
        // Ties the core's writer to the handwritten text, so both agree with the clipboard and
        // with each other.
        QCOMPARE(Bytes(tabs), text);
        std::string html;
        AppendHtmlRows(html, part, ReportColours{}, verbose ? RelationForm::Words : RelationForm::Arrows);
        QCOMPARE(ClipboardBytes("text/html"), Bytes(html));
        // The comparison above would also hold for two empty texts; this rules that out.
        QVERIFY(html.find("<table") != std::string::npos);

        Find<QAction>(window, "copyMarkdownAction")->trigger();
        std::string markdown;
        AppendMarkdownChanges(markdown, part, verbose ? RelationForm::Words : RelationForm::Arrows);
        QCOMPARE(ClipboardBytes("text/plain"), Bytes(markdown));
        // Copy as Markdown must replace the whole clipboard content. HTML left from the earlier
        // Ctrl+C would win when pasting into a program that prefers it.
        QVERIFY(!QGuiApplication::clipboard()->mimeData()->hasHtml());
        // Holds for all data rows, since each of them copies something under Vehicle Settings.
        QVERIFY(markdown.find("## Vehicle Settings\n") != std::string::npos);
        // Copying leaves the selection as it was.
        QCOMPARE(SelectedRows(view), selected);
    }

    void theHtmlCopyTakesTheDisplayColours() {
        OptionsStore::set(IncreasedColourName, ColourText(255)); // red, as 0x00BBGGRR
        DialogLog log;
        MainWindow window({tanksPath_}, RecordingHooks(log));
        ShowWindow(window);
        QTableView& view = *GridView(window);
        // Row 6 is Cost, 2000 up from 950: an increase, so the changed colour is used in its HTML.
        Select(view, QStringLiteral("c6"));
        Find<QAction>(window, "copyAction")->trigger();
        ReportColours colours;
        colours.increased = 255;
        std::string html;
        AppendHtmlRows(html, ExtractRows(window.changeGrid(), GridRowsOf(view, {6})), colours, RelationForm::Words);
        QCOMPARE(ClipboardBytes("text/html"), Bytes(html));
        std::string builtIn;
        AppendHtmlRows(builtIn, ExtractRows(window.changeGrid(), GridRowsOf(view, {6})), ReportColours{},
                       RelationForm::Words);
        // Shows that the colour makes a difference for this row; otherwise the comparison above
        // would pass even if the window ignored the option.
        QVERIFY(html != builtIn);
    }

    void selectAllSelectsEveryRowShown_data() {
        QTest::addColumn<QString>("filter");
        QTest::addColumn<bool>("viaMenu");
        QTest::addColumn<int>("rows");
        QTest::newRow("Ctrl+A") << QString() << false << 7;
        QTest::newRow("Edit > Select All") << QString() << true << 7;
        // "speed" leaves three rows: Vehicle Settings, - Light Tank and Speed.
        QTest::newRow("under a filter") << "speed" << false << 3;
    }
    void selectAllSelectsEveryRowShown() {
        QFETCH(QString, filter);
        QFETCH(bool, viaMenu);
        QFETCH(int, rows);
        DialogLog log;
        MainWindow window({tanksPath_}, RecordingHooks(log));
        ShowWindow(window);
        if (!filter.isEmpty()) window.filterChanges(filter);
        QTableView& view = *GridView(window);
        view.setFocus();
        // Nothing is selected at the start, so the rows found later come from Select All.
        QVERIFY(SelectedRows(view).empty());
        auto* selectAll = Find<QAction>(window, "selectAllAction");
        QCOMPARE(selectAll->shortcut(), QKeySequence(QKeySequence::SelectAll));
        if (viaMenu)
            selectAll->trigger();
        else
            QTest::keyClick(&view, Qt::Key_A, Qt::ControlModifier);
        // Checked first, so that a wrong filter result is not mistaken for a wrong selection.
        QCOMPARE(view.model()->rowCount(), rows);
        std::vector<int> all(static_cast<std::size_t>(rows));
        for (int r = 0; r < rows; ++r) all[static_cast<std::size_t>(r)] = r;
        QCOMPARE(SelectedRows(view), all);
        // Every cell of them, so no column is left out of a copy.
        QCOMPARE(view.selectionModel()->selectedIndexes().size(), rows * GridColumnCount);
    }

    void theGridMenuHoldsTheCopyCommands() {
        DialogLog log;
        MainWindow window({tanksPath_}, RecordingHooks(log));
        ShowWindow(window);
        QTableView& view = *GridView(window);
        // A right click selects the row under it, then asks for the menu.
        const QPoint at = RowPoint(view, 4);
        // The simulated click does not bring a context menu event with it, so one is sent by hand
        // at the same point, in both local and global coordinates.
        QTest::mouseClick(view.viewport(), Qt::RightButton, Qt::NoModifier, at);
        QContextMenuEvent request(QContextMenuEvent::Mouse, at, view.viewport()->mapToGlobal(at));
        QCoreApplication::sendEvent(view.viewport(), &request);
        auto* menu = Find<QMenu>(window, "gridMenu");
        // The menu has to open without blocking: if sendEvent() did not return until it closed,
        // the checks below could not look at it while it is open.
        QTRY_VERIFY(menu->isVisible());
        QStringList captions;
        for (const QAction* item : menu->actions())
            captions << (item->isSeparator() ? QStringLiteral("-") : item->text());
        // The order matters below as well: at(0) is Copy, at(1) is Copy as Markdown, at(2) is the
        // separator and at(3) is Select All.
        QCOMPARE(captions, QStringList({"&Copy", "Copy as &Markdown", "-", "Select &All"}));
        QCOMPARE(SelectedRows(view), std::vector<int>{4});
        // The hints reach the status bar from here too.
        auto* status = Find<QStatusBar>(window, "statusBar");
        menu->actions().at(1)->hover();
        QCOMPARE(status->currentMessage(), Find<QAction>(window, "copyMarkdownAction")->statusTip());
        menu->actions().at(0)->trigger();
        // Triggering an action from code does not close the menu, so it is hidden by hand.
        menu->hide();
        QCOMPARE(ClipboardBytes("text/plain"), QByteArray("Vehicle Settings\n- Light Tank\nSpeed\t3\tdown from\t9\n"));
        menu->actions().at(3)->trigger();
        QCOMPARE(SelectedRows(view).size(), std::size_t{7});
    }

    void withNothingToCopyTheCommandsAreOff() {
        DialogLog log;
        MainWindow window({}, RecordingHooks(log));
        ShowWindow(window);
        QTableView& view = *GridView(window);
        view.setFocus();
        for (const char* name : {"copyAction", "copyMarkdownAction", "selectAllAction"})
            QVERIFY2(!Find<QAction>(window, name)->isEnabled(), name);
        // The blank row of the empty grid cannot be selected, and Ctrl+C
        // leaves the clipboard alone.
        QTest::mouseClick(view.viewport(), Qt::LeftButton, Qt::NoModifier, RowPoint(view, 0));
        QTest::keyClick(&view, Qt::Key_A, Qt::ControlModifier);
        // The view does show one blank row, so a click and Ctrl+A have something to hit and must
        // still select nothing.
        QVERIFY(SelectedRows(view).empty());
        QTest::keyClick(&view, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("before"));

        window.openPath(tanksPath_);
        QVERIFY(Find<QAction>(window, "selectAllAction")->isEnabled());
        // Nothing current and nothing selected yet.
        view.selectionModel()->clear();
        // clear() drops the current index along with the selection. With a current row left, Copy
        // would stay enabled, because it falls back on that row.
        QVERIFY(!Find<QAction>(window, "copyAction")->isEnabled());
        Select(view, QStringLiteral("c1"));
        QVERIFY(Find<QAction>(window, "copyAction")->isEnabled());
        QVERIFY(Find<QAction>(window, "copyMarkdownAction")->isEnabled());
    }

    void theEditMenuHoldsTheCommandsWithTheirKeys() {
        DialogLog log;
        MainWindow window({}, RecordingHooks(log));
        QStringList captions;
        for (const QAction* item : Find<QMenu>(window, "editMenu")->actions())
            captions << (item->isSeparator() ? QStringLiteral("-") : item->text());
        QCOMPARE(captions, QStringList({"&Copy", "Copy as &Markdown", "Select &All", "-", "&Find..."}));
        QCOMPARE(Find<QAction>(window, "copyAction")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_C));
        QCOMPARE(Find<QAction>(window, "selectAllAction")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_A));
        for (const char* name : {"copyAction", "selectAllAction"}) {
            const QKeySequence key = Find<QAction>(window, name)->shortcut();
            // Two enabled actions sharing a key in one window make the shortcut ambiguous, and Qt
            // then triggers neither. The name check skips the action itself.
            for (const QAction* other : window.findChildren<QAction*>())
                if (other->objectName() != QLatin1String(name))
                    QVERIFY2(other->shortcut() != key, qPrintable(other->objectName()));
        }
    }
};

QTEST_MAIN(TestCopyRows)
#include "tst_copyrows.moc"
