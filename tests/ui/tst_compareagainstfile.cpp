// Compare Against File: the loaded file compared with an older one chosen
// by the user (or given as --against OLD FILE at start), its title, status
// bar and report header, and the way back to the defaults.
#include <QAction>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>

#include <memory>
#include <string>
#include <vector>

#include "WindowTestSupport.h"
#include "report/GenerateChanges.h"
#include "report/TextReport.h"
#include "tests/support/WidgetFind.h"

using namespace kestrune;
using namespace kestrune::uitest;

namespace {

// Runs a real MainWindow in the mode that compares with a chosen file and checks it against
// results taken straight from the core. OldRecord and NewRecord supply the two sides; init writes
// them to disk, and the tests hand the paths to the window as arguments or as the answer of its
// open dialog. CoreReport then builds the expected grid and report from the same records in
// memory, and the window's rows and exported bytes must match. Stored options live in a temporary
// directory and are cleared before each test, so the mode a window starts in comes from its
// arguments and defaults.
SettingsRecord OldRecord() {
    SettingsRecord record = testing::DefaultRecord();
    // The records overlap on purpose. Crate Minimum is set in both, so New against Old reads 6 up
    // from 4. Speed is changed here alone, so it must show as a change even though the newer file
    // holds the default.
    testing::SetField(record, "CrateSettings", 0, "CrateMinimum", 4);
    testing::SetField(record, "Vehicles", 2, "Speed", 3);
    testing::SetText(record, "Header", 0, "FileDescription", "Old rules");
    return record;
}

SettingsRecord NewRecord() {
    SettingsRecord record = testing::DefaultRecord();
    testing::SetField(record, "CrateSettings", 0, "CrateMinimum", 6);
    testing::SetField(record, "Vehicles", 3, "Cost", 2000);
    // The bytes above 0x7F are not valid UTF-8 here. The byte-for-byte report check would notice
    // if the description were converted on its way to the exported file.
    testing::SetText(record, "Header", 0, "FileDescription", "Tanks \xE9t\xE9");
    return record;
}

// Returns the path in the form the tests pass to the window and later compare with baseFile().
// Writing again under the same name replaces the earlier content, which
// compareReadsTheBaseAgainFromDisk depends on.
QString Write(const QTemporaryDir& dir, const QString& name, const SettingsRecord& record) {
    const QString path = dir.filePath(name);
    testing::WriteFile(QFile::encodeName(path).toStdString(), testing::Bytes(record));
    return path;
}

// The text report of `newer` against `older` as the core makes it, with the
// header kestrune-report --against writes: CR LF after every line.
QByteArray CoreReport(const SettingsRecord& older, const SettingsRecord& newer, const QString& newPath,
                      const char* header, ChangeGrid& grid) {
    // The grid belongs to the caller: it is filled here so that a test can compare rows as well as
    // the returned bytes.
    GenerateChanges(older, newer, grid, RelationForm::Words, nullptr);
    std::vector<std::string> lines;
    // The lines are built for the defaults mode whatever `older` is; the differences are already
    // in the grid, and the first line is replaced below.
    BuildReportLines(lines, grid, QFile::encodeName(newPath).toStdString(), CompareMode::Defaults,
                     newer.FileDescription.view());
    // Needs at least one line from BuildReportLines. Replacing the first lets one helper serve
    // both "made from Old.vnt" and "made from defaults".
    lines.front() = header;
    QByteArray bytes;
    // The explicit size copies the bytes of a line unchanged, without a text conversion. The last
    // line gets its CR LF too.
    for (const std::string& line : lines) bytes.append(line.data(), static_cast<qsizetype>(line.size())).append("\r\n");
    return bytes;
}

} // namespace

class TestCompareAgainstFile : public QObject {
    Q_OBJECT

private:
    QTemporaryDir config_;
    // Held by pointer so that init can replace it; destroying the old directory removes the files
    // of the previous test or data row.
    std::unique_ptr<QTemporaryDir> files_;
    QString oldPath_;
    QString newPath_;

    // Works with a window built from hooksFor, whose save dialog answers the same path. The old
    // report is removed first, so a failed export cannot pass with stale content; it gives an
    // empty array, which differs from the expected report.
    QByteArray exportOf(MainWindow& window, DialogLog&) {
        const QString out = files_->filePath(QStringLiteral("report.txt"));
        QFile::remove(out);
        window.exportReport();
        QFile file(out);
        if (!file.open(QIODevice::ReadOnly)) return {};
        return file.readAll();
    }

