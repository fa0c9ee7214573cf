// The clip reader and player: the clip we ship, every frame format on small
// hand-made clips, and truncated, hostile and random input.
#include "AviClip.h"
#include "ClipPlayer.h"
#include "RegularFile.h"

#include "../../tools/ClipWriter.h"

#include <QFile>
#include <QFileInfo>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <cstring>
#include <random>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#endif

using namespace kestrune;
namespace cw = kestrune::clipwriter;

namespace {

// An empty optional means the parser refused the bytes. The tests below read it that way, so they
// check for refusal and never for a reason.
std::optional<AviClip> Parse(const cw::Bytes& bytes) { return ParseAviClip(std::span(bytes.data(), bytes.size())); }

// A 7 x 5 picture (odd width, so rows carry padding) of eight colours.
constexpr int W = 7;
// At this size an 8-bit row takes 7 bytes and is padded to 8, and a 24-bit row takes 21 and is
// padded to 24.
constexpr int H = 5;

// The order matters: the delta test counts on index 1 being red and 3 being blue, and TestIndexes
// takes its values modulo 8 to stay inside these eight entries.
std::vector<cw::Rgb> TestPalette() {
    return {{0, 0, 0},     {255, 0, 0},   {0, 255, 0},   {0, 0, 255},
            {255, 255, 0}, {0, 255, 255}, {255, 0, 255}, {128, 128, 128}};
}

// Stepping by 3 modulo 8 makes neighbouring pixels differ: seed 0 starts 0, 3, 6, 1, 4, 7, 2, and
// the next row starts at 5. Swapped rows, shifted columns or mixed-up frames therefore show up as
// wrong colours.
cw::Bytes TestIndexes(int seed) {
    cw::Bytes px(W * H);
    for (int i = 0; i < W * H; ++i) px[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>((i * 3 + seed) % 8);
    return px;
}

// The index must be below 8, since the lookup has no bounds check.
QRgb PaletteColour(std::uint8_t index) {
    const cw::Rgb c = TestPalette()[index];
    return qRgb(c[0], c[1], c[2]);
}

// Gives a layout without frames, which the caller has to add. A negative height marks rows stored
// from the top down, and 100000 microseconds a frame should parse to an interval of 100 ms.
cw::ClipSpec Spec8(std::uint32_t compression, std::int32_t height = H) {
    cw::ClipSpec layout;
    layout.width = W;
    layout.height = height;
    layout.bitCount = 8;
    layout.compression = compression;
    layout.palette = TestPalette();
    layout.microSecPerFrame = 100000;
    return layout;
}

// A small valid RLE8 clip of three frames.
cw::Bytes SmallRleClip() {
    cw::ClipSpec layout = Spec8(cw::CompressionRle8);
    for (int f = 0; f < 3; ++f) layout.frames.push_back(cw::EncodeRle8(TestIndexes(f), W, H));
    return cw::WriteAvi(layout);
}

// Returns the first match at any byte position, not just at chunk boundaries. Callers add an
// offset to the result without testing for npos, so the tag they ask for must be present.
std::size_t Find(const cw::Bytes& bytes, std::string_view what) {
    for (std::size_t i = 0; i + what.size() <= bytes.size(); ++i)
        if (std::memcmp(bytes.data() + i, what.data(), what.size()) == 0) return i;
    return std::string_view::npos;
}

void Poke32(cw::Bytes& bytes, std::size_t at, std::uint32_t value) { cw::Patch32(bytes, at, value); }

// The offset of the BITMAPINFOHEADER inside the strf chunk.
std::size_t FormatAt(const cw::Bytes& bytes) { return Find(bytes, "strf") + 8; }

// The data of the first frame chunk.
std::size_t FirstFrameAt(const cw::Bytes& bytes, std::string_view id = "00dc") { return Find(bytes, id) + 8; }

} // namespace

// Qt Test runs each private slot as a test, except that a slot ending in _data fills the table for
// its namesake, which then runs once per row. The tests share no members, so each one builds its
// own input and can run alone.
class TestClip : public QObject {
    Q_OBJECT

private slots:
    void shippedClipIsPlayable();
    void decodesEveryFrameFormat_data();
    void decodesEveryFrameFormat();
    void rleDeltaAndRepeatKeepEarlierPixels();
    void frameRateFromEitherHeader();
    void truncatedClipsAreRefused();
    void hostileHeadersAreRefused_data();
    void hostileHeadersAreRefused();
    void capsStopHugeClips();
    void randomBytesAreRefused();
    void mutatedClipsNeverCrash();
    void loadingChecksTheFile();
    void specialFilesAreRefusedWithoutBlocking_data();
    void specialFilesAreRefusedWithoutBlocking();
    void readingStopsOneBytePastTheCap();
    void playerLoopsTheRange();
};

// Checks the generated clip by size, timing and a few telling pixels. In a picture of 89 x 57 the
// centre is (44, 28), so the ring's edge is probed 23 pixels to the right of it.
void TestClip::shippedClipIsPlayable() {
    const std::optional<AviClip> clip = Parse(cw::MakeVantorClip());
    QVERIFY(clip);
    QCOMPARE(clip->width, 89);
    QCOMPARE(clip->height, 57);
    QVERIFY(clip->frameCount() >= 29);
    QCOMPARE(clip->frameIntervalMs, 67);
    // Corners show the background; frame 2 faces the viewer, so the ring's
    // right edge is solid gold there, and gone when the emblem turns edge-on.
    QCOMPARE(clip->frames[0].pixel(0, 0), qRgb(0xEF, 0xEF, 0xEF));
    // The vector counts from 0, so frame 2 is frames[1].
    QCOMPARE(clip->frames[1].pixel(44 + 23, 28), qRgb(0xD8, 0xA8, 0x20));
    QCOMPARE(clip->frames[8].pixel(44 + 23, 28), qRgb(0xEF, 0xEF, 0xEF));
    // Would fail if the decoder returned the same picture for each frame.
    QVERIFY(clip->frames[1] != clip->frames[5]);
}

// Compression 0 is uncompressed and 1 is RLE8. RLE8 has no top-down row because that combination
// must be refused, as hostileHeadersAreRefused checks.
void TestClip::decodesEveryFrameFormat_data() {
    QTest::addColumn<int>("bitCount");
    QTest::addColumn<int>("compression");
    QTest::addColumn<bool>("topDown");
    QTest::newRow("8-bit bottom-up") << 8 << 0 << false;
    QTest::newRow("8-bit top-down") << 8 << 0 << true;
    QTest::newRow("24-bit bottom-up") << 24 << 0 << false;
    QTest::newRow("24-bit top-down") << 24 << 0 << true;
    QTest::newRow("RLE8") << 8 << 1 << false;
}

// Encodes the same index pictures in the format of the current row and expects the same colours
// back, whatever the row order or pixel size in the file.
void TestClip::decodesEveryFrameFormat() {
    QFETCH(int, bitCount);
    QFETCH(int, compression);
    QFETCH(bool, topDown);

    // The sign of the height carries the row order into the header; the parsed height must come
    // back positive either way.
    cw::ClipSpec layout = Spec8(static_cast<std::uint32_t>(compression), topDown ? -H : H);
    layout.bitCount = static_cast<std::uint16_t>(bitCount);
    std::vector<std::vector<QRgb>> expected;
    for (int f = 0; f < 2; ++f) {
        const cw::Bytes indexes = TestIndexes(f);
        std::vector<QRgb> colours;
        for (std::uint8_t i : indexes) colours.push_back(PaletteColour(i));
        expected.push_back(colours);
        if (compression == 1) {
            layout.frames.push_back(cw::EncodeRle8(indexes, W, H));
        } else if (bitCount == 8) {
            layout.frames.push_back(cw::EncodeUncompressed(indexes, W, H, 8, topDown));
        } else {
            // A 24-bit frame stores colours instead of indexes, so each index is expanded to three
            // bytes, giving 105 for the 35 pixels before row padding.
            cw::Bytes rgb;
            for (std::uint8_t i : indexes) {
                const cw::Rgb c = TestPalette()[i];
                rgb.insert(rgb.end(), c.begin(), c.end());
            }
            layout.frames.push_back(cw::EncodeUncompressed(rgb, W, H, 24, topDown));
        }
    }
    // Only the layout loses its palette here. The expected colours were already looked up in
    // TestPalette.
    if (bitCount == 24) layout.palette.clear();

    const std::optional<AviClip> clip = Parse(cw::WriteAvi(layout));
    QVERIFY(clip);
    QCOMPARE(clip->width, W);
    QCOMPARE(clip->height, H);
    QCOMPARE(clip->frameCount(), 2);
    // The expected colours are stored top row first, so pixel (x, y) is entry y * W + x for
    // bottom-up and top-down files alike.
    for (int f = 0; f < 2; ++f)
        for (int y = 0; y < H; ++y)
            for (int x = 0; x < W; ++x)
                QCOMPARE(clip->frames[static_cast<std::size_t>(f)].pixel(x, y),
                         expected[static_cast<std::size_t>(f)][static_cast<std::size_t>(y * W + x)]);
}

// A delta frame changes only the pixels it names, so it must be painted over the previous picture
// and not over a blank one. The red first frame makes each untouched pixel visible.
void TestClip::rleDeltaAndRepeatKeepEarlierPixels() {
    cw::ClipSpec layout = Spec8(cw::CompressionRle8);
    layout.frames.push_back(cw::EncodeRle8(cw::Bytes(W * H, 1), W, H)); // all red
    // Move 2 right and 1 up from the bottom-left, paint 3 blue, then an
    // absolute run of 3 (odd, so padded), and stop.
    layout.frames.push_back({0, 2, 2, 1, 3, 3, 0, 0, 0, 3, 4, 5, 6, 0, 0, 1});
    layout.frames.push_back({}); // repeats the previous frame
    const std::optional<AviClip> clip = Parse(cw::WriteAvi(layout));
    QVERIFY(clip);
    QCOMPARE(clip->frameCount(), 3);
    const QImage& delta = clip->frames[1];
    // RLE8 rows run from the bottom up. The delta leaves the cursor at column 2 of row 3, so the
    // run 3, 3 paints columns 2 to 4 there.
    const int row1 = H - 2; // one up from the bottom
    // The pair 0, 0 after the blue run ends the line, so the absolute run starts at column 0 of
    // row 2 and puts indexes 4, 5 and 6 in columns 0 to 2.
    const int row2 = H - 3;
    for (int y = 0; y < H; ++y) {
        for (int x = 0; x < W; ++x) {
            QRgb want = PaletteColour(1);
            if (y == row1 && x >= 2 && x < 5) want = PaletteColour(3);
            if (y == row2 && x < 3) want = PaletteColour(static_cast<std::uint8_t>(4 + x));
            QCOMPARE(delta.pixel(x, y), want);
        }
    }
    QCOMPARE(clip->frames[2], clip->frames[1]);
    // Frame 1 painted this pixel blue. It must still be red in frame 0, so decoding a later frame
    // may not write into one already stored.
    QCOMPARE(clip->frames[0].pixel(3, row1), PaletteColour(1));
}

void TestClip::frameRateFromEitherHeader() {
    cw::Bytes bytes = SmallRleClip();
    QCOMPARE(Parse(bytes)->frameIntervalMs, 100);
    // Without the main header's rate the stream's rate / scale counts.
    Poke32(bytes, Find(bytes, "avih") + 8, 0);
    // The 8 skips the chunk's tag and size, so the offsets below count from the start of the
    // stream header. Scale 1 and rate 25 give 1000 * 1 / 25 = 40 ms.
    const std::size_t strh = Find(bytes, "strh") + 8;
    Poke32(bytes, strh + 20, 1);  // scale
    Poke32(bytes, strh + 24, 25); // rate: 25 frames a second
    QCOMPARE(Parse(bytes)->frameIntervalMs, 40);
    // With both rates at zero there is no interval to work out, and the clip must be refused
    // rather than divided by zero.
    Poke32(bytes, strh + 24, 0);
    QVERIFY(!Parse(bytes));
}

// In the first loop the RIFF size still states the full length, so each cut contradicts the
// header.
void TestClip::truncatedClipsAreRefused() {
    const cw::Bytes small = SmallRleClip();
    QVERIFY(Parse(small));
    for (std::size_t cut = 0; cut < small.size(); ++cut)
        QVERIFY2(!Parse(cw::Bytes(small.begin(), small.begin() + static_cast<std::ptrdiff_t>(cut))),
                 qPrintable(QStringLiteral("cut at %1").arg(cut)));

    // The same cuts with the RIFF size made to match, so the chunk walk
    // meets the cut itself. Only a cut just before the index leaves a
    // whole clip (the index is optional).
    const std::size_t index = Find(small, "idx1");
    // Starts at 12, the length of the RIFF tag, size and form type. The size field does not count
    // its own 8 bytes, so a cut at 12 stores 4; a cut below 8 would make the subtraction wrap.
    for (std::size_t cut = 12; cut < small.size(); ++cut) {
        cw::Bytes bytes(small.begin(), small.begin() + static_cast<std::ptrdiff_t>(cut));
        Poke32(bytes, 4, static_cast<std::uint32_t>(cut - 8));
        const std::optional<AviClip> clip = Parse(bytes);
        QVERIFY2(clip.has_value() == (cut == index), qPrintable(QStringLiteral("cut at %1").arg(cut)));
        if (clip) QCOMPARE(clip->frameCount(), 3);
    }

    const cw::Bytes shipped = cw::MakeVantorClip();
    // Tries every 97th length instead of each one.
    for (std::size_t cut = 0; cut < shipped.size(); cut += 97)
        QVERIFY(!Parse(cw::Bytes(shipped.begin(), shipped.begin() + static_cast<std::ptrdiff_t>(cut))));
}

// The field name picks the branch in hostileHeadersAreRefused. A name without a branch there
// leaves the clip intact, so it parses and the row fails.
void TestClip::hostileHeadersAreRefused_data() {
    QTest::addColumn<QString>("field");
    QTest::addColumn<quint32>("value");
    // Offsets inside the BITMAPINFOHEADER.
    QTest::newRow("width 0") << "width" << 0u;
    QTest::newRow("width above the cap") << "width" << 5000u;
    // As a signed 32-bit number this is -7, the right width with its sign flipped.
    QTest::newRow("negative width") << "width" << 0xFFFFFFF9u;
    QTest::newRow("height 0") << "height" << 0u;
    // This value has no positive counterpart in 32 bits, so simply negating it to get the row
    // count would overflow.
    QTest::newRow("most negative height") << "height" << 0x80000000u;
    QTest::newRow("RLE8 stored top-down") << "height" << static_cast<quint32>(-H);
    QTest::newRow("16-bit frames") << "bitCount" << 16u;
    QTest::newRow("RLE4") << "compression" << 2u;
    // An 8-bit index can address only 256 colours.
    QTest::newRow("palette of 300 colours") << "colours" << 300u;
    // 200 is an allowed count but would need 800 bytes of palette, while the clip is built with
    // eight colours.
    QTest::newRow("palette beyond the chunk") << "colours" << 200u;
    QTest::newRow("header size beyond the chunk") << "headerSize" << 4000u;
    // So close to the 32-bit limit that adding it to an offset in 32 bits would wrap round to a
    // small number and pass a careless bounds check.
    QTest::newRow("chunk size beyond the file") << "chunkSize" << 0xFFFFFFF0u;
    QTest::newRow("RIFF size beyond the file") << "riffSize" << 0x7FFFFFFFu;
    // Frame values hold the first two bytes of the frame, high byte first: 0x0901 becomes 9, 1.
    QTest::newRow("run past the row end") << "frame" << 0x0901u;       // run of 9 in a 7-wide row
    QTest::newRow("absolute run past the data") << "frame" << 0x00FFu; // 255 literal bytes
    QTest::newRow("delta above the picture") << "frame" << 0x0002u;    // delta 0 right, 200 up
    QTest::newRow("no end of bitmap") << "noEnd" << 0u;
}

// Starts from a clip that parses and damages one thing, so the refusal can be put down to that
// field.
void TestClip::hostileHeadersAreRefused() {
    QFETCH(QString, field);
    QFETCH(quint32, value);
    cw::Bytes bytes = SmallRleClip();
    // Offsets from here follow the BITMAPINFOHEADER: its own size at 0, width at 4, height at 8,
    // bit count at 14, compression at 16 and colours used at 32. The bit count is a 16-bit field,
    // but its high byte is already zero, so writing the low byte is enough.
    const std::size_t bi = FormatAt(bytes);
    if (field == "width")
        Poke32(bytes, bi + 4, value);
    else if (field == "height")
        Poke32(bytes, bi + 8, value);
    else if (field == "bitCount")
        bytes[bi + 14] = static_cast<std::uint8_t>(value);
    else if (field == "compression")
        Poke32(bytes, bi + 16, value);
    else if (field == "colours")
        Poke32(bytes, bi + 32, value);
    else if (field == "headerSize")
        Poke32(bytes, bi, value);
    else if (field == "chunkSize")
        Poke32(bytes, Find(bytes, "00dc") + 4, value);
    else if (field == "riffSize")
        Poke32(bytes, 4, value);
    else if (field == "frame") {
        const std::size_t frame = FirstFrameAt(bytes);
        bytes[frame] = static_cast<std::uint8_t>(value >> 8);
        bytes[frame + 1] = static_cast<std::uint8_t>(value);
        // A delta needs two more bytes than the value can hold: 0 to the right and 200 up, in a
        // picture only 5 rows high.
        if (value == 0x0002u) {
            bytes[frame + 2] = 0;
            bytes[frame + 3] = 200;
        }
    } else if (field == "noEnd") {
        // The same frames with their end-of-bitmap marker turned into end-of-line.
        cw::ClipSpec layout = Spec8(cw::CompressionRle8);
        for (int f = 0; f < 3; ++f) {
            layout.frames.push_back(cw::EncodeRle8(TestIndexes(f), W, H));
            // The encoded frame ends in 0, 1. Changing the last byte to 0 makes that 0, 0, so the
            // data runs out with no end marker.
            layout.frames.back().back() = 0;
        }
        bytes = cw::WriteAvi(layout);
    }
    QVERIFY(!Parse(bytes));
}

void TestClip::capsStopHugeClips() {
    // 1024 x 1024 frames that cost nothing in the file: a key frame with only
    // the end marker, then empty chunks that repeat it. Seventeen of them
    // would decode to more than the memory cap.
    cw::ClipSpec layout;
    layout.width = 1024;
    layout.height = 1024;
    layout.bitCount = 8;
    layout.compression = cw::CompressionRle8;
    layout.palette = TestPalette();
    layout.frames.push_back({0, 1});
    // At four bytes a pixel each decoded frame takes 4 MiB, so these 15 repeats and the key frame
    // come to 64 MiB, which must still be accepted.
    for (int i = 0; i < 15; ++i) layout.frames.push_back({});
    std::optional<AviClip> clip = Parse(cw::WriteAvi(layout));
    QVERIFY(clip);
    QCOMPARE(clip->frameCount(), 16);
    layout.frames.push_back({});
    QVERIFY(!Parse(cw::WriteAvi(layout)));

    // A single frame of this size is only about 4 MiB, far below what was just accepted, so it is
    // the width that must cause the refusal.
    layout.width = 1025;
    layout.frames.resize(1);
    QVERIFY(!Parse(cw::WriteAvi(layout)));

    // More frames than any animation needs.
    cw::ClipSpec many = Spec8(cw::CompressionRle8);
    many.frames.push_back({0, 1});
    // The added frames are empty and repeat the first. At 7 x 5 they decode to 140 bytes each,
    // which leaves the frame count as the limit under test, and exactly AviMaxFrames must pass.
    many.frames.resize(AviMaxFrames);
    QCOMPARE(Parse(cw::WriteAvi(many))->frameCount(), AviMaxFrames);
    many.frames.push_back({});
    QVERIFY(!Parse(cw::WriteAvi(many)));
}

void TestClip::randomBytesAreRefused() {
    for (unsigned seed = 1; seed <= 3000; ++seed) {
        // A fresh generator for each seed lets a failure be repeated from the seed in its message
        // alone.
        std::mt19937 random(seed);
        cw::Bytes bytes(random() % 600);
        for (auto& b : bytes) b = static_cast<std::uint8_t>(random());
        // Half of them get a proper RIFF AVI header, so the chunk walk runs.
        if (seed % 2 == 0 && bytes.size() >= 12) {
            // The check for 12 bytes keeps both copies inside the buffer and the size subtraction
            // from wrapping.
            std::memcpy(bytes.data(), "RIFF", 4);
            Poke32(bytes, 4, static_cast<std::uint32_t>(bytes.size() - 8));
            std::memcpy(bytes.data() + 8, "AVI ", 4);
        }
        QVERIFY2(!Parse(bytes), qPrintable(QStringLiteral("seed %1").arg(seed)));
    }
}

void TestClip::mutatedClipsNeverCrash() {
    // Damaged clips may or may not parse; what parses must be consistent.
    const cw::Bytes small = SmallRleClip();
    int refused = 0;
    for (unsigned seed = 1; seed <= 3000; ++seed) {
        std::mt19937 random(seed);
        cw::Bytes bytes = small;
        // One to six writes. They may hit the same byte twice or store the value already there, so
        // a clip can come through unharmed and refusal cannot be demanded for each seed.
        const int flips = 1 + static_cast<int>(random() % 6);
        for (int i = 0; i < flips; ++i) bytes[random() % bytes.size()] = static_cast<std::uint8_t>(random());
        const std::optional<AviClip> clip = Parse(bytes);
        if (!clip) {
            ++refused;
            continue;
        }
        QVERIFY(clip->width >= 1 && clip->width <= AviMaxDimension);
        QVERIFY(clip->height >= 1 && clip->height <= AviMaxDimension);
        QVERIFY(clip->frameCount() >= 1);
        // Code that draws the clip may rely on one size for all frames, so no frame may differ
        // from the clip's own width and height.
        for (const QImage& frame : clip->frames) QCOMPARE(frame.size(), QSize(clip->width, clip->height));
    }
    // Keeps the test from passing with a parser that accepts whatever it is given.
    QVERIFY(refused > 0);
}

void TestClip::loadingChecksTheFile() {
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QVERIFY(!LoadAviClip(dir.filePath("missing.dat")));

    const cw::Bytes bytes = cw::MakeVantorClip();
    QFile good(dir.filePath("vt.dat"));
    QVERIFY(good.open(QIODevice::WriteOnly));
    good.write(reinterpret_cast<const char*>(bytes.data()), static_cast<qint64>(bytes.size()));
    // Closing writes out buffered data, which has to be on disk before the file is read again by
    // name.
    good.close();
    QCOMPARE(LoadAviClip(good.fileName())->frameCount(), cw::VantorClipFrames);

    // A file beyond the size cap is not even read (sparse, so it costs nothing).
    QVERIFY(good.open(QIODevice::ReadWrite));
    // ReadWrite keeps the contents, so the file still begins with a valid clip and what has
    // changed is its length, now one byte over the cap.
    QVERIFY(good.resize(AviMaxFileBytes + 1));
    good.close();
    QVERIFY(!LoadAviClip(good.fileName()));
}

// The links are there because a check on the link itself, and not on what it points to, would miss
// them. The last two cases are a device opened directly and a folder.
void TestClip::specialFilesAreRefusedWithoutBlocking_data() {
    QTest::addColumn<QString>("kind");
    QTest::newRow("FIFO") << "fifo";
    QTest::newRow("link to a FIFO") << "fifo link";
    QTest::newRow("link to /dev/zero") << "zero link";
    QTest::newRow("/dev/zero") << "/dev/zero";
    QTest::newRow("folder") << "folder";
}

// A FIFO without a writer blocks a plain open for reading, and /dev/zero
// reports size 0 and never ends: a reader that trusted either would hang
// here (and ctest would stop it) instead of refusing.
void TestClip::specialFilesAreRefusedWithoutBlocking() {
#ifndef Q_OS_UNIX
    QSKIP("FIFOs and device files are for Unix-like systems");
#else
    QFETCH(QString, kind);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString fifo = dir.filePath("fifo");
    // Made for each row, even those that don't use it. Nothing in the test opens it for writing.
    QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    QString path;
    if (kind == "fifo") {
        path = fifo;
    } else if (kind == "fifo link") {
        path = dir.filePath("vt.dat");
        // The link has an ordinary clip's name, so only the type of its target can give it away.
        QVERIFY(QFile::link(fifo, path));
    } else if (kind == "zero link") {
        if (!QFileInfo::exists("/dev/zero")) QSKIP("no /dev/zero here");
        path = dir.filePath("vt.dat");
        QVERIFY(QFile::link("/dev/zero", path));
    } else if (kind == "folder") {
        path = dir.path();
    } else {
        // For this row the kind is itself the path.
        if (!QFileInfo::exists(kind)) QSKIP("no /dev/zero here");
        path = kind;
    }
    // The check, the reader and the loader are each tested, since a caller may use any of them
    // directly.
    QVERIFY(IsSpecialFile(path));
    QVERIFY(!ReadRegularFile(path, AviMaxFileBytes));
    QVERIFY(!LoadAviClip(path));
#endif
}

void TestClip::readingStopsOneBytePastTheCap() {
    // A regular file whose reported size (0) says nothing about its
    // contents: the read itself must stop.
    const QString status = QStringLiteral("/proc/self/status");
    if (!QFileInfo(status).isFile() || QFileInfo(status).size() != 0) QSKIP("needs a /proc file that reports size 0");
    QVERIFY(!IsSpecialFile(status));
    // A cap of 10 gives 11 bytes and not a refusal: the extra byte tells a caller that the file
    // goes past the cap.
    const std::optional<QByteArray> some = ReadRegularFile(status, 10);
    QVERIFY(some);
    QCOMPARE(some->size(), qsizetype{11});
    const std::optional<QByteArray> all = ReadRegularFile(status, 1 << 20);
    QVERIFY(all);
    QVERIFY(all->size() > 11);
    QVERIFY(all->size() <= (1 << 20));
    // The file is generated anew when read, but it begins with the process name, so the first 11
    // bytes stay the same between the two reads.
    QVERIFY(all->startsWith(*some));

    // A file reporting more than the cap is not read at all.
    QTemporaryDir dir;
    QFile big(dir.filePath("big.dat"));
    QVERIFY(big.open(QIODevice::WriteOnly));
    QVERIFY(big.resize(101));
    big.close();
    QVERIFY(!ReadRegularFile(big.fileName(), 100));
    // The cap is inclusive: 101 bytes are refused at a cap of 100 and read in full at 101.
    QCOMPARE(ReadRegularFile(big.fileName(), 101)->size(), qsizetype{101});
}

void TestClip::playerLoopsTheRange() {
    cw::ClipSpec layout = Spec8(cw::CompressionRle8);
    // One millisecond a frame, so that two loops of the range pass quickly.
    layout.microSecPerFrame = 1000;
    for (int f = 0; f < 29; ++f) layout.frames.push_back(cw::EncodeRle8(TestIndexes(f), W, H));
    std::optional<AviClip> clip = Parse(cw::WriteAvi(layout));
    QVERIFY(clip);

    ClipPlayer player;
    QVERIFY(!player.play(2, 29)); // nothing loaded yet
    player.setClip(std::move(*clip));
    // Ranges count from 1 and include both ends. With 29 frames loaded, 0 lies before the first,
    // 30 after the last, and 5 to 4 runs backwards.
    QVERIFY(!player.play(0, 29));
    QVERIFY(!player.play(2, 30));
    QVERIFY(!player.play(5, 4));

    // The spy must be connected before play, which already shows the first frame; connected later
    // it would miss that signal and the count below would be off by one.
    QSignalSpy shown(&player, &ClipPlayer::frameShown);
    QVERIFY(player.play(2, 29));
    QVERIFY(player.playing());
    QCOMPARE(player.currentFrame(), 2);
    // Waits with the event loop running, which lets the player move on, and gives up after ten
    // seconds.
    QTRY_VERIFY_WITH_TIMEOUT(shown.count() >= 60, 10000);
    player.stop();
    QVERIFY(!player.playing());
    // Frames 2 to 29 make a loop of 28, so signal 27 carries frame 29 and signal 28 is back at 2.
    // Sixty signals cover two full loops and the start of a third.
    for (int i = 0; i < 60; ++i) QCOMPARE(shown.at(i).at(0).toInt(), 2 + i % 28);
    // A pixmap may use another pixel format, and images of different formats can compare unequal,
    // so it is converted first. The player's frame number counts from 1, hence the minus 1.
    QCOMPARE(player.pixmap().toImage().convertToFormat(QImage::Format_RGB32),
             player.clip().frames[static_cast<std::size_t>(player.currentFrame() - 1)]);
}

// The macro creates the application object that pixmaps and the event loop need. The moc file is
// included because a class with Q_OBJECT is defined in this source file and not in a header.
QTEST_MAIN(TestClip)
#include "tst_clip.moc"
