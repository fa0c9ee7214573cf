// The main window: start-up, Compare, the title, File > Open, hints, help,
// resizing and the layout of buttons and menus.
#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QEnterEvent>
#include <QFile>
#include <QFileInfo>
#include <QHeaderView>
#include <QMenu>
#include <QMenuBar>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QStatusBar>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <cstring>
#include <memory>

#include "AppVersion.h"
#include "FileDialogFilters.h"
#include "FileNameText.h"
#include "WindowTestSupport.h"
#include "tests/support/WidgetFind.h"

using namespace kestrune;
using namespace kestrune::uitest;

namespace {

// The start of the message for a missing file. The test adds the path, the closing quote and the
// rest, so the whole text is compared.
const QString NotFoundPrefix = QStringLiteral("The file \"");

} // namespace

// Most tests follow one path: write a settings file, make a window whose dialogs are replaced by
// recording hooks, show it, act, then compare the log, the grid and the widgets. Making the window
// loads the file named in the arguments; showing it runs the first compare or the about window.
// Tests that leave out ShowWindow do so to keep those start-up events out of the log.
class TestMainWindow : public QObject {
    Q_OBJECT

private:
    // It lives as long as the test object because the options store points into it for the whole
    // run.
    QTemporaryDir config_;
    std::unique_ptr<QTemporaryDir> files_;

    // Callers declare the log before the window, so it is destroyed after the window whose hooks
    // write to it.
    std::unique_ptr<MainWindow> makeWindow(DialogLog& log, const QStringList& arguments = {}) {
        auto window = std::make_unique<MainWindow>(arguments, RecordingHooks(log));
        return window;
    }

private slots:
    void initTestCase() {
        QVERIFY(config_.isValid());
        OptionsStore::redirectTo(config_.path());
    }
    // Runs before every test and every data row. Stored options would otherwise carry over, for
    // example a Verbose toggle that changes the words in the next grid.
    void init() {
        OptionsStore::clear();
        files_ = std::make_unique<QTemporaryDir>();
        QVERIFY(files_->isValid());
    }

    void startWithoutFileShowsAboutFirstAndAnEmptyGrid() {
        DialogLog log;
        auto window = makeWindow(log);
        QCOMPARE(log.aboutCount, 0); // not before the window is shown
        ShowWindow(*window);

        // The whole list is compared, so a message or a second about window would fail here too.
        QCOMPARE(log.events, std::vector<QString>{QStringLiteral("about")});
        QCOMPARE(window->windowTitle(), QStringLiteral("Zem Kestrune"));
        QCOMPARE(window->applicationNameText(), QStringLiteral("Kestrune"));
        // The title is put together from the application name and this caption part, which stays
        // empty until a file is loaded.
        QCOMPARE(window->captionText(), QString());
        QVERIFY(window->currentFileName().empty());
        QVERIFY(!Find<QPushButton>(*window, "compareButton")->isEnabled());
        QVERIFY(!Find<QPushButton>(*window, "exportButton")->isEnabled());
        QVERIFY(!Find<QPushButton>(*window, "printButton")->isEnabled());
        QVERIFY(Find<QPushButton>(*window, "helpButton")->isEnabled());
        QVERIFY(Find<QPushButton>(*window, "closeButton")->isEnabled());

        auto* grid = Find<QTableView>(*window, "changesView");
        // An empty grid still has two rows, the titles and one blank row. The view shows the
        // titles as its header, so its model has one row less than the grid throughout these
        // tests.
        QCOMPARE(window->changeGrid().rowCount(), 2);
        QCOMPARE(grid->model()->rowCount(), 1); // one empty row under the titles
        QCOMPARE(grid->model()->columnCount(), 4);
        for (int c = 0; c < 4; ++c) QCOMPARE(grid->model()->index(0, c).data().toString(), QString());
        const QStringList titles{"Setting", "New Value", "Relation", "Old Value"};
        for (int c = 0; c < 4; ++c) QCOMPARE(grid->model()->headerData(c, Qt::Horizontal).toString(), titles[c]);
        // The version shown is cut to 30 characters, so a longer version string is compared by its
        // first 30 only.
        QCOMPARE(window->versionText(), GetFileVersionText().left(30));
    }

    void startWithFileListsChangesWithoutPressingCompare() {
        const QString path =
            WriteSettingsFile(*files_, QStringLiteral("MYRULES.vnt"), {{"CrateSettings", 0, "CrateMinimum", 4}});
        DialogLog log;
        auto window = makeWindow(log, {path});
        QCOMPARE(window->changeGrid().rowCount(), 2); // loaded, not yet compared
        // Compare is available as soon as the file is loaded, before the window is shown and
        // before anything is listed.
        QVERIFY(Find<QPushButton>(*window, "compareButton")->isEnabled());
        ShowWindow(*window);

        QCOMPARE(log.aboutCount, 0);
        QVERIFY(log.messages.empty());
        QCOMPARE(window->windowTitle(), QStringLiteral("Zem Vantor Kestrune - [MYRULES]"));
        QCOMPARE(window->captionText(), QStringLiteral(" - [MYRULES]"));
        QCOMPARE(QString::fromStdString(window->currentFileName()), path);
        // Titles, one category heading and one change make three rows.
        QCOMPARE(window->changeGrid().rowCount(), 3);
        // GridRows joins the four cells of a row with bars. The heading has three empty cells
        // after its name; the change reads setting, new value 4, relation, old value 1.
        QCOMPARE(GridRows(window->changeGrid()), QStringList({QStringLiteral("!General Crate Settings|||"),
                                                              QStringLiteral("    Crate Minimum |4| up from |1")}));
        QCOMPARE(Find<QTableView>(*window, "changesView")->model()->rowCount(), 2);
        QVERIFY(Find<QPushButton>(*window, "exportButton")->isEnabled());
        QVERIFY(Find<QPushButton>(*window, "printButton")->isEnabled());
    }

    void startWithMissingFileShowsTheMessageThenAbout() {
        // The path is only put together; the file is never created.
        const QString path = files_->filePath(QStringLiteral("gone.vnt"));
        DialogLog log;
        auto window = makeWindow(log, {path});
        QCOMPARE(log.messages.size(), std::size_t{1}); // before the window is visible
        ShowWindow(*window);

        const QString expected = NotFoundPrefix + path + QStringLiteral("\" was not found.");
        // The order matters: the message comes while the window is being made, and the about
        // window follows on show because no file was loaded in the end.
        QCOMPARE(log.events, (std::vector<QString>{QStringLiteral("message:") + expected, QStringLiteral("about")}));
        QCOMPARE(log.messages[0].kind, MessageBoxRequest::Kind::Plain);
        QCOMPARE(log.messages[0].caption, QStringLiteral("Vantor Kestrune"));
        QCOMPARE(log.messages[0].helpTopic, 0);
        QVERIFY(window->currentFileName().empty());
        QCOMPARE(window->windowTitle(), QStringLiteral("Zem Kestrune"));
        QVERIFY(!Find<QPushButton>(*window, "compareButton")->isEnabled());
    }

    // Each file changes a different setting, so the rows tell which one was loaded: any row for
    // Crate Minimum could only come from the second. The third would give a message if it were
    // opened.
    void onlyTheFirstArgumentIsLoaded() {
        const QString first =
            WriteSettingsFile(*files_, QStringLiteral("first.vnt"), {{"CrateSettings", 0, "CrateMaximum", 1}});
        const QString second =
            WriteSettingsFile(*files_, QStringLiteral("second.vnt"), {{"CrateSettings", 0, "CrateMinimum", 9}});
        const QString missing = files_->filePath(QStringLiteral("missing.vnt"));
        DialogLog log;
        auto window = makeWindow(log, {first, second, missing});
        ShowWindow(*window);

        QVERIFY(log.messages.empty()); // the missing third file was never looked at
        QCOMPARE(QString::fromStdString(window->currentFileName()), first);
        QCOMPARE(window->windowTitle(), QStringLiteral("Zem Vantor Kestrune - [first]"));
        QCOMPARE(GridRows(window->changeGrid()).filter(QStringLiteral("    Crate Maximum |1|")).size(), 1);
        QVERIFY(GridRows(window->changeGrid()).filter(QStringLiteral("Crate Minimum")).isEmpty());
    }

