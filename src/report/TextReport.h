// The plain-text change report: header, boxed table, footer.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "common/ApplicationInfo.h"

namespace kestrune {

class ChangeGrid;

enum class CompareMode { Defaults, LastSaved };

// Appends the lines of the text report (without line terminators, code
// page 1252) for the grid's rows 1 .. rowCount-1: the header naming the
// file, the description, the boxed table and the footer.
void BuildReportLines(std::vector<std::string>& lines, const ChangeGrid& grid, std::string_view currentFileName,
                      CompareMode mode, std::string_view fileDescription,
                      std::string_view applicationTitle = ApplicationTitle);

// The first line of a report that compares `newPath` with the older file
// `oldPath` instead of the defaults: "Changes made from OLD for NEW are :",
// with the name part of each path as its bytes stand.
std::string AgainstHeaderLine(std::string_view oldPath, std::string_view newPath);

} // namespace kestrune
