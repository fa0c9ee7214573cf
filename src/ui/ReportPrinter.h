// Printing: the change report lines (as BuildReportLines makes them) laid
// out in a fixed-pitch font, numbered page by page, and sent to a printer as
// one job or shown in the print preview. Both paint the pages through
// PaintReportPages, so the preview shows exactly what is printed.
#pragma once

#include <QString>

#include <functional>
#include <string>
#include <vector>

class QFont;
class QPrintPreviewDialog;
class QPrinter;
class QTextDocument;
class QWidget;

namespace kestrune {

inline constexpr char PrintNoticeText[] =
    "For the report to appear correctly, you must select Landscape Orientaion for your printer.";
inline constexpr char PrintDocumentName[] = "Vantor Changes Report";
// The number in each page's bottom margin; %1 the page, %2 the page count.
inline constexpr char PageNumberText[] = "Page %1 of %2";

// The dialogs and the printer printing needs; tests replace them.
struct PrintHooks {
    std::function<void(QWidget* parent, const QString& text)> notice;
    // The printer setup (printer, paper, orientation); its outcome is not examined.
    std::function<void(QWidget* parent, QPrinter& printer)> pageSetup;
    std::function<void(QWidget* parent, const QString& text)> errorBox;
    // The print preview, ready to show with its pages connected; the
    // program's runs it modally.
    std::function<void(QPrintPreviewDialog& dialog)> preview;
    // nullptr: the program's printer, whose settings last between prints.
    QPrinter* printer = nullptr;
};
PrintHooks DefaultPrintHooks();

// The report's print font: fixed pitch, 8 point, Courier New where present.
QFont ReportPrintFont();

// Appends the lines to the print surface, in the print font, wrapping
// anywhere a line is too long for the page.
void FillPrintSurface(QTextDocument& surface, const std::vector<std::string>& lines);

// The font of the page numbers: the print font, smaller.
QFont PageNumberFont();

// Lays the surface out for the printer's page and paints it, page after
// page, each with "Page N of M" centred in its bottom margin, below the text
// area. The text area is the printer's page rect; only when the bottom
// margin has too little printable room for the number (no margin, or one
// the printer cannot print on) does the text area give up the missing
// height at its foot, so that the number never covers text. On failure
// errorText (if given) says why.
bool PaintReportPages(QTextDocument& surface, QPrinter& printer, QString* errorText);

// Prints the surface as one job titled PrintDocumentName over as many pages
// as it needs. On failure errorText (if given) says why.
bool PrintSurfaceToPrinter(QTextDocument& surface, QPrinter& printer, QString* errorText);

// The Print Report command: the notice, the printer setup, then the job.
// The window's print surface (a QTextDocument child named "printSurface")
// is reused and left empty. Returns true when the job was printed.
bool PrintReport(QWidget* parent, const std::vector<std::string>& lines, const PrintHooks& hooks = DefaultPrintHooks());

// The Print Preview command: the pages Print Report would print with the
// same printer, in the print preview, whose own Print button prints them.
// Orientation and paper chosen there hold for Print Report too. The print
// surface is filled while the preview is open and left empty.
void PreviewReport(QWidget* parent, const std::vector<std::string>& lines,
                   const PrintHooks& hooks = DefaultPrintHooks());

} // namespace kestrune
