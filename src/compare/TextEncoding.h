// Rules texts saved by editors that mark their encoding. The reader takes
// code page 1252 bytes, as the game does; a text that starts with a
// byte-order mark is turned into them first: the mark of UTF-8 is dropped
// (read as part of the first line, it would hide the first section), and
// UTF-16, as some Windows editors save, is converted.
#pragma once

#include <string>
#include <string_view>

namespace kestrune {

enum class TextEncoding {
    Plain,             // no byte-order mark: code page 1252 bytes as they are
    Utf8WithMark,      // EF BB BF, then the bytes as they are
    Utf16LittleEndian, // FF FE
    Utf16BigEndian,    // FE FF
};

// The encoding the byte-order mark at the start of `bytes` names; Plain
// without one. No settings file starts with a mark: its first two bytes are
// its version, 5 or 6.
TextEncoding DetectTextEncoding(std::string_view bytes) noexcept;

// Turns `text`, of `encoding` and with its byte-order mark, into code page
// 1252 bytes without the mark, in place. False (and `text` unspecified)
// when UTF-16 holds a character the code page does not have, a lone
// surrogate or an odd byte at its end.
bool ConvertToCp1252(std::string& text, TextEncoding encoding);

} // namespace kestrune
