#include "ReportOutput.h"

#include "report/Cp1252.h"

#include <QAbstractTextDocumentLayout>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontDatabase>
#include <QMessageBox>
#include <QPageSetupDialog>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QSaveFile>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextLayout>
#include <QTextDocument>
#include <QTextOption>

#include <algorithm>
#include <cerrno>

namespace kestrune {

namespace {

const QString ProgramTitle = QStringLiteral("Vantor Kestrune");
const QString PrintSurfaceName = QStringLiteral("RichEdit");

QString FromCp1252(const std::string& bytes)
{
    const std::u16string text = Cp1252ToUtf16(bytes);
    return QString::fromUtf16(text.data(), static_cast<qsizetype>(text.size()));
}

// The folder of the last exported file, where the next export starts.
QString& LastExportFolder()
{
    static QString folder;
    return folder;
}

// The export dialog asks before it creates a file, as it asks before it
// replaces one.
bool ConfirmCreate(QWidget* parent, const QString& title, const QString& path)
{
    return QMessageBox::question(parent, title,
                                 QStringLiteral("%1 does not exist.\nDo you want to create it?")
                                     .arg(QFileInfo(path).fileName()),
                                 QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes) == QMessageBox::Yes;
}

QString RunSaveDialog(QWidget* parent, const QString& proposedName)
{
    QFileDialog dialog(parent, QStringLiteral("Export"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setNameFilter(QString::fromLatin1(ExportFilter));
    dialog.setDefaultSuffix(QString::fromLatin1(ExportDefaultSuffix));
    // Replacing a file is confirmed by the dialog itself; creating one is
    // confirmed below, and "No" goes back to the dialog with the same name.
    const QFileInfo proposal(proposedName);
    if (proposal.isAbsolute())
        dialog.setDirectory(proposal.absolutePath());
    else if (!LastExportFolder().isEmpty())
        dialog.setDirectory(LastExportFolder());
    dialog.selectFile(proposal.fileName());
    for (;;) {
        if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
            return {};
        const QString chosen = dialog.selectedFiles().constFirst();
        if (QFileInfo::exists(chosen) || ConfirmCreate(parent, dialog.windowTitle(), chosen)) {
            LastExportFolder() = QFileInfo(chosen).absolutePath();
            return chosen;
        }
        dialog.setDirectory(QFileInfo(chosen).absolutePath());
        dialog.selectFile(QFileInfo(chosen).fileName());
    }
}

void ShowErrorBox(QWidget* parent, const QString& text)
{
    QMessageBox::critical(parent, ProgramTitle, text);
}

void ShowNoticeBox(QWidget* parent, const QString& text)
{
    QMessageBox box(QMessageBox::NoIcon, ProgramTitle, text, QMessageBox::Ok, parent);
    box.exec();
}

// The printer setup: the choice of printer, paper and orientation. The page
// setup dialogs of Windows and macOS offer all three; Qt's own page setup
// has no choice of printer, so elsewhere the print dialog stands in, without
// a page range since every printout holds the whole report.
void RunPrinterSetup(QWidget* parent, QPrinter& printer)
{
#if defined(Q_OS_WIN) || defined(Q_OS_MACOS)
    QPageSetupDialog dialog(&printer, parent);
#else
    QPrintDialog dialog(&printer, parent);
    dialog.setOptions(QAbstractPrintDialog::PrintToFile | QAbstractPrintDialog::PrintShowPageSize);
#endif
    dialog.exec();
}

QPrinter& ProgramPrinter()
{
    // One printer for the whole run, so the page setup chosen for one
    // report holds for the next; deliberately never destroyed.
    static QPrinter* printer = new QPrinter(QPrinter::HighResolution);
    return *printer;
}

// The surface the report is laid out on: the window's own document, kept
// empty between prints.
QTextDocument* PrintSurface(QWidget* parent)
{
    if (!parent)
        return nullptr;
    if (auto* surface = parent->findChild<QTextDocument*>(PrintSurfaceName, Qt::FindDirectChildrenOnly))
        return surface;
    auto* surface = new QTextDocument(parent);
    surface->setObjectName(PrintSurfaceName);
    return surface;
}

} // namespace

QFont ReportPrintFont()
{
    QFont font;
    font.setFamilies({QStringLiteral("Courier New"), QFontDatabase::systemFont(QFontDatabase::FixedFont).family(),
                      QStringLiteral("DejaVu Sans Mono")});
    font.setStyleHint(QFont::TypeWriter);
    font.setFixedPitch(true);
    font.setPointSize(8);
    return font;
}

QString FileNamePart(const QString& path)
{
    const qsizetype slash = std::max(path.lastIndexOf(QLatin1Char('/')), path.lastIndexOf(QLatin1Char('\\')));
    return path.mid(slash + 1);
}

QString ProposedExportName(const QString& currentFileName, const QString& previousProposal)
{
    if (currentFileName == QLatin1String("Untitled.vnt"))
        return previousProposal;
    QString name = FileNamePart(currentFileName);
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    if (dot >= 0)
        name.truncate(dot);
    return name + QStringLiteral(".txt");
}

bool WriteExportFile(const QString& path, const std::vector<std::string>& lines, QString* errorText)
{
    QSaveFile file(path);
    bool ok = file.open(QIODevice::WriteOnly);
    for (auto line = lines.begin(); ok && line != lines.end(); ++line) {
        const auto size = static_cast<qint64>(line->size());
        ok = file.write(line->data(), size) == size && file.write("\r\n", 2) == 2;
    }
    // QSaveFile::commit() does not notice a buffer that fails to flush (a
    // full disk): it would put a cut-off report in place of the old file.
    QString reason;
    if (ok && !file.flush()) {
        ok = false;
        reason = qt_error_string(errno); // the device's own text says nothing here
    }
    if (ok)
        ok = file.commit();
    if (!ok) {
        if (errorText)
            *errorText = reason.isEmpty() ? file.errorString() : reason;
        file.cancelWriting();
    }
    return ok;
}

ExportHooks DefaultExportHooks()
{
    return ExportHooks{&RunSaveDialog, &ShowErrorBox};
}

bool ExportButtonClick(QWidget* parent, const std::vector<std::string>& lines, const QString& currentFileName,
                       QString& lastProposedName, const ExportHooks& hooks)
{
    lastProposedName = ProposedExportName(currentFileName, lastProposedName);
    const QString path = hooks.saveDialog ? hooks.saveDialog(parent, lastProposedName) : QString();
    if (path.isEmpty())
        return false;
    lastProposedName = path;
    QString reason;
    if (WriteExportFile(path, lines, &reason))
        return true;
    if (hooks.errorBox)
        hooks.errorBox(parent, QStringLiteral("The report could not be written to the file \"%1\".\n\n%2")
                                   .arg(QDir::toNativeSeparators(path), reason));
    return false;
}

void FillPrintSurface(QTextDocument& surface, const std::vector<std::string>& lines)
{
    surface.setDefaultFont(ReportPrintFont());
    QTextOption option = surface.defaultTextOption();
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    surface.setDefaultTextOption(option);
    surface.setDocumentMargin(0);
    QTextCursor cursor(&surface);
    cursor.movePosition(QTextCursor::End);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (i > 0 || !surface.isEmpty())
            cursor.insertBlock();
        cursor.insertText(FromCp1252(lines[i]));
    }
}

bool PrintSurfaceToPrinter(QTextDocument& surface, QPrinter& printer, QString* errorText)
{
    auto fail = [&](const QString& text) {
        if (errorText)
            *errorText = text;
        return false;
    };
    printer.setDocName(QString::fromLatin1(PrintDocumentName));
    // Without a print system Qt falls back to PDF output, which needs a file.
    const bool noDestination = printer.outputFormat() == QPrinter::PdfFormat ? printer.outputFileName().isEmpty()
                                                                             : printer.printerName().isEmpty();
    if (!printer.isValid() || noDestination)
        return fail(QStringLiteral("No printer is available to print the report."));

    QPainter painter;
    if (!painter.begin(&printer))
        return fail(QStringLiteral("The report could not be sent to the printer \"%1\".").arg(printer.printerName()));

    // Lay the text out at the printer's resolution, as wide as the printable
    // area so that long lines wrap at its edge.
    QAbstractTextDocumentLayout* layout = surface.documentLayout();
    layout->setPaintDevice(&printer);
    const qreal pageWidth = printer.width();
    const qreal pageHeight = printer.height();
    surface.setTextWidth(pageWidth);
    layout->documentSize(); // finishes the layout, which otherwise runs lazily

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
            if (top - pageTop + line.height() > pageHeight && top > pageTop) {
                ++page;
                pageTop = top;
            }
            placed.push_back({line, QPointF(blockOrigin.x(), blockOrigin.y() - pageTop), page});
        }
    }

