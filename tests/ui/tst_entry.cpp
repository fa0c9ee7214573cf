// The program entry: --help and --version answer without any display.
#include <QCoreApplication>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTest>

class TestEntry : public QObject {
    Q_OBJECT

private:
    static QString programPath() {
        // The build tree puts the tests in tests/ui and the program in src/ui.
        return QFileInfo(QCoreApplication::applicationDirPath() + QStringLiteral("/../../src/ui/kestrune"))
            .absoluteFilePath();
    }

    // Runs the program where no window could open: no display, and the xcb
    // platform forced, which aborts at the first QApplication.
    static QProcess* run(QObject* owner, const QStringList& arguments) {
        auto* process = new QProcess(owner);
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.remove(QStringLiteral("DISPLAY"));
        env.remove(QStringLiteral("WAYLAND_DISPLAY"));
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        process->setProcessEnvironment(env);
        process->start(programPath(), arguments);
        return process;
    }

private slots:
    void initTestCase() {
#ifdef Q_OS_WIN
        // kestrune.exe is a windowed program there: its --help and --version
        // are not meant for a console, and a display is always present.
        QSKIP("answering without a display is for X11 and Wayland systems");
#endif
    }

    void programIsBuilt() { QVERIFY2(QFileInfo(programPath()).isExecutable(), qPrintable(programPath())); }

    void versionPrintsTheVersion() {
        QProcess* p = run(this, {QStringLiteral("--version")});
        QVERIFY(p->waitForFinished(10000));
        QCOMPARE(p->exitStatus(), QProcess::NormalExit);
        QCOMPARE(p->exitCode(), 0);
        QCOMPARE(p->readAllStandardOutput(), QByteArray("kestrune 1.3.0.1\n"));
        QCOMPARE(p->readAllStandardError(), QByteArray());
    }

    void helpPrintsUsage() {
        QProcess* p = run(this, {QStringLiteral("--help"), QStringLiteral("ignored.vnt")});
        QVERIFY(p->waitForFinished(10000));
        QCOMPARE(p->exitStatus(), QProcess::NormalExit);
        QCOMPARE(p->exitCode(), 0);
        const QByteArray out = p->readAllStandardOutput();
        QVERIFY2(out.startsWith("Usage: kestrune [FILE]\n"), out.constData());
        QVERIFY(out.contains("--version"));
        QVERIFY(out.contains("kestrune --against OLD FILE\n"));
        QCOMPARE(p->readAllStandardError(), QByteArray());
    }

    void withoutThoseTheProgramWantsADisplay() {
        // The contrast that shows the two options above never reached the
        // window: a plain start fails here for want of a display.
        QProcess* p = run(this, {});
        QVERIFY(p->waitForFinished(10000));
        QVERIFY(p->exitStatus() == QProcess::CrashExit || p->exitCode() != 0);
    }
};

QTEST_GUILESS_MAIN(TestEntry)
#include "tst_entry.moc"
