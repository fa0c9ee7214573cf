// The About window: its contents and geometry, the clip or the title text in
// the animation area, the shrinking-circle close, its keys, and the version
// text with its fallbacks.
#include "AboutDialog.h"
#include "AppVersion.h"
#include "AviClip.h"
#include "ClipPlayer.h"

#include "../../tools/ClipWriter.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

using namespace kestrune;

namespace {

// Finds a descendant by type and object name. A missing one ends the whole program through qFatal,
// so callers use the result without a null check.
template <typename T>
T* Child(QWidget* about, const char* name) {
    T* child = about->findChild<T*>(QString::fromLatin1(name));
    if (!child) qFatal("no child %s", name);
    return child;
}

// Returns the full path of the written file. The QFile closes as it goes out of scope, so the
// bytes are flushed before a caller opens the clip.
QString WriteClip(const QTemporaryDir& dir, const QString& name, const clipwriter::Bytes& bytes) {
    QFile file(dir.filePath(name));
    if (!file.open(QIODevice::WriteOnly)) qFatal("cannot write %s", qPrintable(file.fileName()));
    file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<qint64>(bytes.size()));
    return file.fileName();
}

// The offscreen platform cannot shape windows and says so at every mask
// change; the widget's own mask, which the tests read, is unaffected.
QtMessageHandler previousHandler = nullptr;

// Drops the one message whose text matches exactly and passes the rest on to the handler that was
// active before, so other warnings still reach the test log.
void DropMaskWarnings(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (text == QLatin1String("This plugin does not support setting window masks")) return;
    previousHandler(type, context, text);
}

// The rectangle runs from (1, 1) to (344, 343) inclusive. The shrinking steps are measured from
// the same right and bottom edges.
QRegion FullCircle() { return QRegion(QRect(1, 1, 344, 343), QRegion::Ellipse); }

} // namespace

class TestAbout : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void contentsAndGeometry();
    void versionLabelIsCutAfterFortyCharacters();
    void clipPlaysFramesTwoToTwentyNine();
    void missingOrBrokenClipShowsTheTitle_data();
    void missingOrBrokenClipShowsTheTitle();
    void okRunsThirtyFourStepsThenCloses();
    void keysStartTheCloseOnlyOnEnter_data();
    void keysStartTheCloseOnlyOnEnter();
    void spaceInTheAboutWindowDoesNothing_data();
    void spaceInTheAboutWindowDoesNothing();
    void otherCloseRequestsCloseAtOnce();
    void eachShowingIsANewWindow();
    void modalShowingReturnsAfterTheEffect();
    void clipIsLookedForBesideTheProgramThenInSharedData();
    void versionText_data();
    void versionText();
    void versionLookupAsksForFileVersionIn080904E4();

private:
    // Lives as long as the test object, so the clip written once in initTestCase stays readable
    // for each test; the folder is removed with the object.
    QTemporaryDir dir_;
    QString clip_;
};

// Installs the message filter before a window exists and writes the good clip that most tests
// share. If this fails, Qt Test skips the rest.
void TestAbout::initTestCase() {
    previousHandler = qInstallMessageHandler(DropMaskWarnings);
    QVERIFY(dir_.isValid());
    clip_ = WriteClip(dir_, "vt.dat", clipwriter::MakeVantorClip());
}

