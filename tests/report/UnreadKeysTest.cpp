// The lines that tell the user what a read of rules text left aside, made
// from the notes of real reads.
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "report/UnreadKeys.h"
#include "rules/RulesTextReader.h"
#include "tests/support/RecordBuilder.h"

namespace kestrune::testing {
namespace {

// Checks the messages about rules text that a read did not use. Most cases run a short text
// through ReadRulesTexts and hand the note it lists to UnreadKeyLine and UnreadReasonName, so
// reader and wording are tested together. The summary and the "and more" lines are made from plain
// counts. The reader keeps a limited list of notes but goes on counting, and UnreadOmittedCount
// gives the difference.
struct LineCase {
    std::string_view text;     // a rules text with one note
    std::string_view expected; // its line
    std::string_view reason;   // its machine name
};

const LineCase LineCases[] = {
    {"[ThemeControl]\nintro=yes\n", "map.mpr:2: [ThemeControl] intro=yes not compared", "untaken-key"},
    {"[Camera]\nProjectile=Inivisble\n", "map.mpr:2: [Camera] Projectile=Inivisble not compared: value cannot be read",
     "unreadable-value"},
    {"; head\n[General]\nChronoTechLevel=99999999999999\n",
     "map.mpr:3: [General] ChronoTechLevel=99999999999999 not compared: value does not fit the field",
     "value-does-not-fit"},
    {"[HE]\nVerses=90%,75%,60%,25%,100%,7%\n",
     "map.mpr:2: [HE] Verses=90%,75%,60%,25%,100%,7% not compared: more list items than fields", "extra-list-items"},
    {"Money=5\n[General]\n", "map.mpr:1: Money=5 not compared: key before any section", "key-outside-section"},
    {"[General]\n\njust words\n", "map.mpr:3: just words not compared: neither a section nor a key", "stray-line"},
    // Code page 1252 comes out as UTF-8; control characters as "?".
    {"[Th\xE9me]\nk\x01y=\x80\x81\n", "map.mpr:2: [Th\xC3\xA9me] k?y=\xE2\x82\xAC? not compared", "untaken-key"},
};

TEST(UnreadKeysTest, EachKindOfNoteHasItsLineAndReason) {
    for (const LineCase& c : LineCases) {
        SCOPED_TRACE(c.text);
        const RulesSource source{"map.mpr", c.text};
        const RulesReadResult read = ReadRulesTexts(DefaultRecord(), std::span<const RulesSource>(&source, 1));
        // Must stop the test on failure, since the next lines read the first listed note.
        ASSERT_EQ(read.notes.listed.size(), 1u);
        EXPECT_EQ(UnreadKeyLine(read.notes.listed[0]), c.expected);
        EXPECT_EQ(UnreadReasonName(read.notes.listed[0].kind), c.reason);
    }
}

TEST(UnreadKeysTest, TheSummaryCountsKeys) {
    EXPECT_EQ(UnreadSummaryLine("map.mpr", 12), "map.mpr: 12 keys not compared");
    // Only a count of one takes the singular; zero reads "0 keys".
    EXPECT_EQ(UnreadSummaryLine("map.mpr", 1), "map.mpr: 1 key not compared");
    EXPECT_EQ(UnreadSummaryLine("dir/a b.ini", 0), "dir/a b.ini: 0 keys not compared");
}

struct OmittedCase {
    std::size_t omitted;
    std::string_view expected;
};

// The cases sit on both sides of each new comma: 999 has none, 1,000 has one and 1,234,567 has
// two.
const OmittedCase OmittedCases[] = {
    {1, "... and 1 more"},        {999, "... and 999 more"},        {1000, "... and 1,000 more"},
    {4118, "... and 4,118 more"}, {100000, "... and 100,000 more"}, {1234567, "... and 1,234,567 more"},
};

TEST(UnreadKeysTest, ACutListSaysHowManyItLeftOut) {
    for (const OmittedCase& c : OmittedCases) {
        SCOPED_TRACE(c.omitted);
        EXPECT_EQ(UnreadOmittedLine(c.omitted), c.expected);
    }
    // A text of more unknown keys than are kept counts the rest.
    std::string text = "[Unknown]\n";
    // Built from the reader's own limit, so the remainder stays 4118 if that limit is changed.
    const std::size_t keys = RulesNotes::MaxListedNotes + 4118;
    // The same key each time: repeats are counted one by one, not merged into one note.
    for (std::size_t i = 0; i < keys; ++i) text.append("k=1\n");
    const RulesSource source{"many.ini", text};
    const RulesReadResult read = ReadRulesTexts(DefaultRecord(), std::span<const RulesSource>(&source, 1));
    EXPECT_EQ(read.notes.count, keys);
    EXPECT_EQ(UnreadOmittedCount(read.notes), 4118u);
}

} // namespace
} // namespace kestrune::testing
