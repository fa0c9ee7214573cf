// Export's file types: each type chosen in the save dialog writes what the
// core's writer makes of the window's grid, byte for byte, and the name in
// the dialog takes the chosen type's extension.
#include <QComboBox>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <memory>
#include <span>
#include <string>
#include <vector>

#include "ExportTypes.h"
#include "WindowTestSupport.h"
#include "report/CsvReport.h"
#include "report/GenerateChanges.h"
#include "report/HtmlReport.h"
#include "report/JsonReport.h"
#include "report/MarkdownReport.h"
#include "report/TextReport.h"
#include "rules/RulesFragmentWriter.h"

using namespace kestrune;
using namespace kestrune::uitest;

namespace {

// The marker for a file that cannot be opened differs from all expected outputs here, so a failed
// export shows up as a mismatch, with the marker visible in the message.
QByteArray ReadAll(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return QByteArray("<unreadable>");
    return file.readAll();
}

// Takes the size from the string and not from a terminating zero, so the comparison covers the
// full text.
QByteArray Bytes(const std::string& text) { return QByteArray(text.data(), static_cast<qsizetype>(text.size())); }

// Returns a reference into the list given by ExportTypes(), and a test hands its address on in an
// ExportChoice, so the entry must outlive that choice. A format that is not listed falls back to
// the first type, which then shows up as a wrong format or wrong output.
const ExportType& TypeOf(ExportFormat format) {
    for (const ExportType& type : ExportTypes())
        if (type.format == format) return type;
    return ExportTypes().front();
}

} // namespace

class TestExportTypes : public QObject {
    Q_OBJECT

private:
    // Lives as long as the test object, because the options store is pointed at it once for the
    // whole run. `files_`, by contrast, is replaced before each test.
    QTemporaryDir config_;
    std::unique_ptr<QTemporaryDir> files_;
    QString tanksPath_;

private slots:
    // Runs once before everything else. The redirect has to come first, since init() clears the
    // options store and would otherwise clear whichever one is used by default.
    void initTestCase() {
        QVERIFY(config_.isValid());
        OptionsStore::redirectTo(config_.path());
    }
    // Runs before every test and every data row, so no option or exported file carries over.
    // Assigning the new folder destroys the previous one together with its files.
    void init() {
        OptionsStore::clear();
        files_ = std::make_unique<QTemporaryDir>();
        QVERIFY(files_->isValid());
        // Three settings differ from the defaults, which the tests rely on later: at least three
        // change rows, and CrateMinimum=4 at the head of the rules fragment.
        tanksPath_ = WriteSettingsFile(
            *files_, QStringLiteral("Tanks.vnt"),
            {{"CrateSettings", 0, "CrateMinimum", 4}, {"Vehicles", 2, "Speed", 3}, {"Vehicles", 3, "Cost", 2000}});
    }

