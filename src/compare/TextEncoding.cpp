#include "compare/TextEncoding.h"

#include <cstddef>

#include "report/Cp1252.h"

namespace kestrune {

TextEncoding DetectTextEncoding(std::string_view bytes) noexcept {
    if (bytes.starts_with("\xEF\xBB\xBF")) return TextEncoding::Utf8WithMark;
    if (bytes.starts_with("\xFF\xFE")) return TextEncoding::Utf16LittleEndian;
    if (bytes.starts_with("\xFE\xFF")) return TextEncoding::Utf16BigEndian;
    return TextEncoding::Plain;
}

bool ConvertToCp1252(std::string& text, TextEncoding encoding) {
    switch (encoding) {
    case TextEncoding::Plain:
        return true;
    case TextEncoding::Utf8WithMark:
        text.erase(0, 3);
        return true;
    case TextEncoding::Utf16LittleEndian:
    case TextEncoding::Utf16BigEndian:
        break;
    }
    if (text.size() % 2 != 0) return false;
    const bool little = encoding == TextEncoding::Utf16LittleEndian;
    // Every code unit becomes one byte, written over the text's own start:
    // the write position never passes the read position.
    std::size_t written = 0;
    for (std::size_t at = 2; at < text.size(); at += 2) {
        const auto first = static_cast<unsigned char>(text[at]);
        const auto second = static_cast<unsigned char>(text[at + 1]);
        const char32_t unit = little ? (char32_t{second} << 8 | first) : (char32_t{first} << 8 | second);
        // A surrogate is half of a character beyond the code page anyway.
        unsigned char byte = 0;
        if ((unit >= 0xD800 && unit <= 0xDFFF) || !CodePointToCp1252(unit, byte)) return false;
        text[written++] = static_cast<char>(byte);
    }
    text.resize(written);
    return true;
}

} // namespace kestrune
