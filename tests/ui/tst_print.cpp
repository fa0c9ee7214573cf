// Print Report and Print Preview, printed to PDF through the same path a
// printer takes and read back with poppler's tools: the text, the job title,
// pages and their numbers, wrapping, printing twice, a printer that fails,
// and the preview's pages against the printed ones.
#include "ReportPrinter.h"

#include "report/GenerateChanges.h"
#include "report/TextReport.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QImage>
#include <QLineEdit>
#include <QMessageBox>
#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QTimer>

#include <memory>

using namespace kestrune;

namespace {

// A report of `rows` value rows under one heading.
std::vector<std::string> Report(int rows) {
    ChangeGrid grid;
    grid.writeTitles();
    grid.setCell(0, 1, "!General Crate Settings");
    for (int i = 0; i < rows; ++i) {
        const std::string number = std::to_string(i + 1);
        grid.setCell(0, i + 2, "    Row " + number);
        grid.setCell(1, i + 2, number);
        grid.setCell(2, i + 2, " up from ");
        grid.setCell(3, i + 2, "0");
    }
    grid.setRowCount(rows + 2);
    std::vector<std::string> lines;
    BuildReportLines(lines, grid, "/mods/Tanks.vnt", CompareMode::Defaults, "Fast tanks");
    return lines;
}

std::unique_ptr<QPrinter> PdfPrinter(const QString& path, QPageLayout::Orientation orientation,
                                     QPageSize::PageSizeId size = QPageSize::A4) {
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    printer->setOutputFormat(QPrinter::PdfFormat);
    printer->setOutputFileName(path);
    printer->setPageSize(QPageSize(size));
    printer->setPageOrientation(orientation);
    return printer;
}

struct Recorder {
    QStringList events;
    QStringList errors;
    QPageLayout::Orientation choose = QPageLayout::Landscape;
    bool choosesNothing = false; // as if the page setup was cancelled

    PrintHooks hooks(QPrinter* printer) {
        PrintHooks h;
        h.notice = [this](QWidget*, const QString& text) { events << "notice:" + text; };
        h.pageSetup = [this](QWidget*, QPrinter& p) {
            events << "pageSetup";
            if (!choosesNothing) p.setPageOrientation(choose);
        };
        h.errorBox = [this](QWidget*, const QString& text) { errors << text; };
        h.printer = printer;
        return h;
    }
};

QString Tool(const char* name) { return QStandardPaths::findExecutable(QString::fromLatin1(name)); }

QString Run(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(30000) || process.exitCode() != 0) return QString();
    return QString::fromUtf8(process.readAllStandardOutput());
}

QString PdfInfo(const QString& pdf, const QString& field) {
    const QString info = Run(Tool("pdfinfo"), {pdf});
    const QRegularExpression line("^" + field + ":\\s*(.*)$", QRegularExpression::MultilineOption);
    return line.match(info).captured(1).trimmed();
}

// The printed text of each page as lines, trailing blanks dropped.
QList<QStringList> PdfPages(const QString& pdf) {
    QStringList pages = Run(Tool("pdftotext"), {"-layout", pdf, "-"}).split(QChar('\f'));
    if (!pages.isEmpty() && pages.last().trimmed().isEmpty()) pages.removeLast(); // after the last form feed
    QList<QStringList> result;
    for (const QString& page : pages) {
        QStringList lines = page.split('\n');
        for (QString& line : lines) {
            while (line.endsWith(' ')) line.chop(1);
        }
        while (!lines.isEmpty() && lines.last().isEmpty()) lines.removeLast();
        result << lines;
    }
    return result;
}