    void compareWithoutDifferencesSaysSoAndKeepsTwoRows() {
        // Written without changes, the file equals the defaults, so the compare made on show finds
        // nothing.
        const QString path = WriteSettingsFile(*files_, QStringLiteral("same.vnt"));
        DialogLog log;
        auto window = makeWindow(log, {path});
        ShowWindow(*window);

        QCOMPARE(log.messages.size(), std::size_t{1});
        QCOMPARE(log.messages[0].kind, MessageBoxRequest::Kind::Information);
        QCOMPARE(log.messages[0].text, QStringLiteral("There are no changes to display"));
        QCOMPARE(log.messages[0].helpTopic, 0);
        // The blank row remains, so the view is never left without a row.
        QCOMPARE(window->changeGrid().rowCount(), 2);
        QVERIFY(!Find<QPushButton>(*window, "exportButton")->isEnabled());
        QVERIFY(!Find<QPushButton>(*window, "printButton")->isEnabled());
    }

    // Once a change was listed, the two buttons stay enabled for the life of the window, even
    // after a later compare finds no difference and leaves the grid blank.
    void exportAndPrintStayEnabledOnceAChangeWasListed() {
        const QString changed =
            WriteSettingsFile(*files_, QStringLiteral("changed.vnt"), {{"CrateSettings", 0, "CrateMinimum", 4}});
        const QString same = WriteSettingsFile(*files_, QStringLiteral("same.vnt"));
        DialogLog log;
        auto window = makeWindow(log, {changed});
        ShowWindow(*window);
        QVERIFY(Find<QPushButton>(*window, "exportButton")->isEnabled());

        // This is the path the recorded Open dialog answers with, so it has to be set before the
        // action is triggered.
        log.openAnswer = same;
        Find<QAction>(*window, "openAction")->trigger();
        Find<QPushButton>(*window, "compareButton")->click();
        QCOMPARE(window->changeGrid().rowCount(), 2);
        QVERIFY(Find<QPushButton>(*window, "exportButton")->isEnabled());
        QVERIFY(Find<QPushButton>(*window, "printButton")->isEnabled());
    }

    void exportWritesTheReportOfTheGrid_data() {
        QTest::addColumn<QString>("compareAgainst");
        QTest::addColumn<QString>("header");
        QTest::addColumn<bool>("listed");
        QTest::newRow("defaults") << "Defs"
                                  << "Changes made from defaults for Big.Tanks.vnt are :" << true;
        // Nothing is compared in this mode; the report has the header and no rows.
        QTest::newRow("last saved") << "LS"
                                    << "Changes Since Last Save for Big.Tanks.vnt are :" << false;
    }
    // The option is stored before the window is made, as a choice from an earlier session would
    // be. The rows differ in whether a compare lists anything, which decides about both the button
    // and the table row in the report.
    void exportWritesTheReportOfTheGrid() {
        QFETCH(QString, compareAgainst);
        QFETCH(QString, header);
        QFETCH(bool, listed);
        OptionsStore::set(QStringLiteral("CompAgainst"), compareAgainst);
        // The record is filled in by hand because the test needs a text field, the description,
        // besides the changed number.
        SettingsRecord record = testing::DefaultRecord();
        testing::SetField(record, "CrateSettings", 0, "CrateMinimum", 4);
        testing::SetText(record, "Header", 0, "FileDescription", "Fast tanks");
        // The name has two dots on purpose: only the last ending may be replaced, so the proposal
        // has to be Big.Tanks.txt and not Big.txt.
        const QString path = files_->filePath(QStringLiteral("Big.Tanks.vnt"));
        // The path is encoded the way the file system expects it, since the helper takes a
        // std::string and not a QString.
        testing::WriteFile(QFile::encodeName(path).toStdString(), testing::Bytes(record));
        const QString out = files_->filePath(QStringLiteral("report.txt"));

        DialogLog log;
        WindowHooks hooks = RecordingHooks(log);
        QString proposed;
        // The proposal is kept for the check below. Both locals are captured by reference, so they
        // are declared before the window that can call this.
        hooks.exportHooks.saveDialog = [&](QWidget*, const QString& proposal) {
            proposed = proposal;
            return out;
        };
        MainWindow window({path}, hooks);
        ShowWindow(window);
        QCOMPARE(Find<QPushButton>(window, "exportButton")->isEnabled(), listed);
        // The method is called directly because the button is disabled in the last-saved row. It
        // writes the header all the same.
        window.exportReport();
        QCOMPARE(proposed, QStringLiteral("Big.Tanks.txt"));

        QFile file(out);
        QVERIFY(file.open(QIODevice::ReadOnly));
        // Splitting at the line feed leaves the carriage return at the end of each line, which is
        // why the expected lines carry one. value() gives an empty array for a line that is not
        // there, so a short report fails instead of running past the end.
        const QList<QByteArray> lines = file.readAll().split('\n');
        QCOMPARE(lines.value(0), header.toLatin1() + '\r');
        QCOMPARE(lines.value(1), QByteArray("File description : Fast tanks\r"));
        const QByteArray row("|    Crate Minimum              |4                              | up from        |1      "
                             "                        |\r");
        // The list is searched for a whole line, so the padding of every cell must match as well
        // as the words.
        QCOMPARE(lines.contains(row), listed);
    }

    void printSendsTheSameReportToThePrinter() {
        const QString path =
            WriteSettingsFile(*files_, QStringLiteral("Tanks.vnt"), {{"CrateSettings", 0, "CrateMinimum", 4}});
        const QString pdf = files_->filePath(QStringLiteral("report.pdf"));
        // The printer has to outlive the window, which only holds its address. Writing to a PDF
        // makes the printout a file the test can read.
        QPrinter printer;
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
        DialogLog log;
        WindowHooks hooks = RecordingHooks(log);
        hooks.printHooks.printer = &printer;
        MainWindow window({path}, hooks);
        ShowWindow(window);
        Find<QPushButton>(window, "printButton")->click();
        // The notice about the paper orientation must come before the page setup, where the user
        // can still choose it.
        QCOMPARE(log.events, (std::vector<QString>{
                                 QStringLiteral("notice:For the report to appear correctly, you must select Landscape "
                                                "Orientaion for your printer."),
                                 QStringLiteral("pagesetup")}));
        // This holds without the external tool, so a missing printout fails the test even where
        // the text cannot be read back.
        QVERIFY(QFileInfo(pdf).size() > 0);
        QProcess text;
        text.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
        // A program that could not be started also makes waitForFinished return false, so an
        // absent tool leads to the skip and not to a failure.
        if (!text.waitForFinished(10000) || text.exitCode() != 0)
            QSKIP("pdftotext is not available to read the printout back");
        const QByteArray printed = text.readAllStandardOutput();
        QVERIFY2(printed.contains("Changes made from defaults for Tanks.vnt are :"), printed.constData());
        QVERIFY(printed.contains("Crate Minimum"));
    }

