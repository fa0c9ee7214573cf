/*
 * Ties each export format to its file dialog filter and file suffix through one table, which the
 * lookups scan in order. A choice is settled by the filter, then by the name's suffix, and falls
 * back to the first entry, the text report.
 */
#include "ExportTypes.h"

#include <QFileInfo>
#include <QStringList>

#include <algorithm>
#include <array>

#include "ReportExport.h"

namespace kestrune {

namespace {

// The text report's entry is the one the dialog always had.
constexpr std::array Types{
    ExportType{ExportFormat::TextReport, "Text File (*.txt)", ExportDefaultSuffix},
    ExportType{ExportFormat::Csv, "CSV (*.csv)", "csv"},
    ExportType{ExportFormat::Json, "JSON (*.json)", "json"},
    ExportType{ExportFormat::Markdown, "Markdown (*.md)", "md"},
    ExportType{ExportFormat::Html, "HTML (*.html)", "html"},
    ExportType{ExportFormat::RulesFragment, "Rules fragment (*.ini)", "ini"},
};

} // namespace

std::span<const ExportType> ExportTypes() { return Types; }

QStringList ExportTypeFilters() {
    QStringList filters;
    for (const ExportType& type : Types) filters << QString::fromLatin1(type.filter);
    // This entry is not in the table, so choosing it leaves the format to the suffix in
    // ExportTypeOfChoice.
    filters << QStringLiteral("All Files (*)");
    return filters;
}

const ExportType& ExportTypeOfFilter(const QString& filter) {
    for (const ExportType& type : Types)
        if (filter == QLatin1String(type.filter)) return type;
    return Types.front();
}

const ExportType& ExportTypeOfChoice(const QString& filter, const QString& name) {
    for (const ExportType& type : Types)
        if (filter == QLatin1String(type.filter)) return type;
    // Reached only when the filter names no type; "report.JSON" then gives JSON, as case is
    // ignored.
    const QString suffix = QFileInfo(name).suffix();
    for (const ExportType& type : Types)
        if (suffix.compare(QLatin1String(type.suffix), Qt::CaseInsensitive) == 0) return type;
    return Types.front();
}

QString WithExportSuffix(const QString& name, const ExportType& type) {
    if (name.isEmpty()) return name;
    // A dot counts as the start of a suffix only after the last separator of either kind.
    // "out.d/report" has its slash at 5 and its dot at 3, so for CSV it becomes
    // "out.d/report.csv", while "report.txt" becomes "report.csv". With neither present both are
    // -1 and the whole name is kept as the stem.
    const qsizetype slash = std::max(name.lastIndexOf(QLatin1Char('/')), name.lastIndexOf(QLatin1Char('\\')));
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    const QString stem = dot > slash ? name.left(dot) : name;
    return stem + QLatin1Char('.') + QString::fromLatin1(type.suffix);
}

} // namespace kestrune
