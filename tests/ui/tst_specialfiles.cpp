// Files beside the user's data that are not regular files: a FIFO or a
// device as the About window's clip or as the options file. The window
// must start, show and go on as if the file were missing or damaged. A
// window that opened one would block in the open or the read, so a fault
// shows as a test that never finishes (and ctest's timeout stops it).
#include <QAction>
#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>

#include "AboutDialog.h"
#include "ClipPlayer.h"
#include "DisplayOptionsStore.h"
#include "WindowTestSupport.h"

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#endif

using namespace kestrune;
using namespace kestrune::uitest;

namespace {

// Makes `path` the kind of special file named: "fifo", "fifo link" (a
// link to a FIFO) or "zero link" (a link to /dev/zero). False when the
// system cannot make it.
bool MakeSpecialFile(const QString& path, const QString& kind, const QTemporaryDir& dir) {
#ifdef Q_OS_UNIX
    if (kind == QLatin1String("zero link"))
        return QFileInfo::exists(QStringLiteral("/dev/zero")) && QFile::link(QStringLiteral("/dev/zero"), path);
    const QString fifo = kind == QLatin1String("fifo") ? path : dir.filePath(QStringLiteral("a-fifo"));
    if (::mkfifo(QFile::encodeName(fifo).constData(), 0600) != 0) return false;
    return kind == QLatin1String("fifo") || QFile::link(fifo, path);
#else
    Q_UNUSED(path);
    Q_UNUSED(kind);
    Q_UNUSED(dir);
    return false;
#endif
}

void AddKinds() {
    QTest::addColumn<QString>("kind");
    QTest::newRow("FIFO") << "fifo";
    QTest::newRow("link to a FIFO") << "fifo link";
    QTest::newRow("link to /dev/zero") << "zero link";
}

} // namespace

class TestSpecialFiles : public QObject {
    Q_OBJECT

private:
    QTemporaryDir config_;

private slots:
    void initTestCase() {
        QVERIFY(config_.isValid());
        OptionsStore::redirectTo(config_.path());
    }

    void aboutWindowShowsTheTitleInsteadOfASpecialClip_data() { AddKinds(); }
    void aboutWindowShowsTheTitleInsteadOfASpecialClip() {
        QFETCH(QString, kind);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString clip = dir.filePath(QStringLiteral("vt.dat"));
        if (!MakeSpecialFile(clip, kind, dir)) QSKIP("this system cannot make that kind of file");

        QPointer<AboutDialog> about = new AboutDialog(nullptr, QStringLiteral("1.3.0.1"), clip);
        about->show();
        QVERIFY(QTest::qWaitForWindowExposed(about.data()));
        QCoreApplication::processEvents();
        QVERIFY(!about->clipPlaying());
        QVERIFY(!about->findChild<ClipPlayer*>(QStringLiteral("clipPlayer"))->isVisibleTo(about.data()));
        auto* caption = about->findChild<QLabel*>(QStringLiteral("clipCaption"));
        QCOMPARE(caption->text(), QStringLiteral("Vantor Kestrune"));
        QVERIFY(caption->isVisibleTo(about.data()));
        // Still answering: the closing effect runs to its end.
        about->startClosing();
        QTRY_VERIFY(about.isNull());
    }

    void windowStartsWithDefaultOptionsBesideASpecialOptionsFile_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("shared");
        // QSettings also reads the organization's shared file, Quenbury.ini.
        for (const char* kind : {"fifo", "fifo link", "zero link"}) {
            QTest::newRow(qPrintable(QStringLiteral("own file, ") + kind)) << QString::fromLatin1(kind) << false;
            QTest::newRow(qPrintable(QStringLiteral("shared file, ") + kind)) << QString::fromLatin1(kind) << true;
        }
    }
    void windowStartsWithDefaultOptionsBesideASpecialOptionsFile() {
        QFETCH(QString, kind);
        QFETCH(bool, shared);
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        QVERIFY(QDir(folder.path()).mkpath(QStringLiteral("Quenbury")));
        const QString ini =
            shared ? folder.filePath(QStringLiteral("Quenbury.ini")) : OptionsStore::filePath(folder.path());
        if (!MakeSpecialFile(ini, kind, folder)) QSKIP("this system cannot make that kind of file");
        OptionsStore::redirectTo(folder.path());

        QCOMPARE(ReadStoredText(OptionsKey, IncreasedColourName, QStringLiteral("dflt")), QStringLiteral("dflt"));
        {
            DialogLog log;
            MainWindow window({}, RecordingHooks(log));
            window.show();
            QVERIFY(QTest::qWaitForWindowExposed(&window));
            QCoreApplication::processEvents();

            const DisplayOptions defaults;
            const DisplayOptions& o = window.displayOptions();
            QCOMPARE(o.increasedColour, defaults.increasedColour);
            QCOMPARE(o.decreasedColour, defaults.decreasedColour);
            QCOMPARE(o.changedColour, defaults.changedColour);
            QCOMPARE(o.verboseDescriptions, defaults.verboseDescriptions);
            QCOMPARE(o.titlesOnly, defaults.titlesOnly);
            QCOMPARE(o.titlesLikeRelation, defaults.titlesLikeRelation);
            QCOMPARE(window.compareMode(), CompareMode::Defaults);

            // A change is not written into it, yet holds for this run, without a message.
            window.findChild<QAction*>(QStringLiteral("titlesOnlyAction"))->trigger();
            QVERIFY(window.displayOptions().titlesOnly);
            QCOMPARE(log.events, std::vector<QString>{QStringLiteral("about")});
            window.close();
        }
        OptionsStore::redirectTo(config_.path());

        // The special file is still what it was: never replaced by a regular one.
        const QFileInfo after(ini);
        QVERIFY(after.exists());
        QVERIFY(!after.isFile());
        QCOMPARE(after.isSymLink(), kind != QLatin1String("fifo"));
    }
};

QTEST_MAIN(TestSpecialFiles)
#include "tst_specialfiles.moc"
