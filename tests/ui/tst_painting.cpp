// Cell painting of the change grid, checked on rendered pixels: backgrounds,
// fonts, colour rules, titles-only display and the arrow form.
#include <QFontDatabase>
#include <QFontMetrics>
#include <QHeaderView>
#include <QImage>
#include <QPainter>
#include <QPushButton>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

#include <cmath>
#include <memory>

#include "ChangeCellDelegate.h"
#include "ChangeCellPainter.h"
#include "ChangeGridModel.h"
#include "TitleRowHeader.h"
#include "WindowFont.h"
#include "WindowTestSupport.h"

using namespace kestrune;
using namespace kestrune::uitest;

namespace {

// Renders a table view set up like the main window's change grid into an image and judges header,
// model and delegate by the pixels drawn. A test normally fills the grid with FillRows(), sets
// options, calls build() and then takes image(); cell() and inside() locate areas in that
// snapshot. InkIn() collects the pixels there that stand out from the background, and
// InkHasColour() decides whether they can be text in a given colour. Grid row 0 is the title row,
// so grid row r is model row r - 1 throughout. A snapshot does not follow later changes, so a test
// that alters the grid must take another one. The last test runs the same checks on a real
// MainWindow.
constexpr ColourValue Bgr(int r, int g, int b) { return r | (g << 8) | (b << 16); }

// What was drawn in an area: pixels that differ clearly from the background.
struct Ink {
    // Stays 0 when nothing was drawn; bounds is then a null rectangle and pixels is empty.
    int count = 0;
    QRect bounds;
    std::vector<QRgb> pixels;
};

// Sum of the three channel differences, from 0 for equal colours to 765 for black against white.
// Alpha plays no part.
int Distance(QRgb a, QRgb b) {
    return std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) + std::abs(qBlue(a) - qBlue(b));
}

// The area must lie within the image, because pixel() needs valid coordinates. Both loops include
// the last row and column, as QRect::right() and bottom() name the last pixel inside, not the one
// after it.
Ink InkIn(const QImage& image, const QRect& area, QRgb background) {
    Ink ink;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) {
            const QRgb p = image.pixel(x, y);
            // The limit is strict: a pixel 20 off in each channel has distance 60 and still counts
            // as background, which keeps the faintest anti-aliasing out.
            if (Distance(p, background) > 60) {
                ++ink.count;
                // Uniting with a null rectangle yields the other one, so the first ink pixel
                // starts the bounds without a special case.
                ink.bounds |= QRect(x, y, 1, 1);
                ink.pixels.push_back(p);
            }
        }
    return ink;
}

// Anti-aliased text pixels are blends a*ink + (1-a)*background. True when
// the strongly covered pixels all fit such a blend with `expected`.
bool InkHasColour(const Ink& ink, QRgb background, const QColor& expected, QString* why) {
    // A pixel that hardly covers the background fits nearly any colour, so only strong pixels are
    // judged. At least three are required, or an empty cell would pass.
    int strong = 0;
    for (QRgb p : ink.pixels) {
        const double d[3] = {double(qRed(p) - qRed(background)), double(qGreen(p) - qGreen(background)),
                             double(qBlue(p) - qBlue(background))};
        // d is the pixel's and e the expected colour's offset from the background; a is the
        // projection of d onto e, the best-fitting coverage. Blue on white gives e = (-255, -255,
        // 0). A pixel (51, 51, 255) has d = (-204, -204, 0), so a = 0.8 and nothing is left over.
        // Green (0, 128, 0) has a of about 0.75, but its red channel is 64 off the blend, so it is
        // rejected.
        const double e[3] = {double(expected.red() - qRed(background)), double(expected.green() - qGreen(background)),
                             double(expected.blue() - qBlue(background))};
        const double ee = e[0] * e[0] + e[1] * e[1] + e[2] * e[2];
        // The expected colour equals the background here: no ink could be told apart, and the
        // division below would be by zero.
        if (ee == 0) return false;
        const double a = (d[0] * e[0] + d[1] * e[1] + d[2] * e[2]) / ee;
        if (a < 0.6) continue; // too faint to tell
        ++strong;
        // Each channel may stray by 40 from the blend, which leaves room for rounding and text
        // smoothing.
        for (int i = 0; i < 3; ++i)
            if (std::abs(d[i] - a * e[i]) > 40) {
                if (why) *why = QStringLiteral("pixel %1 is no blend of %2").arg(QColor(p).name(), expected.name());
                return false;
            }
    }
    if (strong < 3 && why) *why = QStringLiteral("only %1 strong pixels").arg(strong);
    return strong >= 3;
}

