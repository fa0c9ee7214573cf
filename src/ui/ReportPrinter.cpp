#include "ReportPrinter.h"

#include <QAbstractTextDocumentLayout>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QMessageBox>
#include <QPageLayout>
#include <QPageSetupDialog>
#include <QPainter>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>
#include <QTextOption>

#include <algorithm>
#include <vector>

#include "Cp1252Text.h"

namespace kestrune {

namespace {

const QString PrintSurfaceName = QStringLiteral("printSurface");

void ShowErrorBox(QWidget* parent, const QString& text) { QMessageBox::critical(parent, ApplicationTitleText(), text); }

void ShowNoticeBox(QWidget* parent, const QString& text) {
    QMessageBox box(QMessageBox::NoIcon, ApplicationTitleText(), text, QMessageBox::Ok, parent);
    box.exec();
}

// The printer setup: the choice of printer, paper and orientation. The page
// setup dialogs of Windows and macOS offer all three; Qt's own page setup
// has no choice of printer, so elsewhere the print dialog stands in, without
// a page range since every printout holds the whole report.
void RunPrinterSetup(QWidget* parent, QPrinter& printer) {
#if defined(Q_OS_WIN) || defined(Q_OS_MACOS)
    QPageSetupDialog dialog(&printer, parent);
#else
    QPrintDialog dialog(&printer, parent);
    dialog.setOptions(QAbstractPrintDialog::PrintToFile | QAbstractPrintDialog::PrintShowPageSize);
#endif
    dialog.exec();
}

void RunPreview(QPrintPreviewDialog& dialog) { dialog.exec(); }

QPrinter& ProgramPrinter() {
    // One printer for the whole run, so the page setup chosen for one
    // report holds for the next; deliberately never destroyed.
    static QPrinter* printer = new QPrinter(QPrinter::HighResolution);
    return *printer;
}

// The surface the report is laid out on: the window's own document, kept
// empty between prints.
QTextDocument* PrintSurface(QWidget* parent) {
    if (!parent) return nullptr;
    if (auto* surface = parent->findChild<QTextDocument*>(PrintSurfaceName, Qt::FindDirectChildrenOnly)) return surface;
    auto* surface = new QTextDocument(parent);
    surface->setObjectName(PrintSurfaceName);
    return surface;
}

// Where a page's text and number go, in the painter's coordinates (origin
// at the top left of the printer's page rect).
struct PageFrame {
    qreal textHeight; // the text area's height; its width is the page rect's
    QRectF number;    // the box the page number is centred in
};

PageFrame FramePage(const QPrinter& printer, qreal numberHeight) {
    const int resolution = printer.resolution();
    const QPageLayout pageLayout = printer.pageLayout();
    const QRect pageRect = pageLayout.paintRectPixels(resolution);
    // The part of the paper the printer can print on: inside its minimum
    // margins (none for PDF files).
    QPageLayout printable = pageLayout;
    printable.setMode(QPageLayout::StandardMode);
    printable.setMargins(pageLayout.minimumMargins());
    const QRect printableRect = printable.paintRectPixels(resolution);
    // The lowest the number can reach.
    const qreal floor = printableRect.y() + printableRect.height() - pageRect.y();
    const qreal pageHeight = printer.height();
    const qreal width = printer.width();
    if (floor - pageHeight >= numberHeight) {
        // Room in the margin: the number is centred in it, the text keeps the whole page rect.
        const qreal top = pageHeight + (floor - pageHeight - numberHeight) / 2;
        return {pageHeight, QRectF(0, top, width, numberHeight)};
    }
    // Too little: the number sits on the printable edge and the text stops above it.
    const qreal numberTop = floor - numberHeight;
    return {std::clamp<qreal>(numberTop, 1, pageHeight), QRectF(0, numberTop, width, numberHeight)};
}

} // namespace

QFont ReportPrintFont() {
    QFont font;
    font.setFamilies({QStringLiteral("Courier New"), QFontDatabase::systemFont(QFontDatabase::FixedFont).family(),
                      QStringLiteral("DejaVu Sans Mono")});
    font.setStyleHint(QFont::TypeWriter);
    font.setFixedPitch(true);
    font.setPointSize(8);
    return font;
}

void FillPrintSurface(QTextDocument& surface, const std::vector<std::string>& lines) {
    surface.setDefaultFont(ReportPrintFont());
    QTextOption option = surface.defaultTextOption();
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    surface.setDefaultTextOption(option);
    surface.setDocumentMargin(0);
    QTextCursor cursor(&surface);
    cursor.movePosition(QTextCursor::End);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (i > 0 || !surface.isEmpty()) cursor.insertBlock();
        cursor.insertText(Cp1252ToQString(lines[i]));
    }
}

QFont PageNumberFont() {
    QFont font = ReportPrintFont();
    font.setPointSize(7);
    return font;
}

