// Reports shown on a terminal: the bytes a terminal would act on, made
// visible. A description, a unit name or a file name comes from a file the
// user may have downloaded; written as it is, an escape sequence in it
// could set the window title or clear the screen, and a carriage return or
// line feed could forge report lines. Standard error's unread-key lines
// already show control characters as "?"; a report bound for a terminal
// does the same. Files and pipes keep every byte.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace kestrune {

// What a control character is here: the C0 controls (tab, CR and LF
// included) and DEL; the C1 controls U+0080 to U+009F as UTF-8 writes
// them; and a byte 0x80 to 0x9F that is not part of a UTF-8 character,
// which a terminal reading bytes as ISO 8859 takes for a C1 control (one
// reading UTF-8 shows it as a replacement character, so nothing is lost
// there). Every other byte, UTF-8 characters and the code page 1252
// letters and arrows of the text report included, is kept.

// Appends `bytes` to `out` with every control character as "?".
void AppendTerminalSafe(std::string& out, std::string_view bytes);

// What a document keeps of its own line structure.
enum class TerminalLineEnds {
    LineFeeds,    // every line feed: JSON, Markdown and HTML, which never hold one in a text
    CsvLineFeeds, // line feeds outside quoted cells: a quoted cell's line feed is the cell's own
    CrLf,         // every CR LF pair: the rules fragment, whose texts escape their controls
};

// Makes `text` from `from` on safe for a terminal, in place, keeping the
// line ends `keep` names; every other control character becomes "?".
void MakeTerminalSafe(std::string& text, std::size_t from, TerminalLineEnds keep);

} // namespace kestrune
