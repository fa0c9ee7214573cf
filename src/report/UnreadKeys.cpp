#include "UnreadKeys.h"

#include "Cp1252.h"

namespace kestrune {

namespace {

void AppendShown(std::string& out, std::string_view cp1252) {
    std::string safe(cp1252);
    for (char& c : safe) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte == 0x7F || (byte >= 0x80 && Cp1252ToCodePoint(byte) < 0xA0)) c = '?';
    }
    out.append(Cp1252ToUtf8(safe));
}

} // namespace

std::string UnreadSummaryLine(std::string_view source, std::size_t count) {
    std::string line(source);
    line.append(": ").append(std::to_string(count)).append(count == 1 ? " key" : " keys").append(" not compared");
    return line;
}

std::string UnreadKeyLine(const RulesNote& note) {
    std::string line(note.source);
    line.append(":").append(std::to_string(note.line)).append(": ");
    switch (note.kind) {
    case RulesNoteKind::StrayLine:
        AppendShown(line, note.value);
        break;
    case RulesNoteKind::KeyOutsideSection:
        AppendShown(line, note.key);
        line.push_back('=');
        AppendShown(line, note.value);
        break;
    default:
        line.push_back('[');
        AppendShown(line, note.section);
        line.append("] ");
        AppendShown(line, note.key);
        line.push_back('=');
        AppendShown(line, note.value);
        break;
    }
    line.append(" not compared");
    if (note.kind != RulesNoteKind::UntakenKey) line.append(": ").append(RulesNoteKindText(note.kind));
    return line;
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
    return "";
}

} // namespace kestrune