// A view set up as the window's grid, over a grid and options of our own.
class PaintedGrid {
public:
    // Declared before view_, as is options: members are destroyed in reverse order, so the view
    // goes before the two objects its parts were built on.
    ChangeGrid grid;
    DisplayOptions options;

    // Call it after the rows and verboseDescriptions are set, since the view's size and the width
    // of column 2 are worked out here once. It returns void because QVERIFY leaves the function
    // with a plain return.
    void build() {
        view_ = std::make_unique<QTableView>();
        // The view is passed to the header, the model and the delegate as their parent. That
        // matters for the last two, as setModel() and setItemDelegate() take no ownership.
        auto* header = new TitleRowHeader(grid, options, view_.get());
        view_->setHorizontalHeader(header);
        model_ = new ChangeGridModel(grid, view_.get());
        view_->setModel(model_);
        view_->setItemDelegate(new ChangeCellDelegate(grid, options, view_.get()));
        view_->verticalHeader()->hide();
        // The minimum is set along with the default, as a style's own minimum row height may be
        // above 24 and would then win.
        view_->verticalHeader()->setMinimumSectionSize(24);
        view_->verticalHeader()->setDefaultSectionSize(24);
        header->setFixedHeight(24);
        view_->setFont(WindowFont());
        view_->setSelectionMode(QAbstractItemView::NoSelection);
        // The widths add up to 458, or 422 with the narrow relation column, so all four columns
        // fit into the 560 pixels set below without scrolling.
        const int widths[] = {140, 109, options.verboseDescriptions ? 100 : 64, 109};
        for (int c = 0; c < 4; ++c) view_->setColumnWidth(c, widths[c]);
        // Room for every row, so none has to be scrolled into view before its pixels are read. The
        // 7 rows of FillRows() give 26 + 168 = 194: 24 for the header, 144 for six body rows and
        // 26 to spare for the frame.
        view_->resize(560, 26 + 24 * grid.rowCount());
        view_->show();
        QVERIFY(QTest::qWaitForWindowExposed(view_.get()));
    }

    // RGB32 makes every pixel opaque, so it compares equal to the alpha-255 values from
    // QColor::rgb(). The rectangles from cell() are in widget coordinates and match the image at a
    // device pixel ratio of 1.
    QImage image() const { return view_->grab().toImage().convertToFormat(QImage::Format_RGB32); }

    // The cell's rectangle in image coordinates; row 0 is the title row.
    QRect cell(int col, int row) const {
        // The title row belongs to the header, not the model, so its rectangle comes from the
        // section geometry. Both branches map from their own viewport to the view, whose top left
        // corner is the image's origin.
        if (row == 0) {
            QHeaderView* h = view_->horizontalHeader();
            const QPoint at = h->viewport()->mapTo(view_.get(), QPoint(h->sectionViewportPosition(col), 0));
            return QRect(at, QSize(h->sectionSize(col), h->height()));
        }
        const QRect r = view_->visualRect(model_->index(row - 1, col));
        return QRect(view_->viewport()->mapTo(view_.get(), r.topLeft()), r.size());
    }
    // The part of a cell free of grid lines.
    QRect inside(int col, int row) const { return cell(col, row).adjusted(1, 1, -2, -2); }

    QRgb titleBackground() const { return view_->palette().color(QPalette::Button).rgb(); }
    QRgb cellBackground() const { return view_->palette().color(QPalette::Base).rgb(); }
    QTableView& view() { return *view_; }

private:
    std::unique_ptr<QTableView> view_;
    ChangeGridModel* model_ = nullptr;
};

