// Narrowing a grid: the window's filter, and the rows its copy commands
// take with their headings.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "report/ChangeFilter.h"
#include "tests/report/ReportGrids.h"
#include "tests/support/ReportRows.h"

namespace kestrune::testing {
namespace {

TEST(ChangeFilter, SampleGridHasTheRowsTheTestsAssume) {
    const ChangeGrid grid = SampleChangeGrid();
    ASSERT_EQ(grid.changeRowCount(), 9);
    EXPECT_EQ(grid.headingText(1), "General Crate Settings");
    EXPECT_EQ(grid.headingText(5), "Light Tank");
    EXPECT_EQ(grid.headingText(8), "Heavy Tank");
    EXPECT_EQ(grid.text(9, 0), "    Cost ");
}

TEST(ChangeFilter, KeepsMatchingRowsWithTheirHeadings) {
    const ChangeGrid grid = SampleChangeGrid();
    const struct {
        const char* text;
        std::vector<int> rows;
        int shown;
    } cases[] = {
        {"", {1, 2, 3, 4, 5, 6, 7, 8, 9}, 5},
        {"crate", {1, 2, 3}, 2},            // the category's title and both labels
        {"MAXIMUM", {1, 3}, 1},             // case does not matter
        {"light", {4, 5, 6, 7}, 2},         // an object's name keeps all its rows
        {"vehicle", {4, 5, 6, 7, 8, 9}, 3}, // a category's title keeps every object
        {"speed", {4, 5, 7}, 1},
        {"co", {4, 8, 9}, 1}, // "Cost"
        {"nothing like it", {}, 0},
        {"  ", {1, 2, 3, 4, 5, 6, 7, 8, 9}, 5}, // blanks around the text do not count
        {" tank ", {4, 5, 6, 7, 8, 9}, 3},
        {"t T", {4, 5, 6, 7}, 2}, // "Light Tank", inside the text they do
        {"Cost ", {4, 8, 9}, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const FilteredRows result = FilterChangeRows(grid, c.text);
        EXPECT_EQ(result.rows, c.rows);
        EXPECT_EQ(result.shownChanges, c.shown);
        EXPECT_EQ(result.totalChanges, 5);
    }
}

TEST(ChangeFilter, FoldsTheCodePagesLetters) {
    const struct {
        unsigned char upper, lower;
    } pairs[] = {{'A', 'a'},   {'Z', 'z'},   {0xC9, 0xE9}, {0xDE, 0xFE},
                 {0x8A, 0x9A}, {0x8C, 0x9C}, {0x8E, 0x9E}, {0x9F, 0xFF}};
    for (const auto& p : pairs) {
        SCOPED_TRACE(int(p.upper));
        EXPECT_EQ(FoldCase(p.upper), p.lower);
        EXPECT_EQ(FoldCase(p.lower), p.lower);
    }
    EXPECT_EQ(FoldCase(0xD7), 0xD7); // the multiplication sign has no lower case
    EXPECT_EQ(FoldCase(0xDF), 0xDF); // sharp s
    EXPECT_EQ(FoldCase('@'), '@');

    // A filter finds the "É" of a name typed as "é".
    ChangeGrid grid = SampleChangeGrid();
    grid.setText(6, 0, "    \xC9lan ");
    EXPECT_EQ(FilterChangeRows(grid, "\xE9LAN").rows, (std::vector<int>{4, 5, 6}));
}

TEST(ExtractRows, ChosenRowsComeWithTheirHeadingsOnce) {
    const ChangeGrid grid = SampleChangeGrid();
    const struct {
        std::vector<int> chosen;
        std::vector<int> expected; // source rows in the new grid
    } cases[] = {
        {{7}, {4, 5, 7}},
        {{6, 9}, {4, 5, 6, 8, 9}},
        {{2, 9}, {1, 2, 4, 8, 9}},
        {{5}, {4, 5}},       // an object heading alone
        {{4, 6}, {4, 5, 6}}, // a chosen heading is not repeated
        {{1, 2, 3}, {1, 2, 3}},
        {{0, 3, 3, 99}, {1, 3}}, // outside rows and repeats are ignored
        {{}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.chosen));
        const ChangeGrid part = ExtractRows(grid, c.chosen);
        ASSERT_EQ(part.changeRowCount(), static_cast<int>(c.expected.size()));
        EXPECT_EQ(part.rowCount(), c.expected.empty() ? 2 : part.changeRowCount() + 1);
        EXPECT_EQ(RowAt(part, 0), RowAt(grid, 0));
        for (std::size_t i = 0; i < c.expected.size(); ++i)
            EXPECT_EQ(RowAt(part, static_cast<int>(i) + 1), RowAt(grid, c.expected[i]));
        EXPECT_EQ(part.upRelation(), grid.upRelation());
    }
}

} // namespace
} // namespace kestrune::testing
