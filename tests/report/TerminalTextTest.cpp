// Text bound for a terminal: what a terminal would act on becomes "?", the
// rest, and the line ends a document owns, stay byte for byte.
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "report/TerminalText.h"

namespace kestrune::testing {
namespace {

// Checks that bytes a terminal could act on come out as "?" while printable text passes unchanged.
// One table feeds AppendTerminalSafe, which adds cleaned text to a string; the other feeds
// MakeTerminalSafe, which cleans a whole document in place and spares the line ends its mode
// names. Both tests start from text that already holds control bytes, to show that earlier content
// is left alone.
struct SafeCase {
    std::string_view what;
    std::string_view bytes;
    std::string_view expected;
};

// The explicit length 6 keeps the NUL inside the view, which would otherwise end there. In the
// cut-short case 0xE2 stays as a lone byte, but 0x87 lies in 0x80 to 0x9F and becomes "?".
const SafeCase SafeCases[] = {
    {"printable ASCII", "Light Tank |500|", "Light Tank |500|"},
    {"an escape sequence that sets the title", "\x1B]0;owned\x07Mod", "?]0;owned?Mod"},
    {"a CR LF before a forged line", "Mod\r\n|    Cost |1|", "Mod??|    Cost |1|"},
    {"tab, NUL and DEL", std::string_view("a\tb\0c\x7F", 6), "a?b?c?"},
    {"UTF-8 letters", "Caf\xC3\xA9 \xE2\x87\xA7 \xF0\x9F\x9A\x80", "Caf\xC3\xA9 \xE2\x87\xA7 \xF0\x9F\x9A\x80"},
    {"a C1 control as UTF-8 writes it",
     "a\xC2\x9B"
     "2Jb",
     "a?2Jb"},
    {"the C1 control CSI as a byte",
     "a\x9B"
     "2Jb",
     "a?2Jb"},
    {"code page 1252 letters and the report's arrows", "Caf\xE9 \xF1\xF2\xF4", "Caf\xE9 \xF1\xF2\xF4"},
    {"code page 1252 quotes, bytes 0x80 to 0x9F", "\x93quoted\x94 \x80", "?quoted? ?"},
    {"a UTF-8 character cut short", "\xE2\x87", "\xE2?"},
};

TEST(TerminalTextTest, ControlCharactersBecomeQuestionMarks) {
    for (const SafeCase& c : SafeCases) {
        SCOPED_TRACE(c.what);
        std::string out = "kept\x1B";
        AppendTerminalSafe(out, c.bytes);
        EXPECT_EQ(out, "kept\x1B" + std::string(c.expected));
    }
}

struct DocumentCase {
    std::string_view what;
    TerminalLineEnds keep;
    std::string_view text;
    std::string_view expected;
};

// A csv line feed stays only outside quotes; a doubled quote does not end the cell, so the one
// after "hi" is still replaced.
const DocumentCase DocumentCases[] = {
    {"a document's line feeds", TerminalLineEnds::LineFeeds, "{\"a\": \"\xC2\x9D\"}\n\r\x1B\n", "{\"a\": \"?\"}\n??\n"},
    {"line feeds outside quoted csv cells", TerminalLineEnds::CsvLineFeeds, "a,\"x\ny\r\"\nb,c\n", "a,\"x?y?\"\nb,c\n"},
    {"a doubled quote inside a csv cell", TerminalLineEnds::CsvLineFeeds, "\"say \"\"hi\"\"\n\",x\n",
     "\"say \"\"hi\"\"?\",x\n"},
    {"CR LF pairs only", TerminalLineEnds::CrLf, "[DOG]\r\nName=a\rb\nc\r\n\r\n", "[DOG]\r\nName=a?b?c\r\n\r\n"},
};

TEST(TerminalTextTest, DocumentsKeepTheirOwnLineEnds) {
    for (const DocumentCase& c : DocumentCases) {
        SCOPED_TRACE(c.what);
        // What was there before `from` is not looked at.
        std::string text = "\x1B\r";
        text.append(c.text);
        // The 2 skips the two bytes put in front, ESC and CR.
        MakeTerminalSafe(text, 2, c.keep);
        EXPECT_EQ(text, "\x1B\r" + std::string(c.expected));
    }
}

} // namespace
} // namespace kestrune::testing
