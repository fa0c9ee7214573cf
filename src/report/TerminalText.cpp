#include "TerminalText.h"

namespace kestrune {

namespace {

// The length of the well-formed UTF-8 character of two or more bytes that
// starts at `bytes[at]`, with its code point; 0 when there is none.
std::size_t Utf8CharacterAt(std::string_view bytes, std::size_t at, char32_t& codePoint) noexcept {
    const auto lead = static_cast<unsigned char>(bytes[at]);
    std::size_t extra;
    char32_t cp;
    if (lead >= 0xC2 && lead <= 0xDF) {
        extra = 1;
        cp = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        extra = 2;
        cp = lead & 0x0F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        extra = 3;
        cp = lead & 0x07;
    } else {
        return 0;
    }
    if (bytes.size() - at <= extra) return 0;
    for (std::size_t k = 1; k <= extra; ++k) {
        const auto next = static_cast<unsigned char>(bytes[at + k]);
        if ((next & 0xC0) != 0x80) return 0;
        cp = (cp << 6) | (next & 0x3F);
    }
    if ((extra == 2 && cp < 0x800) || (extra == 3 && (cp < 0x10000 || cp > 0x10FFFF)) || (cp >= 0xD800 && cp <= 0xDFFF))
        return 0;
    codePoint = cp;
    return extra + 1;
}

// Calls `keep(i)` for each byte that may stay a control character (a line
// end the document owns); every other control character becomes "?".
template <class Keep>
void ReplaceControls(std::string& text, std::size_t from, Keep&& keep) {
    std::size_t i = from;
    while (i < text.size()) {
        const auto byte = static_cast<unsigned char>(text[i]);
        if (byte >= 0x20 && byte < 0x7F) {
            ++i;
            continue;
        }
        if (byte < 0x20 || byte == 0x7F) {
            if (!keep(i)) text[i] = '?';
            ++i;
            continue;
        }
        char32_t cp = 0;
        const std::size_t length = Utf8CharacterAt(text, i, cp);
        if (length == 0) {
            if (byte <= 0x9F) text[i] = '?';
            ++i;
        } else if (cp <= 0x9F) {
            text.replace(i, length, 1, '?');
            ++i;
        } else {
            i += length;
        }
    }
}

} // namespace

void AppendTerminalSafe(std::string& out, std::string_view bytes) {
    const std::size_t from = out.size();
    out.append(bytes);
    ReplaceControls(out, from, [](std::size_t) { return false; });
}

void MakeTerminalSafe(std::string& text, std::size_t from, TerminalLineEnds keep) {
    switch (keep) {
    case TerminalLineEnds::LineFeeds:
        ReplaceControls(text, from, [&](std::size_t i) { return text[i] == '\n'; });
        break;
    case TerminalLineEnds::CsvLineFeeds: {
        // A cell is quoted when it starts with a quote; "" inside it is an
        // escaped quote, which leaves and re-enters the quoted state.
        bool quoted = false;
        std::size_t scanned = from;
        ReplaceControls(text, from, [&](std::size_t i) {
            for (; scanned < i; ++scanned)
                if (text[scanned] == '"') quoted = !quoted;
            return text[i] == '\n' && !quoted;
        });
        break;
    }
    case TerminalLineEnds::CrLf:
        ReplaceControls(text, from, [&](std::size_t i) {
            return (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ||
                   (text[i] == '\n' && i > from && text[i - 1] == '\r');
        });
        break;
    }
}

} // namespace kestrune
