// Code page 1252 to Unicode. Every cell, label and report line is a cp1252
// byte string; only the window (and the UTF-8 outputs) convert, at the edge.
#pragma once

#include <string>
#include <string_view>

namespace kestrune {

// The Unicode code point of one cp1252 byte. The five bytes that the code
// page leaves undefined (0x81, 0x8D, 0x8F, 0x90, 0x9D) map to the C1
// control characters of the same value, so no byte is ever lost.
char32_t Cp1252ToCodePoint(unsigned char byte) noexcept;

// The whole text as UTF-8.
std::string Cp1252ToUtf8(std::string_view text);

// Appends one code point of the Basic Multilingual Plane as UTF-8.
void AppendCodePointAsUtf8(std::string& out, char32_t codePoint);

// The whole text as UTF-16 (every cp1252 character lies in the BMP).
std::u16string Cp1252ToUtf16(std::string_view text);

} // namespace kestrune
