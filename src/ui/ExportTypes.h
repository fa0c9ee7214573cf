// The file types the window's Export offers. One row per type: the save
// dialog lists them in this order, the first is the default, and the
// extension of the chosen name follows the type. A new type is one more
// row here and one more case where the window writes its bytes.
#pragma once

#include <QString>

#include <span>

namespace kestrune {

enum class ExportFormat { TextReport, Csv, Json, Markdown, Html, RulesFragment };

struct ExportType {
    ExportFormat format;
    const char* filter; // the save dialog's entry, "Text (*.ext)"
    const char* suffix; // the extension a name without one gets
};

// The types in the order the save dialog lists them; the text report first.
std::span<const ExportType> ExportTypes();

// The save dialog's name filters, one per type, then "All Files (*)".
QStringList ExportTypeFilters();

// The type whose filter entry is `filter`; the text report for any other.
const ExportType& ExportTypeOfFilter(const QString& filter);

// The type chosen in the save dialog: the one of `filter`, or under All
// Files the one whose extension `name` has; the text report otherwise.
const ExportType& ExportTypeOfChoice(const QString& filter, const QString& name);

// `name` with its extension replaced by the type's (a name without an
// extension gets one).
QString WithExportSuffix(const QString& name, const ExportType& type);

} // namespace kestrune
