// The File menu's list of recent files: what goes in, its order and
// length, what it keeps between runs, and Clear.
#include <QAction>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

#include "RecentFiles.h"
#include "WindowTestSupport.h"

using namespace kestrune;
using namespace kestrune::uitest;

namespace {

// The paths the File menu lists, in its order.
QStringList Listed(const MainWindow& window) {
    // The item's text carries an "&1 " style prefix, so the path is read from the status tip
    // instead. Hidden items are passed over, which makes a list of two files give two entries
    // rather than two plus blanks.
    QStringList paths;
    for (int number = 1; number <= RecentFileLimit; ++number) {
        auto* item = window.findChild<QAction*>(QStringLiteral("recentFileAction%1").arg(number));
        if (item && item->isVisible()) paths << item->statusTip();
    }
    return paths;
}

QStringList Stored() {
    QStringList values;
    for (int number = 1; number <= RecentFileLimit; ++number)
        values << OptionsStore::get(RecentFileValueName(number)).value_or(QStringLiteral("<none>"));
    return values;
}

// The menu shows paths with the platform's separators, but the options keep them with Qt's forward
// slashes. Expected lists therefore go through here when compared with Listed, and are used
// unchanged for Stored.
QStringList Native(const QStringList& paths) {
    QStringList native;
    for (const QString& path : paths) native << QDir::toNativeSeparators(path);
    return native;
}

} // namespace

// A restart is played by letting one MainWindow go out of scope and building another over the same
// options. The options are emptied before every test, so a list survives only between windows of
// the same test.
class TestRecentFiles : public QObject {
    Q_OBJECT

private:
    QTemporaryDir config_;
    // Held by pointer so that init() can swap in a new folder; the swap deletes the previous
    // test's folder with its files.
    std::unique_ptr<QTemporaryDir> files_;

    // Gives file i a crate minimum of i + 1, so F1.vnt holds 2 and F2.vnt holds 3. The differing
    // values let a test tell from the grid which file is loaded.
    QStringList makeFiles(int count) {
        QStringList paths;
        for (int i = 1; i <= count; ++i)
            paths << WriteSettingsFile(*files_, QStringLiteral("F%1.vnt").arg(i),
                                       {{"CrateSettings", 0, "CrateMinimum", double(i + 1)}});
        return paths;
    }
    // The answer has to be set before the trigger, because triggering the action runs its command
    // at once.
    void open(MainWindow& window, DialogLog& log, const QString& path) {
        log.openAnswer = path;
        window.findChild<QAction*>(QStringLiteral("openAction"))->trigger();
    }

private slots:
    void initTestCase() {
        QVERIFY(config_.isValid());
        // Done once, before any window exists, so that no test reads or writes the options of the
        // person running it.
        OptionsStore::redirectTo(config_.path());
    }
    void init() {
        OptionsStore::clear();
        files_ = std::make_unique<QTemporaryDir>();
        QVERIFY(files_->isValid());
    }

    void emptyAtFirstRun() {
        DialogLog log;
        MainWindow window({}, RecordingHooks(log));
        QVERIFY(Listed(window).isEmpty());
        QVERIFY(!window.findChild<QAction*>(QStringLiteral("clearRecentAction"))->isVisible());
    }

    void loadedFilesAreListedNewestFirstAtMostEight() {
        const QStringList paths = makeFiles(10);
        DialogLog log;
        MainWindow window({paths[0]}, RecordingHooks(log));
        // The first file came in through the constructor, so both ways of loading feed the same
        // list. After this loop the list holds paths 9 down to 2, and paths 0 and 1 have fallen
        // off the end.
        for (int i = 1; i < 10; ++i) open(window, log, paths[i]);
        open(window, log, paths[5]); // again: moves to the top, listed once

        // Path 5 was already listed, so moving it up pushes nothing out: 9 8 7 6 5 4 3 2 becomes 5
        // 9 8 7 6 4 3 2.
        const QStringList expected{paths[5], paths[9], paths[8], paths[7], paths[6], paths[4], paths[3], paths[2]};
        QCOMPARE(Listed(window), Native(expected));
        QCOMPARE(Stored(), expected);
        auto* first = window.findChild<QAction*>(QStringLiteral("recentFileAction1"));
        QCOMPARE(first->text(), QStringLiteral("&1 ") + QDir::toNativeSeparators(paths[5]));
        QVERIFY(window.findChild<QAction*>(QStringLiteral("clearRecentAction"))->isVisible());
        // Between Open and Exit, in the File menu.
        QList<QAction*> items = window.findChild<QMenu*>(QStringLiteral("fileMenu"))->actions();
        QCOMPARE(items.first()->objectName(), QStringLiteral("openAction"));
        QCOMPARE(items.last()->objectName(), QStringLiteral("exitAction"));
        QVERIFY(items.indexOf(first) < items.indexOf(window.findChild<QAction*>(QStringLiteral("clearRecentAction"))));
    }

