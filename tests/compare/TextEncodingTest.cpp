// Rules texts with a byte-order mark, turned into the code page 1252 bytes
// the reader takes.
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "compare/TextEncoding.h"

namespace kestrune::testing {
namespace {

using namespace std::string_view_literals;

// One text with the encoding its first bytes must reveal and the result of converting it. Where
// converts is false, cp1252 stays empty and is not compared.
struct EncodingCase {
    std::string_view what;
    std::string_view bytes;
    TextEncoding encoding;
    bool converts;
    std::string_view cp1252; // when it converts
};

// The sv suffix keeps the zero bytes inside a literal; without it the view would end at the first
// one. Byte order shows in the last characters: AC 20 little-endian is U+20AC, byte 80 in the code
// page, and 20 22 big-endian is U+2022, byte 95.
const EncodingCase EncodingCases[] = {
    {"no mark", "[General]\r\n", TextEncoding::Plain, true, "[General]\r\n"},
    {"a settings file's version", "\x06\x00\x10"sv, TextEncoding::Plain, true, "\x06\x00\x10"sv},
    {"UTF-8's mark", "\xEF\xBB\xBF[General]", TextEncoding::Utf8WithMark, true, "[General]"},
    {"UTF-16 little-endian", "\xFF\xFE[\0G\0]\0\xE9\0\xAC\x20"sv, TextEncoding::Utf16LittleEndian, true, "[G]\xE9\x80"},
    {"UTF-16 big-endian", "\xFE\xFF\0[\0G\0]\x20\x22"sv, TextEncoding::Utf16BigEndian, true, "[G]\x95"},
    {"UTF-16 holding only its mark", "\xFF\xFE", TextEncoding::Utf16LittleEndian, true, ""},
    {"UTF-16 with a character outside the code page", "\xFF\xFE[\0\x03\x26"sv, TextEncoding::Utf16LittleEndian, false,
     ""},
    {"UTF-16 with a surrogate pair", "\xFF\xFE\x3D\xD8\x80\xDE"sv, TextEncoding::Utf16LittleEndian, false, ""},
    {"UTF-16 with an odd byte at its end", "\xFF\xFE[\0G"sv, TextEncoding::Utf16LittleEndian, false, ""},
    {"U+0080, which code page 1252 has no byte for", "\xFF\xFE\x80\0"sv, TextEncoding::Utf16LittleEndian, false, ""},
};

TEST(TextEncodingTest, MarkedTextsBecomeCodePage1252) {
    for (const EncodingCase& c : EncodingCases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(DetectTextEncoding(c.bytes), c.encoding);
        // Conversion works in place, so it gets a copy of the table's text. A plain text must also
        // report success and come out unchanged; after a failure the text's contents are left
        // unchecked.
        std::string text(c.bytes);
        EXPECT_EQ(ConvertToCp1252(text, c.encoding), c.converts);
        if (c.converts) {
            EXPECT_EQ(text, c.cp1252);
        }
    }
}

} // namespace
} // namespace kestrune::testing