// The report as printed: the lines of every page after its number, which
// must be the page's last line ("Page 2 of 5"), is taken off. A page without
// its number shows up as a line saying so.
QStringList PdfLines(const QString& pdf) {
    const QList<QStringList> pages = PdfPages(pdf);
    QStringList lines;
    for (qsizetype i = 0; i < pages.size(); ++i) {
        QStringList page = pages[i];
        const QString number = QString("Page %1 of %2").arg(i + 1).arg(pages.size());
        if (page.isEmpty() || page.last().trimmed() != number) {
            lines << "(page " + QString::number(i + 1) + " lacks \"" + number + "\")";
        } else {
            page.removeLast();
            while (!page.isEmpty() && page.last().isEmpty()) page.removeLast();
        }
        lines << page;
    }
    return lines;
}

// Each word pdftotext finds on a page, with its box in points.
struct PdfWord {
    QString text;
    QRectF box;
};
struct PdfPage {
    QSizeF size;
    QList<PdfWord> words;
};

QList<PdfPage> PdfWords(const QString& pdf) {
    const QString html = Run(Tool("pdftotext"), {"-bbox", pdf, "-"});
    static const QRegularExpression item(
        R"re(<page width="([\d.]+)" height="([\d.]+)">|<word xMin="(-?[\d.]+)" yMin="(-?[\d.]+)" xMax="(-?[\d.]+)" yMax="(-?[\d.]+)">([^<]*)</word>)re");
    QList<PdfPage> pages;
    for (auto it = item.globalMatch(html); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        if (!m.captured(1).isEmpty()) {
            pages.append({QSizeF(m.captured(1).toDouble(), m.captured(2).toDouble()), {}});
        } else if (!pages.isEmpty()) {
            const QPointF topLeft(m.captured(3).toDouble(), m.captured(4).toDouble());
            const QPointF bottomRight(m.captured(5).toDouble(), m.captured(6).toDouble());
            pages.last().words.append({m.captured(7), QRectF(topLeft, bottomRight)});
        }
    }
    return pages;
}

// The words of a page's lowest line (the page number) and the others.
void SplitLowestLine(const QList<PdfWord>& words, QList<PdfWord>& lowest, QList<PdfWord>& rest) {
    qreal bottomTop = 0;
    for (const PdfWord& word : words) bottomTop = std::max(bottomTop, word.box.top());
    for (const PdfWord& word : words) (word.box.top() > bottomTop - 0.5 ? lowest : rest).append(word);
}

QStringList Trimmed(const std::vector<std::string>& report) {
    QStringList lines;
    for (const std::string& line : report) {
        QString text = QString::fromLatin1(line.data(), static_cast<qsizetype>(line.size()));
        while (text.endsWith(' ')) text.chop(1);
        lines << text;
    }
    return lines;
}

// The printed lines with the page's left margin taken off: the smallest
// indentation of any line that holds text.
QStringList Unindented(QStringList lines) {
    auto indent = [](const QString& line) {
        qsizetype i = 0;
        while (i < line.size() && line[i] == ' ') ++i;
        return i;
    };
    qsizetype margin = -1;
    for (const QString& line : lines)
        if (!line.isEmpty()) margin = margin < 0 ? indent(line) : std::min(margin, indent(line));
    for (QString& line : lines) line = line.mid(std::max<qsizetype>(margin, 0));
    return lines;
}

// The lines that hold text, runs of blanks as one: on pages of table rows
// alone pdftotext guesses the spacing differently.
QStringList Words(const QStringList& lines) {
    QStringList kept;
    for (const QString& line : lines)
        if (!line.trimmed().isEmpty()) kept << line.simplified();
    return kept;
}

QTextDocument* Surface(QWidget& window) { return window.findChild<QTextDocument*>("printSurface"); }

// The pages of a PDF file as images, by pdftoppm at a low resolution.
QList<QImage> PdfImages(const QString& pdf, const QString& prefix) {
    QProcess process;
    process.start(Tool("pdftoppm"), {"-png", "-r", "40", pdf, prefix});
    QList<QImage> images;
    if (!process.waitForFinished(30000) || process.exitCode() != 0) return images;
    QDir folder = QFileInfo(prefix).dir();
    const QStringList files = folder.entryList({QFileInfo(prefix).fileName() + "-*.png"}, QDir::Files, QDir::Name);
    for (const QString& file : files) images << QImage(folder.filePath(file));
    return images;
}

} // namespace

