/*
 * Checks the conversion of code page 1252 text to code points, UTF-8 and UTF-16, and the choice
 * between keeping a string as UTF-8 and converting it. Expected code points come from a fixture
 * file, and UTF-8 output is decoded by a local reader before it is compared with them. Literal
 * byte strings then pin down edge cases such as empty text, embedded zero bytes and malformed
 * UTF-8.
 */
#include "report/Cp1252.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace kestrune {
namespace {

// The expected code point of every byte, read from a table kept apart from
// the converter's own.
std::vector<char32_t> LoadExpectedTable() {
    std::ifstream in(std::string(KESTRUNE_FIXTURE_DIR) + "/cp1252-table.txt");
    // The fill value lies beyond Unicode, so a byte without a row in the file fails the later
    // comparisons instead of passing as U+0000.
    std::vector<char32_t> table(256, 0xFFFFFFFF);
    std::string line;
    int rows = 0;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#') continue;
        std::istringstream fields(line);
        unsigned byte = 0;
        unsigned long cp = 0;
        // std::hex stays set for both reads: a row of 80 20AC would store 0x20AC at index 128.
        fields >> std::hex >> byte >> cp;
        if (fields && byte < 256) {
            table[byte] = static_cast<char32_t>(cp);
            ++rows;
        }
    }
    // EXPECT rather than ASSERT, because a fatal assertion needs a function that returns void. A
    // file that cannot be opened gives zero rows and fails here.
    EXPECT_EQ(rows, 256) << "the fixture table must list every byte once";
    return table;
}

// A small UTF-8 reader of our own, so the converter's output is checked by
// decoding rather than by re-running the same encoder.
std::vector<char32_t> DecodeUtf8(const std::string& s) {
    std::vector<char32_t> out;
    for (std::size_t i = 0; i < s.size();) {
        const auto b0 = static_cast<unsigned char>(s[i]);
        // The lead byte tells how many bytes follow: 0x41 none, 0xC3 one, 0xE2 two. Anything else
        // is an error here, four-byte forms included, since no code page 1252 character lies above
        // U+FFFF.
        int extra = b0 < 0x80 ? 0 : (b0 >> 5) == 0x6 ? 1 : (b0 >> 4) == 0xE ? 2 : -1;
        if (extra < 0 || i + static_cast<std::size_t>(extra) >= s.size()) {
            ADD_FAILURE() << "malformed UTF-8 at " << i;
            return out;
        }
        char32_t cp = extra == 0 ? b0 : extra == 1 ? (b0 & 0x1F) : (b0 & 0x0F);
        for (int k = 1; k <= extra; ++k) {
            const auto bk = static_cast<unsigned char>(s[i + k]);
            if ((bk & 0xC0) != 0x80) {
                ADD_FAILURE() << "bad continuation byte at " << i + k;
                return out;
            }
            // Each continuation byte adds six bits: E2 82 AC gives 0x2, then 0x82, then 0x20AC.
            cp = (cp << 6) | (bk & 0x3F);
        }
        // Shortest form only.
        if ((extra == 1 && cp < 0x80) || (extra == 2 && cp < 0x800)) ADD_FAILURE() << "overlong UTF-8 at " << i;
        out.push_back(cp);
        i += extra + 1;
    }
    return out;
}

TEST(Cp1252Test, EveryByteMatchesTheIndependentTable) {
    const auto expected = LoadExpectedTable();
    for (int b = 0; b < 256; ++b) {
        SCOPED_TRACE(b);
        const auto byte = static_cast<unsigned char>(b);
        EXPECT_EQ(Cp1252ToCodePoint(byte), expected[b]);

        const std::string one(1, static_cast<char>(byte));
        const auto decoded = DecodeUtf8(Cp1252ToUtf8(one));
        // Fatal, because the next line reads element 0.
        ASSERT_EQ(decoded.size(), 1u);
        EXPECT_EQ(decoded[0], expected[b]);

        const auto wide = Cp1252ToUtf16(one);
        ASSERT_EQ(wide.size(), 1u);
        EXPECT_EQ(static_cast<char32_t>(wide[0]), expected[b]);
    }
}

TEST(Cp1252Test, WholeStringOfAllBytesKeepsOrderAndLength) {
    const auto expected = LoadExpectedTable();
    std::string all;
    for (int b = 0; b < 256; ++b) all.push_back(static_cast<char>(b));
    EXPECT_EQ(DecodeUtf8(Cp1252ToUtf8(all)), expected);
    const auto wide = Cp1252ToUtf16(all);
    ASSERT_EQ(wide.size(), 256u);
    for (int b = 0; b < 256; ++b) EXPECT_EQ(static_cast<char32_t>(wide[b]), expected[b]) << b;
}

TEST(Cp1252Test, KnownEncodings) {
    struct Case {
        // std::string, so that the last case can hold a zero byte; its explicit length of 3 keeps
        // the b after it.
        std::string in;
        std::string utf8;
    };
    const Case cases[] = {
        {"", ""},
        {"Setting", "Setting"},
        {"\x80", "\xE2\x82\xAC"},              // euro sign, three bytes
        {"\xE9t\xE9", "\xC3\xA9t\xC3\xA9"},    // Latin-1 range, two bytes each
        {std::string(" \xF1 "), " \xC3\xB1 "}, // the arrow-form relation byte stays a letter here
        {"\x81\x9D", "\xC2\x81\xC2\x9D"},      // undefined bytes as C1 controls
        {std::string("a\0b", 3), std::string("a\0b", 3)},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Cp1252ToUtf8(c.in), c.utf8) << c.in;
        // Text already in the target must survive, and the converted bytes must follow it.
        std::string appended = "kept";
        AppendCp1252AsUtf8(appended, c.in);
        EXPECT_EQ(appended, "kept" + c.utf8) << c.in;
    }
}

// One malformed sequence makes the whole string count as code page 1252. C0 80 is refused as
// UTF-8, so each byte is converted alone: C0 becomes C3 80, and 80 becomes the euro sign, E2 82
// AC.
TEST(Cp1252Test, Utf8IsKeptAndAnythingElseIsReadAsCp1252) {
    struct Case {
        std::string in;
        bool valid;
        std::string out;
    };
    const Case cases[] = {
        {"", true, ""},
        {"plain.vnt", true, "plain.vnt"},
        {"Caf\xC3\xA9", true, "Caf\xC3\xA9"},                                    // two-byte form
        {"\xE2\x82\xAC", true, "\xE2\x82\xAC"},                                  // three-byte form
        {"\xF0\x9F\x98\x80", true, "\xF0\x9F\x98\x80"},                          // four-byte form
        {"Caf\xE9", false, "Caf\xC3\xA9"},                                       // a lone cp1252 byte
        {"\xC3", false, "\xC3\x83"},                                             // cut short at the end
        {"\xC0\x80", false, "\xC3\x80\xE2\x82\xAC"},                             // overlong
        {"\xED\xA0\x80", false, "\xC3\xAD\xC2\xA0\xE2\x82\xAC"},                 // a surrogate
        {"\xF4\x90\x80\x80", false, "\xC3\xB4\xC2\x90\xE2\x82\xAC\xE2\x82\xAC"}, // above U+10FFFF
    };
    for (const auto& c : cases) {
        EXPECT_EQ(IsValidUtf8(c.in), c.valid) << c.in;
        EXPECT_EQ(Utf8OrCp1252ToUtf8(c.in), c.out) << c.in;
    }
}

} // namespace
} // namespace kestrune