    WindowHooks hooksFor(DialogLog& log) {
        WindowHooks hooks = RecordingHooks(log);
        const QString out = files_->filePath(QStringLiteral("report.txt"));
        // The path is captured by value because the hook is called long after this function has
        // returned. It points into the files_ directory of the current test.
        hooks.exportHooks.saveDialog = [out](QWidget*, const QString&) { return out; };
        return hooks;
    }

private slots:
    void initTestCase() {
        QVERIFY(config_.isValid());
        // Must come before the first window is built, so that options are read from and written to
        // the temporary directory.
        OptionsStore::redirectTo(config_.path());
    }
    void init() {
        // Qt Test runs init before each data row as well, so rows do not share options or files.
        OptionsStore::clear();
        files_ = std::make_unique<QTemporaryDir>();
        QVERIFY(files_->isValid());
        oldPath_ = Write(*files_, QStringLiteral("Old.vnt"), OldRecord());
        newPath_ = Write(*files_, QStringLiteral("New.vnt"), NewRecord());
    }

    void comparingTwoFilesGivesTheCoreRowsAndReportByteForByte_data() {
        QTest::addColumn<bool>("fromCommandLine");
        QTest::newRow("Compare Against File") << false;
        QTest::newRow("--against OLD FILE") << true;
    }
    void comparingTwoFilesGivesTheCoreRowsAndReportByteForByte() {
        QFETCH(bool, fromCommandLine);
        // Declared before the window so that it is destroyed after it. The hooks work on this
        // object itself, which is why openAnswer can still be set once the window exists.
        DialogLog log;
        const QStringList arguments =
            fromCommandLine ? QStringList{QStringLiteral("--against"), oldPath_, newPath_} : QStringList{newPath_};
        MainWindow window(arguments, hooksFor(log));
        ShowWindow(window);
        if (!fromCommandLine) {
            // The answer has to be in place before trigger(), which asks for the file and compares
            // before it returns.
            log.openAnswer = oldPath_;
            Find<QAction>(window, "compareFileAction")->trigger();
        }

        ChangeGrid expectedGrid;
        const QByteArray expected =
            CoreReport(OldRecord(), NewRecord(), newPath_, "Changes made from Old.vnt for New.vnt are :", expectedGrid);
        QCOMPARE(GridRows(window.changeGrid()), GridRows(expectedGrid));
        // Guards the comparison above, which two empty grids would also pass.
        QVERIFY(window.changeGrid().rowCount() > 4);
        QCOMPARE(exportOf(window, log), expected);

        QVERIFY(Find<QAction>(window, "compareFileAction")->isChecked());
        QVERIFY(!Find<QAction>(window, "compareDefaultsAction")->isChecked());
        QCOMPARE(window.windowTitle(), QStringLiteral("Zem Vantor Kestrune - [New] against [Old]"));
        QCOMPARE(window.baseFile(), oldPath_);
        auto* base = Find<QLabel>(window, "baseLabel");
        QVERIFY(base->isVisible());
        QVERIFY2(base->text().contains(QDir::toNativeSeparators(oldPath_)), qPrintable(base->text()));
        QCOMPARE(base->parentWidget(), Find<QStatusBar>(window, "statusBar"));
        QVERIFY(log.messages.empty());
        // The base is not an option: the store keeps what it had.
        QCOMPARE(OptionsStore::get(QStringLiteral("CompAgainst")), std::optional<QString>());
    }

    void compareReadsTheBaseAgainFromDisk() {
        DialogLog log;
        MainWindow window({newPath_}, hooksFor(log));
        ShowWindow(window);
        log.openAnswer = oldPath_;
        Find<QAction>(window, "compareFileAction")->trigger();
        // Fixes the starting point: the base was read with 4, so a later 9 can come only from a
        // second read.
        QVERIFY(GridRows(window.changeGrid()).contains(QStringLiteral("    Crate Minimum |6| up from |4")));

        SettingsRecord changedBase = OldRecord();
        testing::SetField(changedBase, "CrateSettings", 0, "CrateMinimum", 9);
        Write(*files_, QStringLiteral("Old.vnt"), changedBase);
        // Nothing tells the window that the file changed. A base kept in memory would still give 6
        // up from 4 instead of 6 down from 9.
        Find<QPushButton>(window, "compareButton")->click();

        ChangeGrid expectedGrid;
        const QByteArray expected =
            CoreReport(changedBase, NewRecord(), newPath_, "Changes made from Old.vnt for New.vnt are :", expectedGrid);
        QCOMPARE(GridRows(window.changeGrid()), GridRows(expectedGrid));
        QVERIFY(GridRows(window.changeGrid()).contains(QStringLiteral("    Crate Minimum |6| down from |9")));
        QCOMPARE(exportOf(window, log), expected);
    }

    void openingAnotherFileComparesItAgainstTheSameBase() {
        const QString other =
            WriteSettingsFile(*files_, QStringLiteral("Other.vnt"), {{"CrateSettings", 0, "CrateMaximum", 9}});
        DialogLog log;
        MainWindow window({QStringLiteral("--against"), oldPath_, newPath_}, hooksFor(log));
        ShowWindow(window);
        log.openAnswer = other;
        Find<QAction>(window, "openAction")->trigger();
        QCOMPARE(window.windowTitle(), QStringLiteral("Zem Vantor Kestrune - [Other] against [Old]"));
        ChangeGrid expectedGrid;
        // The same content as Other.vnt, rebuilt in memory for the core. Crate Minimum is back at
        // its default here, so it too must differ from the base's 4.
        SettingsRecord otherRecord = testing::DefaultRecord();
        testing::SetField(otherRecord, "CrateSettings", 0, "CrateMaximum", 9);
        // Called for the grid alone; the returned bytes are dropped, so the header can be empty.
        CoreReport(OldRecord(), otherRecord, other, "", expectedGrid);
        QCOMPARE(GridRows(window.changeGrid()), GridRows(expectedGrid));
    }

