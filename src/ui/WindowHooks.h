// Every modal dialog the main window opens goes through one of these, so
// tests can answer them. Members left empty get the program's dialogs.
#pragma once

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

#include "DisplayOptions.h"
#include "ReportExport.h"
#include "ReportPrinter.h"
#include "WindowMessages.h"

class QDialog;
class QWidget;

namespace kestrune {

struct WindowHooks {
    MessageBoxHook showMessage;
    // The About window, shown modally.
    std::function<void(QWidget* parent, const QString& versionText)> showAbout;
    // The open dialog; an empty result means cancelled.
    std::function<QString(QWidget* parent, const QStringList& filters)> openFileDialog;
    // The colour dialog preset to `current`; nullopt means cancelled.
    std::function<std::optional<ColourValue>(QWidget* parent, ColourValue current)> chooseColour;
    std::function<void(int topic, QWidget* parent)> showHelp;
    // View > Unread Keys: the dialog, ready to show; empty runs it modally.
    std::function<void(QDialog& dialog)> showUnreadKeys;
    ExportHooks exportHooks;
    // Export's save dialog with the file types. Left empty while
    // exportHooks.saveDialog is set, that one is asked and the text report
    // written.
    ExportTypeDialog exportTypeDialog;
    PrintHooks printHooks;
};

// `hooks` with every empty member set to the program's own dialog.
WindowHooks WithDefaultDialogs(WindowHooks hooks);

} // namespace kestrune