void TestAbout::contentsAndGeometry() {
    AboutDialog about(nullptr, "1.3.0.1", clip_);
    // This dialog lives on the stack, so closing it must not delete it. The tests that let the
    // window delete itself create it with new instead.
    about.setAttribute(Qt::WA_DeleteOnClose, false);
    about.show();
    QVERIFY(QTest::qWaitForWindowExposed(&about));

    QCOMPARE(about.size(), QSize(345, 344));
    QVERIFY(about.windowFlags() & Qt::FramelessWindowHint);
    QCOMPARE(about.windowTitle(), QString("About Vantor Kestrune"));
    QCOMPARE(about.mask(), FullCircle());
    QCOMPARE(about.ellipseRect(), QRect(1, 1, 344, 343));
    const QRect screen = about.screen()->geometry();
    // The centre of an even length is rounded to a whole pixel, so a small difference from the
    // screen's centre is accepted.
    QVERIFY((about.geometry().center() - screen.center()).manhattanLength() <= 2);

    auto* product = Child<QLabel>(&about, "productName");
    QCOMPARE(product->text(), QString("Vantor Kestrune"));
    QCOMPARE(product->geometry(), QRect(0, 32, 344, 21));
    QVERIFY(product->font().bold());
    QCOMPARE(product->font().pointSize(), 12);
    QVERIFY(product->alignment() & Qt::AlignHCenter);

    auto* version = Child<QLabel>(&about, "versionLabel");
    QCOMPARE(version->text(), QString("Version : 1.3.0.1"));
    QCOMPARE(version->geometry(), QRect(0, 56, 345, 13));
    QVERIFY(version->alignment() & Qt::AlignHCenter);

    // The two panels are nested with a margin of 2 pixels on each side: 88 + 2 = 90 for the left
    // edge and 170 - 4 = 166 for the width.
    const struct {
        const char* name;
        QRect geometry;
        QFrame::Shape shape;
    } bevels[] = {{"titleRule", QRect(64, 69, 217, 2), QFrame::HLine},
                  {"clipOuterFrame", QRect(88, 129, 170, 115), QFrame::Panel},
                  {"clipInnerFrame", QRect(90, 131, 166, 111), QFrame::Panel}};
    for (const auto& bevel : bevels) {
        auto* frame = Child<QFrame>(&about, bevel.name);
        QCOMPARE(frame->geometry(), bevel.geometry);
        QCOMPARE(frame->frameShape(), bevel.shape);
        QCOMPARE(frame->frameShadow(), QFrame::Sunken);
    }

    QCOMPARE(Child<QWidget>(&about, "clipPlayer")->geometry(), QRect(92, 133, 89, 57));
    auto* caption = Child<QLabel>(&about, "clipCaption");
    QCOMPARE(caption->geometry(), QRect(98, 155, 153, 57));
    QCOMPARE(caption->text(), QString("Vantor"));
    // isVisibleTo asks whether the label itself has been hidden, whatever the state of the window
    // around it.
    QVERIFY(!caption->isVisibleTo(&about)); // hidden behind the playing clip

    auto* ok = Child<QPushButton>(&about, "okButton");
    QCOMPARE(ok->text(), QString("&OK"));
    QCOMPARE(ok->geometry(), QRect(135, 308, 75, 25));
    QCOMPARE(ok->iconSize(), QSize(18, 18));
    const QImage normal = ok->icon().pixmap(18, 18, QIcon::Normal).toImage();
    const QImage disabled = ok->icon().pixmap(18, 18, QIcon::Disabled).toImage();
    QVERIFY(!normal.isNull());
    QVERIFY(normal != disabled);
    // The tick is green when enabled and only grey when disabled.
    auto count = [](const QImage& image, auto test) {
        int n = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) n += test(image.pixelColor(x, y)) ? 1 : 0;
        return n;
    };
    // The alpha limit leaves out the faint pixels of smoothed edges, and green must lead both
    // other channels by more than 60: (0, 128, 0) counts, (100, 150, 100) does not.
    auto isGreen = [](const QColor& c) {
        return c.alpha() > 200 && c.green() > c.red() + 60 && c.green() > c.blue() + 60;
    };
    auto isGrey = [](const QColor& c) {
        return c.alpha() > 200 && qAbs(c.red() - c.green()) < 8 && qAbs(c.green() - c.blue()) < 8;
    };
    QVERIFY(count(normal, isGreen) > 10);
    QCOMPARE(count(disabled, isGreen), 0);
    QVERIFY(count(disabled, isGrey) > 10);

    // Drawn, the window is a circle: a corner stays untouched, the middle is painted.
    QImage shot(about.size(), QImage::Format_ARGB32);
    // A new QImage has undefined contents. Cleared first, a corner can read as alpha 0 afterwards
    // because render() left it alone.
    shot.fill(Qt::transparent);
    about.render(&shot);
    QCOMPARE(qAlpha(shot.pixel(3, 3)), 0);
    QCOMPARE(qAlpha(shot.pixel(341, 340)), 0);
    QCOMPARE(qAlpha(shot.pixel(172, 100)), 255);
}