class TestPrint : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void printsTheReportAsOneTitledJob();
    void cancelledPageSetupStillPrints();
    void longReportContinuesOnMorePages();
    void pagesAreNumberedInTheBottomMargin_data();
    void pagesAreNumberedInTheBottomMargin();
    void previewShowsThePagesPrintReportPrints();
    void previewOfAPrinterThatFailsReportsItsPrint();
    void theProgramsPreviewShowsTheReport();
    void narrowPagesWrapLongLines();
    void printingTwicePrintsTheSameReport();
    void printerErrorIsReported();
    void noPrinterIsReported();
    void surfaceHoldsTheLinesInTheReportFont();
    void theProgramsDialogsComeBeforePrinting();
    void printerChosenInTheSetupIsUsed();

private:
    QTemporaryDir dir_;
    bool poppler_ = false;
};

void TestPrint::initTestCase() {
    QVERIFY(dir_.isValid());
    poppler_ = !Tool("pdftotext").isEmpty() && !Tool("pdfinfo").isEmpty();
}

void TestPrint::printsTheReportAsOneTitledJob() {
    const QString pdf = dir_.filePath("report.pdf");
    auto printer = PdfPrinter(pdf, QPageLayout::Portrait);
    Recorder recorder;
    QWidget window;
    const std::vector<std::string> report = Report(3);
    QVERIFY(PrintReport(&window, report, recorder.hooks(printer.get())));
    QCOMPARE(recorder.events,
             (QStringList{"notice:For the report to appear correctly, you must select Landscape Orientaion for "
                          "your printer.",
                          "pageSetup"}));
    QVERIFY(recorder.errors.isEmpty());
    QCOMPARE(printer->docName(), QString("Vantor Changes Report"));
    QVERIFY(QFileInfo(pdf).size() > 0);
    QVERIFY(Surface(window) && Surface(window)->isEmpty());

    if (!poppler_) QSKIP("pdftotext and pdfinfo are not installed");
    QCOMPARE(PdfInfo(pdf, "Title"), QString("Vantor Changes Report"));
    QCOMPARE(PdfInfo(pdf, "Pages"), QString("1"));
    QCOMPARE(PdfInfo(pdf, "Page size").contains("842"), true); // landscape A4 is 842 points wide
    // Line for line, spacing included, in a fixed-pitch font.
    QCOMPARE(Unindented(PdfLines(pdf)), Trimmed(report));
}

void TestPrint::cancelledPageSetupStillPrints() {
    const QString pdf = dir_.filePath("cancelled.pdf");
    auto printer = PdfPrinter(pdf, QPageLayout::Landscape);
    Recorder recorder;
    recorder.choosesNothing = true;
    QWidget window;
    QVERIFY(PrintReport(&window, Report(2), recorder.hooks(printer.get())));
    QCOMPARE(recorder.events.size(), 2);
    QVERIFY(recorder.errors.isEmpty());
    if (!poppler_) QSKIP("pdftotext and pdfinfo are not installed");
    QCOMPARE(Unindented(PdfLines(pdf)), Trimmed(Report(2)));
}

void TestPrint::longReportContinuesOnMorePages() {
    const QString pdf = dir_.filePath("long.pdf");
    auto printer = PdfPrinter(pdf, QPageLayout::Landscape);
    Recorder recorder;
    QWidget window;
    const std::vector<std::string> report = Report(200);
    QVERIFY(PrintReport(&window, report, recorder.hooks(printer.get())));
    if (!poppler_) QSKIP("pdftotext and pdfinfo are not installed");
    QVERIFY(PdfInfo(pdf, "Pages").toInt() >= 3);
    // Every line, once and in order, across the pages of the one file.
    QCOMPARE(Words(PdfLines(pdf)), Words(Trimmed(report)));
}