// Tests address these rows by number: 1 is a heading, 2 goes up, 3 goes down, 4 is changed, 5 has
// an overlong title and no values, 6 is empty. A new row belongs at the end, or those numbers
// shift.
void FillRows(ChangeGrid& grid, bool verbose) {
    grid.writeTitles();
    // Must come before the rows array, which reads the three relation texts from the grid as it is
    // built.
    grid.useRelations(verbose ? RelationForm::Words : RelationForm::Arrows);
    const std::string rows[][4] = {
        {"!General Crate Settings", "", "", ""},
        {"    Crate Minimum ", "4", grid.upRelation(), "1"},
        {"    Crate Maximum ", "2", grid.downRelation(), "3"},
        {"    Unit Crate Type ", "Tank", grid.changedRelation(), "None"},
        {"    A setting title far too long for its column ", "", "", ""},
        {"", "", "", ""},
    };
    int r = 1;
    for (const auto& row : rows) {
        for (int c = 0; c < 4; ++c) grid.setCell(c, r, row[c]);
        ++r;
    }
    // After the loop r is 7: six rows below the title row, and seven with it.
    grid.setChangeRowCount(r - 1);
    grid.setRowCount(r);
}

// Five colours that differ from each other and from the blue, red and green of the relations, so a
// cell drawn with the wrong option's colour fails. Red sits in the low byte: Bgr(128, 64, 0) is
// 128 + 64 * 256 = 16512.
void DistinctColours(DisplayOptions& o) {
    o.newValueColour = Bgr(128, 0, 128);
    o.oldValueColour = Bgr(0, 128, 128);
    o.settingColour = Bgr(128, 64, 0);
    o.headingColour = Bgr(0, 0, 128);
    o.titleRowColour = Bgr(160, 0, 0);
}

// A macro rather than a function, so that a failure returns from the test itself and is reported
// at the line that used it. The do-while makes it one statement, which the unbraced loops and
// if-else chains below need.
#define VERIFY_INK_COLOUR(ink, background, colour)                                                                     \
    do {                                                                                                               \
        QString why_;                                                                                                  \
        QVERIFY2(InkHasColour((ink), (background), (colour), &why_), qPrintable(why_));                                \
    } while (false)

} // namespace

class TestPainting : public QObject {
    Q_OBJECT

private:
    // A member, so the directory lasts until the last test has run; QTemporaryDir removes it when
    // destroyed.
    QTemporaryDir config_;

private slots:
    // Qt Test runs this once before the first test, so the options location is already redirected
    // when a test opens a window.
    void initTestCase() {
        QVERIFY(config_.isValid());
        OptionsStore::redirectTo(config_.path());
    }

    void backgroundsAndEmptyCells() {
        PaintedGrid g;
        FillRows(g.grid, true);
        g.grid.setCell(3, 0, ""); // a missing title still gets the title background
        g.build();
        const QImage image = g.image();
        // Were the two backgrounds alike, the checks below could not tell a title cell from a body
        // cell.
        QVERIFY(g.titleBackground() != g.cellBackground());
        for (int c = 0; c < 4; ++c) {
            const QRect title = g.inside(c, 0);
            // Samples two opposite corners, which text leaves free: the first pixel lies above and
            // left of the text start at (3, 3), the other 20 pixels below the cell's top, under
            // the single line of text.
            QCOMPARE(image.pixel(title.right() - 1, title.bottom() - 1), g.titleBackground());
            QCOMPARE(image.pixel(title.left(), title.top()), g.titleBackground());
            for (int r = 1; r <= 6; ++r) {
                const QRect body = g.inside(c, r);
                QCOMPARE(image.pixel(body.right() - 1, body.bottom() - 1), g.cellBackground());
                QCOMPARE(image.pixel(body.left(), body.top()), g.cellBackground());
            }
        }
        QCOMPARE(InkIn(image, g.inside(3, 0), g.titleBackground()).count, 0);
        for (int c = 0; c < 4; ++c)
            QCOMPARE(InkIn(image, g.inside(c, 6), g.cellBackground()).count, 0); // the empty row
        for (int c = 1; c < 4; ++c)
            QCOMPARE(InkIn(image, g.inside(c, 1), g.cellBackground()).count, 0); // beside a heading
    }