    void compareAgainstDefaultsGoesBack() {
        DialogLog log;
        MainWindow window({QStringLiteral("--against"), oldPath_, newPath_}, hooksFor(log));
        ShowWindow(window);
        Find<QAction>(window, "compareDefaultsAction")->trigger();

        QCOMPARE(window.windowTitle(), QStringLiteral("Zem Vantor Kestrune - [New]"));
        QCOMPARE(window.baseFile(), QString());
        QVERIFY(!Find<QLabel>(window, "baseLabel")->isVisible());
        QVERIFY(Find<QAction>(window, "compareDefaultsAction")->isChecked());
        ChangeGrid expectedGrid;
        SettingsRecord defaults{};
        // The defaults are made with the loaded record as input, so the expected side uses
        // NewRecord() here and not plain DefaultRecord().
        MakeDefaultSettings(defaults, NewRecord());
        const QByteArray expected =
            CoreReport(defaults, NewRecord(), newPath_, "Changes made from defaults for New.vnt are :", expectedGrid);
        QCOMPARE(GridRows(window.changeGrid()), GridRows(expectedGrid));
        QCOMPARE(exportOf(window, log), expected);
    }

    void aBaseThatCannotBeLoadedKeepsTheMode_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("messageStart");
        QTest::newRow("missing") << "missing"
                                 << "The file \"";
        QTest::newRow("version 7") << "version 7"
                                   << "The saved file is version 7 - ";
        // An empty messageStart marks the case in which no message may appear.
        QTest::newRow("cancelled") << "cancelled"
                                   << "";
    }
    void aBaseThatCannotBeLoadedKeepsTheMode() {
        QFETCH(QString, kind);
        QFETCH(QString, messageStart);
        // For "missing" the path is left as it is: the directory is new, so no such file exists.
        QString base = files_->filePath(QStringLiteral("Base.vnt"));
        if (kind == QLatin1String("version 7")) {
            QFile f(base);
            QVERIFY(f.open(QIODevice::WriteOnly));
            // The length is given because the second byte is zero; without it the text would end
            // after one byte.
            QCOMPARE(f.write("\x07\x00", 2), qint64{2});
        } else if (kind == QLatin1String("cancelled")) {
            base.clear();
        }
        DialogLog log;
        MainWindow window({newPath_}, hooksFor(log));
        ShowWindow(window);
        // Taken before the failed attempt, to prove that the grid is left as it was and not
        // cleared or half filled.
        const QStringList before = GridRows(window.changeGrid());
        log.openAnswer = base;
        Find<QAction>(window, "compareFileAction")->trigger();

        if (messageStart.isEmpty()) {
            QVERIFY(log.messages.empty());
        } else {
            // QCOMPARE leaves the test on failure, so messages[0] is not reached when the list is
            // empty.
            QCOMPARE(log.messages.size(), std::size_t{1});
            QVERIFY2(log.messages[0].text.startsWith(messageStart), qPrintable(log.messages[0].text));
        }
        QVERIFY(Find<QAction>(window, "compareDefaultsAction")->isChecked());
        QVERIFY(!Find<QAction>(window, "compareFileAction")->isChecked());
        QCOMPARE(window.windowTitle(), QStringLiteral("Zem Vantor Kestrune - [New]"));
        QCOMPARE(window.baseFile(), QString());
        QCOMPARE(GridRows(window.changeGrid()), before);
        // The loaded file is still the current one.
        QCOMPARE(QString::fromStdString(window.currentFileName()), newPath_);
    }

    void theNextStartComparesAgainstTheDefaults() {
        {
            // The inner block destroys the first window before the second is built, as ending and
            // restarting the program would. Options are not cleared in between, so a base saved by
            // the first window would show up in the second.
            DialogLog log;
            MainWindow window({newPath_}, hooksFor(log));
            log.openAnswer = oldPath_;
            Find<QAction>(window, "compareFileAction")->trigger();
            QCOMPARE(window.baseFile(), oldPath_);
        }
        DialogLog log;
        MainWindow window({newPath_}, hooksFor(log));
        QVERIFY(Find<QAction>(window, "compareDefaultsAction")->isChecked());
        QCOMPARE(window.baseFile(), QString());
        QCOMPARE(window.windowTitle(), QStringLiteral("Zem Vantor Kestrune - [New]"));
    }
};

QTEST_MAIN(TestCompareAgainstFile)
#include "tst_compareagainstfile.moc"
