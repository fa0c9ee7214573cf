// The filter above the grid: Find shows it, typing narrows the grid to the
// matching changes with their headings, Escape or an empty text shows every
// row again, the status bar counts the changes shown, and Export and Print
// write the whole grid unless asked for the rows shown only.
#include <QAction>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPrinter>
#include <QProcess>
#include <QStandardPaths>
#include <QStatusBar>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

#include <memory>
#include <string>
#include <vector>

#include "ChangeGridModel.h"
#include "WindowTestSupport.h"
#include "report/ChangeFilter.h"
#include "report/ChangeSummary.h"
#include "report/TextReport.h"
#include "tests/support/WidgetFind.h"

using namespace kestrune;
using namespace kestrune::uitest;

namespace {

// The grid rows the view shows, in order.
std::vector<int> ShownGridRows(const MainWindow& window) {
    // The rows are read through the view's own model, so a test sees what the user sees and not
    // what the grid holds. GridRowRole leads from a view row back to its grid row. A row without
    // that value would read as 0, which no shown row may have.
    const QAbstractItemModel* model = Find<QTableView>(window, "changesView")->model();
    std::vector<int> rows;
    for (int r = 0; r < model->rowCount(); ++r)
        rows.push_back(model->index(r, 0).data(ChangeGridModel::GridRowRole).toInt());
    return rows;
}

// Row 0 of the grid holds the column titles, which the view shows as its header, so the list
// starts at 1. A grid of three rows gives {1, 2}.
std::vector<int> AllGridRows(const ChangeGrid& grid) {
    std::vector<int> rows;
    for (int r = 1; r < grid.rowCount(); ++r) rows.push_back(r);
    return rows;
}

// A file that cannot be opened gives a marker text, not an empty array, so a failed compare tells
// a missing report from an empty one.
QByteArray ReadAll(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return QByteArray("<unreadable>");
    return file.readAll();
}

// The expected report comes from the same line builder the program has, so the tests check which
// rows are written and not how a line is worded. The mode is fixed to Defaults because no test
// here changes it. The window must still have the exported file loaded, as its name and
// description go into the header.
QByteArray TextReport(const ChangeGrid& grid, const MainWindow& window) {
    std::vector<std::string> lines;
    BuildReportLines(lines, grid, window.currentFileName(), CompareMode::Defaults,
                     window.currentSettings().FileDescription.view());
    QByteArray bytes;
    // The bytes are appended by length without any text conversion, and every line gets a line
    // end, the last one too.
    for (const std::string& line : lines) bytes.append(line.data(), static_cast<qsizetype>(line.size())).append("\r\n");
    return bytes;
}

} // namespace

// Each test builds its own window on a file written anew by init(), which Qt Test runs before
// every data row. Expected rows come from calling FilterChangeRows directly on the window's grid,
// so the tests cover how the window passes the text on and shows the result.
class TestFilter : public QObject {
    Q_OBJECT

private:
    QTemporaryDir config_;
    std::unique_ptr<QTemporaryDir> files_;
    QString tanksPath_;
    QString reportPath_;

    WindowHooks hooksFor(DialogLog& log) {
        WindowHooks hooks = RecordingHooks(log);
        const QString out = reportPath_;
        hooks.exportHooks.saveDialog = [out](QWidget*, const QString&) { return out; };
        return hooks;
    }

private slots:
    void initTestCase() {
        QVERIFY(config_.isValid());
        OptionsStore::redirectTo(config_.path());
    }
    // Clearing the options keeps a choice made in one row from reaching the next. Replacing the
    // folder deletes the old one with its files, so no earlier report can be mistaken for a new
    // one.
    void init() {
        OptionsStore::clear();
        files_ = std::make_unique<QTemporaryDir>();
        QVERIFY(files_->isValid());
        // Three changes in two categories: with the two category headings that makes at least five
        // rows, the number the typing test asks for. "Speed" and "Cost" differ so that a filter
        // can keep one and hide the other.
        tanksPath_ = WriteSettingsFile(
            *files_, QStringLiteral("Tanks.vnt"),
            {{"CrateSettings", 0, "CrateMinimum", 4}, {"Vehicles", 2, "Speed", 3}, {"Vehicles", 3, "Cost", 2000}});
        reportPath_ = files_->filePath(QStringLiteral("report.txt"));
    }

