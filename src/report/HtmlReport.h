// The change report as one self-contained HTML page: UTF-8, inline CSS, no
// script and nothing loaded from elsewhere, so it can be mailed or posted
// as a single file.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "report/RelationForm.h"

#include "report/ReportSubject.h"

#include "common/ApplicationInfo.h"

namespace kestrune {

// Colours as the display options store them: 0x00BBGGRR, red in the low
// byte. The defaults are the window's built-in colours.
struct ReportColours {
    std::int32_t increased = 0xFF0000; // blue
    std::int32_t decreased = 0x0000FF; // red
    std::int32_t changed = 0x008000;   // green
    std::int32_t newValue = 0;
    std::int32_t oldValue = 0;
    std::int32_t setting = 0;
    std::int32_t heading = 0;
    std::int32_t titleRow = 0;
    // Setting labels in the colour of their row's relation.
    bool settingLikeRelation = false;
};

// Writes the reports of one or more files as one page, file by file, so a
// batch never holds more than one grid.
class HtmlReport {
public:
    // In a batch the page is titled BatchTitle, otherwise by its one file.
    HtmlReport(const ReportColours& colours, RelationForm form, bool batch)
        : colours_(colours), form_(form), batch_(batch) {}
    // Appends the block of the grid's comparison, after the page's head
    // when it is the first.
    void append(std::string& out, const ReportSubject& subject);
    // Ends the page; nothing when no file was appended.
    void finish(std::string& out);

private:
    ReportColours colours_;
    RelationForm form_;
    bool batch_;
    bool started_ = false;
};

// "Changes reported by Vantor Kestrune".
inline constexpr std::string_view BatchTitle = BatchReportTitle;

// Appends the page: per subject a block (div.file) with its ReportTitle as heading,
// its description, and one table whose category and object rows stand
// between the value rows, coloured as `colours` say. The relation column
// holds the words ("up from") or, in the arrow form, the arrows the window
// draws. Every text is escaped. The page is also well-formed XML.
void AppendHtmlReport(std::string& out, std::span<const ReportSubject> subjects, const ReportColours& colours,
                      RelationForm form);

// Appends a page holding only the table of `grid`'s change rows, for the
// clipboard: pasted into a document it keeps its columns and colours.
void AppendHtmlRows(std::string& out, const ChangeGrid& grid, const ReportColours& colours, RelationForm form);

} // namespace kestrune