void TestPrint::pagesAreNumberedInTheBottomMargin_data() {
    QTest::addColumn<qreal>("margin");  // on every side, in points
    QTest::addColumn<qreal>("minimum"); // the printer's own margins, which it cannot print on
    QTest::addColumn<bool>("room");     // whether the number fits in the bottom margin
    // Papers whose last whole line leaves less than the number's height
    // free below it when the number does not fit in the margin.
    QTest::addColumn<int>("paper");
    QTest::newRow("Qt's margin") << 10.0 << 0.0 << true << int(QPageSize::A4);
    QTest::newRow("wide margin") << 36.0 << 0.0 << true << int(QPageSize::A4);
    QTest::newRow("no margin") << 0.0 << 0.0 << false << int(QPageSize::Letter);
    QTest::newRow("margin the printer cannot print on") << 12.0 << 12.0 << false << int(QPageSize::A4);
}

void TestPrint::pagesAreNumberedInTheBottomMargin() {
    QFETCH(qreal, margin);
    QFETCH(qreal, minimum);
    QFETCH(bool, room);
    QFETCH(int, paper);
    const QString pdf = dir_.filePath(QString("numbered-%1-%2.pdf").arg(margin).arg(minimum));
    auto printer = PdfPrinter(pdf, QPageLayout::Landscape);
    const QPageSize paperSize(static_cast<QPageSize::PageSizeId>(paper));
    QVERIFY(
        printer->setPageLayout(QPageLayout(paperSize, QPageLayout::Landscape, QMarginsF(margin, margin, margin, margin),
                                           QPageLayout::Point, QMarginsF(minimum, minimum, minimum, minimum))));
    Recorder recorder;
    recorder.choosesNothing = true;
    QWidget window;
    const std::vector<std::string> report = Report(150);
    QVERIFY(PrintReport(&window, report, recorder.hooks(printer.get())));
    if (!poppler_) QSKIP("pdftotext and pdfinfo are not installed");
    // Every page ends with its number (PdfLines checks and takes it off),
    // and the report is all there, in order.
    QCOMPARE(Words(PdfLines(pdf)), Words(Trimmed(report)));

    const QList<PdfPage> pages = PdfWords(pdf);
    QVERIFY(pages.size() >= 3);
    const qreal lineHeight = QFontMetricsF(ReportPrintFont(), printer.get()).height() * 72 / printer->resolution();
    for (qsizetype i = 0; i < pages.size(); ++i) {
        const QRectF paper(QPointF(0, 0), pages[i].size);
        const QRectF pageRect = paper.marginsRemoved(QMarginsF(margin, margin, margin, margin));
        QList<PdfWord> number;
        QList<PdfWord> text;
        SplitLowestLine(pages[i].words, number, text);
        QVERIFY(!text.isEmpty());
        QStringList numberWords;
        QRectF numberBox;
        for (const PdfWord& word : number) {
            numberWords << word.text;
            numberBox = numberBox.united(word.box);
        }
        QCOMPARE(numberWords.join(' '), QString("Page %1 of %2").arg(i + 1).arg(pages.size()));
        qreal textTop = paper.height();
        qreal textBottom = 0;
        for (const PdfWord& word : text) {
            textTop = std::min(textTop, word.box.top());
            textBottom = std::max(textBottom, word.box.bottom());
        }
        const QString where = QString("page %1: text %2..%3, number %4..%5, page rect %6..%7")
                                  .arg(i + 1)
                                  .arg(textTop)
                                  .arg(textBottom)
                                  .arg(numberBox.top())
                                  .arg(numberBox.bottom())
                                  .arg(pageRect.top())
                                  .arg(pageRect.bottom());
        const QByteArray message = where.toUtf8();
        // Below the text, never over it, on paper the printer can print on,
        // centred under the text and smaller than it.
        QVERIFY2(numberBox.top() >= textBottom, message.constData());
        QVERIFY2(numberBox.bottom() <= paper.height() - minimum + 0.1, message.constData());
        QVERIFY2(qAbs(numberBox.center().x() - pageRect.center().x()) < 1, message.constData());
        QVERIFY2(numberBox.height() < lineHeight, message.constData());
        // The text starts at the top of the page rect as it always did.
        QVERIFY2(qAbs(textTop - pageRect.top()) < 0.1, message.constData());
        if (room) {
            // In the margin; the text keeps the whole page rect, filling
            // it down to less than a line from its foot on all but the last page.
            QVERIFY2(numberBox.top() >= pageRect.bottom() - 0.01, message.constData());
            QVERIFY2(textBottom <= pageRect.bottom() + 0.01, message.constData());
            if (i + 1 < pages.size()) QVERIFY2(pageRect.bottom() - textBottom < lineHeight, message.constData());
        } else {
            // On the printable edge, the text stopping above it.
            QVERIFY2(qAbs(numberBox.bottom() - (paper.height() - minimum)) < 0.5, message.constData());
        }
    }
}

