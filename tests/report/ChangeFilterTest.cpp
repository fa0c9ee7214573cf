// Narrowing a grid (the window's filter and its copy commands), the summary
// line, and the tab-separated rows a copy puts on the clipboard.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "RecordBuilder.h"
#include "ReportRows.h"
#include "report/ChangeFilter.h"
#include "report/ChangeSummary.h"
#include "report/GenerateChanges.h"
#include "report/MarkdownReport.h"
#include "report/TabSeparatedText.h"

namespace kestrune::testing {
namespace {

// Rows:  1 !General Crate Settings   2 Crate Minimum (up)   3 Crate Maximum (down)
//        4 !Vehicle Settings          5 !- Light Tank        6 Name (changed)
//        7 Speed (up)                 8 !- Heavy Tank        9 Cost (down)
ChangeGrid SampleGrid(bool verbose = true) {
    const SettingsRecord defaults = DefaultRecord();
    SettingsRecord r = defaults;
    SetField(r, "CrateSettings", 0, "CrateMinimum", 4);
    SetField(r, "CrateSettings", 0, "CrateMaximum", 2);
    SetText(r, "VehicleNames", 2, "Name", "Fast \xC9lan Tank");
    SetField(r, "Vehicles", 2, "Speed", 12);
    SetField(r, "Vehicles", 3, "Cost", 100);
    ChangeGrid grid;
    grid.writeTitles();
    GenerateChanges(defaults, r, grid, verbose ? RelationForm::Words : RelationForm::Arrows, nullptr);
    return grid;
}

TEST(ChangeFilter, SampleGridHasTheRowsTheTestsAssume) {
    const ChangeGrid grid = SampleGrid();
    ASSERT_EQ(grid.changeRowCount(), 9);
    EXPECT_EQ(grid.headingText(1), "General Crate Settings");
    EXPECT_EQ(grid.headingText(5), "Light Tank");
    EXPECT_EQ(grid.headingText(8), "Heavy Tank");
    EXPECT_EQ(grid.cell(0, 9), "    Cost ");
}

TEST(ChangeFilter, KeepsMatchingRowsWithTheirHeadings) {
    const ChangeGrid grid = SampleGrid();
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
    ChangeGrid grid = SampleGrid();
    grid.setCell(0, 6, "    \xC9lan ");
    EXPECT_EQ(FilterChangeRows(grid, "\xE9LAN").rows, (std::vector<int>{4, 5, 6}));
}

TEST(ExtractRows, ChosenRowsComeWithTheirHeadingsOnce) {
    const ChangeGrid grid = SampleGrid();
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

TEST(ChangeSummary, CountsChangesObjectsAndRelations) {
    EXPECT_EQ(ChangeSummaryText(CountChanges(SampleGrid())), "5 changes in 3 objects: 2 up, 2 down, 1 changed");
    EXPECT_EQ(ChangeSummaryText(CountChanges(SampleGrid(false))), "5 changes in 3 objects: 2 up, 2 down, 1 changed");
    const ChangeGrid grid = SampleGrid();
    const std::vector<int> one{9};
    EXPECT_EQ(ChangeSummaryText(CountChanges(ExtractRows(grid, one))), "1 change in 1 object: 0 up, 1 down, 0 changed");
    EXPECT_EQ(ChangeSummaryText(CountChanges(ChangeGrid{})), "0 changes in 0 objects: 0 up, 0 down, 0 changed");
}

TEST(TabSeparatedText, RowsAndHeadingsAsLines) {
    const ChangeGrid grid = SampleGrid();
    const std::vector<int> chosen{3, 6};
    std::string out;
    AppendTabSeparatedRows(out, ExtractRows(grid, chosen), RelationForm::Words);
    EXPECT_EQ(out, "General Crate Settings\n"
                   "Crate Maximum\t2\tdown from\t255\n"
                   "Vehicle Settings\n"
                   "- Light Tank\n"
                   "Name\tFast \xC3\x89lan Tank\tchanged from\tLight Tank\n");

    std::string arrows;
    AppendTabSeparatedRows(arrows, ExtractRows(SampleGrid(false), chosen), RelationForm::Arrows);
    EXPECT_NE(arrows.find("\t2\t\xE2\x87\xA9\t255\n"), std::string::npos);
    EXPECT_NE(arrows.find("\t\xE2\x87\xB3\t"), std::string::npos);
}

TEST(TabSeparatedText, TabsAndLineBreaksInNamesCannotSplitARow) {
    ChangeGrid grid = SampleGrid();
    grid.setCell(1, 6, "a\tb\r\nc");
    const std::vector<int> chosen{6};
    std::string out;
    AppendTabSeparatedRows(out, ExtractRows(grid, chosen), RelationForm::Words);
    EXPECT_NE(out.find("Name\ta b  c\tchanged from\tLight Tank\n"), std::string::npos);
}

TEST(MarkdownChanges, CopiesOnlyHeadingsAndTables) {
    const ChangeGrid grid = SampleGrid();
    const std::vector<int> chosen{7};
    std::string out;
    AppendMarkdownChanges(out, ExtractRows(grid, chosen), RelationForm::Words);
    EXPECT_EQ(out, "## Vehicle Settings\n\n"
                   "### Light Tank\n\n"
                   "| Setting | New | Relation | Old |\n"
                   "|---------|-----|----------|-----|\n"
                   "| Speed   | 12  | up from  | 9   |\n\n");
}

} // namespace
} // namespace kestrune::testing
