// Export: the change report lines (as BuildReportLines makes them) saved as
// a text file.
#pragma once

#include <QString>

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ExportTypes.h"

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

// Writes `bytes` as the whole file, through the same all-or-nothing path as
// WriteExportFile.
bool WriteExportBytes(const QString& path, std::string_view bytes, QString* errorText);

// A file name and the type chosen for it in the window's save dialog.
struct ExportChoice {
    QString path;
    const ExportType* type = nullptr;
};

// The dialogs export needs; tests replace them.
struct ExportHooks {
    // Returns the chosen path, or an empty text when the user cancels. The
    // program's dialog asks before replacing a file and before creating one.
    std::function<QString(QWidget* parent, const QString& proposedName)> saveDialog;
    std::function<void(QWidget* parent, const QString& text)> errorBox;
};
ExportHooks DefaultExportHooks();

// The window's save dialog, which also offers the other file types;
// nullopt when the user cancels. It asks before replacing or creating a
// file as the plain one does.
using ExportTypeDialog = std::function<std::optional<ExportChoice>(QWidget* parent, const QString& proposedName)>;
ExportTypeDialog DefaultExportTypeDialog();

// Export of the text report's lines through the plain save dialog.
// lastProposedName is the save dialog's memory between uses (starts empty).
// Returns true when a file was written.
bool ExportReport(QWidget* parent, const std::vector<std::string>& lines, const QString& currentFileName,
                  QString& lastProposedName, const ExportHooks& hooks = DefaultExportHooks());

// The window's Export: asks `typeDialog` for a name and a type, then
// writes what `bytesOf` makes for that type. An empty `typeDialog` asks
// hooks.saveDialog and writes the type the name's extension names (the
// text report for any other). Returns true when a file was written.
bool ExportTypedReport(QWidget* parent, const std::function<std::string(const ExportType&)>& bytesOf,
                       const QString& currentFileName, QString& lastProposedName, const ExportTypeDialog& typeDialog,
                       const ExportHooks& hooks);

} // namespace kestrune
