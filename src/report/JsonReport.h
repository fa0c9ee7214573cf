// The change report as JSON: for each file an object
//   {"file": ..., "against": ... or null, "changes": [{"category": ...,
//    "object": ..., "setting": ..., "new": ..., "relation": ..., "old": ...}]}
// and for a batch an array of those objects. UTF-8 with line feed line ends.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace kestrune {

class ChangeGrid;

// Writes the reports of one or more files as one JSON document.
class JsonReport {
public:
    // `against` is the file every FILE was compared with, or none for the
    // default rules. In a batch the objects are the members of one array.
    // File names are UTF-8, or code page 1252 bytes, which are converted.
    JsonReport(std::optional<std::string_view> against, bool batch);

    // Appends the object of the grid's last comparison for `fileName`.
    void append(std::string& out, const ChangeGrid& grid, std::string_view fileName);
    // Ends the document: the closing bracket of a batch's array. Nothing
    // is written when no object was.
    void finish(std::string& out);

private:
    std::string againstJson_;
    bool batch_;
    bool started_ = false;
};

// Appends a JSON string (quotes included) of code page 1252 text.
void AppendJsonStringFromCp1252(std::string& out, std::string_view cp1252);
// Appends a JSON string (quotes included) of UTF-8 text.
void AppendJsonStringFromUtf8(std::string& out, std::string_view utf8);

} // namespace kestrune
