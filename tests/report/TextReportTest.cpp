// The plain-text report: whole reports compared byte for byte with the
// files under tests/fixtures/report/ (one report line per file line), and
// the line rules on their own.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "report/GenerateChanges.h"
#include "report/TextReport.h"
#include "tests/support/ChangedTanks.h"
#include "tests/support/RecordBuilder.h"

namespace kestrune::testing {
namespace {

// Feeds change grids to BuildReportLines and checks the lines it appends: a header naming the
// file, a description line, the table, and closing lines. Some grids come from GenerateChanges
// over two records, others are filled cell by cell to reach exact widths. Whole reports are joined
// with line feeds and compared with fixtures, while single lines are checked by position, counting
// six lines ahead of the first table row or its spacer.
std::string Joined(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) text.append(line).push_back('\n');
    return text;
}

// An empty table line: columns of 31, 31, 16 and 31 characters and five bars, 114 in all.
const std::string Spacer = "|                               |                               |                |         "
                           "                      |";

TEST(BuildReportLines, VerboseReportMatchesItsFixture) {
    const SettingsRecord defaults = DefaultRecord();
    const SettingsRecord current = ChangedTanksWithRealAndPowerup(defaults);
    ChangeGrid grid;
    grid.writeTitles();
    // The titles must be in the grid before the comparison adds its rows; the report is then built
    // from the finished grid.
    GenerateChanges(defaults, current, grid, RelationForm::Words, nullptr);
    std::vector<std::string> lines;
    BuildReportLines(lines, grid, "C:\\Games\\Tanks.vnt", CompareMode::Defaults, current.FileDescription.view());
    EXPECT_EQ(Joined(lines), Fixture("report/verbose.txt"));
}

TEST(BuildReportLines, ArrowReportKeepsTheGlyphBytesAndMatchesItsFixture) {
    const SettingsRecord defaults = DefaultRecord();
    const SettingsRecord current = ChangedTanksWithRealAndPowerup(defaults);
    ChangeGrid grid;
    grid.writeTitles();
    GenerateChanges(defaults, current, grid, RelationForm::Arrows, nullptr);
    std::vector<std::string> lines;
    BuildReportLines(lines, grid, "", CompareMode::LastSaved, current.FileDescription.view());
    const std::string text = Joined(lines);
    // The relation glyphs must stay single code page bytes with a blank on each side. Checking
    // them apart from the fixture shows at once whether a glyph was converted or lost.
    EXPECT_NE(text.find("| \xF1 "), std::string::npos);
    EXPECT_NE(text.find("| \xF2 "), std::string::npos);
    EXPECT_NE(text.find("| \xF4 "), std::string::npos);
    EXPECT_EQ(text, Fixture("report/arrows.txt"));
}

// A cell as wide as its column gets no blank; a wider one is kept whole and
// pushes the rest of its line to the right.
TEST(BuildReportLines, WideCellsAreNeverCutAndMatchTheirFixture) {
    ChangeGrid grid;
    grid.writeTitles();
    grid.setText(1, 0, "!Heading of 31 characters ......"); // 31 once the ! is gone
    grid.setText(2, 0, "    Label of 31 characters ....");
    grid.setText(2, 1, "New value of 31 characters ....");
    grid.setText(2, 2, "sixteen chars ..");
    grid.setText(2, 3, "Old value of 31 characters ....");
    grid.setText(3, 0, "    Label of 32 characters .....");
    grid.setText(3, 1, "1");
    grid.setText(3, 2, " up from ");
    grid.setText(3, 3, "2");
    grid.setText(4, 0, "    Short label ");
    grid.setText(4, 1, "3");
    grid.setText(4, 2, " relation of 17 c");
    grid.setText(4, 3, "4");
    grid.setRowCount(6); // row 5 was never written: a line like the spacer
    std::vector<std::string> lines;
    BuildReportLines(lines, grid, "/mods/Wide.vnt", CompareMode::Defaults, "");
    // Six lines ahead of the table, a spacer for the heading, five rows and four lines after them
    // make 16. The indexes below rest on this, so the count is an ASSERT.
    ASSERT_EQ(lines.size(), 16u);
    EXPECT_EQ(lines[7].size(), 114u);
    EXPECT_EQ(lines[8].size(), 114u);
    EXPECT_EQ(lines[9].size(), 115u);
    EXPECT_EQ(lines[9].substr(0, 34), "|    Label of 32 characters .....|");
    EXPECT_EQ(lines[10].size(), 115u);
    EXPECT_EQ(lines[11], Spacer);
    EXPECT_EQ(Joined(lines), Fixture("report/wide-cells.txt"));
}

TEST(BuildReportLines, DescriptionLineIsCutAfterItsTwoHundredFiftyFifthCharacter) {
    std::string description;
    // The alphabet repeats until there are 255 characters, so a cut at the wrong place shows up as
    // a different last letter.
    for (int i = 0; description.size() < 255; ++i) description += static_cast<char>('a' + i % 26);
    ChangeGrid grid;
    grid.writeTitles();
    AddCategoryHeading(ReportCategory{1}, grid);
    grid.setRowCount(2);
    std::vector<std::string> lines;
    BuildReportLines(lines, grid, "Long.vnt", CompareMode::Defaults, description);
    ASSERT_GE(lines.size(), 2u);
    EXPECT_EQ(lines[1].size(), 255u);
    // The label takes 19 characters, which leaves 236 of the description: 19 + 236 = 255. The
    // limit holds for the whole line, not for the description alone.
    EXPECT_EQ(lines[1], "File description : " + description.substr(0, 236));
    EXPECT_EQ(Joined(lines), Fixture("report/long-description.txt"));

    // BuildReportLines appends, so without the clear lines[1] would still be the line of the
    // earlier report.
    lines.clear();
    BuildReportLines(lines, grid, "Long.vnt", CompareMode::Defaults, description.substr(0, 236));
    EXPECT_EQ(lines[1].size(), 255u);
    lines.clear();
    // One character below the limit: 19 + 235 = 254, so nothing is cut or padded.
    BuildReportLines(lines, grid, "Long.vnt", CompareMode::Defaults, description.substr(0, 235));
    EXPECT_EQ(lines[1].size(), 254u);
}

TEST(BuildReportLines, HeaderNamesTheFileByCompareMode) {
    const struct {
        const char* path;
        CompareMode mode;
        const char* header;
    } cases[] = {
        {"C:\\Games\\Tanks.vnt", CompareMode::Defaults, "Changes made from defaults for Tanks.vnt are :"},
        {"C:\\Mods\\Big.Tanks.vnt", CompareMode::LastSaved, "Changes Since Last Save for Big.Tanks.vnt are :"},
        {"/home/player/Rules.vnt", CompareMode::Defaults, "Changes made from defaults for Rules.vnt are :"},
        {"", CompareMode::Defaults, "Changes made from defaults for Untitled.Vnt are :"},
        {"", CompareMode::LastSaved, "Changes Since Last Save for Untitled.Vnt are :"},
    };
    ChangeGrid grid;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        std::vector<std::string> lines;
        BuildReportLines(lines, grid, c.path, c.mode, "d");
        ASSERT_FALSE(lines.empty());
        EXPECT_EQ(lines.front(), c.header);
    }
}

