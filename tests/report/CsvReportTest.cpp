/*
 * Checks the text that CsvReport builds from a ChangeGrid, and the field encoding beneath it. The
 * report tests fill a grid, append it to a string and compare the whole result byte for byte. A
 * batch writes its header once, so its files must go through one CsvReport object. The
 * parameterised tests call AppendCsvField directly to cover quoting, conversion to UTF-8 and the
 * apostrophe put before text that a spreadsheet would take for a formula.
 */
#include "report/CsvReport.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "report/ChangeGrid.h"
#include "tests/report/ReportGrids.h"

namespace kestrune::testing {
namespace {

// The awkward grid's rows: UTF-8, fields quoted where a comma, a quote or a
// line end needs it, quotes doubled, tabs, backslashes and other control
// bytes kept as they are.
constexpr std::string_view AwkwardRows =
    "General Crate Settings,,Crate Minimum,5,up,3\n"
    "General Crate Settings,,Crate Regen,-4.031,down,2.5\n"
    "Infantry Settings,\"Agent \"\"Q\"\", \xE2\x82\xAC\xC2\x81\xC5\xB8\",Name,\"Caf\xC3\xA9\nBar\t\\\",changed,"
    "a\x01"
    "b\x1F\n";

TEST(CsvReport, OneFileHasTheHeaderAndOneLinePerValue) {
    ChangeGrid grid;
    WriteAwkwardGrid(grid);
    CsvReport csv(CsvOptions{});
    std::string out;
    // Outside a batch the file name does not appear in the output.
    csv.append(out, grid, "ignored.vnt");
    EXPECT_EQ(out, std::string(CsvHeader) + std::string(AwkwardRows));
}

TEST(CsvReport, ArrowsGiveTheSameRelationWords) {
    // The two grids hold different relation texts; the report must reduce both to the same up,
    // down and changed.
    ChangeGrid words, arrows;
    WriteAwkwardGrid(words, true);
    WriteAwkwardGrid(arrows, false);
    std::string a, b;
    CsvReport(CsvOptions{}).append(a, words, "x");
    CsvReport(CsvOptions{}).append(b, arrows, "x");
    EXPECT_EQ(a, b);
}

TEST(CsvReport, ABatchWritesOneHeaderAndTheFileInFront) {
    ChangeGrid grid;
    WriteAwkwardGrid(grid);
    CsvReport csv(CsvOptions{.batch = true});
    std::string out;
    csv.append(out, grid, "a.vnt");
    csv.append(out, grid, "Big, \"tanks\".vnt");
    // The grid is reused. An empty comparison in the middle of a batch adds neither a row nor a
    // second header, which is why expected has nothing for empty.vnt.
    WriteEmptyGrid(grid);
    csv.append(out, grid, "empty.vnt");
    // Code page 1252 bytes in a name are converted; UTF-8 stays as it is.
    WriteAwkwardGrid(grid);
    csv.append(out, grid, "Caf\xE9.vnt");
    csv.append(out, grid, "Caf\xC3\xA9.vnt");

    std::string expected(BatchCsvHeader);
    auto rows = [&](std::string_view prefix) {
        std::string_view rest = AwkwardRows;
        // Each line of the rows gets the prefix; the quoted cell with a
        // line feed inside keeps its continuation line unprefixed.
        expected.append(prefix).append(rest.substr(0, rest.find('\n') + 1));
        rest.remove_prefix(rest.find('\n') + 1);
        expected.append(prefix).append(rest.substr(0, rest.find('\n') + 1));
        rest.remove_prefix(rest.find('\n') + 1);
        // The third record goes in whole: another search for a line feed would stop inside its
        // quoted cell and put a prefix in the middle of the record.
        expected.append(prefix).append(rest);
    };
    rows("a.vnt,");
    rows("\"Big, \"\"tanks\"\".vnt\",");
    rows("Caf\xC3\xA9.vnt,");
    rows("Caf\xC3\xA9.vnt,");
    EXPECT_EQ(out, expected);
}

TEST(CsvReport, AnEmptyComparisonIsTheHeaderAlone) {
    ChangeGrid grid;
    WriteEmptyGrid(grid);
    std::string out;
    CsvReport(CsvOptions{}).append(out, grid, "x");
    EXPECT_EQ(out, CsvHeader);
}

struct FieldCase {
    // Built from a plain literal, so a case cannot hold a zero byte: the view would end there.
    std::string_view cp1252;
    std::string_view expected;
};

class CsvFieldCases : public ::testing::TestWithParam<FieldCase> {};

TEST_P(CsvFieldCases, EncodesOneField) {
    // None of these starts like a formula, so the guard changes nothing.
    for (const bool raw : {false, true}) {
        // Text already in the string shows that the field is appended and that an opening quote
        // goes after it, not at the start of the string.
        std::string out = "x";
        AppendCsvField(out, GetParam().cp1252, raw);
        EXPECT_EQ(out, "x" + std::string(GetParam().expected)) << "raw " << raw;
    }
}

// Here a comma, a quote or a line end brings quotes. The bytes 80 22 FF become the euro sign, a
// doubled quote and U+00FF inside quotes, while 8D, 8F, 90 and 9D turn into C1 controls and stay
// unquoted.
INSTANTIATE_TEST_SUITE_P(Report, CsvFieldCases,
                         ::testing::Values(FieldCase{"", ""}, FieldCase{"plain", "plain"}, FieldCase{"a,b", "\"a,b\""},
                                           FieldCase{"\"", "\"\"\"\""}, FieldCase{"a\rb", "\"a\rb\""},
                                           FieldCase{"a\nb", "\"a\nb\""},
                                           FieldCase{"\x80\"\xFF", "\"\xE2\x82\xAC\"\"\xC3\xBF\""},
                                           FieldCase{"\x8D\x8F\x90\x9D", "\xC2\x8D\xC2\x8F\xC2\x90\xC2\x9D"}));

// Both expected forms are finished CSV, after quoting and conversion to UTF-8, so they differ by
// the apostrophe alone or not at all.
struct GuardCase {
    std::string_view cell;
    std::string_view guarded; // as written by default
    std::string_view raw;     // as written with the guard off
};

class CsvFormulaGuardCases : public ::testing::TestWithParam<GuardCase> {};

TEST_P(CsvFormulaGuardCases, FormulaLikeTextGetsAnApostropheUnlessRaw) {
    const GuardCase& c = GetParam();
    std::string guarded, raw;
    AppendCsvField(guarded, c.cell, false);
    AppendCsvField(raw, c.cell, true);
    EXPECT_EQ(guarded, c.guarded);
    EXPECT_EQ(raw, c.raw);
    // The classifier must agree with the encoder: "-5." gets an apostrophe, so it must count as
    // formula-like; "-4.031" comes out the same both ways, so it must not.
    EXPECT_EQ(IsFormulaLike(c.cell), c.guarded != c.raw);
}

// The apostrophe is part of the cell, so it goes inside the quotes where a cell needs them. A
// leading minus passes only when the whole cell is a plain decimal number: -1 does, -1-1 and -1e5
// do not.
INSTANTIATE_TEST_SUITE_P(Report, CsvFormulaGuardCases,
                         ::testing::Values(
                             // Numbers as the grid writes them stay numbers.
                             GuardCase{"-1", "-1", "-1"}, GuardCase{"-4.031", "-4.031", "-4.031"},
                             GuardCase{"-0", "-0", "-0"}, GuardCase{"12", "12", "12"}, GuardCase{"0.5", "0.5", "0.5"},
                             // Almost numbers are text.
                             GuardCase{"-", "'-", "-"}, GuardCase{"-.5", "'-.5", "-.5"},
                             GuardCase{"-5.", "'-5.", "-5."}, GuardCase{"-1-1", "'-1-1", "-1-1"},
                             GuardCase{"+1", "'+1", "+1"}, GuardCase{"-1e5", "'-1e5", "-1e5"},
                             GuardCase{"-nan", "'-nan", "-nan"},
                             // Every starting character a spreadsheet reads as a formula.
                             GuardCase{"=1+2", "'=1+2", "=1+2"}, GuardCase{"@SUM(A1)", "'@SUM(A1)", "@SUM(A1)"},
                             GuardCase{"\t=1", "'\t=1", "\t=1"}, GuardCase{"\r=1", "\"'\r=1\"", "\"\r=1\""},
                             GuardCase{"=HYPERLINK(\"http://x\",\"y\")", "\"'=HYPERLINK(\"\"http://x\"\",\"\"y\"\")\"",
                                       "\"=HYPERLINK(\"\"http://x\"\",\"\"y\"\")\""},
                             GuardCase{"+1+cmd|' /C calc'!A0", "'+1+cmd|' /C calc'!A0", "+1+cmd|' /C calc'!A0"},
                             GuardCase{"-\xE9", "'-\xC3\xA9", "-\xC3\xA9"},
                             // Only the first character counts.
                             GuardCase{"a=1", "a=1", "a=1"}, GuardCase{" =1", " =1", " =1"}, GuardCase{"", "", ""}));

TEST(CsvReport, TheGuardCoversEveryTextCellAndTheFileColumn) {
    ChangeGrid grid;
    grid.writeTitles();
    grid.useRelations(RelationForm::Words);
    grid.setChangeRowCount(0);
    AddCategoryHeading(ReportCategory::Infantry, grid);
    AddObjectHeading("@Agent", grid);
    AddTextChange("=Name ", "+new", "-old", grid);
    AddIntegerChange("-Cost ", -1, -7, grid);
    // One more than the change rows, for the title row at the top.
    grid.setRowCount(grid.changeRowCount() + 1);

    std::string guarded, raw;
    CsvReport(CsvOptions{.batch = true}).append(guarded, grid, "-x.vnt");
    CsvReport(CsvOptions{.batch = true, .raw = true}).append(raw, grid, "-x.vnt");
    // -1 and -7 are numbers and stay bare, and -1 is greater than -7, hence up. The trailing space
    // of the setting names is not written.
    EXPECT_EQ(guarded, std::string(BatchCsvHeader) + "'-x.vnt,Infantry Settings,'@Agent,'=Name,'+new,changed,'-old\n"
                                                     "'-x.vnt,Infantry Settings,'@Agent,'-Cost,-1,up,-7\n");
    EXPECT_EQ(raw, std::string(BatchCsvHeader) + "-x.vnt,Infantry Settings,@Agent,=Name,+new,changed,-old\n"
                                                 "-x.vnt,Infantry Settings,@Agent,-Cost,-1,up,-7\n");
}

} // namespace
} // namespace kestrune::testing
