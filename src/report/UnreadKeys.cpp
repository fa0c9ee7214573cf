/*
 * Turns the notes of a rules read into lines for the user and into fixed reason names.
 * UnreadKeyLine is a wrapper round AppendUnreadKeyLine, which writes place, content and reason in
 * that order and passes section, key and value through AppendShown.
 */
#include "report/UnreadKeys.h"

#include <charconv>

#include "report/Cp1252.h"

namespace kestrune {

namespace {

// Printable ASCII is copied in runs; a control character becomes "?", and
// any other byte its character in UTF-8 (or "?" for a C1 control).
void AppendShown(std::string& out, std::string_view cp1252) {
    // Each round copies one printable run and then handles the single byte that ended it, so the
    // text always shrinks.
    while (!cp1252.empty()) {
        std::size_t plain = 0;
        while (plain < cp1252.size() && static_cast<unsigned char>(cp1252[plain]) >= 0x20 &&
               static_cast<unsigned char>(cp1252[plain]) < 0x7F)
            ++plain;
        out.append(cp1252.substr(0, plain));
        if (plain == cp1252.size()) break;
        const auto byte = static_cast<unsigned char>(cp1252[plain]);
        // The code point decides, not the byte: 0x80 is the euro sign U+20AC and is kept, while a
        // byte that maps below U+00A0 is a control.
        if (byte < 0x20 || byte == 0x7F || (byte >= 0x80 && Cp1252ToCodePoint(byte) < 0xA0))
            out.push_back('?');
        else
            AppendCodePointAsUtf8(out, Cp1252ToCodePoint(byte));
        cp1252.remove_prefix(plain + 1);
    }
}

} // namespace

std::string UnreadSummaryLine(std::string_view source, std::size_t count) {
    std::string line(source);
    line.append(": ").append(std::to_string(count)).append(count == 1 ? " key" : " keys").append(" not compared");
    return line;
}

std::string UnreadOmittedLine(std::size_t omitted) {
    const std::string digits = std::to_string(omitted);
    std::string line = "... and ";
    for (std::size_t i = 0; i < digits.size(); ++i) {
        // A comma goes in wherever a multiple of three digits is left: in 4118 that is before
        // index 1, giving "4,118". The i > 0 test stops "123" from starting with one.
        if (i > 0 && (digits.size() - i) % 3 == 0) line.push_back(',');
        line.push_back(digits[i]);
    }
    line.append(" more");
    return line;
}

std::string UnreadKeyLine(const RulesNote& note) {
    std::string line;
    AppendUnreadKeyLine(line, note);
    return line;
}

void AppendUnreadKeyLine(std::string& out, const RulesNote& note) {
    // Room for any 64-bit number; to_chars writes no terminator, so written.ptr marks the end.
    char number[24];
    const auto written = std::to_chars(number, number + sizeof number, note.line);
    out.append(note.source).append(":").append(number, written.ptr).append(": ");
    switch (note.kind) {
    case RulesNoteKind::StrayLine:
        AppendShown(out, note.value);
        break;
    case RulesNoteKind::KeyOutsideSection:
        AppendShown(out, note.key);
        out.push_back('=');
        AppendShown(out, note.value);
        break;
    // Every kind not named above has a section, a key and a value to show.
    default:
        out.push_back('[');
        AppendShown(out, note.section);
        out.append("] ");
        AppendShown(out, note.key);
        out.push_back('=');
        AppendShown(out, note.value);
        break;
    }
    out.append(" not compared");
    if (note.kind != RulesNoteKind::UntakenKey) out.append(": ").append(RulesNoteKindText(note.kind));
}

std::string_view UnreadReasonName(RulesNoteKind kind) noexcept {
    switch (kind) {
    case RulesNoteKind::UntakenKey:
        return "untaken-key";
    case RulesNoteKind::UnreadableValue:
        return "unreadable-value";
    case RulesNoteKind::ValueDoesNotFit:
        return "value-does-not-fit";
    case RulesNoteKind::ExtraListItems:
        return "extra-list-items";
    case RulesNoteKind::KeyOutsideSection:
        return "key-outside-section";
    case RulesNoteKind::StrayLine:
        return "stray-line";
    }
    // Reached only by a value outside the enumerators.
    return "";
}

} // namespace kestrune
