#include "CsvReport.h"

#include "ChangeGrid.h"
#include "Cp1252.h"
#include "ValueRows.h"

namespace kestrune {

namespace {

// Appends UTF-8 text (already converted) as one field.
void AppendUtf8Field(std::string& out, std::string_view utf8) {
    if (utf8.find_first_of(",\"\r\n") == std::string_view::npos) {
        out.append(utf8);
        return;
    }
    out.push_back('"');
    for (char c : utf8) {
        if (c == '"') out.push_back('"');
        out.push_back(c);
    }
    out.push_back('"');
}

} // namespace

void AppendCsvField(std::string& out, std::string_view cp1252) {
    // The characters that decide quoting are ASCII, the same bytes in code
    // page 1252 and in UTF-8, so they are looked for before the conversion
    // and the text is converted straight into `out`.
    if (cp1252.find_first_of(",\"\r\n") == std::string_view::npos) {
        AppendCp1252AsUtf8(out, cp1252);
        return;
    }
    out.push_back('"');
    std::size_t start = 0;
    for (std::size_t quote = cp1252.find('"'); quote != std::string_view::npos; quote = cp1252.find('"', start)) {
        AppendCp1252AsUtf8(out, cp1252.substr(start, quote + 1 - start));
        out.push_back('"');
        start = quote + 1;
    }
    AppendCp1252AsUtf8(out, cp1252.substr(start));
    out.push_back('"');
}

void CsvReport::append(std::string& out, const ChangeGrid& grid, std::string_view fileName) {
    if (!headerWritten_) {
        out.append(options_.batch ? BatchCsvHeader : CsvHeader);
        headerWritten_ = true;
    }
    if (options_.batch) {
        fileField_.clear();
        AppendUtf8Field(fileField_, Utf8OrCp1252ToUtf8(fileName));
        fileField_.push_back(',');
    }
    ForEachValueRow(grid, [&](const ValueRow& r) {
        if (options_.batch) out.append(fileField_);
        AppendCsvField(out, r.category);
        out.push_back(',');
        AppendCsvField(out, r.object);
        out.push_back(',');
        AppendCsvField(out, r.setting);
        out.push_back(',');
        AppendCsvField(out, r.newValue);
        out.push_back(',');
        out.append(r.relation);
        out.push_back(',');
        AppendCsvField(out, r.oldValue);
        out.push_back('\n');
    });
}

} // namespace kestrune
