#include "ReportOutput.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QPrinter>
#include <QSaveFile>

namespace kestrune {

QString ProposedExportName(const QString& currentFileName, const QString& previousProposal)
{
    if (currentFileName == QLatin1String("Untitled.vnt"))
        return previousProposal;
    QString name = currentFileName;
    const qsizetype slash = std::max(name.lastIndexOf(QLatin1Char('/')), name.lastIndexOf(QLatin1Char('\\')));
    name = name.mid(slash + 1);
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    if (dot >= 0)
        name.truncate(dot);
    return name + QStringLiteral(".txt");
}

bool WriteExportFile(const QString& path, const std::vector<std::string>& lines, QString* errorText)
{
    QSaveFile file(path);
    bool ok = file.open(QIODevice::WriteOnly);
    for (const std::string& line : lines) {
        if (!ok)
            break;
        ok = file.write(line.data(), static_cast<qint64>(line.size())) == static_cast<qint64>(line.size()) &&
             file.write("\r\n", 2) == 2;
    }
    if (ok)
        ok = file.commit();
    else
        file.cancelWriting();
    if (!ok && errorText)
        *errorText = file.errorString();
    return ok;
}

ExportHooks DefaultExportHooks()
{
    ExportHooks hooks;
    hooks.saveDialog = [](QWidget* parent, const QString& proposed) {
        return QFileDialog::getSaveFileName(parent, QString(), proposed, QString::fromLatin1(ExportFilter));
    };
    hooks.errorBox = [](QWidget* parent, const QString& text) {
        QMessageBox::critical(parent, QStringLiteral("Vantor Kestrune"), text);
    };
    return hooks;
}

bool ExportButtonClick(QWidget* parent, const std::vector<std::string>& lines, const QString& currentFileName,
                       QString& lastProposedName, const ExportHooks& hooks)
{
    lastProposedName = ProposedExportName(currentFileName, lastProposedName);
    const QString path = hooks.saveDialog(parent, lastProposedName);
    if (path.isEmpty())
        return false;
    lastProposedName = QFileInfo(path).fileName();
    QString error;
    if (!WriteExportFile(path, lines, &error)) {
        hooks.errorBox(parent, QStringLiteral("Could not write the file %1.").arg(path));
        return false;
    }
    return true;
}

PrintHooks DefaultPrintHooks()
{
    return PrintHooks{};
}

bool B_PrintClick(QWidget* parent, const std::vector<std::string>& lines, const PrintHooks& hooks)
{
    Q_UNUSED(parent);
    Q_UNUSED(lines);
    Q_UNUSED(hooks);
    return false;
}

} // namespace kestrune