// The limit of 40 covers the whole label. "Version : " takes 10 characters, which leaves 30 for
// the version, so this one ends in "machine wit".
void TestAbout::versionLabelIsCutAfterFortyCharacters() {
    const QString longVersion = QString("1.3.0.1 built on a machine with a very long name");
    AboutDialog about(nullptr, longVersion, clip_);
    about.setAttribute(Qt::WA_DeleteOnClose, false);
    const QString text = Child<QLabel>(&about, "versionLabel")->text();
    QCOMPARE(text.size(), 40);
    QCOMPARE(text, ("Version : " + longVersion).left(40));

    // The boundary case: 10 + 30 characters make exactly 40, and nothing may be cut.
    AboutDialog exact(nullptr, QString(30, 'x'), clip_);
    exact.setAttribute(Qt::WA_DeleteOnClose, false);
    QCOMPARE(Child<QLabel>(&exact, "versionLabel")->text(), "Version : " + QString(30, 'x'));
}

// Playing starts in the constructor, so the dialog is not shown here. Frames 2 to 29 are 28
// different frames; waiting for 30 signals takes the player past the end of the range and shows
// that it goes back to 2 and not to an earlier frame.
void TestAbout::clipPlaysFramesTwoToTwentyNine() {
    AboutDialog about(nullptr, "1.3.0.1", clip_);
    about.setAttribute(Qt::WA_DeleteOnClose, false);
    auto* player = Child<ClipPlayer>(&about, "clipPlayer");
    QVERIFY(about.clipPlaying());
    QVERIFY(player->isVisibleTo(&about));
    QCOMPARE(player->currentFrame(), 2);
    // Frame 2 is already current when the spy is attached, so its first showing is not counted;
    // the spy sees 2 only when the clip comes round again.
    QSignalSpy shown(player, &ClipPlayer::frameShown);
    QTRY_VERIFY_WITH_TIMEOUT(shown.count() >= 30, 10000);
    QSet<int> frames;
    for (const QList<QVariant>& signal : shown) frames.insert(signal.at(0).toInt());
    QCOMPARE(*std::min_element(frames.begin(), frames.end()), 2);
    QCOMPARE(*std::max_element(frames.begin(), frames.end()), 29);
    QCOMPARE(frames.size(), 28);
    // The clip lies over the caption label, which a playing clip hides.
    auto* caption = Child<QLabel>(&about, "clipCaption");
    // Among sibling widgets a later place in children() means higher in the stacking order, so the
    // player is drawn over the caption.
    QVERIFY(about.children().indexOf(player) > about.children().indexOf(caption));
}

void TestAbout::missingOrBrokenClipShowsTheTitle_data() {
    QTest::addColumn<QString>("kind");
    QTest::newRow("missing") << "missing";
    QTest::newRow("truncated") << "truncated";
    QTest::newRow("random bytes") << "random";
    QTest::newRow("too few frames") << "short";
}

// Builds one unusable clip per row and expects the same fallback for each: the caption visible
// with the full title and the player hidden. The "missing" row matches no branch and keeps the
// path of a file that is never written.
void TestAbout::missingOrBrokenClipShowsTheTitle() {
    QFETCH(QString, kind);
    QString path = dir_.filePath("absent.dat");
    clipwriter::Bytes good = clipwriter::MakeVantorClip();
    if (kind == "truncated") {
        good.resize(good.size() / 2);
        path = WriteClip(dir_, "half.dat", good);
    } else if (kind == "random") {
        clipwriter::Bytes noise(4096);
        // A fixed formula in place of a random generator gives the same bytes in every run: 0 for
        // i = 0, and 7919 >> 3 = 989, cut to 221, for i = 1.
        for (std::size_t i = 0; i < noise.size(); ++i) noise[i] = static_cast<std::uint8_t>((i * 7919u) >> 3);
        path = WriteClip(dir_, "noise.dat", noise);
    } else if (kind == "short") {
        // A clip of 28 frames cannot play frames 2 to 29.
        clipwriter::ClipSpec layout;
        layout.width = 89;
        layout.height = 57;
        layout.compression = clipwriter::CompressionRle8;
        layout.palette = {{0, 0, 0}};
        // The bytes 0, 1 are the RLE8 end-of-bitmap code, so each frame is valid without drawing a
        // pixel.
        for (int i = 0; i < 28; ++i) layout.frames.push_back({0, 1});
        path = WriteClip(dir_, "short.dat", clipwriter::WriteAvi(layout));
    }
    AboutDialog about(nullptr, "1.3.0.1", path);
    about.setAttribute(Qt::WA_DeleteOnClose, false);
    // With a working clip the caption reads just "Vantor", so the longer text shows that the
    // fallback was taken and not merely that the label was uncovered.
    QCOMPARE(Child<QLabel>(&about, "clipCaption")->text(), QString("Vantor Kestrune"));
    QVERIFY(Child<QLabel>(&about, "clipCaption")->isVisibleTo(&about));
    QVERIFY(!about.clipPlaying());
    QVERIFY(!Child<ClipPlayer>(&about, "clipPlayer")->isVisibleTo(&about));
}