    void textStartsThreePixelsIn() {
        PaintedGrid g;
        FillRows(g.grid, true);
        g.build();
        const QImage image = g.image();
        // "4" in the New Value column: its ink begins a little right of and
        // below (left + 3, top + 3), never before it.
        const QRect cell = g.cell(1, 2);
        // The search starts one pixel inside the cell, so ink at offset 1 or 2 would be found and
        // fail the lower limits below.
        const Ink ink = InkIn(image, g.inside(1, 2), g.cellBackground());
        QVERIFY(ink.count > 0);
        QVERIFY(ink.bounds.left() >= cell.left() + 3);
        QVERIFY(ink.bounds.left() <= cell.left() + 5);
        QVERIFY(ink.bounds.top() >= cell.top() + 3);
        QVERIFY(ink.bounds.bottom() <= cell.top() + 3 + 13);
    }

    void valueRowColoursInWordForm() {
        PaintedGrid g;
        FillRows(g.grid, true);
        DistinctColours(g.options);
        g.build();
        const QImage image = g.image();
        const QRgb bg = g.cellBackground();
        for (int r = 2; r <= 4; ++r) {
            VERIFY_INK_COLOUR(InkIn(image, g.inside(0, r), bg), bg, ColourOf(g.options.settingColour));
            VERIFY_INK_COLOUR(InkIn(image, g.inside(1, r), bg), bg, ColourOf(g.options.newValueColour));
            VERIFY_INK_COLOUR(InkIn(image, g.inside(3, r), bg), bg, ColourOf(g.options.oldValueColour));
        }
        // Rows 2, 3 and 4 hold the up, down and changed texts. These colours are fixed and not
        // taken from the options.
        VERIFY_INK_COLOUR(InkIn(image, g.inside(2, 2), bg), bg, QColor(0, 0, 255)); // up: blue
        VERIFY_INK_COLOUR(InkIn(image, g.inside(2, 3), bg), bg, QColor(255, 0, 0)); // down: red
        VERIFY_INK_COLOUR(InkIn(image, g.inside(2, 4), bg), bg, QColor(0, 128, 0)); // changed: green
    }

    void relationColoursFollowTheGridsRelationTexts() {
        // A relation cell counts as up or down only if it equals the texts
        // the grid was written with; anything else is a change.
        PaintedGrid g;
        FillRows(g.grid, true);
        // One text differs from the up relation only in a capital letter, the next from the down
        // relation only in a missing last space. Both must turn green, so neither case nor spaces
        // may be ignored in the comparison.
        g.grid.setCell(2, 2, " Up from ");
        g.grid.setCell(2, 3, " down from");
        g.build();
        const QImage image = g.image();
        const QRgb bg = g.cellBackground();
        VERIFY_INK_COLOUR(InkIn(image, g.inside(2, 2), bg), bg, QColor(0, 128, 0));
        VERIFY_INK_COLOUR(InkIn(image, g.inside(2, 3), bg), bg, QColor(0, 128, 0));
    }

    void titleRowUsesItsColourAndLargerFont() {
        PaintedGrid g;
        FillRows(g.grid, true);
        DistinctColours(g.options);
        g.build();
        const QImage image = g.image();
        for (int c = 0; c < 4; ++c)
            VERIFY_INK_COLOUR(InkIn(image, g.inside(c, 0), g.titleBackground()), g.titleBackground(),
                              ColourOf(g.options.titleRowColour));
        // "Setting" at 9 points stands taller than "Setting" at 11 pixels.
        g.grid.setCell(0, 2, "Setting");
        g.options.settingColour = 0;
        g.view().viewport()->update();
        const QImage again = g.image();
        const Ink title = InkIn(again, g.inside(0, 0), g.titleBackground());
        const Ink body = InkIn(again, g.inside(0, 2), g.cellBackground());
        QVERIFY2(title.bounds.height() > body.bounds.height(),
                 qPrintable(QStringLiteral("%1 vs %2").arg(title.bounds.height()).arg(body.bounds.height())));
        QVERIFY(title.bounds.width() > body.bounds.width());
    }