    // Six formats in two modes make twelve rows. The format travels as an int, which Qt's test
    // tables hold without registering the enum, and is cast back in the test.
    void eachTypeWritesTheCoreWritersOutput_data() {
        QTest::addColumn<int>("format");
        QTest::addColumn<bool>("verbose");
        QTest::addColumn<QString>("name");
        for (bool verbose : {true, false}) {
            const char* mode = verbose ? "words" : "arrows";
            QTest::addRow("text report, %s", mode) << int(ExportFormat::TextReport) << verbose << "out.txt";
            QTest::addRow("CSV, %s", mode) << int(ExportFormat::Csv) << verbose << "out.csv";
            QTest::addRow("JSON, %s", mode) << int(ExportFormat::Json) << verbose << "out.json";
            QTest::addRow("Markdown, %s", mode) << int(ExportFormat::Markdown) << verbose << "out.md";
            QTest::addRow("HTML, %s", mode) << int(ExportFormat::Html) << verbose << "out.html";
            QTest::addRow("rules fragment, %s", mode) << int(ExportFormat::RulesFragment) << verbose << "out.ini";
        }
    }
    // Exports through the window, then builds the expected text by calling the writers directly on
    // the same grid. What is tested is therefore the window's wiring: which writer it picks, and
    // the file name, description, colours and relation form it passes on.
    void eachTypeWritesTheCoreWritersOutput() {
        QFETCH(int, format);
        QFETCH(bool, verbose);
        QFETCH(QString, name);
        // Options are set before the window is constructed; the check on displayOptions() below
        // confirms that it picked up the mode.
        OptionsStore::set(QStringLiteral("Verbose"), verbose ? QStringLiteral("1") : QStringLiteral("0"));
        OptionsStore::set(QStringLiteral("Inc"), QStringLiteral("4210816"));
        const QString out = files_->filePath(name);
        const ExportType& type = TypeOf(ExportFormat(format));
        DialogLog log;
        WindowHooks hooks = RecordingHooks(log);
        QStringList proposals;
        // Stands in for the dialog and returns the path and type of the row. It captures locals by
        // reference; they are declared before the window and so outlive it.
        hooks.exportTypeDialog = [&](QWidget*, const QString& proposed) -> std::optional<ExportChoice> {
            proposals << proposed;
            return ExportChoice{out, &type};
        };
        MainWindow window({tanksPath_}, hooks);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QCOMPARE(window.displayOptions().verboseDescriptions, verbose);
        // A reference to the window's own grid, not a second comparison of the settings, so both
        // sides of the final check start from the same rows.
        const ChangeGrid& grid = window.changeGrid();
        QVERIFY(grid.changeRowCount() >= 3);

        window.exportReport();
        QCOMPARE(proposals, QStringList{QStringLiteral("Tanks.txt")});

        // The writers take the path as bytes, so it is converted with QFile::encodeName(), Qt's
        // encoding for file names.
        const std::string fileName = QFile::encodeName(tanksPath_).toStdString();
        const std::string description(window.currentSettings().FileDescription.view());
        std::string expected;
        switch (ExportFormat(format)) {
        case ExportFormat::TextReport: {
            std::vector<std::string> lines;
            // The text report is the one format whose line ends are added here, because
            // BuildReportLines() returns bare lines.
            BuildReportLines(lines, grid, fileName, CompareMode::Defaults, description);
            for (const std::string& line : lines) expected.append(line).append("\r\n");
            break;
        }
        case ExportFormat::Csv:
            CsvReport(CsvOptions{}).append(expected, grid, fileName);
            break;
        case ExportFormat::Json: {
            // finish() comes after the last append() and writes to the same string; leaving it out
            // would compare against an unfinished document.
            JsonReport json(std::nullopt, false);
            json.append(expected, grid, fileName);
            json.finish(expected);
            break;
        }
        case ExportFormat::Markdown:
        case ExportFormat::Html: {
            // Filled by position, with the second field left empty. It holds a pointer to the
            // window's grid, and the writers below receive it as a span of one element.
            const ReportSubject subject{fileName, {}, description, &grid};
            if (ExportFormat(format) == ExportFormat::Markdown) {
                AppendMarkdownReport(expected, std::span(&subject, 1),
                                     verbose ? RelationForm::Words : RelationForm::Arrows);
            } else {
                ReportColours colours;
                // The same number as the "Inc" option set above. It is 0x404080 with red in the
                // lowest byte, so red is 80, green 40 and blue 40, which CSS writes as #804040.
                // The other colours keep their defaults because init() cleared the options.
                colours.increased = 4210816;
                AppendHtmlReport(expected, std::span(&subject, 1), colours,
                                 verbose ? RelationForm::Words : RelationForm::Arrows);
            }
            break;
        }
        // Built from the settings and their defaults, not from the grid, so the expected text does
        // not depend on the verbose mode.
        case ExportFormat::RulesFragment: {
            SettingsRecord defaults{};
            MakeDefaultSettings(defaults, window.currentSettings());
            expected = WriteRulesFragment(window.currentSettings(), defaults).text;
            break;
        }
        }
        // Without this, a writer that produced nothing would match an empty export file.
        QVERIFY(!expected.empty());
        QCOMPARE(ReadAll(out), Bytes(expected));
        // The three bytes are the UTF-8 form of U+21E7, so the arrow must reach Markdown as
        // Unicode and not as the grid's single-byte sign. At least one setting has to be above its
        // default for it to appear.
        if (!verbose && ExportFormat(format) == ExportFormat::Markdown)
            QVERIFY(ReadAll(out).contains("\xE2\x87\xA7")); // the up arrow
        if (ExportFormat(format) == ExportFormat::Html)
            QVERIFY(ReadAll(out).contains("#804040")); // the chosen colour, as CSS
    }

