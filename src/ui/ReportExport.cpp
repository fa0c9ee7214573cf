/*
 * Takes a report from a proposed name to a file on disk. ExportReport writes text lines and
 * ExportTypedReport writes bytes made for the chosen kind of file, but both run the same course:
 * derive a name, ask through a replaceable dialog, write, and show an error box if that fails. The
 * dialogs share one remembered folder, and the caller's last proposed name is updated along the
 * way and feeds the next export. Writing goes through QSaveFile, so the target is replaced only
 * when everything has been written.
 */
#include "ReportExport.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QMessageBox>
#include <QSaveFile>

#include <cerrno>
#include <string>

#include "Cp1252Text.h"
#include "FileNameText.h"

namespace kestrune {

namespace {

// The folder of the last exported file, where the next export starts.
QString& LastExportFolder() {
    // Empty until a dialog is accepted, then kept until the program ends; both dialogs below read
    // and set it through the returned reference.
    static QString folder;
    return folder;
}

// The export dialog asks before it creates a file, as it asks before it
// replaces one.
bool ConfirmCreate(QWidget* parent, const QString& title, const QString& path) {
    return QMessageBox::question(
               parent, title,
               QStringLiteral("%1 does not exist.\nDo you want to create it?").arg(QFileInfo(path).fileName()),
               QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes) == QMessageBox::Yes;
}

QString RunSaveDialog(QWidget* parent, const QString& proposedName) {
    QFileDialog dialog(parent, QStringLiteral("Export"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setNameFilter(QString::fromLatin1(ExportFilter));
    dialog.setDefaultSuffix(QString::fromLatin1(ExportDefaultSuffix));
    // A name typed without an extension takes the chosen kind's.
    QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog, [&dialog](const QString& filter) {
        dialog.setDefaultSuffix(filter.startsWith(QLatin1String("Rules fragment"))
                                    ? QStringLiteral("ini")
                                    : QString::fromLatin1(ExportDefaultSuffix));
    });
    // Replacing a file is confirmed by the dialog itself; creating one is
    // confirmed below, and "No" goes back to the dialog with the same name.
    const QFileInfo proposal(proposedName);
    // An absolute proposal, such as the path of the previous export, brings its own folder and
    // wins over the remembered one.
    if (proposal.isAbsolute())
        dialog.setDirectory(proposal.absolutePath());
    else if (!LastExportFolder().isEmpty())
        dialog.setDirectory(LastExportFolder());
    dialog.selectFile(proposal.fileName());
    for (;;) {
        if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
        const QString chosen = dialog.selectedFiles().constFirst();
        if (QFileInfo::exists(chosen) || ConfirmCreate(parent, dialog.windowTitle(), chosen)) {
            // Remembered on acceptance, before anything is written, so a failed write still moves
            // the starting folder.
            LastExportFolder() = QFileInfo(chosen).absolutePath();
            return chosen;
        }
        dialog.setDirectory(QFileInfo(chosen).absolutePath());
        dialog.selectFile(QFileInfo(chosen).fileName());
    }
}

std::optional<ExportChoice> RunTypedSaveDialog(QWidget* parent, const QString& proposedName) {
    QFileDialog dialog(parent, QStringLiteral("Export"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setNameFilters(ExportTypeFilters());
    dialog.setDefaultSuffix(QString::fromLatin1(ExportDefaultSuffix));
    // The name in the dialog takes the extension of the type chosen.
    QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog, [&dialog](const QString& filter) {
        // This relies on All Files being the last entry of ExportTypeFilters().
        if (filter == ExportTypeFilters().constLast()) return; // All Files: the name stays as it is
        const ExportType& type = ExportTypeOfFilter(filter);
        dialog.setDefaultSuffix(QString::fromLatin1(type.suffix));
        // The name field is found by its object name; if the dialog has no such child, the shown
        // name stays and just the default suffix changes.
        if (auto* name = dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit")))
            name->setText(WithExportSuffix(name->text(), type));
    });
    const QFileInfo proposal(proposedName);
    if (proposal.isAbsolute())
        dialog.setDirectory(proposal.absolutePath());
    else if (!LastExportFolder().isEmpty())
        dialog.setDirectory(LastExportFolder());
    dialog.selectFile(proposal.fileName());
    for (;;) {
        if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
        const QString chosen = dialog.selectedFiles().constFirst();
        if (QFileInfo::exists(chosen) || ConfirmCreate(parent, dialog.windowTitle(), chosen)) {
            LastExportFolder() = QFileInfo(chosen).absolutePath();
            return ExportChoice{chosen, &ExportTypeOfChoice(dialog.selectedNameFilter(), chosen)};
        }
        dialog.setDirectory(QFileInfo(chosen).absolutePath());
        dialog.selectFile(QFileInfo(chosen).fileName());
    }
}

void ShowErrorBox(QWidget* parent, const QString& text) { QMessageBox::critical(parent, ApplicationTitleText(), text); }

} // namespace

QString ProposedExportName(const QString& currentFileName, const QString& previousProposal) {
    // For this exact name the previous proposal comes back unchanged, which after an export is the
    // full path used then.
    if (currentFileName == QLatin1String("Untitled.vnt")) return previousProposal;
    QString name = FileNamePart(currentFileName);
    // Only the last extension is cut: "plan.v2.vnt" gives "plan.v2.txt", and a name without a dot
    // just gains ".txt".
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    if (dot >= 0) name.truncate(dot);
    return name + QStringLiteral(".txt");
}

// `ok` carries the outcome through open, write, flush and commit; the first failure skips the
// later steps, so an old file at `path` stays as it was. `errorText` may be null and is set only
// on failure.
bool WriteExportFile(const QString& path, const std::vector<std::string>& lines, QString* errorText) {
    QSaveFile file(path);
    bool ok = file.open(QIODevice::WriteOnly);
    // The file is opened without text translation, so the two bytes written after each line, the
    // last included, are exactly CR LF. No lines give an empty file.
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
    if (ok) ok = file.commit();
    if (!ok) {
        // The text is fetched before cancelWriting(), which sets an error of its own.
        if (errorText) *errorText = reason.isEmpty() ? file.errorString() : reason;
        file.cancelWriting();
    }
    return ok;
}

bool WriteExportBytes(const QString& path, std::string_view bytes, QString* errorText) {
    QSaveFile file(path);
    bool ok = file.open(QIODevice::WriteOnly);
    const auto size = static_cast<qint64>(bytes.size());
    // Empty content skips the write, since the view may then have no data pointer, and still
    // commits an empty file.
    if (ok && size > 0) ok = file.write(bytes.data(), size) == size;
    // As in WriteExportFile: a buffer that fails to flush must not let a
    // cut-off file replace the old one.
    QString reason;
    if (ok && !file.flush()) {
        ok = false;
        reason = qt_error_string(errno);
    }
    if (ok) ok = file.commit();
    if (!ok) {
        if (errorText) *errorText = reason.isEmpty() ? file.errorString() : reason;
        file.cancelWriting();
    }
    return ok;
}

ExportHooks DefaultExportHooks() { return ExportHooks{&RunSaveDialog, &ShowErrorBox}; }

ExportTypeDialog DefaultExportTypeDialog() { return &RunTypedSaveDialog; }

// Returns true only when the file was written; a cancel and a failed write both give false, and
// only the latter shows a box. An unset `saveDialog` counts as a cancel.
bool ExportReport(QWidget* parent, const std::vector<std::string>& lines, const QString& currentFileName,
                  QString& lastProposedName, const ExportHooks& hooks) {
    lastProposedName = ProposedExportName(currentFileName, lastProposedName);
    const QString path = hooks.saveDialog ? hooks.saveDialog(parent, lastProposedName) : QString();
    if (path.isEmpty()) return false;
    lastProposedName = path;
    QString reason;
    if (WriteExportFile(path, lines, &reason)) return true;
    if (hooks.errorBox)
        hooks.errorBox(parent, QStringLiteral("The report could not be written to the file \"%1\".\n\n%2")
                                   .arg(QDir::toNativeSeparators(path), reason));
    return false;
}

// `typeDialog` comes first when set; `hooks.saveDialog` is the fallback, and `hooks.errorBox`
// serves both.
bool ExportTypedReport(QWidget* parent, const std::function<std::string(const ExportType&)>& bytesOf,
                       const QString& currentFileName, QString& lastProposedName, const ExportTypeDialog& typeDialog,
                       const ExportHooks& hooks) {
    lastProposedName = ProposedExportName(currentFileName, lastProposedName);
    std::optional<ExportChoice> choice;
    if (typeDialog) {
        choice = typeDialog(parent, lastProposedName);
    } else if (hooks.saveDialog) {
        const QString path = hooks.saveDialog(parent, lastProposedName);
        if (!path.isEmpty()) choice = ExportChoice{path, &ExportTypeOfChoice(QString(), path)};
    }
    if (!choice || choice->path.isEmpty()) return false;
    lastProposedName = choice->path;
    // A choice without a type is written as the first of ExportTypes().
    const ExportType& type = choice->type ? *choice->type : ExportTypes().front();
    QString reason;
    // `bytesOf` runs only once a path is chosen, and before WriteExportBytes opens the file. Its
    // temporary string lives to the end of the call, so the string_view stays valid.
    if (WriteExportBytes(choice->path, bytesOf(type), &reason)) return true;
    if (hooks.errorBox)
        hooks.errorBox(parent, QStringLiteral("The report could not be written to the file \"%1\".\n\n%2")
                                   .arg(QDir::toNativeSeparators(choice->path), reason));
    return false;
}

} // namespace kestrune
