/*
 * Converts between code page 1252 bytes and QStrings. Decoding goes through UTF-16; encoding works
 * one UTF-16 unit at a time and gives up at the first unit without a byte.
 */
#include "Cp1252Text.h"

#include <string>

#include "report/Cp1252.h"
#include "report/TextReport.h"

namespace kestrune {

QString Cp1252ToQString(std::string_view bytes) {
    const std::u16string text = Cp1252ToUtf16(bytes);
    return QString::fromUtf16(text.data(), static_cast<qsizetype>(text.size()));
}

std::optional<std::string> QStringToCp1252(const QString& text) {
    std::string bytes;
    bytes.reserve(static_cast<std::size_t>(text.size()));
    for (const QChar c : text) {
        const char16_t unit = c.unicode();
        // Outside 0x80-0x9F code page 1252 is Latin-1; inside, the byte is
        // the one whose character this is (a surrogate matches none).
        if (unit < 0x80 || (unit >= 0xA0 && unit <= 0xFF)) {
            // The unit's value is the byte itself: U+00E9 becomes 0xE9.
            bytes.push_back(static_cast<char>(unit));
            continue;
        }
        bool found = false;
        // There is no reverse table, so the 32 bytes are tried in turn; the euro sign U+20AC is
        // found at 0x80.
        for (unsigned byte = 0x80; byte <= 0x9F && !found; ++byte) {
            if (Cp1252ToCodePoint(static_cast<unsigned char>(byte)) == unit) {
                bytes.push_back(static_cast<char>(byte));
                found = true;
            }
        }
        if (!found) return std::nullopt;
    }
    return bytes;
}

QString ApplicationTitleText() { return Cp1252ToQString(ApplicationTitle); }

} // namespace kestrune