bool PaintReportPages(QTextDocument& surface, QPrinter& printer, QString* errorText) {
    auto fail = [&](const QString& text) {
        if (errorText) *errorText = text;
        return false;
    };
    QPainter painter;
    if (!painter.begin(&printer))
        return fail(QStringLiteral("The report could not be sent to the printer \"%1\".").arg(printer.printerName()));

    // Lay the text out at the printer's resolution, as wide as the printable
    // area so that long lines wrap at its edge.
    QAbstractTextDocumentLayout* layout = surface.documentLayout();
    layout->setPaintDevice(&printer);
    const qreal pageWidth = printer.width();
    surface.setTextWidth(pageWidth);
    layout->documentSize(); // finishes the layout, which otherwise runs lazily

    const QFont numberFont = PageNumberFont();
    const PageFrame frame = FramePage(printer, QFontMetricsF(numberFont, &printer).height());

    // The document layout does not keep a line off a page break, so lines
    // are placed on pages here: a line that does not fit below the last one
    // starts the next page, keeping the natural spacing between lines.
    struct PlacedLine {
        QTextLine line;
        QPointF origin; // where the line's layout origin goes on its page
        int page;
    };
    std::vector<PlacedLine> placed;
    int page = 0;
    qreal pageTop = 0; // document position of the current page's top
    for (QTextBlock block = surface.begin(); block.isValid(); block = block.next()) {
        const QTextLayout* blockLayout = block.layout();
        const QPointF blockOrigin = blockLayout->position();
        for (int i = 0; i < blockLayout->lineCount(); ++i) {
            const QTextLine line = blockLayout->lineAt(i);
            const qreal top = blockOrigin.y() + line.y();
            if (top - pageTop + line.height() > frame.textHeight && top > pageTop) {
                ++page;
                pageTop = top;
            }
            placed.push_back({line, QPointF(blockOrigin.x(), blockOrigin.y() - pageTop), page});
        }
    }
    const int pageCount = placed.empty() ? 1 : placed.back().page + 1;

    bool ok = true;
    painter.setPen(Qt::black);
    painter.setFont(numberFont);
    auto drawNumber = [&](int number) {
        painter.drawText(frame.number, Qt::AlignHCenter | Qt::AlignTop,
                         QString::fromLatin1(PageNumberText).arg(number).arg(pageCount));
    };
    int current = 0;
    for (const PlacedLine& p : placed) {
        if (p.page != current) {
            drawNumber(current + 1);
            ok = printer.newPage();
            if (!ok) break;
            current = p.page;
        }
        p.line.draw(&painter, p.origin);
    }
    if (ok) drawNumber(current + 1);
    ok = painter.end() && ok;
    layout->setPaintDevice(nullptr);
    if (!ok || printer.printerState() == QPrinter::Error)
        return fail(QStringLiteral("The printer \"%1\" could not print the report.").arg(printer.printerName()));
    return true;
}

bool PrintSurfaceToPrinter(QTextDocument& surface, QPrinter& printer, QString* errorText) {
    printer.setDocName(QString::fromLatin1(PrintDocumentName));
    // Without a print system Qt falls back to PDF output, which needs a file.
    const bool noDestination = printer.outputFormat() == QPrinter::PdfFormat ? printer.outputFileName().isEmpty()
                                                                             : printer.printerName().isEmpty();
    if (!printer.isValid() || noDestination) {
        if (errorText) *errorText = QStringLiteral("No printer is available to print the report.");
        return false;
    }
    return PaintReportPages(surface, printer, errorText);
}

PrintHooks DefaultPrintHooks() {
    return PrintHooks{&ShowNoticeBox, &RunPrinterSetup, &ShowErrorBox, &RunPreview, nullptr};
}

bool PrintReport(QWidget* parent, const std::vector<std::string>& lines, const PrintHooks& hooks) {
    QTextDocument fallback;
    QTextDocument* surface = PrintSurface(parent);
    if (!surface) surface = &fallback;
    QPrinter& printer = hooks.printer ? *hooks.printer : ProgramPrinter();

    FillPrintSurface(*surface, lines);
    // Named before the setup too, which proposes it for a file to print into.
    printer.setDocName(QString::fromLatin1(PrintDocumentName));
    if (hooks.notice) hooks.notice(parent, QString::fromLatin1(PrintNoticeText));
    if (hooks.pageSetup) hooks.pageSetup(parent, printer);
    QString error;
    const bool printed = PrintSurfaceToPrinter(*surface, printer, &error);
    // Emptied after every attempt, so each printout holds exactly one report.
    surface->clear();
    if (!printed && hooks.errorBox) hooks.errorBox(parent, error);
    return printed;
}

void PreviewReport(QWidget* parent, const std::vector<std::string>& lines, const PrintHooks& hooks) {
    QTextDocument fallback;
    QTextDocument* surface = PrintSurface(parent);
    if (!surface) surface = &fallback;
    QPrinter& printer = hooks.printer ? *hooks.printer : ProgramPrinter();

    FillPrintSurface(*surface, lines);
    // The preview's Print button prints the job under the same name.
    printer.setDocName(QString::fromLatin1(PrintDocumentName));
    QPrintPreviewDialog dialog(&printer, parent);
    dialog.setObjectName(QStringLiteral("printPreviewDialog"));
    // Asked again whenever the preview's page setup changes, and by its
    // Print button with the printer itself.
    QObject::connect(&dialog, &QPrintPreviewDialog::paintRequested, &dialog, [&](QPrinter* target) {
        QString error;
        if (!PaintReportPages(*surface, *target, &error) && hooks.errorBox) hooks.errorBox(&dialog, error);
    });
    if (hooks.preview) hooks.preview(dialog);
    surface->clear();
}

} // namespace kestrune
