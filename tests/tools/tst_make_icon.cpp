// make_icon, the build-time drawer of the program icon: its PNG and ICO
// files read back through Qt's own decoders with the colours of
// packaging/kestrune.svg where they should be, and SVG it does not
// understand refused rather than drawn wrongly.
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Set by ctest: the tool and the icon it draws.
QString MakeIcon() { return qEnvironmentVariable("KESTRUNE_MAKE_ICON"); }
QString IconSvg() { return qEnvironmentVariable("KESTRUNE_ICON_SVG"); }

// Returns the tool's exit code, or -1 if it could not be started or crashed; the tests expect 0 or
// 1, so -1 fails them either way. The wait has no time limit, so a tool that hangs holds up the
// run. On -1 `errors` is left as it was.
int Run(const QStringList& arguments, QString* errors = nullptr) {
    QProcess process;
    process.start(MakeIcon(), arguments);
    if (!process.waitForFinished(-1) || process.exitStatus() != QProcess::NormalExit) return -1;
    if (errors) *errors = QString::fromLocal8Bit(process.readAllStandardError());
    return process.exitCode();
}

} // namespace

class MakeIconTest : public QObject {
    Q_OBJECT

private slots:
    // Qt Test runs this first and skips the other tests when it fails, so a wrong path is reported
    // once, by name, and not as a series of -1 results from Run.
    void initTestCase() {
        QVERIFY2(QFile::exists(MakeIcon()), qPrintable("no make_icon at " + MakeIcon()));
        QVERIFY2(QFile::exists(IconSvg()), qPrintable("no icon at " + IconSvg()));
    }

    void aPngHasTheColoursOfTheSvg_data() {
        QTest::addColumn<int>("size");
        // From 32 up every point below lies in one colour for a whole pixel.
        QTest::newRow("32") << 32;
        QTest::newRow("64") << 64;
        QTest::newRow("256") << 256;
    }

    // Draws the icon at the row's size and samples it at fixed points of the view box. `at` scales
    // and then truncates to a pixel: at size 32 the point (32, 3) becomes pixel (16, 1), at size
    // 256 it becomes (128, 12).
    void aPngHasTheColoursOfTheSvg() {
        QFETCH(int, size);
        QTemporaryDir dir;
        const QString png = dir.filePath(QStringLiteral("icon.png"));
        QCOMPARE(Run({IconSvg(), png, QString::number(size)}), 0);
        QImage image(png, "PNG");
        QVERIFY(!image.isNull());
        QCOMPARE(image.size(), QSize(size, size));
        // An image without an alpha channel reports its pixels as opaque, so this tells a lost
        // channel apart from a corner that was painted over.
        QVERIFY(image.hasAlphaChannel());

        // Points of the 64 x 64 view box, scaled: outside the ring, on it,
        // the paper inside it, the first (blue) and last (dark) bars.
        auto at = [&](double x, double y) { return image.pixel(int(x * size / 64), int(y * size / 64)); };
        QCOMPARE(qAlpha(at(1, 1)), 0);
        QCOMPARE(at(32, 3), qRgba(0x8b, 0x1a, 0x1a, 255));
        QCOMPARE(at(32, 10), qRgba(0xf4, 0xf1, 0xe8, 255));
        QCOMPARE(at(32, 18), qRgba(0x1d, 0x3f, 0x8c, 255));
        QCOMPARE(at(24, 48), qRgba(0x33, 0x33, 0x33, 255));
    }

    void edgesAreSmoothed() {
        QTemporaryDir dir;
        const QString png = dir.filePath(QStringLiteral("icon.png"));
        QCOMPARE(Run({IconSvg(), png, QStringLiteral("48")}), 0);
        const QImage image(png, "PNG");
        QVERIFY(!image.isNull());
        // Counts the pixels that are neither fully clear nor fully opaque. Of the 2304 pixels,
        // between 49 and 575 must be so; a drawing with hard edges would give 0.
        int partly = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (const int a = qAlpha(image.pixel(x, y)); a > 0 && a < 255) ++partly;
        // The rim of the circle: far more than a handful, far fewer than all.
        QVERIFY2(partly > 48 && partly < 48 * 12, qPrintable(QString::number(partly)));
    }