void TestPrint::previewShowsThePagesPrintReportPrints() {
    const std::vector<std::string> report = Report(150);
    const QString printed = dir_.filePath("printed.pdf");
    const QString previewed = dir_.filePath("previewed.pdf");
    QWidget window;
    Recorder recorder;
    auto printer = PdfPrinter(printed, QPageLayout::Landscape);
    QVERIFY(PrintReport(&window, report, recorder.hooks(printer.get())));

    // The same printer, writing elsewhere, in the preview. Its Print button
    // prints the pages through the preview widget's print(), which asks the
    // program to paint them once more, onto the printer itself.
    printer->setOutputFileName(previewed);
    recorder.events.clear();
    PrintHooks hooks = recorder.hooks(printer.get());
    int shownPages = -1;
    QPrinter* shownPrinter = nullptr;
    bool surfaceFilled = false;
    hooks.preview = [&](QPrintPreviewDialog& dialog) {
        recorder.events << "preview";
        shownPrinter = dialog.printer();
        surfaceFilled = Surface(window) && !Surface(window)->isEmpty();
        dialog.show();
        if (auto* pages = dialog.findChild<QPrintPreviewWidget*>()) {
            shownPages = pages->pageCount();
            pages->print();
        }
        dialog.close();
    };
    PreviewReport(&window, report, hooks);
    // Neither the landscape reminder nor the printer setup: the preview has its own.
    QCOMPARE(recorder.events, QStringList{"preview"});
    QVERIFY(recorder.errors.isEmpty());
    QCOMPARE(shownPrinter, printer.get());
    QVERIFY(surfaceFilled);
    QVERIFY(Surface(window)->isEmpty());
    QCOMPARE(window.findChildren<QTextDocument*>().size(), 1);

    if (!poppler_) QSKIP("pdftotext and pdfinfo are not installed");
    const int printedPages = PdfInfo(printed, "Pages").toInt();
    QVERIFY(printedPages >= 3);
    QCOMPARE(shownPages, printedPages);
    QCOMPARE(PdfInfo(previewed, "Title"), QString("Vantor Changes Report"));
    QCOMPARE(PdfPages(previewed), PdfPages(printed));
    QCOMPARE(PdfPages(previewed).last().last().trimmed(), QString("Page %1 of %1").arg(printedPages));
    if (Tool("pdftoppm").isEmpty()) QSKIP("pdftoppm is not installed");
    const QList<QImage> printedImages = PdfImages(printed, dir_.filePath("printed"));
    const QList<QImage> previewedImages = PdfImages(previewed, dir_.filePath("previewed"));
    QCOMPARE(printedImages.size(), printedPages);
    QCOMPARE(previewedImages.size(), printedPages);
    for (int i = 0; i < printedPages; ++i) {
        QVERIFY(!printedImages[i].isNull());
        QVERIFY2(previewedImages[i] == printedImages[i], qPrintable(QString("page %1 differs").arg(i + 1)));
    }
}

