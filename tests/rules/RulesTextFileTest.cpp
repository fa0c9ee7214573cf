// Which inputs are read as rules text: by name, or by content when the
// bytes are not those of a settings file.
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "rules/RulesTextFile.h"
#include "tests/support/RecordBuilder.h"

namespace kestrune::testing {
namespace {

using namespace std::string_literals;

struct InputCase {
    std::string name;
    std::string bytes;
    bool rulesText;
};

TEST(RulesTextFileTest, NamesAndContentsDecideWhatIsRulesText) {
    const std::string settings6 = "\x06\x00"s + std::string(20, '\0');
    const std::string settings5 = "\x05\x00"s + "[General]"; // a version, whatever follows
    const InputCase cases[] = {
        {"rules.ini", "", true},
        {"RULES.INI", "\x06\x00"s, true}, // the name decides, even over settings bytes
        {"scm01ea.Mpr", "[Basic]\nName=x\n", true},
        {"maps/x.mpr", "not a rules text", true},
        {"ini", "[General]", true}, // by its content: no extension needed
        {"ini", "General=1", false},
        {".ini", "", true},
        {"x.ini.vnt", "\x06\x00"s, false},
        {"mod.vnt", settings6, false},
        {"mod.vnt", settings5, false},
        {"mod.txt", "[General]\r\nBuildSpeed=.5\r\n", true},
        {"mod", "\r\n  ; my mod\r\n\t[General]\r\n", true},
        {"mod", "; only comments\r\n", false},
        {"mod.vnt", "\x07\x00[General]"s, false}, // a version the loader refuses, not text
        {"Empty.vnt", "", false},
        {"mod.inix", "[General]", true},
        {"mod.inix", "General", false},
    };
    for (const InputCase& c : cases) {
        SCOPED_TRACE(c.name + " " + c.bytes);
        EXPECT_EQ(IsRulesTextInput(c.name, c.bytes), c.rulesText);
    }
}

TEST(RulesTextFileTest, OnlyIniAndMprNamesInAnyCase) {
    for (std::string_view name : {"a.ini", "a.INI", "a.Ini", "a.mpr", "a.MPR", "dir.d/b.mPr", ".mpr"})
        EXPECT_TRUE(HasRulesTextFileName(name)) << name;
    for (std::string_view name : {"a.in", "a.inii", "a.vnt", "a.ini ", "aini", "mpr", "", "a.ini/b"})
        EXPECT_FALSE(HasRulesTextFileName(name)) << name;
}

} // namespace
} // namespace kestrune::testing