    void headingIsBoldWithoutItsMark() {
        PaintedGrid g;
        FillRows(g.grid, true);
        DistinctColours(g.options);
        g.build();
        const QImage image = g.image();
        const QRect cell = g.cell(0, 1);
        const QRect inside = g.inside(0, 1);
        VERIFY_INK_COLOUR(InkIn(image, inside, g.cellBackground()), g.cellBackground(),
                          ColourOf(g.options.headingColour));

        // Draw the candidates the way a cell is drawn (text top-left at
        // (3, 3) in the cell) and see which one the grid matches.
        auto reference = [&](const QString& text, bool bold) {
            // The image has the cell's size, so text too wide for the column is cut off here just
            // as in the grid.
            QImage ref(cell.size(), QImage::Format_RGB32);
            ref.fill(g.cellBackground());
            QPainter p(&ref);
            QFont font = WindowFont();
            font.setBold(bold);
            p.setFont(font);
            p.setPen(ColourOf(g.options.headingColour));
            // drawText() with a point takes the baseline, so the ascent is added to bring the top
            // of the text to 3.
            p.drawText(QPointF(3, 3 + QFontMetricsF(font).ascent()), text);
            return ref;
        };
        auto differing = [&](const QImage& ref) {
            int n = 0;
            // Covers the same pixels as inside(), leaving out the grid lines, which the reference
            // does not have.
            for (int y = 1; y < cell.height() - 2; ++y)
                for (int x = 1; x < cell.width() - 2; ++x)
                    if (Distance(ref.pixel(x, y), image.pixel(cell.left() + x, cell.top() + y)) > 60) ++n;
            return n;
        };
        // Up to 3 differing pixels count as a match and more than 30 as a mismatch. The two wrong
        // candidates prove that the comparison would notice a drawn mark or a regular font.
        const int asDrawn = differing(reference(QStringLiteral("General Crate Settings"), true));
        const int withMark = differing(reference(QStringLiteral("!General Crate Settings"), true));
        const int regular = differing(reference(QStringLiteral("General Crate Settings"), false));
        QVERIFY2(asDrawn <= 3, qPrintable(QString::number(asDrawn)));
        QVERIFY2(withMark > 30, qPrintable(QString::number(withMark)));
        QVERIFY2(regular > 30, qPrintable(QString::number(regular)));
        // The cell keeps its mark; only the drawing drops it.
        QCOMPARE(g.grid.cell(0, 1), std::string("!General Crate Settings"));
    }

    void titleSameAsRelationColoursTheSettingTitle() {
        PaintedGrid g;
        FillRows(g.grid, true);
        DistinctColours(g.options);
        g.options.titlesLikeRelation = true;
        g.build();
        const QImage image = g.image();
        const QRgb bg = g.cellBackground();
        VERIFY_INK_COLOUR(InkIn(image, g.inside(0, 2), bg), bg, QColor(0, 0, 255));
        VERIFY_INK_COLOUR(InkIn(image, g.inside(0, 3), bg), bg, QColor(255, 0, 0));
        VERIFY_INK_COLOUR(InkIn(image, g.inside(0, 4), bg), bg, QColor(0, 128, 0));
        // Row 5 has an empty relation cell. That equals neither the up nor the down text, so it
        // takes the colour of a change.
        VERIFY_INK_COLOUR(InkIn(image, g.inside(0, 5), bg), bg, QColor(0, 128, 0)); // no relation at all
        // Headings keep their own colour.
        VERIFY_INK_COLOUR(InkIn(image, g.inside(0, 1), bg), bg, ColourOf(g.options.headingColour));
    }

