// The name filters of the File > Open dialog.
#pragma once

#include <QString>
#include <QStringList>

namespace kestrune {

// The Open dialog's filters as "Text|patterns|Text|patterns" pairs, the
// form other programs of the suite share.
inline const QString OpenDialogFilter =
    QStringLiteral("Vantor File (*.Vnt)|*.VNT|Vantor Template (*.Vnp)|*.VNP|Rules text (*.ini *.mpr)|*.INI;*.MPR|"
                   "All Files|*.*");

// Turns "Text|*.a;*.b|..." pairs into Qt's "Text (patterns)" entries. The
// patterns match whatever the letter case (*.VNT also finds a.vnt), and
// "*.*" becomes "*" so names without a dot are listed too.
QStringList ToQtFileFilters(const QString& pipeFilter);

} // namespace kestrune