    void anIcoHoldsOneImagePerSize() {
        QTemporaryDir dir;
        const QString ico = dir.filePath(QStringLiteral("icon.ico"));
        QCOMPARE(Run({IconSvg(), ico, QStringLiteral("16"), QStringLiteral("32"), QStringLiteral("256")}), 0);
        QImageReader reader(ico, "ICO");
        QCOMPARE(reader.imageCount(), 3);
        // Compared as a list at the end, so the images must also come back in the order of the
        // size arguments.
        QList<QSize> sizes;
        for (int i = 0; i < reader.imageCount(); ++i) {
            QVERIFY(reader.jumpToImage(i));
            const QImage image = reader.read();
            QVERIFY2(!image.isNull(), qPrintable(reader.errorString()));
            sizes.append(image.size());
            // The blue point (32, 18) of the view box in integer arithmetic: row 4 at size 16, row
            // 9 at 32 and row 72 at 256.
            QCOMPARE(image.pixel(image.width() / 2, image.height() * 18 / 64), qRgba(0x1d, 0x3f, 0x8c, 255));
        }
        QCOMPARE(sizes, (QList<QSize>{{16, 16}, {32, 32}, {256, 256}}));
    }

    // Each row pairs an SVG with a piece of text that the tool must print on standard error, so a
    // refusal has to name its cause.
    void unknownSvgIsRefused_data() {
        QTest::addColumn<QByteArray>("svg");
        QTest::addColumn<QString>("message");
        QTest::newRow("path") << QByteArray(R"(<svg viewBox="0 0 8 8"><path d="M0 0h8"/></svg>)")
                              << QStringLiteral("element <path>");
        QTest::newRow("opacity")
            << QByteArray(R"(<svg viewBox="0 0 8 8"><rect x="0" y="0" width="8" height="8" opacity="0.5"/></svg>)")
            << QStringLiteral("attribute opacity");
        QTest::newRow("named colour") << QByteArray(
                                             R"(<svg viewBox="0 0 8 8"><circle cx="4" cy="4" r="3" fill="red"/></svg>)")
                                      << QStringLiteral("#rrggbb");
        QTest::newRow("no view box")
            << QByteArray(R"(<svg width="8" height="8"><rect x="0" y="0" width="8" height="8"/></svg>)")
            << QStringLiteral("viewBox");
        // The width and height are valid here; the origin of 1 instead of 0 is what must be
        // refused.
        QTest::newRow("moved view box") << QByteArray(R"(<svg viewBox="1 0 8 8"></svg>)") << QStringLiteral("viewBox");
    }

    void unknownSvgIsRefused() {
        QFETCH(QByteArray, svg);
        QFETCH(QString, message);
        QTemporaryDir dir;
        const QString in = dir.filePath(QStringLiteral("in.svg"));
        const QString png = dir.filePath(QStringLiteral("out.png"));
        QFile file(in);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(svg);
        // Closing flushes the SVG to disk before the tool, a separate process, opens it.
        file.close();
        QString errors;
        // 1 is the tool's own refusal; a crash would come back from Run as -1.
        QCOMPARE(Run({in, png, QStringLiteral("16")}, &errors), 1);
        QVERIFY2(errors.contains(message), qPrintable(errors));
        QVERIFY(!QFile::exists(png));
    }

    // The first entry of `tail` is the output name and the rest are sizes; the test below relies
    // on that order.
    void badSizesAndNamesAreRefused_data() {
        QTest::addColumn<QStringList>("tail");
        QTest::newRow("zero") << QStringList{QStringLiteral("out.png"), QStringLiteral("0")};
        // One above 256, the largest size the other tests draw.
        QTest::newRow("too big") << QStringList{QStringLiteral("out.png"), QStringLiteral("257")};
        QTest::newRow("fraction") << QStringList{QStringLiteral("out.png"), QStringLiteral("1.5")};
        QTest::newRow("two sizes for a png")
            << QStringList{QStringLiteral("out.png"), QStringLiteral("16"), QStringLiteral("32")};
        QTest::newRow("other type") << QStringList{QStringLiteral("out.bmp"), QStringLiteral("16")};
    }

    void badSizesAndNamesAreRefused() {
        QFETCH(QStringList, tail);
        QTemporaryDir dir;
        QStringList arguments{IconSvg()};
        // Output names are moved into the temporary folder and sizes pass through unchanged, so a
        // call accepted by mistake leaves no file in the working directory.
        for (const QString& t : tail) arguments << (t.startsWith(QLatin1String("out.")) ? dir.filePath(t) : t);
        QCOMPARE(Run(arguments), 1);
        QVERIFY(!QFile::exists(dir.filePath(tail.first())));
    }
};

// No display is needed: QImage and its readers work without a QGuiApplication.
QTEST_GUILESS_MAIN(MakeIconTest)
#include "tst_make_icon.moc"