// The window deletes itself when it closes, so it is created with new and watched through a
// QPointer, which turns null at that moment. The spies hold their own records and can be read
// after the window is gone.
void TestAbout::okRunsThirtyFourStepsThenCloses() {
    QPointer<AboutDialog> about = new AboutDialog(nullptr, "1.3.0.1", clip_);
    about->show();
    QVERIFY(QTest::qWaitForWindowExposed(about));
    // Attached before the click, so that the first step is not missed.
    QSignalSpy steps(about.data(), &AboutDialog::regionStepped);
    QSignalSpy finished(about.data(), &QDialog::finished);

    QTest::mouseClick(Child<QPushButton>(about, "okButton"), Qt::LeftButton);
    QVERIFY(about->closing());
    // A second click while the circle shrinks changes nothing.
    QTest::mouseClick(Child<QPushButton>(about, "okButton"), Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(about.isNull(), 10000);

    // Exactly one finished signal and 34 steps also prove that the second click neither restarted
    // the effect nor ran another beside it.
    QCOMPARE(finished.count(), 1);
    QCOMPARE(steps.count(), 34);
    for (int i = 0; i < 34; ++i) {
        // Each step moves all four edges in by 5 pixels. Step 1 spans (5, 5) to (339, 338); step
        // 34 has an inset of 170 and spans (170, 170) to (174, 173), which is 5 by 4 pixels. One
        // step more would turn the rectangle inside out.
        const int inset = 5 * (i + 1);
        QCOMPARE(steps.at(i).at(0).toInt(), i + 1);
        QCOMPARE(steps.at(i).at(1).toRect(), QRect(QPoint(inset, inset), QPoint(344 - inset, 343 - inset)));
    }
    QCOMPARE(steps.last().at(1).toRect(), QRect(170, 170, 5, 4));
}

void TestAbout::keysStartTheCloseOnlyOnEnter_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("closes");
    QTest::newRow("Return") << int(Qt::Key_Return) << true;
    QTest::newRow("keypad Enter") << int(Qt::Key_Enter) << true;
    QTest::newRow("Escape") << int(Qt::Key_Escape) << false;
    QTest::newRow("Space") << int(Qt::Key_Space) << false;
    QTest::newRow("letter O") << int(Qt::Key_O) << false;
    QTest::newRow("F4") << int(Qt::Key_F4) << false;
}

// Keys that close must run the complete effect, and the others must leave the window exactly as it
// was. Both kinds are sent to the window first; the others are then also sent to the OK button.
void TestAbout::keysStartTheCloseOnlyOnEnter() {
    QFETCH(int, key);
    QFETCH(bool, closes);
    QPointer<AboutDialog> about = new AboutDialog(nullptr, "1.3.0.1", clip_);
    about->show();
    QVERIFY(QTest::qWaitForWindowExposed(about));
    QSignalSpy steps(about.data(), &AboutDialog::regionStepped);
    QTest::keyClick(about.data(), static_cast<Qt::Key>(key));
    if (closes) {
        QTRY_VERIFY_WITH_TIMEOUT(about.isNull(), 10000);
        QCOMPARE(steps.count(), 34);
        return;
    }
    // Pressed on the OK button the key reaches the window too (Space there
    // is the button's own click, so it is left out).
    if (key != Qt::Key_Space) QTest::keyClick(Child<QPushButton>(about, "okButton"), static_cast<Qt::Key>(key));
    // Runs the event loop for a moment, so that a close started by mistake has time to emit steps
    // before they are counted.
    QTest::qWait(150);
    QVERIFY(!about.isNull());
    QVERIFY(about->isVisible());
    QVERIFY(!about->closing());
    QCOMPARE(steps.count(), 0);
    QCOMPARE(about->mask(), FullCircle());
    // This window was never closed, so nothing else would delete it and it would stay open into
    // the next test.
    delete about.data();
}

