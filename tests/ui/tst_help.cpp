// The help window: every topic opens from the compiled-in pages, unknown
// topics show the contents, and there is only ever one window.
#include "HelpWindow.h"

#include "common/MessageSink.h"

#include <QFile>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>
#include <QTextBrowser>

using namespace kestrune;

// The tests share one help window that is reached through HelpWindowInstance(). cleanup() deletes
// it after every test and data row, so each of them starts without a window.
class TestHelp : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void everyTopicOpens_data();
    void everyTopicOpens();
    void contentsCoverEveryCommand();
    void oneWindowRaisedForEveryRequest();
    void aClosedWindowIsMadeAgain();
    void linksBetweenTopicsWork();
    void closesWithItsParent();
};

// The offscreen platform cannot raise windows or pass on size hints and
// says so every time; nothing the tests read depends on either.
QtMessageHandler previousHandler = nullptr;

// Everything but the one known warning goes on to the handler that was installed before, so that
// pointer must be set before a message arrives here.
void DropPlatformWarnings(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (text.startsWith(QLatin1String("This plugin does not support"))) return;
    previousHandler(type, context, text);
}

void TestHelp::initTestCase() { previousHandler = qInstallMessageHandler(DropPlatformWarnings); }

// Tests that already lost the window get a null pointer here, which delete accepts.
void TestHelp::cleanup() { delete HelpWindowInstance(); }

// The topic asked for and the topic shown are separate columns, because numbers without a page,
// zero and negative ones among them, have to end at the contents, topic 41.
void TestHelp::everyTopicOpens_data() {
    QTest::addColumn<int>("topic");
    QTest::addColumn<int>("shown");
    QTest::addColumn<QString>("title");
    QTest::newRow("41 contents") << 41 << 41 << "Vantor Kestrune Help";
    QTest::newRow("7 load error") << 7 << 7 << "A file could not be loaded";
    QTest::newRow("45 newer version") << 45 << 45 << "A file of a newer version";
    QTest::newRow("unknown 999") << 999 << 41 << "Vantor Kestrune Help";
    QTest::newRow("unknown 0") << 0 << 41 << "Vantor Kestrune Help";
    QTest::newRow("unknown -7") << -7 << 41 << "Vantor Kestrune Help";
}

void TestHelp::everyTopicOpens() {
    QFETCH(int, topic);
    QFETCH(int, shown);
    QFETCH(QString, title);
    QVERIFY(HelpWindowInstance() == nullptr);
    ShowHelpTopic(topic);
    HelpWindow* help = HelpWindowInstance();
    QVERIFY(help);
    QVERIFY(help->isVisible());
    QCOMPARE(help->currentTopic(), shown);
    // The address is built from the topic shown: asking for 999 must load topic41.html, not a page
    // of its own number.
    QCOMPARE(help->browser()->source(), QUrl(QString("qrc:/help/topic%1.html").arg(shown)));
    QCOMPARE(help->browser()->documentTitle(), title);
    // A page that failed to load would leave little or no text, so a minimum length shows that
    // there is real content.
    QVERIFY(help->browser()->toPlainText().size() > 300);
    // The two numbers differ only in the rows for unknown topics. For 7 both sides are true; for
    // 999 the page shown is 41, so both are false.
    QCOMPARE(HelpTopicExists(topic), topic == shown);
}

// The phrases are looked for in the plain text, where markup and escaped characters such as the
// ">" of a menu path are already resolved. The loop stops at the first phrase not found and prints
// it.
void TestHelp::contentsCoverEveryCommand() {
    ShowHelpTopic(HelpTopicContents);
    const QString text = HelpWindowInstance()->browser()->toPlainText();
    for (const char* command : {"File > Open...",
                                "Compare",
                                "Export",
                                "Print Report",
                                "File > Print Preview...",
                                "Page 2 of 5",
                                "Landscape",
                                "Display Options",
                                "Verbose Descriptions",
                                "Only Display Titles of Changed Settings",
                                "Title Same Colour as Relation",
                                "Colours",
                                "kestrune-report",
                                "--format",
                                "About...",
                                "Compare Against File",
                                "Ctrl+O",
                                "F5",
                                "Ctrl+E",
                                "Ctrl+P",
                                "drag files onto the window",
                                "last eight files",
                                "Clear",
                                "remembers the window's size",
                                "double-click a divider",
                                "View > Next Change",
                                "Shift+F8",
                                "Ctrl+Home",
                                "View > Go to Category",
                                "Edit > Copy",
                                "Ctrl+C",
                                "Copy as Markdown",
                                "Edit > Select All",
                                "Ctrl+A"})
        QVERIFY2(text.contains(QString::fromUtf8(command)), command);
}