    void titlesOnlyShowsColumnZeroAndTheTitleRow() {
        PaintedGrid g;
        FillRows(g.grid, true);
        g.options.titlesOnly = true;
        g.build();
        const QImage image = g.image();
        for (int c = 0; c < 4; ++c) QVERIFY(InkIn(image, g.inside(c, 0), g.titleBackground()).count > 0);
        // Stops at row 5, as row 6 is empty and has no ink even in column 0.
        for (int r = 1; r <= 5; ++r) {
            QVERIFY2(InkIn(image, g.inside(0, r), g.cellBackground()).count > 0, qPrintable(QString::number(r)));
            for (int c = 1; c < 4; ++c) {
                const QRect body = g.inside(c, r);
                QCOMPARE(InkIn(image, body, g.cellBackground()).count, 0);
                QCOMPARE(image.pixel(body.center()), g.cellBackground());
            }
        }
        // 100 is the width build() gives column 2 in the verbose form; hiding the values must not
        // narrow it.
        QCOMPARE(g.view().columnWidth(2), 100); // widths stay as they are
    }

    void longTitleIsCutAtTheColumnEdge() {
        PaintedGrid g;
        FillRows(g.grid, true);
        g.build();
        const QImage image = g.image();
        const Ink title = InkIn(image, g.inside(0, 5), g.cellBackground());
        // The 6 pixels of slack allow for a gap between letters or a partly cut one at the edge. A
        // title that stopped much earlier would fail.
        QVERIFY(title.bounds.right() >= g.inside(0, 5).right() - 6); // runs up to the edge
        QCOMPARE(InkIn(image, g.inside(1, 5), g.cellBackground()).count, 0);

        // Also when the cell is painted on its own (a partial repaint), with
        // nothing painted to its right afterwards.
        QImage alone(400, 24, QImage::Format_RGB32);
        alone.fill(Qt::white);
        {
            // The inner scope ends the painter before the image is read.
            QPainter p(&alone);
            DrawChangeCell(p, QRect(0, 0, 140, 24), 0, 5, g.grid, g.options, QPalette());
        }
        // Makes sure the title was drawn at all; otherwise the check for a clean area from x = 140
        // on would pass for an empty image.
        QVERIFY(InkIn(alone, QRect(0, 0, 140, 24), QPalette().color(QPalette::Base).rgb()).count > 0);
        QCOMPARE(InkIn(alone, QRect(140, 0, 260, 24), qRgb(255, 255, 255)).count, 0);
    }

    void arrowFormDrawsArrows() {
        const QFont arrows(QStringLiteral("DejaVu Sans"));
        const QFontMetrics metrics(arrows);
        // The shape checks below measure these very glyphs, so a font without them should fail
        // here rather than as an odd arrow shape.
        for (char32_t glyph : {U'\u21E7', U'\u21E9', U'\u21F3'}) QVERIFY(metrics.inFontUcs4(glyph));
        QCOMPARE(ArrowFormText(ArrowUpRelation), QStringLiteral(" \u21E7 "));
        QCOMPARE(ArrowFormText(ArrowDownRelation), QStringLiteral(" \u21E9 "));
        QCOMPARE(ArrowFormText(ArrowChangedRelation), QStringLiteral(" \u21F3 "));
        // Other text is read as Windows-1252: byte 0x80 becomes the euro sign, which Latin-1 would
        // not give, and 0xF3 the accented o.
        QCOMPARE(ArrowFormText("a\x80\xF3"), QStringLiteral("a\u20AC\u00F3"));

        PaintedGrid g;
        FillRows(g.grid, false);
        g.options.verboseDescriptions = false;
        g.build();
        const QImage image = g.image();
        const QRgb bg = g.cellBackground();
        const Ink up = InkIn(image, g.inside(2, 2), bg);
        const Ink down = InkIn(image, g.inside(2, 3), bg);
        const Ink both = InkIn(image, g.inside(2, 4), bg);
        VERIFY_INK_COLOUR(up, bg, QColor(0, 0, 255));
        VERIFY_INK_COLOUR(down, bg, QColor(255, 0, 0));
        VERIFY_INK_COLOUR(both, bg, QColor(0, 128, 0));

        // An arrow is widest at its head: at the top for up, at the bottom
        // for down, at both ends for up-down (the shaft between is narrow).
        auto widest = [&image, bg](const Ink& ink, int part) { // part 0, 1, 2: top, middle, bottom third
            const int h = ink.bounds.height();
            // Multiplying before dividing makes the thirds adjoin without losing a row: a height
            // of 10 splits into rows 0 to 2, 3 to 5 and 6 to 9.
            const int from = ink.bounds.top() + part * h / 3;
            const int to = ink.bounds.top() + (part + 1) * h / 3;
            int best = 0;
            for (int y = from; y < to; ++y) {
                // Measures the span from the first to the last ink pixel of a row, not the number
                // of ink pixels. These arrows are outlines, so their hollow inside has to count as
                // width. A row without ink counts as 0.
                int left = -1, right = -1;
                for (int x = ink.bounds.left(); x <= ink.bounds.right(); ++x)
                    if (Distance(image.pixel(x, y), bg) > 60) {
                        if (left < 0) left = x;
                        right = x;
                    }
                best = std::max(best, left < 0 ? 0 : right - left + 1);
            }
            return best;
        };
        // Below 6 pixels a third would have fewer than two rows, too little to compare head and
        // shaft.
        QVERIFY(up.bounds.height() >= 6);
        QVERIFY(widest(up, 0) > widest(up, 2));
        QVERIFY(widest(down, 2) > widest(down, 0));
        QVERIFY(widest(both, 0) > widest(both, 1));
        QVERIFY(widest(both, 2) > widest(both, 1));
    }

