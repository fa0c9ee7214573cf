// Export: the change report lines (as BuildReportLines makes them) saved as
// a text file.
#pragma once

#include <QString>

#include <functional>
#include <string>
#include <vector>

class QWidget;

namespace kestrune {

inline constexpr char ExportFilter[] = "Text File (*.txt);;Rules fragment (*.ini);;All Files (*)";
inline constexpr char ExportDefaultSuffix[] = "txt";

// The name the save dialog proposes: the current file's name without its
// folder, extension replaced by ".txt"; for exactly "Untitled.vnt" the
// previous proposal stays.
QString ProposedExportName(const QString& currentFileName, const QString& previousProposal);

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
// uses (starts empty). Returns true when a file was written. A chosen name
// ending in .ini gets the lines `fragmentLines` gives (the rules fragment of
// the comparison) instead of the report, when there is such a function.
bool ExportReport(QWidget* parent, const std::vector<std::string>& lines, const QString& currentFileName,
                  QString& lastProposedName, const ExportHooks& hooks = DefaultExportHooks(),
                  const std::function<std::vector<std::string>()>& fragmentLines = {});

} // namespace kestrune
