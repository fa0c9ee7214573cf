// The change report as Markdown, for posts and changelogs: readable as it
// stands and rendered (GitHub, forums).
#pragma once

#include <span>
#include <string>

#include "report/RelationForm.h"

#include "report/ReportSubject.h"

namespace kestrune {

// Writes the reports of one or more files as one UTF-8 document with LF
// line ends, file by file, so a batch never holds more than one grid.
class MarkdownReport {
public:
    explicit MarkdownReport(RelationForm form) : form_(form) {}
    // Appends the part of the grid's comparison (see AppendMarkdownReport).
    void append(std::string& out, const ReportSubject& subject);
    // The closing line; nothing when no file was appended.
    void finish(std::string& out);

private:
    RelationForm form_;
    bool appended_ = false;
};

// Appends one UTF-8 document with LF line ends. Each subject gets a level-1
// heading (its ReportTitle), its description, then per category a level-2
// heading and per object a level-3 heading, each followed by a table
// `| Setting | New | Relation | Old |` of its value rows, columns padded so
// the raw text lines up. The relation column holds the words ("up from")
// or, in the arrow form, the arrows the window draws. A subject without
// changes says "There are no changes to display". One closing line names
// the program.
//
// Every text from a settings file is escaped: the characters Markdown
// would take as markup get a backslash, and control characters (which
// would break a table row) become U+FFFD.
void AppendMarkdownReport(std::string& out, std::span<const ReportSubject> subjects, RelationForm form);

// Appends only the headings and tables of `grid`'s change rows, as in a
// report; what "Copy as Markdown" puts on the clipboard.
void AppendMarkdownChanges(std::string& out, const ChangeGrid& grid, RelationForm form);

} // namespace kestrune