    // The second column holds the same text in the code page of the grid. The accented letter is
    // U+00E9: two bytes in UTF-8, the single byte E9 there. Blanks go to both sides untrimmed, so
    // dealing with them is left to the filter.
    void typingNarrowsTheGridToTheMatchingChangesWithTheirHeadings_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QByteArray>("cp1252");
        QTest::newRow("a setting") << "speed" << QByteArray("speed");
        QTest::newRow("a category, any case") << "VEHICLES" << QByteArray("VEHICLES");
        QTest::newRow("blanks around it") << "  cost " << QByteArray("  cost ");
        QTest::newRow("nothing matches") << "zzz" << QByteArray("zzz");
        QTest::newRow("a code page letter") << QString::fromUtf8("\xC3\xA9") << QByteArray("\xE9");
    }
    void typingNarrowsTheGridToTheMatchingChangesWithTheirHeadings() {
        QFETCH(QString, text);
        QFETCH(QByteArray, cp1252);
        DialogLog log;
        MainWindow window({tanksPath_}, hooksFor(log));
        ShowWindow(window);
        const ChangeGrid& grid = window.changeGrid();
        QVERIFY(grid.changeRowCount() >= 5);
        auto* edit = Find<QLineEdit>(window, "filterEdit");
        QVERIFY(!edit->isVisible());

        Find<QAction>(window, "findAction")->trigger();
        QVERIFY(edit->isVisible());
        // keyClicks hands its keys to the field directly and would work without the focus, so the
        // focus a user needs is checked on its own.
        QVERIFY(edit->hasFocus());
        // Qt Test types ASCII only; other characters go in as a paste would.
        bool ascii = true;
        for (QChar c : text) ascii = ascii && c.unicode() < 0x80;
        if (ascii)
            QTest::keyClicks(edit, text);
        else
            edit->insert(text);

        const FilteredRows expected = FilterChangeRows(grid, cp1252.toStdString());
        QCOMPARE(ShownGridRows(window), expected.rows);
        // One is taken off for the title row. At least one row must be hidden, or a window that
        // ignores the text could pass.
        QVERIFY(static_cast<int>(expected.rows.size()) < grid.rowCount() - 1);
        for (int row : ShownGridRows(window)) QVERIFY(row >= 1 && row <= grid.changeRowCount());
        // A match sits below its category, so the first row shown is a heading even when only a
        // setting matched. With "zzz" there is no first row to ask.
        if (!expected.rows.empty()) QCOMPARE(grid.rowKind(expected.rows.front()), RowKind::Category);
        QCOMPARE(Find<QLabel>(window, "summaryLabel")->text(),
                 QStringLiteral("%1 of %2 changes").arg(expected.shownChanges).arg(expected.totalChanges));
        // The total must stay that of the whole grid, headings not counted, however few rows are
        // shown.
        QCOMPARE(expected.totalChanges, CountChanges(grid).changes);
    }

    void aCharacterOutsideTheCodePageMatchesNothing() {
        DialogLog log;
        MainWindow window({tanksPath_}, hooksFor(log));
        ShowWindow(window);
        // The check mark has no place in the code page. The word before it would match on its own,
        // so dropping the mark silently would show rows.
        window.filterChanges(QString::fromUtf8("Speed \xE2\x9C\x93"));
        QVERIFY(ShownGridRows(window).empty());
        QCOMPARE(Find<QLabel>(window, "summaryLabel")->text(),
                 QStringLiteral("0 of %1 changes").arg(CountChanges(window.changeGrid()).changes));
    }

    void escapeOrAnEmptyTextShowsEveryRowAgain_data() {
        QTest::addColumn<bool>("escape");
        QTest::newRow("Escape closes the field") << true;
        QTest::newRow("clearing keeps the field") << false;
    }
    void escapeOrAnEmptyTextShowsEveryRowAgain() {
        QFETCH(bool, escape);
        DialogLog log;
        MainWindow window({tanksPath_}, hooksFor(log));
        ShowWindow(window);
        const std::vector<int> all = AllGridRows(window.changeGrid());
        QCOMPARE(ShownGridRows(window), all);
        const QString summary = QString::fromStdString(ChangeSummaryText(CountChanges(window.changeGrid())));
        QCOMPARE(Find<QLabel>(window, "summaryLabel")->text(), summary);

        auto* edit = Find<QLineEdit>(window, "filterEdit");
        window.showFilter();
        QTest::keyClicks(edit, QStringLiteral("cost"));
        QVERIFY(ShownGridRows(window).size() < all.size());
        if (escape)
            QTest::keyClick(edit, Qt::Key_Escape);
        else
            edit->clear();
        QCOMPARE(ShownGridRows(window), all);
        // Both ways empty the text and bring back the rows; only Escape hides the field as well.
        QCOMPARE(edit->isVisible(), !escape);
        QCOMPARE(edit->text(), QString());
        QCOMPARE(Find<QLabel>(window, "summaryLabel")->text(), summary);
    }

    void theFilterStaysInForceAcrossACompare() {
        DialogLog log;
        MainWindow window({tanksPath_}, hooksFor(log));
        ShowWindow(window);
        window.filterChanges(QStringLiteral("speed"));
        const std::vector<int> before = ShownGridRows(window);
        window.compare();
        QCOMPARE(ShownGridRows(window), before);
        // Equal rows before and after would also hold if the filter had never worked, so the
        // result is checked against the filter itself too.
        QCOMPARE(ShownGridRows(window), FilterChangeRows(window.changeGrid(), "speed").rows);
    }

    void findIsInTheEditMenuWithCtrlF() {
        DialogLog log;
        MainWindow window({tanksPath_}, hooksFor(log));
        auto* find = Find<QAction>(window, "findAction");
        QCOMPARE(find->text(), QStringLiteral("&Find..."));
        QCOMPARE(find->shortcut(), QKeySequence(QKeySequence::Find));
        QCOMPARE(find->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_F));
        QVERIFY(Find<QMenu>(window, "editMenu")->actions().contains(find));
    }

    void exportAndPrintWriteEveryRowUnlessAskedForTheShownOnes_data() {
        QTest::addColumn<bool>("shownOnly");
        QTest::addColumn<bool>("filtered");
        QTest::newRow("filter, whole grid") << false << true;
        QTest::newRow("filter, shown rows only") << true << true;
        QTest::newRow("no filter, shown rows only") << true << false;
    }
    void exportAndPrintWriteEveryRowUnlessAskedForTheShownOnes() {
        QFETCH(bool, shownOnly);
        QFETCH(bool, filtered);
        DialogLog log;
        const QString pdf = files_->filePath(QStringLiteral("printed.pdf"));
        // The printer is declared before the window, which gets its address through the hooks, so
        // it is destroyed after the window.
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
        WindowHooks hooks = hooksFor(log);
        hooks.printHooks.printer = &printer;
        MainWindow window({tanksPath_}, hooks);
        ShowWindow(window);
        auto* shownOnlyAction = Find<QAction>(window, "exportShownOnlyAction");
        QVERIFY(shownOnlyAction->isCheckable());
        QVERIFY(!shownOnlyAction->isChecked());
        shownOnlyAction->setChecked(shownOnly);
        if (filtered) window.filterChanges(QStringLiteral("speed"));

        const ChangeGrid& grid = window.changeGrid();
        const FilteredRows shown = FilterChangeRows(grid, "speed");
        // The tick alone changes nothing: without a filter every row is shown, so the whole grid
        // is expected. Only tick and filter together cut the report down.
        const QByteArray expected =
            shownOnly && filtered ? TextReport(ExtractRows(grid, shown.rows), window) : TextReport(grid, window);
        window.exportReport();
        QCOMPARE(ReadAll(reportPath_), expected);
        // This checks the expected text itself. "Cost" is the change that "speed" hides, so it may
        // be missing in just that one case.
        QCOMPARE(expected.contains("Cost"), !(shownOnly && filtered));
        QVERIFY(expected.contains("Speed"));

        window.printReport();
        const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
        // The skip comes after the export checks, so those count even where the tool is not
        // installed.
        if (pdftotext.isEmpty()) QSKIP("pdftotext is not installed");
        QProcess run;
        run.start(pdftotext, {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
        QVERIFY(run.waitForFinished(60000));
        const QByteArray text = run.readAllStandardOutput();
        QVERIFY(text.contains("Speed"));
        QCOMPARE(text.contains("Cost"), !(shownOnly && filtered));
    }
};

QTEST_MAIN(TestFilter)
#include "tst_filter.moc"
