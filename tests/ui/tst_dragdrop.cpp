// Files dragged onto the main window: one is opened, two compare the first
// against the second; anything else is not taken.
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

#include <memory>

#include "WindowTestSupport.h"
#include "report/GenerateChanges.h"

using namespace kestrune;
using namespace kestrune::uitest;

// Sends made-up drag and drop events to a MainWindow and checks which file becomes the loaded one,
// which becomes the base, and what the grid shows. Drop plays the part of the window system: it
// offers the URLs on entering and delivers the drop only if the window accepted them. The tests
// use its result together with the window's state and the log of dialogs. Options and files are
// renewed before each test.
class TestDragDrop : public QObject {
    Q_OBJECT

private:
    QTemporaryDir config_;
    std::unique_ptr<QTemporaryDir> files_;

    // Sends a drag entering the window and, when it was taken, the drop.
    static bool Drop(MainWindow& window, const QList<QUrl>& urls) {
        // Both events point to this object without owning it, so it has to outlive them.
        QMimeData mime;
        mime.setUrls(urls);
        QDragEnterEvent enter(QPoint(60, 60), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        // Cleared by hand, so that an accepted event afterwards means the window took it.
        enter.setAccepted(false);
        QCoreApplication::sendEvent(&window, &enter);
        // A real drag that is refused on entering is not followed by a drop, so none is sent here
        // either.
        if (!enter.isAccepted()) return false;
        QDropEvent drop(QPointF(60, 60), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(&window, &drop);
        return drop.isAccepted();
    }

private slots:
    void initTestCase() {
        QVERIFY(config_.isValid());
        OptionsStore::redirectTo(config_.path());
    }
    void init() {
        OptionsStore::clear();
        files_ = std::make_unique<QTemporaryDir>();
        QVERIFY(files_->isValid());
    }

    void windowTakesDrops() {
        DialogLog log;
        MainWindow window({}, RecordingHooks(log));
        QVERIFY(window.acceptDrops());
    }

    void oneFileIsOpenedAndCompared() {
        const QString first =
            WriteSettingsFile(*files_, QStringLiteral("First.vnt"), {{"CrateSettings", 0, "CrateMinimum", 4}});
        const QString dropped =
            WriteSettingsFile(*files_, QStringLiteral("Dropped.vnt"), {{"CrateSettings", 0, "CrateMaximum", 9}});
        DialogLog log;
        MainWindow window({first}, RecordingHooks(log));
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));

        QVERIFY(Drop(window, {QUrl::fromLocalFile(dropped)}));
        QCOMPARE(QString::fromStdString(window.currentFileName()), dropped);
        QCOMPARE(window.windowTitle(), QStringLiteral("Zem Vantor Kestrune - [Dropped]"));
        // The dropped file is compared with the defaults. First.vnt's change to Crate Minimum must
        // be gone, which shows that the file was replaced and not merged.
        QCOMPARE(GridRows(window.changeGrid()), QStringList({QStringLiteral("!General Crate Settings|||"),
                                                             QStringLiteral("    Crate Maximum |9| down from |255")}));
        QVERIFY(log.messages.empty());
    }

    void twoFilesCompareTheFirstAgainstTheSecond() {
        const QString newer =
            WriteSettingsFile(*files_, QStringLiteral("New.vnt"), {{"CrateSettings", 0, "CrateMinimum", 6}});
        const QString older =
            WriteSettingsFile(*files_, QStringLiteral("Old.vnt"), {{"CrateSettings", 0, "CrateMinimum", 4}});
        DialogLog log;
        MainWindow window({}, RecordingHooks(log));
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));

        // The order of the list decides the roles: the first URL is loaded and the second is the
        // base. Swapped, the row would read 4 down from 6.
        QVERIFY(Drop(window, {QUrl::fromLocalFile(newer), QUrl::fromLocalFile(older)}));
        QCOMPARE(QString::fromStdString(window.currentFileName()), newer);
        QCOMPARE(window.baseFile(), older);
        QCOMPARE(window.windowTitle(), QStringLiteral("Zem Vantor Kestrune - [New] against [Old]"));
        QCOMPARE(GridRows(window.changeGrid()), QStringList({QStringLiteral("!General Crate Settings|||"),
                                                             QStringLiteral("    Crate Minimum |6| up from |4")}));
        // Comparing the whole list also proves that the drop itself raised no message or dialog.
        // The one entry goes with showing a window that has no file; otherDragsAreNotTaken does
        // not show its window and expects an empty list.
        QCOMPARE(log.events, std::vector<QString>{QStringLiteral("about")});
    }

    void otherDragsAreNotTaken_data() {
        QTest::addColumn<QList<QUrl>>("urls");
        // The file need not exist, since these drags must be refused before anything is read.
        const QUrl local = QUrl::fromLocalFile(QStringLiteral("/tmp/a.vnt"));
        QTest::newRow("three files") << QList<QUrl>{local, local, local};
        QTest::newRow("a web address") << QList<QUrl>{QUrl(QStringLiteral("https://kestrune.org/a.vnt"))};
        // One address that is not a local file spoils the whole drag; the local file beside it
        // must not be opened alone.
        QTest::newRow("a file and a web address")
            << QList<QUrl>{local, QUrl(QStringLiteral("https://kestrune.org/a.vnt"))};
        QTest::newRow("nothing") << QList<QUrl>{};
    }
    void otherDragsAreNotTaken() {
        QFETCH(QList<QUrl>, urls);
        DialogLog log;
        MainWindow window({}, RecordingHooks(log));
        QVERIFY(!Drop(window, urls));
        QVERIFY(log.events.empty());
        // The window started without a file, so an empty name shows that nothing was loaded on the
        // way to the refusal.
        QVERIFY(window.currentFileName().empty());
    }
};

QTEST_MAIN(TestDragDrop)
#include "tst_dragdrop.moc"
