// The help's list of keys read on a best reading against the key table, so
// the list cannot drift from what the reader does: every unclear row of the
// table is in the list, in table order, and nothing else is.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "rules/RulesKeyTable.h"

namespace kestrune::testing {
namespace {

std::string ReadHelpTopic(const std::string& name) {
    std::ifstream file(std::string(KESTRUNE_HELP_DIR) + "/" + name, std::ios::binary);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

// How the help names the section of an element's own.
std::string ElementSectionText(RulesElements elements) {
    switch (elements) {
    case RulesElements::Weapons:
        return "[<i>each weapon</i>]";
    case RulesElements::Projectiles:
        return "[<i>each projectile</i>]";
    case RulesElements::Vehicles:
        return "[<i>each vehicle</i>]";
    case RulesElements::Infantry:
        return "[<i>each infantry type</i>]";
    case RulesElements::Structures:
        return "[<i>each structure</i>]";
    case RulesElements::Warheads:
        return "[<i>each warhead</i>]";
    case RulesElements::LandTypes:
        return "[<i>each land type</i>]";
    case RulesElements::Difficulty:
        return "[<i>each difficulty</i>]";
    case RulesElements::Countries:
        return "[<i>each country</i>]";
    case RulesElements::Powerups:
        return "[Powerups]";
    case RulesElements::Single:
        break;
    }
    return "";
}

// "<section cell>|<key cell>" of each row between the markers.
std::vector<std::string> ListedKeys(const std::string& topic) {
    const std::string begin = "<!-- unclear keys begin -->";
    const std::string end = "<!-- unclear keys end -->";
    const std::size_t from = topic.find(begin);
    const std::size_t to = topic.find(end);
    EXPECT_NE(from, std::string::npos);
    EXPECT_NE(to, std::string::npos);
    std::vector<std::string> keys;
    if (from == std::string::npos || to == std::string::npos || to < from) return keys;
    const std::string table = topic.substr(from, to - from);
    const std::string rowStart = "<tr><td>";
    for (std::size_t at = table.find(rowStart); at != std::string::npos; at = table.find(rowStart, at + 1)) {
        const std::size_t sectionStart = at + rowStart.size();
        const std::size_t sectionEnd = table.find("</td><td>", sectionStart);
        if (sectionEnd == std::string::npos) break;
        const std::size_t keyStart = sectionEnd + 9;
        const std::size_t keyEnd = table.find("</td>", keyStart);
        if (keyEnd == std::string::npos) break;
        keys.push_back(table.substr(sectionStart, sectionEnd - sectionStart) + "|" +
                       table.substr(keyStart, keyEnd - keyStart));
    }
    return keys;
}

TEST(RulesHelpTest, TheHelpListsExactlyTheKeysOfClassUnclear) {
    std::vector<std::string> unclear;
    for (const RulesKeyRow& row : RulesKeyTable()) {
        if (row.keyClass != RulesKeyClass::Unclear) continue;
        const std::string section =
            row.section.empty() ? ElementSectionText(row.access.elements) : "[" + std::string(row.section) + "]";
        unclear.push_back(section + "|" + RulesKeyText(row));
    }
    ASSERT_FALSE(unclear.empty());
    EXPECT_EQ(ListedKeys(ReadHelpTopic("topic41.html")), unclear);
}

} // namespace
} // namespace kestrune::testing