void TestAbout::spaceInTheAboutWindowDoesNothing_data() {
    QTest::addColumn<QString>("target");
    QTest::newRow("the window") << QString();
    QTest::newRow("the OK button") << QStringLiteral("okButton");
}

// Sends Space to the window or to its button and watches the button's clicked signal, since a push
// button normally takes Space as a click. The mouse click at the end shows that the button was not
// simply dead.
void TestAbout::spaceInTheAboutWindowDoesNothing() {
    QFETCH(QString, target);
    QPointer<AboutDialog> about = new AboutDialog(nullptr, "1.3.0.1", clip_);
    about->show();
    QVERIFY(QTest::qWaitForWindowExposed(about));
    // A row without a name means the window itself. The temporary Latin-1 text lives until the end
    // of this statement, which is long enough for the look-up.
    QWidget* receiver = target.isEmpty() ? static_cast<QWidget*>(about.data())
                                         : Child<QPushButton>(about, target.toLatin1().constData());
    QVERIFY(receiver);
    QSignalSpy clicks(Child<QPushButton>(about, "okButton"), &QPushButton::clicked);
    QTest::keyClick(receiver, Qt::Key_Space);
    QCOMPARE(clicks.count(), 0);
    QVERIFY(!about->closing());
    QVERIFY(about->isVisible());
    // The click still closes.
    QTest::mouseClick(Child<QPushButton>(about, "okButton"), Qt::LeftButton);
    QVERIFY(about->closing());
    // Deletes the window in the middle of its closing effect, without waiting for the steps to
    // finish.
    delete about.data();
}

void TestAbout::otherCloseRequestsCloseAtOnce() {
    QPointer<AboutDialog> about = new AboutDialog(nullptr, "1.3.0.1", clip_);
    about->show();
    QVERIFY(QTest::qWaitForWindowExposed(about));
    // close() must be accepted at the first request. The deletion that follows is deferred to the
    // event loop, hence the waiting check after it.
    QVERIFY(about->close());
    QTRY_VERIFY(about.isNull());
}

// Runs the effect to its end on one window and then checks that a second starts with no steps, a
// full mask and its own 34 steps, so no closing state is carried over between windows.
void TestAbout::eachShowingIsANewWindow() {
    QPointer<AboutDialog> first = new AboutDialog(nullptr, "1.3.0.1", clip_);
    first->show();
    first->startClosing();
    QTRY_VERIFY_WITH_TIMEOUT(first.isNull(), 10000);

    QPointer<AboutDialog> second = new AboutDialog(nullptr, "1.3.0.1", clip_);
    second->show();
    QVERIFY(QTest::qWaitForWindowExposed(second));
    QCOMPARE(second->regionSteps(), 0);
    QCOMPARE(second->mask(), FullCircle());
    QVERIFY(!second->closing());
    QSignalSpy steps(second.data(), &AboutDialog::regionStepped);
    second->startClosing();
    QTRY_VERIFY_WITH_TIMEOUT(second.isNull(), 10000);
    QCOMPARE(steps.count(), 34);
    // Inset 5 again: 339 - 5 + 1 = 335 wide and 338 - 5 + 1 = 334 high.
    QCOMPARE(steps.first().at(1).toRect(), QRect(5, 5, 335, 334));
}

void TestAbout::modalShowingReturnsAfterTheEffect() {
    // The way the main window shows it: exec() returns once the circle has
    // shrunk, and the window is gone.
    QPointer<AboutDialog> about = new AboutDialog(nullptr, "1.3.0.1", clip_);
    int stepsSeen = 0;
    connect(about.data(), &AboutDialog::regionStepped, this, [&stepsSeen] { ++stepsSeen; });
    // exec() blocks, so the key press has to be queued beforehand and fires inside the dialog's
    // own event loop. With the dialog as its context, the timer does not fire once the dialog is
    // gone.
    QTimer::singleShot(50, about.data(), [about] { QTest::keyClick(about.data(), Qt::Key_Return); });
    about->exec();
    // Checked at once and without a wait: exec() itself deletes a delete-on-close dialog before it
    // returns.
    QVERIFY(about.isNull());
    QCOMPARE(stepsSeen, 34);
}

