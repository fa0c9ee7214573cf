// The change report as comma-separated values: a header line, then one
// line per changed value. UTF-8 with line feed line ends: the CSV is for
// scripts and spreadsheets, and the RFC's CR LF would only be stripped
// again by most scripts.
#pragma once

#include <string>
#include <string_view>

namespace kestrune {

class ChangeGrid;

inline constexpr std::string_view CsvHeader = "category,object,setting,new,relation,old\n";
inline constexpr std::string_view BatchCsvHeader = "file,category,object,setting,new,relation,old\n";

struct CsvOptions {
    // Several files in one document: the header gains a first column
    // "file", and each line starts with the file it belongs to.
    bool batch = false;
    // Cells exactly as they are. Otherwise a text cell that a spreadsheet
    // would take for a formula (one starting with '=', '+', '-', '@', a tab
    // or a carriage return) gets a leading apostrophe; numbers such as -1
    // or -4.031 are never changed.
    bool raw = false;
};

// Writes the reports of one or more files, one after another, as one CSV
// document: the header comes with the first file.
class CsvReport {
public:
    explicit CsvReport(CsvOptions options) : options_(options) {}

    // Appends the lines of the grid's last comparison. `fileName` is the
    // file as the user named it (UTF-8, or code page 1252 bytes, which are
    // converted); it is written only in a batch.
    void append(std::string& out, const ChangeGrid& grid, std::string_view fileName);

private:
    CsvOptions options_;
    bool headerWritten_ = false;
    std::string fileField_;
};

// Appends one field: code page 1252 text as UTF-8, in quotes when it holds
// a comma, a quote or a line end (quotes doubled), with the apostrophe in
// front of a formula-like text unless `raw`.
void AppendCsvField(std::string& out, std::string_view cp1252, bool raw);

// Whether a spreadsheet could take the cell for a formula: it starts with
// '=', '+', '-', '@', a tab or a carriage return and is not a plain decimal
// number (an optional minus sign, digits, optionally a point and digits).
bool IsFormulaLike(std::string_view cell) noexcept;

} // namespace kestrune
