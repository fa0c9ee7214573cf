// Export and print of the change report lines (as BuildReportLines makes them).
#pragma once

#include <QString>
#include <functional>
#include <string>
#include <vector>

class QFont;
class QPrinter;
class QTextDocument;
class QWidget;

namespace kestrune {

inline constexpr char ExportFilter[] = "Text File (*.txt);;All Files (*)";
inline constexpr char ExportDefaultSuffix[] = "txt";
inline constexpr char PrintNoticeText[] =
    "For the report to appear correctly, you must select Landscape Orientaion for your printer.";
inline constexpr char PrintDocumentName[] = "Vantor Changes Report";

// The name the save dialog proposes: the current file's name without its
// folder, extension replaced by ".txt"; for exactly "Untitled.vnt" the
// previous proposal stays.
QString ProposedExportName(const QString& currentFileName, const QString& previousProposal);

// The file name part of a path: everything after the last '/' or '\', the
// same rule as the core's ExtractFileName.
QString FileNamePart(const QString& path);

// Writes every line followed by CR LF, bytes as they are. Either the whole
// file is replaced or, on failure, any earlier file stays untouched.
bool WriteExportFile(const QString& path, const std::vector<std::string>& lines, QString* errorText);

// The dialogs export needs; tests replace them.
struct ExportHooks {
    // Returns the chosen path, or an empty text when the user cancels. The
    // program's dialog asks before replacing a file and before creating one.
    std::function<QString(QWidget* parent, const QString& proposedName)> saveDialog;
    std::function<void(QWidget* parent, const QString& text)> errorBox;
};
ExportHooks DefaultExportHooks();

// The Export command. lastProposedName is the save dialog's memory between
// uses (starts empty). Returns true when a file was written.
bool ExportButtonClick(QWidget* parent, const std::vector<std::string>& lines, const QString& currentFileName,
                       QString& lastProposedName, const ExportHooks& hooks = DefaultExportHooks());

// The dialogs and the printer printing needs; tests replace them.
struct PrintHooks {
    std::function<void(QWidget* parent, const QString& text)> notice;
    // The printer setup (printer, paper, orientation); its outcome is not examined.
    std::function<void(QWidget* parent, QPrinter& printer)> pageSetup;
    std::function<void(QWidget* parent, const QString& text)> errorBox;
    // nullptr: the program's printer, whose settings last between prints.
    QPrinter* printer = nullptr;
};
PrintHooks DefaultPrintHooks();

// The report's print font: fixed pitch, 8 point, Courier New where present.
QFont ReportPrintFont();

// Appends the lines to the print surface, in the print font, wrapping
// anywhere a line is too long for the page.
void FillPrintSurface(QTextDocument& surface, const std::vector<std::string>& lines);

// Prints the surface as one job titled PrintDocumentName over as many pages
// as it needs. On failure errorText (if given) says why.
bool PrintSurfaceToPrinter(QTextDocument& surface, QPrinter& printer, QString* errorText);

// The Print Report command. Returns true when the job was printed.
bool B_PrintClick(QWidget* parent, const std::vector<std::string>& lines, const PrintHooks& hooks = DefaultPrintHooks());

} // namespace kestrune