    void selectedRowsAreHighlightedWithTheChangeColoursKept_data() {
        QTest::addColumn<bool>("verbose");
        QTest::newRow("words") << true;
        QTest::newRow("arrows") << false;
    }
    void selectedRowsAreHighlightedWithTheChangeColoursKept() {
        QFETCH(bool, verbose);
        PaintedGrid g;
        FillRows(g.grid, verbose);
        g.options.verboseDescriptions = verbose;
        DistinctColours(g.options);
        g.build();
        QTableView& view = g.view();
        // build() turned selection off; this brings back selection of whole rows for this test.
        view.setSelectionMode(QAbstractItemView::ExtendedSelection);
        view.setSelectionBehavior(QAbstractItemView::SelectRows);
        // Grid rows 1 to 4: the heading and the up, down and changed rows.
        const QAbstractItemModel& model = *view.model();
        // The model has no title row, so its rows 0 to 3 are grid rows 1 to 4. Grid row 5 stays
        // unselected for the comparison at the end.
        view.selectionModel()->select(QItemSelection(model.index(0, 0), model.index(3, 3)),
                                      QItemSelectionModel::Select);
        const QImage image = g.image();
        const QPalette palette = view.palette();
        const QRgb highlight = palette.color(QPalette::Highlight).rgb();
        const QColor highlightedText = palette.color(QPalette::HighlightedText);
        QVERIFY(highlight != g.cellBackground());
        const QColor relationColours[] = {QColor(0, 0, 255), QColor(255, 0, 0), QColor(0, 128, 0)};
        for (int r = 1; r <= 4; ++r) {
            for (int c = 0; c < 4; ++c) {
                // The heading's relation cell in row 1 is empty and is highlighted like its
                // neighbours. Only rows 2 to 4 keep a change colour, now as the background, and r
                // - 2 picks it from the array.
                const bool relation = c == 2 && r >= 2;
                const QColor change = relation ? relationColours[r - 2] : QColor();
                const QRgb background = relation ? change.rgb() : highlight;
                const QRect body = g.inside(c, r);
                QCOMPARE(image.pixel(body.left(), body.top()), background);
                QCOMPARE(image.pixel(body.right() - 1, body.bottom() - 1), background);
                const Ink ink = InkIn(image, body, background);
                if (r == 1 && c > 0)
                    QCOMPARE(ink.count, 0); // beside the heading
                else if (relation)
                    VERIFY_INK_COLOUR(ink, background,
                                      MostLegibleOn(change, {highlightedText, palette.color(QPalette::Text)}));
                else
                    VERIFY_INK_COLOUR(ink, background, highlightedText);
            }
        }
        // A row not selected looks as before.
        const QRgb bg = g.cellBackground();
        QCOMPARE(image.pixel(g.inside(0, 5).left(), g.inside(0, 5).top()), bg);
        VERIFY_INK_COLOUR(InkIn(image, g.inside(0, 5), bg), bg, ColourOf(g.options.settingColour));
    }

