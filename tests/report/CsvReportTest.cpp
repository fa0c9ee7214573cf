#include "report/CsvReport.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "ReportGrids.h"
#include "report/ChangeGrid.h"

namespace kestrune::testing {
namespace {

// The awkward grid's rows: UTF-8, fields quoted where a comma, a quote or a
// line end needs it, quotes doubled, tabs, backslashes and other control
// bytes kept as they are.
constexpr std::string_view AwkwardRows =
    "General Crate Settings,,Crate Minimum,5,up,3\n"
    "General Crate Settings,,Crate Regen,-4.031,down,2.5\n"
    "Infantry Settings,\"Agent \"\"Q\"\", \xE2\x82\xAC\xC2\x81\xC5\xB8\",Name,\"Caf\xC3\xA9\nBar\t\\\",changed,"
    "a\x01" "b\x1F\n";

TEST(CsvReport, OneFileHasTheHeaderAndOneLinePerValue) {
    ChangeGrid grid;
    WriteAwkwardGrid(grid);
    CsvReport csv(CsvOptions{});
    std::string out;
    csv.append(out, grid, "ignored.vnt");
    EXPECT_EQ(out, std::string(CsvHeader) + std::string(AwkwardRows));
}

TEST(CsvReport, ArrowsGiveTheSameRelationWords) {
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
    std::string_view cp1252;
    std::string_view expected;
};

class CsvFieldCases : public ::testing::TestWithParam<FieldCase> {};

TEST_P(CsvFieldCases, EncodesOneField) {
    std::string out = "x";
    AppendCsvField(out, GetParam().cp1252);
    EXPECT_EQ(out, "x" + std::string(GetParam().expected));
}

INSTANTIATE_TEST_SUITE_P(Report, CsvFieldCases,
                         ::testing::Values(FieldCase{"", ""}, FieldCase{"plain", "plain"},
                                           FieldCase{"a,b", "\"a,b\""}, FieldCase{"\"", "\"\"\"\""},
                                           FieldCase{"a\rb", "\"a\rb\""}, FieldCase{"a\nb", "\"a\nb\""},
                                           FieldCase{"\x80\"\xFF", "\"\xE2\x82\xAC\"\"\xC3\xBF\""},
                                           FieldCase{"\x8D\x8F\x90\x9D", "\xC2\x8D\xC2\x8F\xC2\x90\xC2\x9D"}));

} // namespace
} // namespace kestrune::testing
