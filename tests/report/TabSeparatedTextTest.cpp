// The tab-separated rows a copy puts on the clipboard.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "report/ChangeFilter.h"
#include "report/TabSeparatedText.h"
#include "tests/report/ReportGrids.h"

namespace kestrune::testing {
namespace {

// Fixes the clipboard text for rows picked out of a change grid. SampleChangeGrid makes a
// comparison, ExtractRows takes the chosen rows from it, and AppendTabSeparatedRows turns those
// into lines with tabs between cells. The relation form given at the end matches the one the grid
// was made with.
TEST(TabSeparatedText, RowsAndHeadingsAsLines) {
    const ChangeGrid grid = SampleChangeGrid();
    // Rows 3 and 6 lie under different headings, so their three headings must come along unasked.
    const std::vector<int> chosen{3, 6};
    std::string out;
    AppendTabSeparatedRows(out, ExtractRows(grid, chosen), RelationForm::Words);
    EXPECT_EQ(out, "General Crate Settings\n"
                   "Crate Maximum\t2\tdown from\t255\n"
                   "Vehicle Settings\n"
                   "- Light Tank\n"
                   "Name\tFast \xC3\x89lan Tank\tchanged from\tLight Tank\n");

    std::string arrows;
    AppendTabSeparatedRows(arrows, ExtractRows(SampleChangeGrid(RelationForm::Arrows), chosen), RelationForm::Arrows);
    EXPECT_NE(arrows.find("\t2\t\xE2\x87\xA9\t255\n"), std::string::npos);
    EXPECT_NE(arrows.find("\t\xE2\x87\xB3\t"), std::string::npos);
}

TEST(TabSeparatedText, TabsAndLineBreaksInNamesCannotSplitARow) {
    ChangeGrid grid = SampleChangeGrid();
    grid.setText(6, 1, "a\tb\r\nc");
    const std::vector<int> chosen{6};
    std::string out;
    AppendTabSeparatedRows(out, ExtractRows(grid, chosen), RelationForm::Words);
    // CR and LF become one blank each, hence two blanks before the c.
    EXPECT_NE(out.find("Name\ta b  c\tchanged from\tLight Tank\n"), std::string::npos);
}

} // namespace
} // namespace kestrune::testing