TEST(BuildReportLines, EveryHeadingGetsASpacerAndLosesItsMark) {
    ChangeGrid grid;
    grid.writeTitles();
    AddCategoryHeading(ReportCategory{14}, grid);
    AddObjectHeading("Normal", grid);
    // Three rows: the titles in row 0 and the two headings. The row count is set by hand, as the
    // heading writers are used here without a comparison.
    grid.setRowCount(3);
    std::vector<std::string> lines;
    BuildReportLines(lines, grid, "x.vnt", CompareMode::Defaults, "", "Another Title");
    ASSERT_EQ(lines.size(), 14u);
    EXPECT_EQ(lines[6], Spacer); // straight under the divider
    EXPECT_EQ(lines[7].substr(0, 21), "|Difficulty Settings ");
    EXPECT_EQ(lines[8], Spacer);
    EXPECT_EQ(lines[9].substr(0, 10), "|- Normal ");
    EXPECT_EQ(lines[12], "Report generated by Another Title");
    EXPECT_EQ(lines[13], std::string("Get it from ") + std::string(DownloadLocation));
}

TEST(BuildReportLines, AppendsToTheGivenList) {
    ChangeGrid grid;
    grid.writeTitles();
    std::vector<std::string> lines{"already here"};
    BuildReportLines(lines, grid, "a.vnt", CompareMode::Defaults, "");
    // One line was there before. The eleven new ones are the six ahead of the table, the four
    // after it and one table line, although no change was written to the grid.
    ASSERT_EQ(lines.size(), 1u + 11u);
    EXPECT_EQ(lines.front(), "already here");
    EXPECT_EQ(lines[1], "Changes made from defaults for a.vnt are :");
}

} // namespace
} // namespace kestrune::testing
