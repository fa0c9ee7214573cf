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
// The other way: the byte of `codePoint` in code page 1252 (the five
// undefined bytes included, as Cp1252ToCodePoint maps them); false when
// the code page has no byte for it.
bool CodePointToCp1252(char32_t codePoint, unsigned char& byte) noexcept;

// The whole text as UTF-8.
std::string Cp1252ToUtf8(std::string_view text);
// The same, appended to `out`: writers of long documents convert cell by
// cell without a string per cell.
void AppendCp1252AsUtf8(std::string& out, std::string_view text);

// Whether `bytes` are well-formed UTF-8 (shortest forms, no surrogates,
// nothing above U+10FFFF).
bool IsValidUtf8(std::string_view bytes) noexcept;

// Text whose encoding is not known, such as a file name from the command
// line: UTF-8 on any current system, but a name made elsewhere may hold
// code page 1252 bytes. Valid UTF-8 is kept as it is; anything else is read
// as code page 1252, so the result is always valid UTF-8.
std::string Utf8OrCp1252ToUtf8(std::string_view bytes);

// Appends one code point of the Basic Multilingual Plane as UTF-8.
void AppendCodePointAsUtf8(std::string& out, char32_t codePoint);

// The whole text as UTF-16 (every cp1252 character lies in the BMP).
std::u16string Cp1252ToUtf16(std::string_view text);

} // namespace kestrune
