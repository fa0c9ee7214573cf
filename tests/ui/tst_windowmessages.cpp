// Where the window's message boxes appear: centred on the screen while the
// window is starting, on the window once it is shown.
#include <QTemporaryDir>
#include <QTest>

#include <memory>
#include <vector>

#include "WindowTestSupport.h"

using namespace kestrune;
using namespace kestrune::uitest;

// The parent handed to the message hook stands for the position of the box: null means the screen,
// the window means centred on it. One test watches the hook, the other asks MessageParent
// directly.
class TestWindowMessages : public QObject {
    Q_OBJECT

private:
    QTemporaryDir config_;
    std::unique_ptr<QTemporaryDir> files_;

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

    void startUpMessagesAreCentredOnTheScreenLaterOnesOnTheWindow_data() {
        QTest::addColumn<bool>("atStart");
        QTest::newRow("a missing file named at start") << true;
        QTest::newRow("a missing file opened later") << false;
    }
    void startUpMessagesAreCentredOnTheScreenLaterOnesOnTheWindow() {
        QFETCH(bool, atStart);
        const QString missing = files_->filePath(QStringLiteral("Missing.vnt"));
        std::vector<QWidget*> parents;
        DialogLog log;
        WindowHooks hooks = RecordingHooks(log);
        // Replaces the recording hook, so it has to add to the log itself or the size check below
        // would fail.
        hooks.showMessage = [&parents, &log](QWidget* parent, const MessageBoxRequest& request) {
            parents.push_back(parent);
            log.messages.push_back(request);
        };
        MainWindow window(atStart ? QStringList{missing} : QStringList{}, std::move(hooks));
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        if (!atStart) {
            // Nothing may have been reported during a start without files; such a message would
            // carry a null parent and spoil the check on the later one.
            QVERIFY(parents.empty());
            window.openPath(missing);
        }
        // Needed because the loop below would pass without checking anything if no message came.
        QVERIFY(!parents.empty());
        QCOMPARE(parents.size(), log.messages.size());
        for (QWidget* parent : parents) QCOMPARE(parent, atStart ? nullptr : static_cast<QWidget*>(&window));
    }

    void theWindowBecomesTheParentOnlyOnceItIsShown() {
        // Qt centres a dialog on its parent, or on the screen when it has none.
        DialogLog log;
        MainWindow window({}, RecordingHooks(log));
        // The window exists here but is still unshown, the same state in which a start-up message
        // is raised.
        QCOMPARE(MessageParent(&window), nullptr);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QCOMPARE(MessageParent(&window), static_cast<QWidget*>(&window));
        // A null window is accepted and gives no parent.
        QCOMPARE(MessageParent(nullptr), nullptr);
    }
};

QTEST_MAIN(TestWindowMessages)
#include "tst_windowmessages.moc"
