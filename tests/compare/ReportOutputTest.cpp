// The output table: the formats, how a name or a file name picks one, and
// the one writer every face writes through.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "RecordBuilder.h"
#include "compare/Comparison.h"
#include "compare/ReportOutput.h"

namespace kestrune {
namespace {

using testing::Bytes;
using testing::DefaultRecord;
using testing::RecordingMessages;
using testing::SetField;

// Runs the two lookups on the same texts, because they follow different rules. A format name must
// match in case ("text" is found, "Text" is not), while a file extension matches in any case
// ("report.TXT", "changes.Json"). A bare "csv" is no file name with an extension, and "page.htm"
// is not taken for "page.html".
TEST(ReportFormatTable, NamesAndFileNamesPickTheirFormat) {
    struct Case {
        // Empty optionals mean that the lookup must find nothing.
        std::string_view text;
        std::optional<ReportFormat> byName;
        std::optional<ReportFormat> byFileName;
    };
    const std::vector<Case> cases = {
        {"text", ReportFormat::Text, std::nullopt},
        {"csv", ReportFormat::Csv, std::nullopt},
        {"json", ReportFormat::Json, std::nullopt},
        {"markdown", ReportFormat::Markdown, std::nullopt},
        {"html", ReportFormat::Html, std::nullopt},
        {"ini", ReportFormat::RulesFragment, std::nullopt},
        {"Text", std::nullopt, std::nullopt},
        {"report.TXT", std::nullopt, ReportFormat::Text},
        {"C:\\mods\\Tanks.ini", std::nullopt, ReportFormat::RulesFragment},
        {"changes.Json", std::nullopt, ReportFormat::Json},
        {"notes.md", std::nullopt, ReportFormat::Markdown},
        {"page.html", std::nullopt, ReportFormat::Html},
        {"sheet.csv", std::nullopt, ReportFormat::Csv},
        {"archive.tar", std::nullopt, std::nullopt},
        {"page.htm", std::nullopt, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const ReportFormatInfo* byName = FindReportFormat(c.text);
        // The lookups return a null pointer when nothing matches; it becomes nullopt here, so a
        // miss compares with the table without being dereferenced.
        EXPECT_EQ(byName ? std::optional(byName->format) : std::nullopt, c.byName);
        const ReportFormatInfo* byFile = ReportFormatOfFileName(c.text);
        EXPECT_EQ(byFile ? std::optional(byFile->format) : std::nullopt, c.byFileName);
    }
    // The save dialog lists the text report first; every format once.
    ASSERT_EQ(ReportFormats().size(), 6u);
    EXPECT_EQ(ReportFormats().front().format, ReportFormat::Text);
    EXPECT_EQ(ReportFormats().front().dialogFilter, "Text File (*.txt)");
    // Compares addresses, not contents: ReportFormatInfoOf must hand back the table's own entry.
    // If two entries shared a format, at least one of them would fail here, so with the size of 6
    // each format has exactly one entry.
    for (const ReportFormatInfo& info : ReportFormats())
        EXPECT_EQ(&ReportFormatInfoOf(info.format), &info);
    EXPECT_FALSE(ReportFormatInfoOf(ReportFormat::RulesFragment).needsGrid);
}

// Gives each test its own folder, named after the test, and one message sink for the sessions made
// in it.
class ReportWriterTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = std::filesystem::temp_directory_path() /
               ("kestrune-output-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        // A run that ended before TearDown may have left the folder behind. Removing a folder that
        // does not exist is no error, so this needs no check.
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directories(dir_);
    }
    void TearDown() override { std::filesystem::remove_all(dir_); }
    std::string write(const std::string& name, const std::string& text) {
        const std::string p = (dir_ / name).string();
        // Binary mode keeps "\n" as one byte on Windows too. The unnamed stream closes at the end
        // of this statement, so the file is complete before its path is returned.
        std::ofstream(p, std::ios::binary) << text;
        return p;
    }
    std::filesystem::path dir_;
    RecordingMessages messages_;
};

TEST_F(ReportWriterTest, JsonOfARulesTextCarriesItsUnreadKeys) {
    ComparisonSession session(messages_);
    const std::string map = write("map.mpr", "[3TNK]\nStrength=900\n[ThemeControl]\nintro=yes\n");
    session.loadFile(map);
    Comparison comparison;
    session.compare(comparison, RelationForm::Words, nullptr);
    const std::string json = WriteReport(ReportFormat::Json, comparison, {});
    // No base was loaded, so the report has null in place of a base file. The checks look for
    // fragments, which leaves the order and layout of the rest free; the whole text is printed on
    // a failure.
    EXPECT_NE(json.find("\"against\": null"), std::string::npos) << json;
    EXPECT_NE(json.find("\"unread\": ["), std::string::npos) << json;
    EXPECT_NE(json.find("\"key\": \"intro\""), std::string::npos) << json;
    EXPECT_NE(json.find("\"setting\": \"Strength\""), std::string::npos) << json;
}

TEST_F(ReportWriterTest, ShownRowsLimitTheReportButNotItsVerdict) {
    SettingsRecord r = DefaultRecord();
    SetField(r, "Vehicles", 3, "Strength", 900);
    SetField(r, "Vehicles", 3, "Cost", 2000);
    const std::string file = (dir_ / "two.vnt").string();
    testing::WriteFile(file, Bytes(r));
    ComparisonSession session(messages_);
    session.loadFile(file);
    Comparison comparison;
    session.compare(comparison, RelationForm::Words, nullptr);
    ASSERT_EQ(comparison.grid.changeRowCount(), 4); // category, object, two values

    const std::string all = WriteReport(ReportFormat::Csv, comparison, {});
    ReportOptions options;
    // Rows count from 1: 1 is the category, 2 the object, 3 and 4 the two values. Leaving out 3
    // drops one value and keeps the headings above the other.
    options.shownRows = {1, 2, 4}; // the headings and the second value
    std::string some;
    ReportWriter writer(ReportFormat::Csv, options);
    const ReportPart part = writer.append(some, comparison);
    writer.finish(some);
    EXPECT_TRUE(part.differences);
    // The category and object rows get no CSV line of their own: the full report has 1 header + 2
    // values = 3 lines, the limited one 1 + 1 = 2.
    EXPECT_EQ(std::count(all.begin(), all.end(), '\n'), 3); // header and two values
    EXPECT_EQ(std::count(some.begin(), some.end(), '\n'), 2);
    // What follows the limited report's header line must occur unchanged in the full report, so
    // the row limit leaves lines out but does not alter those it keeps.
    EXPECT_NE(all.find(some.substr(some.find('\n') + 1)), std::string::npos);
}

TEST_F(ReportWriterTest, TheRulesFragmentTellsWhetherItHoldsKeys) {
    ComparisonSession session(messages_);
    Comparison comparison;
    // The second text has a section without keys, so the fragment must report no differences. Both
    // rounds write the same file and reuse the session and the comparison, so anything left from
    // the first round would show in the second.
    for (const auto& [text, keys] : std::vector<std::pair<std::string, bool>>{{"[3TNK]\nStrength=900\n", true},
                                                                                {"[3TNK]\n", false}}) {
        SCOPED_TRACE(text);
        session.loadFile(write("mod.ini", text));
        // prepare() is enough here, without compare(): the rules fragment is the format whose
        // table entry says it needs no grid.
        session.prepare(comparison);
        std::string out;
        ReportWriter writer(ReportFormat::RulesFragment, {});
        const ReportPart part = writer.append(out, comparison);
        EXPECT_EQ(part.differences, keys);
        EXPECT_FALSE(part.inexpressible);
        // The input ends its lines with "\n"; the fragment is expected to end them with "\r\n".
        EXPECT_EQ(out.find("Strength=900\r\n") != std::string::npos, keys) << out;
    }
}

TEST_F(ReportWriterTest, TheTextReportNamesTheBaseFileInItsHeader) {
    SettingsRecord r = DefaultRecord();
    SetField(r, "Vehicles", 3, "Strength", 900);
    const std::string newer = (dir_ / "New.vnt").string();
    const std::string older = (dir_ / "Old.vnt").string();
    testing::WriteFile(newer, Bytes(r));
    testing::WriteFile(older, Bytes(DefaultRecord()));
    ComparisonSession session(messages_);
    session.loadFile(newer);
    session.loadBase(older);
    Comparison comparison;
    session.compare(comparison, RelationForm::Words, nullptr);
    const std::string text = WriteReport(ReportFormat::Text, comparison, {});
    // Both files are loaded by full path, but the header must show their bare names. Only the text
    // before the first line end is compared.
    EXPECT_EQ(text.substr(0, text.find("\r\n")), "Changes made from Old.vnt for New.vnt are :");
}

} // namespace
} // namespace kestrune
