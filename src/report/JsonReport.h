// The change report as JSON: for each file an object
//   {"file": ..., "against": ... or null, "changes": [{"category": ...,
//    "object": ..., "setting": ..., "new": ..., "relation": ..., "old": ...}]}
// and for a batch an array of those objects. UTF-8 with line feed line ends.
// A comparison with rules text among its inputs adds, after "changes",
//   "unread": [{"source": ..., "line": 12, "section": ..., "key": ...,
//               "value": ..., "reason": "untaken-key"}]
// the lines its reads did not take (reasons as UnreadReasonName gives
// them), so that a settings file's object stays as it always was. Each
// read keeps its first RulesNotes::MaxListedNotes notes; when any were
// left out, "unread_omitted": N follows the array with their number.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace kestrune {

class ChangeGrid;
struct RulesNotes;

// Writes the reports of one or more files as one JSON document.
class JsonReport {
public:
    // `against` is the file every FILE was compared with, or none for the
    // default rules. In a batch the objects are the members of one array.
    // File names are UTF-8, or code page 1252 bytes, which are converted.
    JsonReport(std::optional<std::string_view> against, bool batch);

    // Appends the object of the grid's last comparison for `fileName`.
    // `unread` holds the notes of the reads of rules text that made the
    // compared records, in the order the texts were laid; the object has
    // an "unread" array when `rulesText` says rules text was among them
    // (empty when every line was taken).
    void append(std::string& out, const ChangeGrid& grid, std::string_view fileName, bool rulesText = false,
                std::span<const RulesNotes* const> unread = {});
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