    bool ok = true;
    painter.setPen(Qt::black);
    int current = 0;
    for (const PlacedLine& p : placed) {
        if (p.page != current) {
            ok = printer.newPage();
            if (!ok)
                break;
            current = p.page;
        }
        p.line.draw(&painter, p.origin);
    }
    ok = painter.end() && ok;
    layout->setPaintDevice(nullptr);
    if (!ok || printer.printerState() == QPrinter::Error)
        return fail(QStringLiteral("The printer \"%1\" could not print the report.").arg(printer.printerName()));
    return true;
}

PrintHooks DefaultPrintHooks()
{
    return PrintHooks{&ShowNoticeBox, &RunPrinterSetup, &ShowErrorBox, nullptr};
}

bool B_PrintClick(QWidget* parent, const std::vector<std::string>& lines, const PrintHooks& hooks)
{
    QTextDocument fallback;
    QTextDocument* surface = PrintSurface(parent);
    if (!surface)
        surface = &fallback;
    QPrinter& printer = hooks.printer ? *hooks.printer : ProgramPrinter();

    FillPrintSurface(*surface, lines);
    // Named before the setup too, which proposes it for a file to print into.
    printer.setDocName(QString::fromLatin1(PrintDocumentName));
    if (hooks.notice)
        hooks.notice(parent, QString::fromLatin1(PrintNoticeText));
    if (hooks.pageSetup)
        hooks.pageSetup(parent, printer);
    QString error;
    const bool printed = PrintSurfaceToPrinter(*surface, printer, &error);
    // Emptied after every attempt, so each printout holds exactly one report.
    surface->clear();
    if (!printed && hooks.errorBox)
        hooks.errorBox(parent, error);
    return printed;
}

} // namespace kestrune