    void printPreviewShowsThePrintedReport() {
        const QString path =
            WriteSettingsFile(*files_, QStringLiteral("Tanks.vnt"), {{"CrateSettings", 0, "CrateMinimum", 4}});
        const QString pdf = files_->filePath(QStringLiteral("preview.pdf"));
        QPrinter printer;
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
        DialogLog log;
        WindowHooks hooks = RecordingHooks(log);
        hooks.printHooks.printer = &printer;
        // The start value is no possible page count. It remains if the hook is never called or
        // finds no preview inside the dialog, and the check for one page then fails.
        int shownPages = -1;
        // The preview's Print button, pressed: the pages it shows go to the printer.
        hooks.printHooks.preview = [&log, &shownPages](QPrintPreviewDialog& dialog) {
            log.events.push_back(QStringLiteral("preview"));
            dialog.show();
            if (auto* pages = dialog.findChild<QPrintPreviewWidget*>()) {
                shownPages = pages->pageCount();
                pages->print();
            }
            dialog.close();
        };
        // The window is never shown in this test, so no about event gets into the log and the
        // preview must be the only entry.
        MainWindow window({}, hooks);
        auto* action = Find<QAction>(window, "printPreviewAction");
        QVERIFY(!action->isEnabled()); // nothing to print yet
        // Opening a path compares at once even though the window is hidden, and the change it
        // lists is what enables the preview.
        window.openPath(path);
        QVERIFY(action->isEnabled());
        action->trigger();
        QCOMPARE(log.events, std::vector<QString>{QStringLiteral("preview")});
        QCOMPARE(shownPages, 1);
        QVERIFY(QFileInfo(pdf).size() > 0);
        QProcess text;
        text.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
        if (!text.waitForFinished(10000) || text.exitCode() != 0)
            QSKIP("pdftotext is not available to read the printout back");
        const QByteArray printed = text.readAllStandardOutput();
        QVERIFY2(printed.contains("Changes made from defaults for Tanks.vnt are :"), printed.constData());
        QVERIFY(printed.contains("Crate Minimum"));
        // The extracted text ends with white space such as a form feed after the page. It is
        // trimmed off so that the page number is really the last thing on it.
        QVERIFY(printed.trimmed().endsWith("Page 1 of 1"));
    }

    void compareInLastSavedModeLeavesTheGridAlone() {
        // Stored before the window is made, so it starts in this mode with the menu tick already
        // set.
        OptionsStore::set(QStringLiteral("CompAgainst"), QStringLiteral("LS"));
        const QString path =
            WriteSettingsFile(*files_, QStringLiteral("rules.vnt"), {{"CrateSettings", 0, "CrateMinimum", 4}});
        DialogLog log;
        auto window = makeWindow(log, {path});
        ShowWindow(*window); // runs Compare at once

        QVERIFY(Find<QAction>(*window, "compareLastSavedAction")->isChecked());
        QVERIFY(!Find<QAction>(*window, "compareDefaultsAction")->isChecked());
        QCOMPARE(window->compareMode(), CompareMode::LastSaved);
        QCOMPARE(window->changeGrid().rowCount(), 2);
        QVERIFY(log.messages.empty()); // nothing compared, so no "no changes" message either
        QVERIFY(!Find<QPushButton>(*window, "exportButton")->isEnabled());

        // Back to Defaults: ticked and stored, but nothing is compared yet.
        Find<QAction>(*window, "compareDefaultsAction")->trigger();
        QVERIFY(Find<QAction>(*window, "compareDefaultsAction")->isChecked());
        QVERIFY(!Find<QAction>(*window, "compareLastSavedAction")->isChecked());
        // The choice is stored at once, under the short name the export test also uses, and does
        // not wait for the window to close.
        QCOMPARE(OptionsStore::get(QStringLiteral("CompAgainst")), std::optional<QString>(QStringLiteral("Defs")));
        QCOMPARE(window->changeGrid().rowCount(), 2);

        // Only now does the change get listed. Switching the mode and comparing are separate
        // steps, so the grid had stayed at its two rows.
        Find<QPushButton>(*window, "compareButton")->click();
        QCOMPARE(window->changeGrid().rowCount(), 3);
        QVERIFY(Find<QPushButton>(*window, "exportButton")->isEnabled());
    }

    // The file does differ from the defaults, so a toggle that compared against them by mistake
    // would list a third row and enable Export.
    void lastSavedCompareKeepsEarlierRowsAndEnablesExportOnlyThen() {
        const QString path =
            WriteSettingsFile(*files_, QStringLiteral("rules.vnt"), {{"CrateSettings", 0, "CrateMinimum", 4}});
        OptionsStore::set(QStringLiteral("CompAgainst"), QStringLiteral("LS"));
        DialogLog log;
        auto window = makeWindow(log, {path});
        ShowWindow(*window);
        QVERIFY(!Find<QPushButton>(*window, "exportButton")->isEnabled());
        // The Verbose toggle compares too; in LastSaved mode it changes nothing.
        Find<QAction>(*window, "verboseAction")->trigger();
        QCOMPARE(window->changeGrid().rowCount(), 2);
        QVERIFY(!Find<QPushButton>(*window, "exportButton")->isEnabled());
    }

    // The relation words are stored in the grid when a compare fills it, so the toggle has to run
    // the compare again to change them. The test goes through both directions to show that words,
    // stored option and column widths come back.
    void verboseToggleRegeneratesTheRelationColumn() {
        const QString path =
            WriteSettingsFile(*files_, QStringLiteral("rules.vnt"), {{"CrateSettings", 0, "CrateMinimum", 4}});
        DialogLog log;
        auto window = makeWindow(log, {path});
        ShowWindow(*window);
        auto* grid = Find<QTableView>(*window, "changesView");
        auto* verbose = Find<QAction>(*window, "verboseAction");
        QVERIFY(verbose->isChecked());
        // Row 2 is the change, below the titles in row 0 and its category in row 1. Column 2 is
        // the relation.
        QCOMPARE(window->changeGrid().cell(2, 2), std::string(" up from "));

        verbose->trigger();
        QVERIFY(!verbose->isChecked());
        QVERIFY(!window->displayOptions().verboseDescriptions);
        QCOMPARE(OptionsStore::get(QStringLiteral("Verbose")), std::optional<QString>(QStringLiteral("0")));
        QCOMPARE(window->changeGrid().cell(2, 2), std::string(ArrowUpRelation));
        // The column is narrowed to fit an arrow in place of words, from 100 down to 64. The last
        // column is set to 109 in both directions.
        QCOMPARE(grid->columnWidth(2), 64);
        QCOMPARE(grid->columnWidth(3), 109);

        verbose->trigger();
        QVERIFY(verbose->isChecked());
        QCOMPARE(OptionsStore::get(QStringLiteral("Verbose")), std::optional<QString>(QStringLiteral("1")));
        QCOMPARE(window->changeGrid().cell(2, 2), std::string(" up from "));
        QCOMPARE(grid->columnWidth(2), 100);
        QCOMPARE(grid->columnWidth(3), 109);
        // Neither toggle may bring up a message, though each runs a compare: the file still has a
        // change to list.
        QVERIFY(log.messages.empty());
    }

    // With only the titles displayed, the toggle skips the new compare. The option, its stored
    // value and the column width change at once, while the grid keeps the words of its last fill.
    void verboseToggleWithTitlesOnlyDoesNotRegenerate() {
        OptionsStore::set(QStringLiteral("DispOnlyTitles"), QStringLiteral("1"));
        const QString path =
            WriteSettingsFile(*files_, QStringLiteral("rules.vnt"), {{"CrateSettings", 0, "CrateMinimum", 4}});
        DialogLog log;
        auto window = makeWindow(log, {path});
        ShowWindow(*window);
        QVERIFY(window->displayOptions().titlesOnly);
        // The rows are copied before the toggle; the grid itself is changed in place and could not
        // serve for comparing later.
        const QStringList before = GridRows(window->changeGrid());

        Find<QAction>(*window, "verboseAction")->trigger();
        QVERIFY(!window->displayOptions().verboseDescriptions);
        QCOMPARE(OptionsStore::get(QStringLiteral("Verbose")), std::optional<QString>(QStringLiteral("0")));
        QCOMPARE(Find<QTableView>(*window, "changesView")->columnWidth(2), 64);
        QCOMPARE(GridRows(window->changeGrid()), before); // still the words of the last Compare
        // The grid's own wording is left as it was too, so words and rows still belong together
        // until the next compare.
        QCOMPARE(window->changeGrid().upRelation(), std::string(" up from "));
    }

