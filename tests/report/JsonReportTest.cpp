#include "report/JsonReport.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>

#include "report/ChangeGrid.h"
#include "rules/RulesTextReader.h"
#include "tests/report/ReportGrids.h"
#include "tests/support/RecordBuilder.h"

namespace kestrune::testing {
namespace {

constexpr std::string_view AwkwardChanges =
    "  \"changes\": [\n"
    "    {\"category\": \"General Crate Settings\", \"object\": \"\", \"setting\": \"Crate Minimum\", "
    "\"new\": \"5\", \"relation\": \"up\", \"old\": \"3\"},\n"
    "    {\"category\": \"General Crate Settings\", \"object\": \"\", \"setting\": \"Crate Regen\", "
    "\"new\": \"-4.031\", \"relation\": \"down\", \"old\": \"2.5\"},\n"
    "    {\"category\": \"Infantry Settings\", \"object\": \"Agent \\\"Q\\\", \xE2\x82\xAC\xC2\x81\xC5\xB8\", "
    "\"setting\": \"Name\", \"new\": \"Caf\xC3\xA9\\nBar\\t\\\\\", \"relation\": \"changed\", "
    "\"old\": \"a\\u0001b\\u001f\"}\n"
    "  ]\n"
    "}";

TEST(JsonReport, OneFileIsOneObject) {
    ChangeGrid grid;
    WriteAwkwardGrid(grid);
    JsonReport json(std::nullopt, false);
    std::string out;
    json.append(out, grid, "dir/Big \"1\".vnt");
    json.finish(out);
    EXPECT_EQ(out,
              "{\n  \"file\": \"dir/Big \\\"1\\\".vnt\",\n  \"against\": null,\n" + std::string(AwkwardChanges) + "\n");
}

TEST(JsonReport, AnEmptyComparisonHasAnEmptyChangeList) {
    ChangeGrid grid;
    WriteEmptyGrid(grid);
    JsonReport json("old\\one.vnt", false);
    std::string out;
    json.append(out, grid, "a.vnt");
    EXPECT_EQ(out, "{\n  \"file\": \"a.vnt\",\n  \"against\": \"old\\\\one.vnt\",\n  \"changes\": []\n}\n");
}

TEST(JsonReport, ABatchIsAnArrayOfTheObjects) {
    ChangeGrid grid;
    JsonReport json("Caf\xE9.vnt", true);
    std::string out;
    WriteAwkwardGrid(grid, false);
    json.append(out, grid, "a.vnt");
    WriteEmptyGrid(grid);
    json.append(out, grid, "Caf\xC3\xA9\t.vnt");
    json.finish(out);
    const std::string against = "  \"against\": \"Caf\xC3\xA9.vnt\",\n";
    EXPECT_EQ(out, "[\n{\n  \"file\": \"a.vnt\",\n" + against + std::string(AwkwardChanges) + ",\n" +
                       "{\n  \"file\": \"Caf\xC3\xA9\\t.vnt\",\n" + against + "  \"changes\": []\n}\n]\n");
}

TEST(JsonReport, ABatchWithoutObjectsWritesNothing) {
    JsonReport json(std::nullopt, true);
    std::string out;
    json.finish(out);
    EXPECT_EQ(out, "");
}

struct StringCase {
    std::string_view cp1252;
    std::string_view expected;
};

class JsonStringCases : public ::testing::TestWithParam<StringCase> {};

TEST_P(JsonStringCases, EscapesWhatJsonRequires) {
    std::string out;
    AppendJsonStringFromCp1252(out, GetParam().cp1252);
    EXPECT_EQ(out, GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Report, JsonStringCases,
                         ::testing::Values(StringCase{"", "\"\""}, StringCase{"a/b", "\"a/b\""},
                                           StringCase{"\"\\", "\"\\\"\\\\\""},
                                           StringCase{"\b\f\n\r\t", "\"\\b\\f\\n\\r\\t\""},
                                           StringCase{std::string_view("\x00\x1F\x7F", 3), "\"\\u0000\\u001f\x7F\""},
                                           StringCase{"\x80x\xE9", "\"\xE2\x82\xAC"
                                                                   "x\xC3\xA9\""},
                                           StringCase{"\x9D", "\"\xC2\x9D\""}));

// What reads of rules text left aside follows the changes, text by text in
// the order given; a comparison of rules text that left nothing aside has an
// empty list, and one of settings files none at all.
TEST(JsonReport, RulesTextsListWhatTheirReadsLeftAside) {
    SettingsRecord record = DefaultRecord();
    RulesNotes first;
    LayRulesText(record, RulesSource{"mod.ini", "[Basic]\nName=Caf\xE9 \"1\"\n"}, first);
    RulesNotes second;
    LayRulesText(record, RulesSource{"Caf\xE9.mpr", "[General]\nBuildSpeed=\x01\nChronoTechLevel=99999999999\nx\n"},
                 second);
    ASSERT_EQ(first.listed.size(), 1u);
    ASSERT_EQ(second.listed.size(), 3u);

    ChangeGrid grid;
    WriteEmptyGrid(grid);
    JsonReport json(std::nullopt, false);
    std::string out;
    const RulesNotes* unread[] = {&first, &second};
    json.append(out, grid, "map.mpr", true, unread);
    EXPECT_EQ(
        out,
        "{\n  \"file\": \"map.mpr\",\n  \"against\": null,\n  \"changes\": [],\n  \"unread\": [\n"
        "    {\"source\": \"mod.ini\", \"line\": 2, \"section\": \"Basic\", \"key\": \"Name\", "
        "\"value\": \"Caf\xC3\xA9 \\\"1\\\"\", \"reason\": \"untaken-key\"},\n"
        "    {\"source\": \"Caf\xC3\xA9.mpr\", \"line\": 2, \"section\": \"General\", \"key\": \"BuildSpeed\", "
        "\"value\": \"\\u0001\", \"reason\": \"unreadable-value\"},\n"
        "    {\"source\": \"Caf\xC3\xA9.mpr\", \"line\": 3, \"section\": \"General\", \"key\": \"ChronoTechLevel\", "
        "\"value\": \"99999999999\", \"reason\": \"value-does-not-fit\"},\n"
        "    {\"source\": \"Caf\xC3\xA9.mpr\", \"line\": 4, \"section\": \"General\", \"key\": \"\", "
        "\"value\": \"x\", \"reason\": \"stray-line\"}\n"
        "  ]\n}\n");

    const RulesNotes none;
    const RulesNotes* nothing[] = {&none};
    out.clear();
    json.append(out, grid, "map.mpr", true, nothing);
    EXPECT_EQ(out, "{\n  \"file\": \"map.mpr\",\n  \"against\": null,\n  \"changes\": [],\n  \"unread\": []\n}\n");

    out.clear();
    json.append(out, grid, "a.vnt");
    EXPECT_EQ(out, "{\n  \"file\": \"a.vnt\",\n  \"against\": null,\n  \"changes\": []\n}\n");
}

} // namespace
} // namespace kestrune::testing