void TestPrint::previewOfAPrinterThatFailsReportsItsPrint() {
    // The preview draws its pages without the printer; only its Print fails.
    auto printer = PdfPrinter(dir_.filePath("no such folder/report.pdf"), QPageLayout::Landscape);
    Recorder recorder;
    PrintHooks hooks = recorder.hooks(printer.get());
    int shownPages = -1;
    QStringList errorsWhilePreviewing;
    hooks.errorBox = [&](QWidget* parent, const QString& text) {
        recorder.errors << text;
        QVERIFY(qobject_cast<QPrintPreviewDialog*>(parent));
    };
    hooks.preview = [&](QPrintPreviewDialog& dialog) {
        dialog.show();
        errorsWhilePreviewing = recorder.errors;
        if (auto* pages = dialog.findChild<QPrintPreviewWidget*>()) {
            shownPages = pages->pageCount();
            pages->print();
        }
        dialog.close();
    };
    QWidget window;
    PreviewReport(&window, Report(2), hooks);
    QCOMPARE(shownPages, 1);
    QCOMPARE(errorsWhilePreviewing, QStringList());
    QCOMPARE(recorder.errors.size(), 1);
    QVERIFY(recorder.errors.first().contains("print"));
    QVERIFY(Surface(window)->isEmpty());
}

void TestPrint::theProgramsPreviewShowsTheReport() {
    // The real preview dialog, run modally and closed as it appears.
    const QString pdf = dir_.filePath("preview-default.pdf");
    auto printer = PdfPrinter(pdf, QPageLayout::Landscape);
    PrintHooks hooks = DefaultPrintHooks();
    hooks.printer = printer.get();
    QStringList seen;
    QTimer answer;
    connect(&answer, &QTimer::timeout, this, [&seen] {
        if (auto* dialog = qobject_cast<QPrintPreviewDialog*>(QApplication::activeModalWidget())) {
            auto* pages = dialog->findChild<QPrintPreviewWidget*>();
            seen << dialog->objectName() + ":" + QString::number(pages ? pages->pageCount() : -1);
            dialog->reject();
        }
    });
    answer.start(20);
    QWidget window;
    PreviewReport(&window, Report(150), hooks);
    answer.stop();
    QCOMPARE(seen, QStringList{"printPreviewDialog:3"});
    QVERIFY(!QFileInfo::exists(pdf)); // shown, not printed
    QVERIFY(Surface(window)->isEmpty());
}

void TestPrint::narrowPagesWrapLongLines() {
    const QString pdf = dir_.filePath("narrow.pdf");
    auto printer = PdfPrinter(pdf, QPageLayout::Portrait, QPageSize::A5);
    Recorder recorder;
    recorder.choosesNothing = true;
    QWidget window;
    const std::vector<std::string> report = Report(1);
    QVERIFY(PrintReport(&window, report, recorder.hooks(printer.get())));
    if (!poppler_) QSKIP("pdftotext and pdfinfo are not installed");
    const QStringList printed = PdfLines(pdf);
    const QString top = QString::fromStdString(report[3]);
    QCOMPARE(top.size(), 114);
    // The top border does not fit: it continues on the next printed line,
    // and nothing of it is lost.
    QVERIFY(!printed.join('\n').contains(top));
    bool found = false;
    for (qsizetype i = 0; i + 1 < printed.size() && !found; ++i)
        found = printed[i].trimmed().size() < top.size() && printed[i].trimmed() + printed[i + 1].trimmed() == top;
    QVERIFY(found);
}

void TestPrint::printingTwicePrintsTheSameReport() {
    QWidget window;
    Recorder recorder;
    const std::vector<std::string> report = Report(5);
    const QString first = dir_.filePath("first.pdf");
    const QString second = dir_.filePath("second.pdf");
    auto printer = PdfPrinter(first, QPageLayout::Landscape);
    QVERIFY(PrintReport(&window, report, recorder.hooks(printer.get())));
    QVERIFY(Surface(window)->isEmpty());
    printer->setOutputFileName(second);
    QVERIFY(PrintReport(&window, report, recorder.hooks(printer.get())));
    QVERIFY(Surface(window)->isEmpty());
    QCOMPARE(window.findChildren<QTextDocument*>().size(), 1);
    if (!poppler_) QSKIP("pdftotext and pdfinfo are not installed");
    const QStringList a = PdfLines(first);
    QCOMPARE(PdfLines(second), a);
    QCOMPARE(a.filter("Report generated by Vantor Kestrune").size(), 1);
}