void TestHelp::oneWindowRaisedForEveryRequest() {
    ShowHelpTopic(HelpTopicLoadError);
    // The guarded pointer turns null if the window is destroyed, so a window that was replaced
    // cannot pass for the first one, even at the same address.
    QPointer<HelpWindow> first = HelpWindowInstance();
    ShowHelpTopic(HelpTopicNewerVersion);
    QCOMPARE(HelpWindowInstance(), first.data());
    QCOMPARE(first->currentTopic(), HelpTopicNewerVersion);
    // A hidden window still exists, so the next request has to show it again instead of making
    // another.
    first->hide();
    ShowHelpTopic(HelpTopicContents);
    QCOMPARE(HelpWindowInstance(), first.data());
    QVERIFY(first->isVisible());
    QCOMPARE(first->currentTopic(), HelpTopicContents);
}

void TestHelp::aClosedWindowIsMadeAgain() {
    ShowHelpTopic(HelpTopicLoadError);
    QPointer<HelpWindow> first = HelpWindowInstance();
    QVERIFY(first->close());
    // The deletion may wait for the event loop, so the check is repeated while events run.
    QTRY_VERIFY(first.isNull());
    QCOMPARE(HelpWindowInstance(), nullptr);
    ShowHelpTopic(HelpTopicLoadError);
    QVERIFY(HelpWindowInstance());
    QCOMPARE(HelpWindowInstance()->currentTopic(), HelpTopicLoadError);
}

void TestHelp::linksBetweenTopicsWork() {
    ShowHelpTopic(HelpTopicContents);
    QTextBrowser* browser = HelpWindowInstance()->browser();
    // Every page the contents links to exists among the resources.
    QFile contents(":/help/topic41.html");
    // The page is read as a file because the browser hands out rendered text, not the link
    // targets.
    QVERIFY(contents.open(QIODevice::ReadOnly));
    const QString html = QString::fromUtf8(contents.readAll());
    QVERIFY(html.contains("href=\"topic7.html\""));
    QVERIFY(html.contains("href=\"topic45.html\""));
    // Follow the first link from the keyboard, as a user would.
    browser->setFocus();
    // Tab selects the first link of the page and Return follows it. This ties the test to the
    // order of the links: the one to topic 7 must come first.
    QTest::keyClick(browser, Qt::Key_Tab);
    QVERIFY(browser->textCursor().hasSelection());
    QTest::keyClick(browser, Qt::Key_Return);
    QCOMPARE(browser->source().fileName(), QString("topic7.html"));
    QCOMPARE(browser->documentTitle(), QString("A file could not be loaded"));
    browser->backward();
    QCOMPARE(browser->source(), QUrl("qrc:/help/topic41.html"));
    QCOMPARE(browser->documentTitle(), QString("Vantor Kestrune Help"));
}

void TestHelp::closesWithItsParent() {
    // The parent is on the heap so that the test can delete it while the help window is open.
    auto* main = new QWidget;
    main->show();
    ShowHelpTopic(HelpTopicContents, main);
    QPointer<HelpWindow> help = HelpWindowInstance();
    QVERIFY(help);
    // With a parent and no window flag it would be drawn inside the parent, so being a window of
    // its own is checked apart from the ownership.
    QVERIFY(help->isWindow());
    QCOMPARE(help->parentWidget(), main);
    delete main;
    // No event loop runs in between: the parent deletes its child at once, and the shared pointer
    // must be reset with it, or the next request would use a dead window.
    QVERIFY(help.isNull());
    QCOMPARE(HelpWindowInstance(), nullptr);
}

QTEST_MAIN(TestHelp)
#include "tst_help.moc"