    void filesThatDidNotLoadAreNotListed() {
        const QString good = makeFiles(1).front();
        const QString bad = files_->filePath(QStringLiteral("Bad.vnt"));
        {
            // The inner scope closes the file, so its bytes are on disk before the window tries to
            // read it.
            QFile f(bad);
            QVERIFY(f.open(QIODevice::WriteOnly));
            // The length is given because the second byte is zero, and a write without it would
            // stop after the first.
            QCOMPARE(f.write("\x07\x00", 2), qint64{2});
        }
        DialogLog log;
        MainWindow window({good}, RecordingHooks(log));
        open(window, log, bad);
        open(window, log, files_->filePath(QStringLiteral("missing.vnt")));
        QCOMPARE(Listed(window), Native({good}));
    }

    void theListIsKeptAndMissingFilesDropped() {
        const QStringList paths = makeFiles(3);
        {
            DialogLog log;
            MainWindow window({}, RecordingHooks(log));
            for (const QString& path : paths) open(window, log, path);
        }
        // Removed only after the first window is gone, so the path is still in the saved list when
        // the second window starts.
        QVERIFY(QFile::remove(paths[1]));
        DialogLog log;
        MainWindow window({}, RecordingHooks(log));
        QCOMPARE(Listed(window), Native({paths[2], paths[0]}));
        // A vanished file is dropped silently; the user gets no message at start.
        QVERIFY(log.messages.empty());
    }

    void choosingAnItemOpensAndComparesIt() {
        const QStringList paths = makeFiles(2);
        {
            DialogLog log;
            MainWindow window({}, RecordingHooks(log));
            open(window, log, paths[0]);
            open(window, log, paths[1]);
        }
        DialogLog log;
        MainWindow window({}, RecordingHooks(log));
        // F2 was opened last and is item 1, which leaves F1 as item 2.
        window.findChild<QAction*>(QStringLiteral("recentFileAction2"))->trigger();
        QCOMPARE(QString::fromStdString(window.currentFileName()), paths[0]);
        QCOMPARE(GridRows(window.changeGrid()), QStringList({QStringLiteral("!General Crate Settings|||"),
                                                             QStringLiteral("    Crate Minimum |2| up from |1")}));
        QCOMPARE(window.windowTitle(), QStringLiteral("Zem Vantor Kestrune - [F1]"));
        // Choosing an item counts as loading it, so F1 moves ahead of F2 and the order is reversed
        // from the first run.
        QCOMPARE(Listed(window), Native({paths[0], paths[1]}));
    }

    void clearEmptiesTheListForGood() {
        const QStringList paths = makeFiles(2);
        {
            DialogLog log;
            MainWindow window({paths[0]}, RecordingHooks(log));
            open(window, log, paths[1]);
            window.findChild<QAction*>(QStringLiteral("clearRecentAction"))->trigger();
            QVERIFY(Listed(window).isEmpty());
            QVERIFY(!window.findChild<QAction*>(QStringLiteral("clearRecentAction"))->isVisible());
        }
        QCOMPARE(Stored(), QStringList(RecentFileLimit, QString()));
        DialogLog log;
        MainWindow window({}, RecordingHooks(log));
        QVERIFY(Listed(window).isEmpty());
    }
};

QTEST_MAIN(TestRecentFiles)
#include "tst_recentfiles.moc"