void TestPrint::printerErrorIsReported() {
    QWidget window;
    Recorder recorder;
    auto printer = PdfPrinter(dir_.filePath("no such folder/report.pdf"), QPageLayout::Landscape);
    QVERIFY(!PrintReport(&window, Report(2), recorder.hooks(printer.get())));
    QCOMPARE(recorder.errors.size(), 1);
    QVERIFY(recorder.errors.first().contains("print"));
    // The surface is emptied after a failed attempt too, so the next print
    // holds just its own report.
    QVERIFY(Surface(window)->isEmpty());
    const QString pdf = dir_.filePath("after-error.pdf");
    printer->setOutputFileName(pdf);
    QVERIFY(PrintReport(&window, Report(2), recorder.hooks(printer.get())));
    QCOMPARE(recorder.errors.size(), 1);
    if (!poppler_) QSKIP("pdftotext and pdfinfo are not installed");
    QCOMPARE(Unindented(PdfLines(pdf)), Trimmed(Report(2)));
}

void TestPrint::noPrinterIsReported() {
    QWidget window;
    Recorder recorder;
    auto printer = PdfPrinter(QString(), QPageLayout::Landscape); // a PDF printer with nowhere to write
    QVERIFY(!PrintReport(&window, Report(2), recorder.hooks(printer.get())));
    QCOMPARE(recorder.errors, QStringList{"No printer is available to print the report."});
    QVERIFY(Surface(window)->isEmpty());
}

void TestPrint::surfaceHoldsTheLinesInTheReportFont() {
    const QFont font = ReportPrintFont();
    QCOMPARE(font.families().value(0), QString("Courier New"));
    QVERIFY(font.families().contains("DejaVu Sans Mono"));
    QCOMPARE(font.pointSize(), 8);
    QVERIFY(QFontInfo(font).fixedPitch());

    QTextDocument surface;
    const std::vector<std::string> lines{"one", " ", "caf\xE9 \xF1 \x80", ""};
    FillPrintSurface(surface, lines);
    QCOMPARE(surface.blockCount(), 4);
    QCOMPARE(surface.findBlockByNumber(0).text(), QString("one"));
    QCOMPARE(surface.findBlockByNumber(1).text(), QString(" "));
    QCOMPARE(surface.findBlockByNumber(2).text(), QString::fromUtf8("caf\u00e9 \u00f1 \u20ac"));
    QCOMPARE(surface.findBlockByNumber(3).text(), QString());
    QCOMPARE(surface.defaultFont(), font);
    QCOMPARE(surface.defaultTextOption().wrapMode(), QTextOption::WrapAtWordBoundaryOrAnywhere);
}

namespace {

// What the printer-setup step shows: Qt's page setup where it is the
// platform's own dialog (with its choice of printer), elsewhere the print
// dialog, which offers the printers, paper and orientation.
QString DescribeSetup(QWidget* modal) {
    if (qobject_cast<QPageSetupDialog*>(modal)) return "pageSetup";
    if (auto* dialog = qobject_cast<QPrintDialog*>(modal))
        return QString("printerSetup:toFile=%1,pageRange=%2,selection=%3,currentPage=%4")
            .arg(dialog->testOption(QAbstractPrintDialog::PrintToFile))
            .arg(dialog->testOption(QAbstractPrintDialog::PrintPageRange))
            .arg(dialog->testOption(QAbstractPrintDialog::PrintSelection))
            .arg(dialog->testOption(QAbstractPrintDialog::PrintCurrentPage));
    return QString();
}

#if defined(Q_OS_WIN) || defined(Q_OS_MACOS)
const QString ExpectedSetup = "pageSetup";
#else
// Every printout holds the whole report, so no page range is offered.
const QString ExpectedSetup = "printerSetup:toFile=1,pageRange=0,selection=0,currentPage=0";
#endif

} // namespace