// Covers the search order in three states: with neither file present the path beside the program
// is returned, with only the shared file that one is, and with both the one beside the program
// wins. It writes into the real program folder, so it needs write access there.
void TestAbout::clipIsLookedForBesideTheProgramThenInSharedData() {
    const QDir program(QCoreApplication::applicationDirPath());
    const QString beside = program.filePath("vt.dat");
    const QString shared = QDir::cleanPath(program.filePath("../share/kestrune/vt.dat"));
    // Files left by an earlier run would change the outcome, and this test would also delete them,
    // so it stops here instead.
    QVERIFY2(!QFileInfo::exists(beside) && !QFileInfo::exists(shared), "leftover clip files");
    QCOMPARE(DefaultClipPath(), beside);

    QVERIFY(QDir().mkpath(QFileInfo(shared).path()));
    QVERIFY(QFile::copy(clip_, shared));
    // The answers are stored now and compared after the clean-up, because a failing QCOMPARE
    // returns at once and would leave the files behind. rmpath removes just the folders that are
    // empty.
    const QString installed = DefaultClipPath();
    QVERIFY(QFile::copy(clip_, beside));
    const QString besideWins = DefaultClipPath();
    QFile::remove(beside);
    QFile::remove(shared);
    QDir().rmpath(QFileInfo(shared).path());
    QCOMPARE(installed, shared);
    QCOMPARE(besideWins, beside);
}

// The rows fix the order of the checks. "no resource" carries a usable entry that must be ignored,
// and a failed look-up has a different text from an entry that is found but empty.
void TestAbout::versionText_data() {
    QTest::addColumn<bool>("present");
    QTest::addColumn<bool>("found");
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("expected");
    QTest::newRow("entry") << true << true << "2.0.0.7"
                           << "2.0.0.7";
    QTest::newRow("no resource") << false << true << "2.0.0.7"
                                 << "< No Data Available >";
    QTest::newRow("look-up fails") << true << false << ""
                                   << "Error retrieving version info";
    QTest::newRow("empty entry") << true << true << ""
                                 << "No Version Info";
}

void TestAbout::versionText() {
    QFETCH(bool, present);
    QFETCH(bool, found);
    QFETCH(QString, entry);
    QFETCH(QString, expected);
    VersionResource resource;
    resource.present = present;
    // Captures by value, so the look-up does not depend on the local variables staying alive.
    resource.lookup = [=](const QString&, const QString&) -> std::optional<QString> {
        if (!found) return std::nullopt;
        return entry;
    };
    QCOMPARE(GetFileVersionText(resource), expected);

    // What the About window then shows.
    AboutDialog about(nullptr, GetFileVersionText(resource).left(30), clip_);
    about.setAttribute(Qt::WA_DeleteOnClose, false);
    QCOMPARE(Child<QLabel>(&about, "versionLabel")->text(), "Version : " + expected);
}

// Checks the program's own resource first, where a different table or entry name must give no
// value, and then uses a recording look-up to see what is asked for.
void TestAbout::versionLookupAsksForFileVersionIn080904E4() {
    QCOMPARE(GetFileVersionText(), QString("1.3.0.1"));
    const VersionResource own = OwnVersionResource();
    QVERIFY(own.present);
    QCOMPARE(own.lookup("080904E4", "FileVersion"), std::optional<QString>("1.3.0.1"));
    QCOMPARE(own.lookup("040904E4", "FileVersion"), std::optional<QString>());
    QCOMPARE(own.lookup("080904E4", "ProductVersion").has_value(), false);

    QStringList asked;
    VersionResource recorder;
    recorder.present = true;
    recorder.lookup = [&asked](const QString& table, const QString& entry) -> std::optional<QString> {
        asked << table + "/" + entry;
        return QString("9");
    };
    QCOMPARE(GetFileVersionText(recorder), QString("9"));
    // One request in the whole list means that no other table or entry is tried before or after
    // this one.
    QCOMPARE(asked, QStringList{"080904E4/FileVersion"});
}

// Widgets need a full QApplication, which this macro creates before it runs the tests.
QTEST_MAIN(TestAbout)
#include "tst_about.moc"