    void theRelationInkIsTheMoreLegibleOfTheTwo_data() {
        QTest::addColumn<QColor>("background");
        QTest::addColumn<QColor>("expected");
        QTest::newRow("blue") << QColor(0, 0, 255) << QColor(Qt::white);
        QTest::newRow("red") << QColor(255, 0, 0) << QColor(Qt::black); // 5.3 : 1 against 4.0 : 1
        // The closest pair here: by the same contrast measure, white reaches about 5.1 : 1 on this
        // green and black about 4.1 : 1.
        QTest::newRow("green") << QColor(0, 128, 0) << QColor(Qt::white);
        QTest::newRow("yellow") << QColor(255, 255, 0) << QColor(Qt::black);
        QTest::newRow("light grey") << QColor(200, 200, 200) << QColor(Qt::black);
    }
    void theRelationInkIsTheMoreLegibleOfTheTwo() {
        QFETCH(QColor, background);
        QFETCH(QColor, expected);
        // Asked in both orders, so that an answer that simply returns the first or last candidate
        // fails.
        QCOMPARE(MostLegibleOn(background, {Qt::white, Qt::black}), expected);
        QCOMPARE(MostLegibleOn(background, {Qt::black, Qt::white}), expected);
    }

    void windowGridPaintsARealComparison() {
        QTemporaryDir files;
        SettingsRecord defaults = testing::DefaultRecord();
        // The default is read first so that the file can hold a different value, 1 for a default
        // of 0 and 0 for anything else. An equal value would be no change and give no row.
        const double unitCrate = testing::GetField(defaults, "CrateSettings", 0, "UnitCrateType");
        const QString path = WriteSettingsFile(files, QStringLiteral("mix.vnt"),
                                               {{"CrateSettings", 0, "CrateMinimum", 4},
                                                {"CrateSettings", 0, "CrateMaximum", 0},
                                                {"CrateSettings", 0, "UnitCrateType", unitCrate == 0 ? 1.0 : 0.0}});
        // Declared before the window, so it is destroyed after it; the hooks given to the window
        // are made from this log.
        DialogLog log;
        MainWindow window({path}, RecordingHooks(log));
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        auto* view = window.findChild<QTableView*>(QStringLiteral("changesView"));
        QVERIFY(view);
        const QImage image = view->grab().toImage().convertToFormat(QImage::Format_RGB32);
        const QRgb bg = view->palette().color(QPalette::Base).rgb();
        auto inside = [view](int col, int modelRow) {
            const QRect r = view->visualRect(view->model()->index(modelRow, col));
            return QRect(view->viewport()->mapTo(view, r.topLeft()), r.size()).adjusted(1, 1, -2, -2);
        };
        const ChangeGrid& grid = window.changeGrid();
        // The title row, one heading and the three settings written above.
        QCOMPARE(grid.rowCount(), 5);
        const std::map<std::string, QColor> expected{{" up from ", QColor(0, 0, 255)},
                                                     {" down from ", QColor(255, 0, 0)},
                                                     {" changed from ", QColor(0, 128, 0)}};
        int checked = 0;
        // Looks up the expected colour by the relation text, so the test does not depend on the
        // order of the settings. Row 2 is the first one below the heading.
        for (int r = 2; r < grid.rowCount(); ++r) {
            const auto it = expected.find(grid.cell(2, r));
            QVERIFY2(it != expected.end(), grid.cell(2, r).c_str());
            VERIFY_INK_COLOUR(InkIn(image, inside(2, r - 1), bg), bg, it->second);
            ++checked;
        }
        QCOMPARE(checked, 3);
    }
};

// Supplies a main() with a QApplication, which widgets need. The moc output is included after it
// because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(TestPainting)
#include "tst_painting.moc"