void TestPrint::theProgramsDialogsComeBeforePrinting() {
    // The real notice box and printer-setup dialog, answered as they appear;
    // only the printer is a PDF file.
    const QString pdf = dir_.filePath("defaults.pdf");
    auto printer = PdfPrinter(pdf, QPageLayout::Landscape);
    PrintHooks hooks = DefaultPrintHooks();
    hooks.printer = printer.get();
    QStringList seen;
    QTimer answer;
    connect(&answer, &QTimer::timeout, this, [&seen] {
        QWidget* modal = QApplication::activeModalWidget();
        if (auto* box = qobject_cast<QMessageBox*>(modal)) {
            seen << "box:" + box->windowTitle() + "|" + box->text() + "|" +
                        QString::number(box->icon() == QMessageBox::NoIcon) + "|" +
                        QString::number(box->standardButtons() == QMessageBox::Ok);
            box->accept();
        } else if (const QString setup = DescribeSetup(modal); !setup.isEmpty()) {
            seen << setup;
            static_cast<QDialog*>(modal)->reject(); // cancelled: printing goes ahead all the same
        }
    });
    answer.start(20);
    QWidget window;
    QVERIFY(PrintReport(&window, Report(1), hooks));
    answer.stop();
    QCOMPARE(seen, (QStringList{"box:Vantor Kestrune|For the report to appear correctly, you must select Landscape "
                                "Orientaion for your printer.|1|1",
                                ExpectedSetup}));
    QVERIFY(QFileInfo(pdf).size() > 0);
    if (!poppler_) QSKIP("pdftotext and pdfinfo are not installed");
    QCOMPARE(Unindented(PdfLines(pdf)), Trimmed(Report(1)));
}

void TestPrint::printerChosenInTheSetupIsUsed() {
#if defined(Q_OS_WIN) || defined(Q_OS_MACOS)
    QSKIP("the platform's own page setup dialog chooses the printer here");
#else
    // The user picks where the report goes: here a PDF file other than the
    // one the printer held, typed into the print dialog.
    const QString before = dir_.filePath("before.pdf");
    const QString chosen = dir_.filePath("chosen.pdf");
    auto printer = PdfPrinter(before, QPageLayout::Landscape);
    PrintHooks hooks = DefaultPrintHooks();
    hooks.notice = [](QWidget*, const QString&) {};
    hooks.printer = printer.get();
    bool answered = false;
    QStringList others;
    QTimer answer;
    connect(&answer, &QTimer::timeout, this, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        auto* dialog = qobject_cast<QPrintDialog*>(modal);
        if (!dialog) {
            if (auto* other = qobject_cast<QDialog*>(modal)) {
                others << other->metaObject()->className();
                other->reject();
            }
            return;
        }
        if (answered) return;
        auto* file = dialog->findChild<QLineEdit*>("filename");
        QVERIFY(file);
        file->setText(chosen);
        answered = true;
        dialog->accept();
    });
    answer.start(20);
    QWidget window;
    QVERIFY(PrintReport(&window, Report(1), hooks));
    answer.stop();
    QCOMPARE(others, QStringList());
    QVERIFY(answered);
    QVERIFY(!QFileInfo::exists(before));
    QVERIFY(QFileInfo(chosen).size() > 0);
    if (!poppler_) QSKIP("pdftotext and pdfinfo are not installed");
    QCOMPARE(PdfInfo(chosen, "Title"), QString("Vantor Changes Report"));
    QCOMPARE(Unindented(PdfLines(chosen)), Trimmed(Report(1)));
#endif
}

QTEST_MAIN(TestPrint)
#include "tst_print.moc"