    // Without a file the current settings are the defaults. The compare run by the toggle
    // therefore compares them with themselves and reports no changes, after the about window from
    // the start.
    void verboseToggleBeforeAnyFileComparesTheDefaults() {
        DialogLog log;
        auto window = makeWindow(log);
        ShowWindow(*window);
        Find<QAction>(*window, "verboseAction")->trigger();
        QCOMPARE(log.events, (std::vector<QString>{QStringLiteral("about"),
                                                   QStringLiteral("message:There are no changes to display")}));
        QCOMPARE(window->changeGrid().rowCount(), 2);
    }

    // The two failures leave different titles: a missing file keeps the short start-up title,
    // while an empty one already gets the longer application name, still without a file part.
    // Three bars stand for the blank row with its four empty cells.
    void fileOpenLoadsComparesAndAlwaysEnablesCompare_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("expectedTitle");
        QTest::addColumn<bool>("expectFileName");
        QTest::addColumn<QStringList>("expectedRows");
        QTest::newRow("version 6") << "good"
                                   << "Zem Vantor Kestrune - [Tanks]" << true
                                   << QStringList({QStringLiteral("!General Crate Settings|||"),
                                                   QStringLiteral("    Crate Minimum |4| up from |1")});
        QTest::newRow("missing") << "missing"
                                 << "Zem Kestrune" << false << QStringList(QStringLiteral("|||"));
        QTest::newRow("empty file") << "empty"
                                    << "Zem Vantor Kestrune" << false << QStringList(QStringLiteral("|||"));
    }
    void fileOpenLoadsComparesAndAlwaysEnablesCompare() {
        QFETCH(QString, kind);
        QFETCH(QString, expectedTitle);
        QFETCH(bool, expectFileName);
        QFETCH(QStringList, expectedRows);
        QString path;
        if (kind == QLatin1String("good")) {
            path = WriteSettingsFile(*files_, QStringLiteral("Tanks.vnt"), {{"CrateSettings", 0, "CrateMinimum", 4}});
        } else if (kind == QLatin1String("missing")) {
            path = files_->filePath(QStringLiteral("Tanks.vnt"));
        } else {
            path = files_->filePath(QStringLiteral("Tanks.vnt"));
            // Opening for writing creates the file with no bytes in it. It is closed at the end of
            // this block, before the window reads it.
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly));
        }
        DialogLog log;
        auto window = makeWindow(log);
        ShowWindow(*window);
        auto* compare = Find<QPushButton>(*window, "compareButton");
        QVERIFY(!compare->isEnabled());

        log.openAnswer = path;
        Find<QAction>(*window, "openAction")->trigger();
        // Compare becomes available even after a failed load, since the defaults can still be
        // compared.
        QVERIFY(compare->isEnabled());
        QCOMPARE(window->windowTitle(), expectedTitle);
        QCOMPARE(!window->currentFileName().empty(), expectFileName);
        // A loaded file is compared at once, as Compare would.
        QCOMPARE(GridRows(window->changeGrid()), expectedRows);
    }

    // The header takes its name from the file now loaded and the table its rows from the grid.
    // Opening compares at once, so the two cannot belong to different files when Export follows
    // directly.
    void openThenExportNamesTheRowsOwnFile() {
        const QString first =
            WriteSettingsFile(*files_, QStringLiteral("First.vnt"), {{"CrateSettings", 0, "CrateMinimum", 4}});
        const QString second =
            WriteSettingsFile(*files_, QStringLiteral("Second.vnt"), {{"CrateSettings", 0, "CrateMaximum", 9}});
        const QString out = files_->filePath(QStringLiteral("report.txt"));
        DialogLog log;
        WindowHooks hooks = RecordingHooks(log);
        hooks.exportHooks.saveDialog = [&out](QWidget*, const QString&) { return out; };
        MainWindow window({first}, hooks);
        ShowWindow(window);

        log.openAnswer = second;
        Find<QAction>(window, "openAction")->trigger();
        Find<QPushButton>(window, "exportButton")->click();

        QFile file(out);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray report = file.readAll();
        QVERIFY2(report.startsWith("Changes made from defaults for Second.vnt are :\r\n"), report.constData());
        QVERIFY(report.contains("|    Crate Maximum "));
        // Crate Minimum was changed only in the first file, so its name in the report would mean
        // that old rows were kept.
        QVERIFY(!report.contains("Crate Minimum"));
    }

    void refusedLoadEmptiesTheGrid() {
        const QString good =
            WriteSettingsFile(*files_, QStringLiteral("Good.vnt"), {{"CrateSettings", 0, "CrateMinimum", 4}});
        const QString bad = files_->filePath(QStringLiteral("Bad.vnt"));
        {
            QFile f(bad);
            QVERIFY(f.open(QIODevice::WriteOnly));
            // The length is given because the second byte is zero and would end a C string. The
            // file is closed with the surrounding block, so its bytes are on disk before the
            // window opens it.
            QCOMPARE(f.write("\x07\x00", 2), qint64{2}); // version 7
        }
        DialogLog log;
        auto window = makeWindow(log, {good});
        ShowWindow(*window);
        QCOMPARE(window->changeGrid().rowCount(), 3);

        log.openAnswer = bad;
        Find<QAction>(*window, "openAction")->trigger();
        QCOMPARE(window->changeGrid().rowCount(), 2);
        // The row count of 2 includes the titles and the blank row; the count of change rows is 0,
        // as nothing of the earlier listing remains.
        QCOMPARE(window->changeGrid().changeRowCount(), 0);
        QCOMPARE(GridRows(window->changeGrid()), QStringList(QStringLiteral("|||")));
        auto* view = Find<QTableView>(*window, "changesView");
        // The view is checked as well as the grid, since a model that was not told about the reset
        // would go on showing the old rows.
        QCOMPARE(view->model()->rowCount(), 1);
        QCOMPARE(view->model()->index(0, 0).data().toString(), QString());
    }

    void cancelledOpenChangesNothing() {
        DialogLog log;
        auto window = makeWindow(log);
        ShowWindow(*window);
        // An empty answer stands for a cancelled dialog.
        log.openAnswer.clear();
        Find<QAction>(*window, "openAction")->trigger();
        // The dialog was opened, but no message follows: cancelling is not treated as a file that
        // could not be found.
        QCOMPARE(log.events, (std::vector<QString>{QStringLiteral("about"), QStringLiteral("open")}));
        QVERIFY(!Find<QPushButton>(*window, "compareButton")->isEnabled());
        QCOMPARE(window->windowTitle(), QStringLiteral("Zem Kestrune"));
    }

    // A refused file does not leave the earlier one in place: the name goes, the title loses its
    // file part and the settings fall back to the defaults.
    void refusedFileAfterALoadedOneClearsTheName() {
        const QString good =
            WriteSettingsFile(*files_, QStringLiteral("Good.vnt"), {{"CrateSettings", 0, "CrateMinimum", 4}});
        const QString bad = files_->filePath(QStringLiteral("Bad.vnt"));
        {
            QFile f(bad);
            QVERIFY(f.open(QIODevice::WriteOnly));
            QCOMPARE(f.write("\x07\x00", 2), qint64{2}); // version 7
        }
        DialogLog log;
        auto window = makeWindow(log, {good});
        ShowWindow(*window);
        QCOMPARE(window->windowTitle(), QStringLiteral("Zem Vantor Kestrune - [Good]"));

        log.openAnswer = bad;
        Find<QAction>(*window, "openAction")->trigger();
        QCOMPARE(log.messages.back().kind, MessageBoxRequest::Kind::Warning);
        // Topic 45 is the help page about files of a newer version, so the Help button of this box
        // can lead to the right text.
        QCOMPARE(log.messages.back().helpTopic, 45);
        QVERIFY(log.messages.back().text.startsWith(QStringLiteral("The saved file is version 7 - ")));
        QVERIFY(window->currentFileName().empty());
        QCOMPARE(window->windowTitle(), QStringLiteral("Zem Vantor Kestrune"));
        // The defaults are current again (the time stamp aside).
        SettingsRecord expected = testing::DefaultRecord();
        // A copy is taken so that the time stamp can be set to zero for the comparison without
        // touching the window's own settings.
        SettingsRecord actual = window->currentSettings();
        actual.TimeStamp = 0.0;
        // Comparing all the bytes of the record catches a leftover in any field, not just in those
        // a compare would list.
        QVERIFY(std::memcmp(RecordBytes(actual), RecordBytes(expected), SettingsRecordSize) == 0);
    }

    // The rule is to cut at the last slash or backslash and then drop the last four characters,
    // whether or not they are an ending. So "abcde" gives "a" and "RULESFILE" gives "RULES", while
    // "abcd" gives nothing. A name of three characters is too short to cut and stays whole.
    void captionTakesTheNameWithoutFolderAndExtension_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("shortened");
        QTest::newRow("unix folder") << "/home/a/MYRULES.vnt"
                                     << "MYRULES";
        QTest::newRow("windows folder") << "C:\\Games\\Big.Tanks.VNT"
                                        << "Big.Tanks";
        QTest::newRow("no folder") << "abc.d.vnp"
                                   << "abc.d";
        QTest::newRow("three characters") << "/x/abc"
                                          << "abc";
        QTest::newRow("four characters") << "/x/abcd"
                                         << "";
        QTest::newRow("five characters") << "/x/abcde"
                                         << "a";
        QTest::newRow("no extension") << "/x/RULESFILE"
                                      << "RULES";
        QTest::newRow("non-ASCII") << "/x/\u00e9t\u00e9.vnt"
                                   << "\u00e9t\u00e9";
    }
    void captionTakesTheNameWithoutFolderAndExtension() {
        QFETCH(QString, path);
        QFETCH(QString, shortened);
        QCOMPARE(ShortenedFileName(path), shortened);

        DialogLog log;
        // The window is not shown, so the caption comes only from the calls made here.
        MainWindow window({}, RecordingHooks(log));
        window.setMainCaption(path);
        QCOMPARE(window.windowTitle(), QStringLiteral("Zem Vantor Kestrune - [") + shortened + QLatin1Char(']'));
        // An empty path refreshes the application name and keeps the file part.
        window.setMainCaption(QString());
        QCOMPARE(window.captionText(), QStringLiteral(" - [") + shortened + QLatin1Char(']'));
    }

    // Each filter keeps its readable pattern and gets a second one with both cases of every
    // letter, because file names are case-sensitive on some systems. The pattern for everything
    // needs no such copy.
    void openFilterMatchesEveryLetterCase() {
        const QStringList filters = ToQtFileFilters(OpenDialogFilter);
        QCOMPARE(filters, QStringList({QStringLiteral("Vantor File (*.Vnt) (*.[Vv][Nn][Tt])"),
                                       QStringLiteral("Vantor Template (*.Vnp) (*.[Vv][Nn][Pp])"),
                                       QStringLiteral("Rules text (*.ini *.mpr) (*.[Ii][Nn][Ii] *.[Mm][Pp][Rr])"),
                                       QStringLiteral("All Files (*)")}));
        // A name matches if any one of the blank-separated patterns fits it as a whole. The match
        // is anchored at both ends, so "c.vnt.bak" is refused although it contains ".vnt".
        auto matches = [](const QString& filter, const QString& name) {
            // Qt's dialogs take the patterns from the last parentheses.
            const QString patterns = filter.mid(filter.lastIndexOf(QLatin1Char('(')) + 1).chopped(1);
            for (const QString& p : patterns.split(QLatin1Char(' ')))
                if (QRegularExpression(QRegularExpression::wildcardToRegularExpression(p)).match(name).hasMatch())
                    return true;
            return false;
        };
        QVERIFY(matches(filters[0], QStringLiteral("a.vnt")));
        QVERIFY(matches(filters[0], QStringLiteral("B.VNT")));
        QVERIFY(matches(filters[0], QStringLiteral("c.vNt")));
        QVERIFY(!matches(filters[0], QStringLiteral("c.vnp")));
        QVERIFY(!matches(filters[0], QStringLiteral("c.vnt.bak")));
        QVERIFY(matches(filters[1], QStringLiteral("t.Vnp")));
        QVERIFY(!matches(filters[1], QStringLiteral("t.vnt")));
        QVERIFY(matches(filters[2], QStringLiteral("rules.ini")));
        // The third filter has two patterns; this name fits only the second, so the loop must go
        // on after the first fails.
        QVERIFY(matches(filters[2], QStringLiteral("SCM01EA.MPR")));
        QVERIFY(!matches(filters[2], QStringLiteral("a.vnt")));
        QVERIFY(matches(filters[3], QStringLiteral("README")));
    }

    // A left edge of -1 marks the buttons that keep their distance from the right side. Their
    // place depends on the width of the window, so it is checked in the resize test.
    void buttonsHaveTheirCaptionsHintsAndPlaces_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("hint");
        QTest::addColumn<int>("left");
        QTest::addColumn<int>("width");
        QTest::newRow("help") << "helpButton"
                              << "&Help"
                              << "Get help" << 6 << 65;
        QTest::newRow("export") << "exportButton"
                                << "Export"
                                << "Save changes as a text file" << 80 << 75;
        QTest::newRow("print") << "printButton"
                               << "Print Report"
                               << "Print out the changes to a printer" << 160 << 89;
        QTest::newRow("compare") << "compareButton"
                                 << "Compare"
                                 << "Generate list of changes" << -1 << 75;
        QTest::newRow("close") << "closeButton"
                               << "C&lose"
                               << "Close Kestrune" << -1 << 75;
    }
    void buttonsHaveTheirCaptionsHintsAndPlaces() {
        QFETCH(QString, name);
        QFETCH(QString, caption);
        QFETCH(QString, hint);
        QFETCH(int, left);
        QFETCH(int, width);
        DialogLog log;
        MainWindow window({}, RecordingHooks(log));
        // The temporary byte array lives until the end of this statement, long enough for the
        // search to read the name from it.
        auto* button = Find<QPushButton>(window, name.toLatin1().constData());
        QVERIFY(button);
        QCOMPARE(button->text(), caption);
        QCOMPARE(button->statusTip(), hint);
        // The hint belongs to the status bar alone; a tool tip would show it twice.
        QCOMPARE(button->toolTip(), QString());
        QCOMPARE(button->parentWidget()->objectName(), QStringLiteral("buttonsPanel"));
        // Positions are relative to the panel, not to the window, so the menu bar does not count
        // in them.
        QCOMPARE(button->geometry().top(), 3);
        QCOMPARE(button->height(), 25);
        QCOMPARE(button->width(), width);
        if (left >= 0) QCOMPARE(button->x(), left);
    }

    // The states are those of a window without a file: commands that need rows, a printout or a
    // saved version are off, and the rest can be used.
    void menusHaveTheirCaptionsHintsAndStates_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("hint");
        QTest::addColumn<bool>("enabled");
        QTest::newRow("open") << "openAction"
                              << "&Open..."
                              << "Load a Vantor file to Compare against Defaults" << true;
        QTest::newRow("exit") << "exitAction"
                              << "E&xit"
                              << "Close Kestrune" << true;
        QTest::newRow("print preview") << "printPreviewAction"
                                       << "Print Pre&view..."
                                       << "Show the pages Print Report prints" << false;
        QTest::newRow("defaults") << "compareDefaultsAction"
                                  << "Compare Against &Defaults"
                                  << "Compare the current settings against the defualt settings for Red Alert" << true;
        QTest::newRow("last saved") << "compareLastSavedAction"
                                    << "Compare Against &Last Saved Version"
                                    << "Compare the current settings against the previous version saved on disk."
                                    << false;
        QTest::newRow("against file") << "compareFileAction"
                                      << "Compare Against &File..."
                                      << "Compare the current settings against another Vantor file" << true;
        QTest::newRow("online help") << "helpAction"
                                     << "On-line Help"
                                     << "See the online help for this window" << true;
        QTest::newRow("about") << "aboutAction"
                               << "About..."
                               << "" << true;
        QTest::newRow("1st row") << "titleRowColourAction"
                                 << "Colour for &1st Row Headings"
                                 << "" << true;
        QTest::newRow("dec") << "decreasedColourAction"
                             << "Colour for &Decremented Values"
                             << "Change the colours for values that have decreased" << true;
        QTest::newRow("hdrs") << "headingColourAction"
                              << "Colour for &Headings"
                              << "Sets the colour for the headings" << true;
        QTest::newRow("inc") << "increasedColourAction"
                             << "Colour for &Incremented Values"
                             << "Change the colours for values that have increased" << true;
        QTest::newRow("new") << "newValueColourAction"
                             << "Colour for &New Values"
                             << "Sets the colour of the values in the \"new\" column" << true;
        QTest::newRow("old") << "oldValueColourAction"
                             << "Colour for &Old Values"
                             << "Sets the colour of the values in the \"old\" column" << true;
        QTest::newRow("changed")
            << "changedColourAction"
            << "Colour for &Other Changed Values"
            << "Change the colours for values that have been generally changed, i.e. True to False "
               "or MCV to Ranger etc...."
            << true;
        QTest::newRow("names only") << "titlesOnlyAction"
                                    << "&Only Display Titles of Changed Settings"
                                    << "Only display a list of the titles of the settings that have been changed."
                                    << true;
        QTest::newRow("title colour") << "titlesLikeRelationAction"
                                      << "Title &Same Colour as Relation"
                                      << "Makes the setting title the same colour as the relation." << true;
        QTest::newRow("verbose") << "verboseAction"
                                 << "&Verbose Descriptions"
                                 << "" << true;
        // The grid is empty at start: nothing to copy or go to.
        QTest::newRow("copy") << "copyAction"
                              << "&Copy"
                              << "Copy the selected rows with their headings, as text and as a table" << false;
        QTest::newRow("copy as markdown") << "copyMarkdownAction"
                                          << "Copy as &Markdown"
                                          << "Copy the selected rows with their headings as Markdown tables" << false;
        QTest::newRow("select all") << "selectAllAction"
                                    << "Select &All"
                                    << "Select every row of the list" << false;
        QTest::newRow("next change") << "nextHeadingAction"
                                     << "&Next Change"
                                     << "Go to the next category or object heading" << false;
        QTest::newRow("previous change") << "previousHeadingAction"
                                         << "&Previous Change"
                                         << "Go to the previous category or object heading" << false;
        QTest::newRow("go to category") << "categoryMenuItem"
                                        << "Go to &Category"
                                        << "Go to the heading of a category of the list" << false;
    }
    void menusHaveTheirCaptionsHintsAndStates() {
        QFETCH(QString, name);
        QFETCH(QString, caption);
        QFETCH(QString, hint);
        QFETCH(bool, enabled);
        DialogLog log;
        MainWindow window({}, RecordingHooks(log));
        auto* action = Find<QAction>(window, name.toLatin1().constData());
        QVERIFY(action);
        QCOMPARE(action->text(), caption);
        QCOMPARE(action->statusTip(), hint);
        QCOMPARE(action->isEnabled(), enabled);
        QVERIFY(action->isVisible());

        // The hint goes to the status bar when the item is highlighted; an
        // item without one clears it.
        auto* status = Find<QStatusBar>(window, "statusBar");
        // The old text makes the clearing visible. "About..." has no hint, so its row expects an
        // empty message and would pass without any work if the bar had been empty before.
        status->showMessage(QStringLiteral("stale"));
        // This sends the same signal as a highlighted menu item, with no menu open and for
        // disabled items too.
        action->hover();
        QCOMPARE(status->currentMessage(), hint);
    }

    void menuBarOrder() {
        DialogLog log;
        MainWindow window({}, RecordingHooks(log));
        QStringList top;
        for (QAction* a : window.menuBar()->actions()) top << a->text();
        QCOMPARE(top, QStringList({"&File", "&Edit", "&Compare Options", "&View", "&Help"}));
        // Recent files are told apart by their object names and left out, and separators become a
        // dash, so the list also fixes where the groups of the menu are divided.
        QStringList file; // the recent files left out
        for (QAction* a : Find<QMenu>(window, "fileMenu")->actions())
            if (!a->objectName().startsWith(QStringLiteral("recentFileAction")))
                file << (a->isSeparator() ? QStringLiteral("-") : a->objectName());
        QCOMPARE(file, QStringList({"openAction", "-", "clearRecentAction", "-", "printPreviewAction",
                                    "exportShownOnlyAction", "-", "exitAction"}));
        QStringList view;
        for (QAction* a : Find<QMenu>(window, "viewMenu")->actions())
            view << (a->isSeparator() ? QStringLiteral("-") : a->text());
        QCOMPARE(view, QStringList({"&Next Change", "&Previous Change", "Go to &Category", "-", "&Unread Keys..."}));
        // No file has been read yet, so there can be no unread keys to list.
        QVERIFY(!Find<QAction>(window, "unreadKeysAction")->isEnabled());
        QStringList compare;
        for (QAction* a : Find<QMenu>(window, "compareMenu")->actions())
            compare << (a->isSeparator() ? QStringLiteral("-") : a->text());
        QCOMPARE(compare, QStringList({"Compare Against &Defaults", "Compare Against &Last Saved Version",
                                       "Compare Against &File...", "-", "Display &Options"}));
        QStringList display;
        for (QAction* a : Find<QMenu>(window, "displayMenu")->actions()) display << a->text();
        // The first entry is the submenu with the colours, whose contents are checked on their own
        // further down, so mid(1) starts the comparison after it.
        QCOMPARE(display.size(), 4);
        QCOMPARE(display.mid(1), QStringList({"&Only Display Titles of Changed Settings",
                                              "Title &Same Colour as Relation", "&Verbose Descriptions"}));
        QStringList colours;
        for (QAction* a : Find<QMenu>(window, "coloursMenu")->actions()) colours << a->objectName();
        QCOMPARE(colours, QStringList({"titleRowColourAction", "decreasedColourAction", "headingColourAction",
                                       "increasedColourAction", "newValueColourAction", "oldValueColourAction",
                                       "changedColourAction"}));
        QStringList help;
        for (QAction* a : Find<QMenu>(window, "helpMenu")->actions())
            help << (a->isSeparator() ? QStringLiteral("-") : a->text());
        QCOMPARE(help, QStringList({"On-line Help", "-", "About..."}));
        // The three ways to compare share one exclusive group, so ticking one takes the tick off
        // the others. An action in another group would let two modes look chosen at the same time.
        QVERIFY(Find<QAction>(window, "compareDefaultsAction")->actionGroup()->isExclusive());
        QCOMPARE(Find<QAction>(window, "compareDefaultsAction")->actionGroup(),
                 Find<QAction>(window, "compareLastSavedAction")->actionGroup());
        QCOMPARE(Find<QAction>(window, "compareDefaultsAction")->actionGroup(),
                 Find<QAction>(window, "compareFileAction")->actionGroup());
        QVERIFY(Find<QAction>(window, "compareFileAction")->isCheckable());
    }

    void disabledMenuItemShowsItsHintWhenHighlighted() {
        DialogLog log;
        MainWindow window({}, RecordingHooks(log));
        ShowWindow(window);
        auto* status = Find<QStatusBar>(window, "statusBar");
        auto* menu = Find<QMenu>(window, "compareMenu");
        auto* defaults = Find<QAction>(window, "compareDefaultsAction");
        auto* lastSaved = Find<QAction>(window, "compareLastSavedAction");
        QVERIFY(!lastSaved->isEnabled());
        // popup() returns at once, where exec() would block until the menu is closed. The menu
        // must be on screen before its items can be found under the pointer.
        menu->popup(window.mapToGlobal(QPoint(20, 20)));
        QVERIFY(QTest::qWaitForWindowExposed(menu));

        // Starting on an enabled item puts another hint into the bar, so the text for the disabled
        // item can only come from the second move.
        QTest::mouseMove(menu, menu->actionGeometry(defaults).center());
        QTRY_COMPARE(status->currentMessage(), defaults->statusTip());
        // The pointer on the disabled item shows that item's hint.
        QTest::mouseMove(menu, menu->actionGeometry(lastSaved).center());
        QTRY_COMPARE(status->currentMessage(),
                     QStringLiteral("Compare the current settings against the previous version saved on disk."));
        // Highlighted, it still cannot be chosen.
        QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(lastSaved).center());
        QVERIFY(!lastSaved->isChecked());
        QVERIFY(defaults->isChecked());
        // No value at all is expected: the click must not store a choice, not even the default
        // one.
        QCOMPARE(OptionsStore::get(QStringLiteral("CompAgainst")), std::optional<QString>());
        // The menu is hidden before the window is destroyed, so no open popup is left to take the
        // input of the next test.
        menu->hide();
    }

    // The keys are the access keys of the menus, pressed with Alt. They are stored as int because
    // the test data column is declared with that type.
    void theFirstHighlightedMenuItemShowsItsHintAtOnce_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("menu");
        QTest::addColumn<QString>("firstItem");
        QTest::newRow("File") << int(Qt::Key_F) << QStringLiteral("fileMenu") << QStringLiteral("openAction");
        QTest::newRow("Compare Options") << int(Qt::Key_C) << QStringLiteral("compareMenu")
                                         << QStringLiteral("compareDefaultsAction");
    }
    void theFirstHighlightedMenuItemShowsItsHintAtOnce() {
        QFETCH(int, key);
        QFETCH(QString, menu);
        QFETCH(QString, firstItem);
        DialogLog log;
        MainWindow window({}, RecordingHooks(log));
        ShowWindow(window);
        // Shortcuts reach only the active window, so the test has to wait for it before it sends a
        // key.
        QVERIFY(QTest::qWaitForWindowActive(&window));
        auto* status = Find<QStatusBar>(window, "statusBar");
        auto* item = Find<QAction>(window, firstItem.toLatin1().constData());
        QVERIFY(!item->statusTip().isEmpty());
        status->showMessage(QStringLiteral("stale"));
        QTest::keyClick(&window, static_cast<Qt::Key>(key), Qt::AltModifier);
        // The menu opens in its own time, so this check is repeated. The two after it are not: the
        // hint has to be there as soon as the menu is.
        QTRY_COMPARE(QApplication::activePopupWidget(), Find<QMenu>(window, menu.toLatin1().constData()));
        QCOMPARE(Find<QMenu>(window, menu.toLatin1().constData())->activeAction(), item);
        QCOMPARE(status->currentMessage(), item->statusTip());
        QApplication::activePopupWidget()->close();
    }

    // The enter and leave events are sent straight to the button, so the result does not depend on
    // where the real pointer is. Leaving has to clear the hint again.
    void buttonHintShowsInStatusBarOnly() {
        DialogLog log;
        MainWindow window({}, RecordingHooks(log));
        ShowWindow(window);
        auto* status = Find<QStatusBar>(window, "statusBar");
        auto* button = Find<QPushButton>(window, "printButton");
        QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
        QCoreApplication::sendEvent(button, &enter);
        QCOMPARE(status->currentMessage(), QStringLiteral("Print out the changes to a printer"));
        QEvent leave(QEvent::Leave);
        QCoreApplication::sendEvent(button, &leave);
        QCOMPARE(status->currentMessage(), QString());
    }

    void buttonAccessKeysComeBeforeTheMenuBar() {
        // "&Help" is the access key of the Help button and of the Help menu;
        // the button takes it every time, as a window's controls take their
        // keys before its menu bar does.
        DialogLog log;
        MainWindow window({}, RecordingHooks(log));
        ShowWindow(window);
        QVERIFY(QTest::qWaitForWindowActive(&window));
        // A key with two owners could be given to them in turn, and then a single press might
        // reach the button by luck. Three presses must each add one help request and open no menu.
        for (std::size_t presses = 1; presses <= 3; ++presses) {
            QTest::keyClick(&window, Qt::Key_H, Qt::AltModifier);
            QTRY_COMPARE(log.helpTopics.size(), presses);
            QCOMPARE(log.helpTopics.back(), 41);
            QCOMPARE(QApplication::activePopupWidget(), nullptr);
        }
        // A key only the menu bar has still opens its menu.
        QTest::keyClick(&window, Qt::Key_F, Qt::AltModifier);
        QTRY_COMPARE(QApplication::activePopupWidget(), Find<QMenu>(window, "fileMenu"));
        QApplication::activePopupWidget()->close();
        // Still three: opening the File menu did not count as another press of the Help button.
        QCOMPARE(log.helpTopics.size(), std::size_t{3});
        // And one only a button has presses it.
        QTest::keyClick(&window, Qt::Key_L, Qt::AltModifier);
        // Alt+L is the access key in "C&lose". The closing may take a moment, so the check is
        // repeated until the window is gone.
        QTRY_VERIFY(!window.isVisible());
    }

    // The event is the first dialog each command has to pass: the file dialogs for Open and
    // Export, the page setup for Print.
    void keysRunTheirCommands_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<QString>("event");
        QTest::newRow("Ctrl+O opens") << int(Qt::Key_O) << int(Qt::ControlModifier) << "open";
        QTest::newRow("Ctrl+E exports") << int(Qt::Key_E) << int(Qt::ControlModifier) << "save";
        QTest::newRow("Ctrl+P prints") << int(Qt::Key_P) << int(Qt::ControlModifier) << "pagesetup";
    }
    void keysRunTheirCommands() {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(QString, event);
        // Export and Print need a listed change, or their shortcuts would be disabled with them.
        const QString path =
            WriteSettingsFile(*files_, QStringLiteral("Tanks.vnt"), {{"CrateSettings", 0, "CrateMinimum", 4}});
        DialogLog log;
        MainWindow window({path}, RecordingHooks(log));
        ShowWindow(window);
        QVERIFY(QTest::qWaitForWindowActive(&window));
        // Whatever the start logged is dropped, so the event found below can only come from the
        // key.
        log.events.clear();
        QTest::keyClick(&window, static_cast<Qt::Key>(key), static_cast<Qt::KeyboardModifiers>(modifiers));
        // The log is searched instead of compared, because printing also records its notice before
        // the page setup.
        QTRY_VERIFY2(std::find(log.events.begin(), log.events.end(), event) != log.events.end(), qPrintable(event));
    }

    // The base named after the option is the old side and the next argument the new one, so 6
    // against 4 reads as "up from". After the base is rewritten with 9, the same 6 reads "down
    // from", which a press that did nothing could not show.
    void f5ComparesAgain() {
        const QString older =
            WriteSettingsFile(*files_, QStringLiteral("Old.vnt"), {{"CrateSettings", 0, "CrateMinimum", 4}});
        const QString newer =
            WriteSettingsFile(*files_, QStringLiteral("New.vnt"), {{"CrateSettings", 0, "CrateMinimum", 6}});
        DialogLog log;
        MainWindow window({QStringLiteral("--against"), older, newer}, RecordingHooks(log));
        ShowWindow(window);
        QVERIFY(QTest::qWaitForWindowActive(&window));
        QVERIFY(GridRows(window.changeGrid()).contains(QStringLiteral("    Crate Minimum |6| up from |4")));
        // Compare reads the base again, so a changed base shows the press.
        WriteSettingsFile(*files_, QStringLiteral("Old.vnt"), {{"CrateSettings", 0, "CrateMinimum", 9}});
        QTest::keyClick(&window, Qt::Key_F5);
        QTRY_VERIFY(GridRows(window.changeGrid()).contains(QStringLiteral("    Crate Minimum |6| down from |9")));
    }

    // Each of these keys would leave a trace: F5 a message about no changes, the other two their
    // dialogs. Only the about window from the start may be in the log.
    void keysOfDisabledCommandsDoNothing() {
        DialogLog log;
        MainWindow window({}, RecordingHooks(log));
        ShowWindow(window);
        QVERIFY(QTest::qWaitForWindowActive(&window));
        QTest::keyClick(&window, Qt::Key_F5);
        QTest::keyClick(&window, Qt::Key_E, Qt::ControlModifier);
        QTest::keyClick(&window, Qt::Key_P, Qt::ControlModifier);
        // Nothing is expected to happen, so there is no condition to wait for. Pending events are
        // handled once before the log is read.
        QCoreApplication::processEvents();
        QCOMPARE(log.events, std::vector<QString>{QStringLiteral("about")});
        QCOMPARE(window.changeGrid().rowCount(), 2);
    }

    void helpCommandsOpenTopic41AndAboutShowsTheAboutWindow() {
        DialogLog log;
        MainWindow window({}, RecordingHooks(log));
        Find<QPushButton>(window, "helpButton")->click();
        Find<QAction>(window, "helpAction")->trigger();
        Find<QAction>(window, "aboutAction")->trigger();
        // The window is never shown, so the about entry comes from the menu item and not from the
        // start.
        QCOMPARE(log.events, (std::vector<QString>{"help:41", "help:41", "about"}));
    }

    void closeAndExitCloseTheWindow_data() {
        QTest::addColumn<bool>("viaMenu");
        QTest::newRow("button") << false;
        QTest::newRow("menu") << true;
    }
    void closeAndExitCloseTheWindow() {
        QFETCH(bool, viaMenu);
        DialogLog log;
        MainWindow window({}, RecordingHooks(log));
        ShowWindow(window);
        QVERIFY(window.isVisible());
        if (viaMenu)
            Find<QAction>(window, "exitAction")->trigger();
        else
            Find<QPushButton>(window, "closeButton")->click();
        // The window closes within the call, so there is nothing to wait for, unlike with the key
        // in the access key test.
        QVERIFY(!window.isVisible());
    }

    void windowLayoutAtStart() {
        DialogLog log;
        MainWindow window({}, RecordingHooks(log));
        ShowWindow(window);
        // Client area below the menu bar.
        QCOMPARE(window.width(), 582);
        // The height of the menu bar depends on the style and is taken off, so the number holds
        // for the area below it.
        QCOMPARE(window.height() - window.menuBar()->height(), 256);
        QCOMPARE(Find<QWidget>(window, "buttonsPanel")->height(), 29);
        QCOMPARE(Find<QStatusBar>(window, "statusBar")->height(), 19);
        auto* grid = Find<QTableView>(window, "changesView");
        QCOMPARE(grid->verticalHeader()->defaultSectionSize(), 24);
        QCOMPARE(grid->rowHeight(0), 24);
        QCOMPARE(grid->horizontalHeader()->height(), 24);
        QCOMPARE(grid->editTriggers(), QAbstractItemView::NoEditTriggers);
        QCOMPARE(grid->selectionMode(), QAbstractItemView::ExtendedSelection);
        QCOMPARE(grid->selectionBehavior(), QAbstractItemView::SelectRows);
        QCOMPARE(grid->horizontalHeader()->sectionResizeMode(0), QHeaderView::Interactive);
        // Only the first family of the list is checked; others may follow as fallbacks where this
        // font is not installed.
        QVERIFY(grid->font().families().startsWith(QStringLiteral("MS Sans Serif")));
        QCOMPARE(grid->font().pixelSize(), 11);
    }

    // The last column is recomputed when the window changes its size, so each step below resizes
    // before it looks at the width. The window both grows and shrinks, since a column that only
    // ever grew would pass the first half.
    void resizeKeepsButtonsAnchoredAndStretchesTheLastColumn() {
        DialogLog log;
        MainWindow window({}, RecordingHooks(log));
        ShowWindow(window);
        auto* panel = Find<QWidget>(window, "buttonsPanel");
        auto* close = Find<QPushButton>(window, "closeButton");
        auto* compare = Find<QPushButton>(window, "compareButton");
        auto* grid = Find<QTableView>(window, "changesView");

        for (int width : {582, 800, 640, 450}) {
            window.resize(width, window.height());
            QTRY_COMPARE(panel->width(), width);
            // The right-hand buttons keep their distance from the right edge. At a width of 800,
            // Close starts at 715, and Compare at 635, its own 75 and a gap of 5 further left.
            QCOMPARE(close->x(), panel->width() - 85);
            QCOMPARE(compare->x(), close->x() - 75 - 5);
            QCOMPARE(Find<QPushButton>(window, "helpButton")->x(), 6);
            QCOMPARE(Find<QPushButton>(window, "exportButton")->x(), 80);
            QCOMPARE(Find<QPushButton>(window, "printButton")->x(), 160);
            // This is the room inside the frame when no scroll bar is shown, so a scroll bar that
            // comes or goes does not shift the expected value.
            const int inside = grid->maximumViewportSize().width();
            // The last column takes what the first three leave. They need 349 together, so 580
            // inside would give it 231.
            QCOMPARE(grid->columnWidth(3), inside - (140 + 109 + 100));
        }

        // Narrower than the first three columns: the last column keeps its width.
        const int before = grid->columnWidth(3);
        // 300 is less than the 349 of the first three columns, so the rest would be negative. The
        // last column then keeps the width it had and is not squeezed to nothing.
        window.resize(300, window.height());
        QTRY_COMPARE(panel->width(), 300);
        QVERIFY(grid->maximumViewportSize().width() < 140 + 109 + 100);
        QCOMPARE(grid->columnWidth(3), before);

        // A column the user dragged wider counts in the sum.
        window.resize(700, window.height());
        QTRY_COMPARE(panel->width(), 700);
        // Setting the width stands for dragging the divider. The last column does not follow at
        // once; the resize to 710 makes it use the real widths, 409 for the first three.
        grid->setColumnWidth(0, 200);
        window.resize(710, window.height());
        QTRY_COMPARE(panel->width(), 710);
        QCOMPARE(grid->columnWidth(3), grid->maximumViewportSize().width() - (200 + 109 + 100));

        // After the Verbose toggle the last column is 109 until the next resize.
        Find<QAction>(window, "verboseAction")->trigger();
        QCOMPARE(grid->columnWidth(3), 109);
        // The toggle also undoes the dragged width and sets the first column back from 200 to 140.
        QCOMPARE(grid->columnWidth(0), 140);
    }
};

QTEST_MAIN(TestMainWindow)
#include "tst_mainwindow.moc"
