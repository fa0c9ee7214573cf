// The summary line of a comparison in the window's status bar.
#include <gtest/gtest.h>

#include <vector>

#include "report/ChangeFilter.h"
#include "report/ChangeSummary.h"
#include "tests/report/ReportGrids.h"

namespace kestrune::testing {
namespace {

// Word and arrow relations must give the same counts. The crate category has no object headings
// and counts as one object beside the two tanks, hence 3.
TEST(ChangeSummary, CountsChangesObjectsAndRelations) {
    EXPECT_EQ(ChangeSummaryText(CountChanges(SampleChangeGrid())), "5 changes in 3 objects: 2 up, 2 down, 1 changed");
    EXPECT_EQ(ChangeSummaryText(CountChanges(SampleChangeGrid(RelationForm::Arrows))),
              "5 changes in 3 objects: 2 up, 2 down, 1 changed");
    const ChangeGrid grid = SampleChangeGrid();
    // Extracting row 9 also brings its two headings, which add nothing to the count of changes.
    const std::vector<int> one{9};
    EXPECT_EQ(ChangeSummaryText(CountChanges(ExtractRows(grid, one))), "1 change in 1 object: 0 up, 1 down, 0 changed");
    EXPECT_EQ(ChangeSummaryText(CountChanges(ChangeGrid{})), "0 changes in 0 objects: 0 up, 0 down, 0 changed");
}

} // namespace
} // namespace kestrune::testing
