/*
 * Completes a set of dialog hooks: a member is filled only when it is empty, so a caller can
 * replace one dialog and keep the program's own for the rest. showUnreadKeys is passed through
 * untouched, because an empty one has a meaning of its own.
 */
#include "WindowHooks.h"

#include <QColorDialog>
#include <QDialog>
#include <QFileDialog>

#include <utility>

#include "AboutDialog.h"
#include "HelpWindow.h"

namespace kestrune {

WindowHooks WithDefaultDialogs(WindowHooks hooks) {
    if (!hooks.showMessage) hooks.showMessage = ShowMessageBox;
    if (!hooks.showAbout)
        hooks.showAbout = [](QWidget* parent, const QString& versionText) {
            // The About window deletes itself when it closes.
            (new AboutDialog(parent, versionText))->exec();
        };
    if (!hooks.openFileDialog)
        hooks.openFileDialog = [](QWidget* parent, const QStringList& filters) {
            QFileDialog dialog(parent);
            dialog.setAcceptMode(QFileDialog::AcceptOpen);
            // A name typed for a file that is gone is still handed on, so the
            // load reports it as not found.
            dialog.setFileMode(QFileDialog::AnyFile);
            dialog.setNameFilters(filters);
            dialog.setOption(QFileDialog::HideNameFilterDetails);
            // Cancelling and an empty selection both end as an empty string, which stands for
            // cancelled.
            if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return QString();
            return dialog.selectedFiles().front();
        };
    if (!hooks.chooseColour)
        hooks.chooseColour = [](QWidget* parent, ColourValue current) -> std::optional<ColourValue> {
            const QColor chosen = QColorDialog::getColor(ColourOf(current), parent);
            if (!chosen.isValid()) return std::nullopt;
            // Red goes in the lowest byte, then green, then blue: red 255, green 128, blue 0 gives
            // 255 + 128 * 256 = 33023.
            return static_cast<ColourValue>(chosen.red() | (chosen.green() << 8) | (chosen.blue() << 16));
        };
    if (!hooks.showHelp) hooks.showHelp = [](int topic, QWidget* parent) { ShowHelpTopic(topic, parent); };

    const ExportHooks exportDefaults = DefaultExportHooks();
    // Hooks that answer only the plain save dialog keep getting it.
    if (!hooks.exportHooks.saveDialog && !hooks.exportTypeDialog) hooks.exportTypeDialog = DefaultExportTypeDialog();
    // Filled only after the test above, which has to see whether the caller set this member;
    // filled first, exportTypeDialog would never get its default.
    if (!hooks.exportHooks.saveDialog) hooks.exportHooks.saveDialog = exportDefaults.saveDialog;
    if (!hooks.exportHooks.errorBox) hooks.exportHooks.errorBox = exportDefaults.errorBox;
    const PrintHooks printDefaults = DefaultPrintHooks();
    if (!hooks.printHooks.notice) hooks.printHooks.notice = printDefaults.notice;
    if (!hooks.printHooks.pageSetup) hooks.printHooks.pageSetup = printDefaults.pageSetup;
    if (!hooks.printHooks.errorBox) hooks.printHooks.errorBox = printDefaults.errorBox;
    if (!hooks.printHooks.preview) hooks.printHooks.preview = printDefaults.preview;
    return hooks;
}

} // namespace kestrune