    // The expected text is just the start of each format, enough to tell the writers apart.
    // "plain.CSV" shows that case does not matter, and a name without an extension gets the text
    // report.
    void hooksThatAnswerOnlyThePlainDialogGetTheTypeOfTheExtension_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("start");
        QTest::newRow("text") << "plain.txt" << QByteArray("Changes made from defaults for Tanks.vnt are :\r\n");
        QTest::newRow("no extension") << "plain" << QByteArray("Changes made from defaults for Tanks.vnt are :\r\n");
        QTest::newRow("CSV") << "plain.CSV" << QByteArray("category,object,setting,new,relation,old");
        QTest::newRow("rules fragment") << "plain.ini" << QByteArray("[General]\r\nCrateMinimum=4\r\n");
    }
    void hooksThatAnswerOnlyThePlainDialogGetTheTypeOfTheExtension() {
        QFETCH(QString, name);
        QFETCH(QByteArray, start);
        const QString out = files_->filePath(name);
        DialogLog log;
        WindowHooks hooks = RecordingHooks(log);
        // This hook returns a path and no type, so the window has to work out the type from the
        // name.
        hooks.exportHooks.saveDialog = [out](QWidget*, const QString&) { return out; };
        MainWindow window({tanksPath_}, hooks);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        window.exportReport();
        const QByteArray written = ReadAll(out);
        // On failure the message shows the first 80 bytes that were written, or the marker if
        // there is no file.
        QVERIFY2(written.startsWith(start), written.left(80).constData());
    }

    // `filterIndex` is the position in the type box and follows the order of the filter list
    // checked in the test. Each row starts from the proposal "Tanks.txt", so apart from the first
    // they all need the extension to change.
    void theSaveDialogListsTheTypesAndTheNameFollowsTheType_data() {
        QTest::addColumn<int>("filterIndex");
        QTest::addColumn<QString>("chosenName");
        QTest::addColumn<int>("format");
        QTest::newRow("text report") << 0 << "Tanks.txt" << int(ExportFormat::TextReport);
        QTest::newRow("CSV") << 1 << "Tanks.csv" << int(ExportFormat::Csv);
        QTest::newRow("JSON") << 2 << "Tanks.json" << int(ExportFormat::Json);
        QTest::newRow("Markdown") << 3 << "Tanks.md" << int(ExportFormat::Markdown);
        QTest::newRow("HTML") << 4 << "Tanks.html" << int(ExportFormat::Html);
        QTest::newRow("rules fragment") << 5 << "Tanks.ini" << int(ExportFormat::RulesFragment);
    }
    void theSaveDialogListsTheTypesAndTheNameFollowsTheType() {
        QFETCH(int, filterIndex);
        QFETCH(QString, chosenName);
        QFETCH(int, format);
        // The file exists already, so no question about creating it comes up;
        // the one about replacing it is switched off below.
        QFile existing(files_->filePath(chosenName));
        // Opening and closing is enough to create an empty file.
        QVERIFY(existing.open(QIODevice::WriteOnly));
        existing.close();
        QStringList filters;
        QString dir = files_->path();
        QTimer answer;
        answer.setInterval(10);
        // Runs inside the event loop of the dialog opened below, so the timer must be started
        // before that blocking call. Ticks before the dialog is visible do nothing.
        connect(&answer, &QTimer::timeout, [&] {
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            if (!dialog || !dialog->isVisible()) return;
            // Stopped first, so no further tick repeats the steps while the queued accept() is
            // still waiting.
            answer.stop();
            filters = dialog->nameFilters();
            dialog->setOption(QFileDialog::DontConfirmOverwrite);
            // The proposal is a bare name, so the dialog has to be moved to the test's folder for
            // the chosen path to end up there.
            dialog->setDirectory(dir);
            auto* types = dialog->findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
            QVERIFY(types);
            types->setCurrentIndex(filterIndex);
            // setCurrentIndex() does not emit activated(), which Qt reserves for a choice made by
            // the user, so the signal is sent by hand.
            emit types->activated(filterIndex); // as a user's choice does
            // Queued, so that this handler returns before the dialog closes. It goes by name
            // because accept() is protected in QFileDialog.
            QMetaObject::invokeMethod(dialog, "accept", Qt::QueuedConnection);
        });
        answer.start();
        const std::optional<ExportChoice> choice = DefaultExportTypeDialog()(nullptr, QStringLiteral("Tanks.txt"));
        QCOMPARE(filters, (QStringList{"Text File (*.txt)", "CSV (*.csv)", "JSON (*.json)", "Markdown (*.md)",
                                       "HTML (*.html)", "Rules fragment (*.ini)", "All Files (*)"}));
        QVERIFY(choice.has_value());
        QCOMPARE(choice->path, files_->filePath(chosenName));
        // The type is a pointer and is checked before the next line follows it.
        QVERIFY(choice->type);
        QCOMPARE(int(choice->type->format), format);
    }

    // Only the last dot of the last path component counts: "Big.Tanks.csv" loses ".csv" and
    // becomes "Big.Tanks.md", while the dot in "/a.b/Tanks" is left alone and ".md" is added at
    // the end. An empty name is not turned into a bare ".md".
    void namesTakeTheTypesExtension_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("expected");
        QTest::newRow("replaced") << "Tanks.txt"
                                  << "Tanks.md";
        QTest::newRow("added") << "Tanks"
                               << "Tanks.md";
        QTest::newRow("dot in the folder only") << "/a.b/Tanks"
                                                << "/a.b/Tanks.md";
        QTest::newRow("last dot only") << "Big.Tanks.csv"
                                       << "Big.Tanks.md";
        QTest::newRow("empty stays empty") << ""
                                           << "";
    }
    void namesTakeTheTypesExtension() {
        QFETCH(QString, name);
        QFETCH(QString, expected);
        QCOMPARE(WithExportSuffix(name, TypeOf(ExportFormat::Markdown)), expected);
    }

    // A filter that belongs to a type decides even against the name, so JSON wins over "a.md".
    // Under "All Files (*)" the extension decides without regard to case, and an unknown one such
    // as ".log" falls back to the text report.
    void underAllFilesTheNamesExtensionChoosesTheType_data() {
        QTest::addColumn<QString>("filter");
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("format");
        QTest::newRow("a type's filter wins") << "JSON (*.json)"
                                              << "/x/a.md" << int(ExportFormat::Json);
        QTest::newRow("All Files, .md") << "All Files (*)"
                                        << "/x/a.MD" << int(ExportFormat::Markdown);
        QTest::newRow("All Files, .html") << "All Files (*)"
                                          << "/x/a.html" << int(ExportFormat::Html);
        QTest::newRow("All Files, .Ini") << "All Files (*)"
                                         << "/x/a.Ini" << int(ExportFormat::RulesFragment);
        QTest::newRow("All Files, other") << "All Files (*)"
                                          << "/x/a.log" << int(ExportFormat::TextReport);
    }
    void underAllFilesTheNamesExtensionChoosesTheType() {
        QFETCH(QString, filter);
        QFETCH(QString, name);
        QFETCH(int, format);
        QCOMPARE(int(ExportTypeOfChoice(filter, name).format), format);
    }
};

QTEST_MAIN(TestExportTypes)
#include "tst_exporttypes.moc"
