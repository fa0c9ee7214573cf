// The HTML report: a whole page compared byte for byte with
// tests/fixtures/report/, escaping, colours, and a strict parser's verdict.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "report/GenerateChanges.h"
#include "report/HtmlReport.h"
#include "tests/support/ChangedTanks.h"
#include "tests/support/RecordBuilder.h"

namespace kestrune::testing {
namespace {

std::string Html(const SettingsRecord& oldRecord, const SettingsRecord& newRecord, const ReportColours& colours = {},
                 RelationForm form = RelationForm::Words) {
    ChangeGrid grid;
    grid.writeTitles();
    GenerateChanges(oldRecord, newRecord, grid, RelationForm::Words, nullptr);
    const ReportSubject subject{"Tanks.vnt", "", newRecord.FileDescription.view(), &grid};
    std::string out;
    AppendHtmlReport(out, {&subject, 1}, colours, form);
    return out;
}

TEST(HtmlReport, PageMatchesItsFixture) {
    const SettingsRecord defaults = DefaultRecord();
    EXPECT_EQ(Html(defaults, ChangedTanks(defaults)), Fixture("report/changes.html"));
}

TEST(HtmlReport, EveryTextFromTheFileIsEscaped) {
    const struct {
        const char* name;
        const char* shown;
    } cases[] = {
        {"| <b> & \"x\"", "| &lt;b&gt; &amp; &quot;x&quot;"},
        {"</td></tr><script>", "&lt;/td&gt;&lt;/tr&gt;&lt;script&gt;"},
        {"it's", "it&#39;s"},
        {"Nul\x01"
         "Tab\t",
         "Nul\xEF\xBF\xBDTab\xEF\xBF\xBD"},
        {"Caf\xE9 \x80 \x9D", "Caf\xC3\xA9 \xE2\x82\xAC \xEF\xBF\xBD"},
    };
    const SettingsRecord defaults = DefaultRecord();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SettingsRecord r = defaults;
        SetText(r, "VehicleNames", 2, "Name", c.name);
        SetText(r, "Header", 0, "FileDescription", c.name);
        const std::string page = Html(defaults, r);
        EXPECT_NE(page.find(std::string("<td class=\"value new\">") + c.shown + "</td>"), std::string::npos) << page;
        EXPECT_NE(page.find(std::string("<p>File description : ") + c.shown + "</p>"), std::string::npos);
        EXPECT_EQ(page.find("<b>"), std::string::npos);
        EXPECT_EQ(page.find("<script"), std::string::npos);
    }
}

TEST(HtmlReport, ColoursComeFromTheDisplayOptions) {
    const SettingsRecord defaults = DefaultRecord();
    const std::string builtIn = Html(defaults, ChangedTanks(defaults));
    EXPECT_NE(builtIn.find(".up { color: #0000ff; }"), std::string::npos);
    EXPECT_NE(builtIn.find(".down { color: #ff0000; }"), std::string::npos);
    EXPECT_NE(builtIn.find(".changed { color: #008000; }"), std::string::npos);

    ReportColours mine;
    mine.increased = 0x00332211; // stored as 0x00BBGGRR
    mine.heading = 0x00ABCDEF;
    mine.settingLikeRelation = true;
    const std::string page = Html(defaults, ChangedTanks(defaults), mine);
    EXPECT_NE(page.find(".up { color: #112233; }"), std::string::npos);
    EXPECT_NE(page.find("tr.object th { color: #efcdab; padding-left: 1.6em; }"), std::string::npos);
    EXPECT_NE(page.find("<td class=\"setting up\">Crate Minimum</td>"), std::string::npos);
    EXPECT_NE(page.find("<td class=\"setting down\">Crate Maximum</td>"), std::string::npos);
}

TEST(HtmlReport, ArrowsAreTheWindowsArrows) {
    const SettingsRecord defaults = DefaultRecord();
    const std::string page = Html(defaults, ChangedTanks(defaults), {}, RelationForm::Arrows);
    EXPECT_NE(page.find("<td class=\"up\">\xE2\x87\xA7</td>"), std::string::npos);
    EXPECT_NE(page.find("<td class=\"down\">\xE2\x87\xA9</td>"), std::string::npos);
    EXPECT_NE(page.find("<td class=\"changed\">\xE2\x87\xB3</td>"), std::string::npos);
}

TEST(HtmlReport, BatchesAreOnePageWithABlockPerFile) {
    const SettingsRecord defaults = DefaultRecord();
    ChangeGrid first, second;
    GenerateChanges(defaults, ChangedTanks(defaults), first, RelationForm::Words, nullptr);
    GenerateChanges(defaults, defaults, second, RelationForm::Words, nullptr);
    const ReportSubject subjects[] = {{"A.vnt", "", "", &first}, {"B.vnt", "Old.vnt", "", &second}};
    std::string page;
    AppendHtmlReport(page, subjects, {}, RelationForm::Words);
    EXPECT_EQ(page.find("<!DOCTYPE html>"), page.rfind("<!DOCTYPE html>"));
    EXPECT_NE(page.find("<h1>Changes made from defaults for A.vnt</h1>"), std::string::npos);
    EXPECT_NE(page.find("<h1>Changes made from Old.vnt for B.vnt</h1>\n<p>There are no changes to display</p>"),
              std::string::npos);
    std::size_t sections = 0;
    for (std::size_t at = page.find("<div class=\"file\">"); at != std::string::npos;
         at = page.find("<div class=\"file\">", at + 1))
        ++sections;
    EXPECT_EQ(sections, 2u);
    EXPECT_NE(page.find("<title>Changes reported by Vantor Kestrune</title>"), std::string::npos);
}

TEST(HtmlReport, FileNamesInUtf8StayAndCodePageNamesAreConverted) {
    const SettingsRecord defaults = DefaultRecord();
    ChangeGrid grid;
    GenerateChanges(defaults, defaults, grid, RelationForm::Words, nullptr);
    const struct {
        const char* name;
        const char* shown;
    } cases[] = {
        {"/mods/Caf\xC3\xA9 & <b>.vnt", "Caf\xC3\xA9 &amp; &lt;b&gt;.vnt"}, // UTF-8 kept
        {"C:\\mods\\Caf\xE9.vnt", "Caf\xC3\xA9.vnt"},                       // code page 1252 converted
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const ReportSubject subject{c.name, "", "", &grid};
        std::string page;
        AppendHtmlReport(page, {&subject, 1}, {}, RelationForm::Words);
        EXPECT_NE(page.find(std::string("<title>Changes made from defaults for ") + c.shown + "</title>"),
                  std::string::npos)
            << page;
    }
}

// xmllint reads the page twice: as XML (every element closed, every
// entity known) and with its HTML parser, both without a single error.
TEST(HtmlReport, AStrictParserReadsThePageWithoutError) {
    if (std::system("xmllint --version > /dev/null 2>&1") != 0) GTEST_SKIP() << "xmllint is not installed";
    const SettingsRecord defaults = DefaultRecord();
    SettingsRecord r = ChangedTanks(defaults);
    SetText(r, "VehicleNames", 3, "Name", "| <b> & \"x\" \x01\x81\xFF");
    const std::filesystem::path path = std::filesystem::temp_directory_path() / "kestrune-html-report-test.html";
    {
        std::ofstream file(path, std::ios::binary);
        file << Html(defaults, r);
    }
    const std::string quoted = "'" + path.string() + "'";
    EXPECT_EQ(std::system(("xmllint --noout --nonet " + quoted).c_str()), 0);
    EXPECT_EQ(std::system(("xmllint --html --noout --nonet " + quoted + " 2>&1 | grep . && exit 1 || exit 0").c_str()),
              0);
    std::filesystem::remove(path);
}

} // namespace
} // namespace kestrune::testing
