/*
 * Appends JSON text straight to the caller's string, with no document tree in between. The
 * constructor renders the compared file's name once, append reuses it in the object it writes for
 * each comparison, and finish closes a batch's array. The started_ flag links these calls: it
 * chooses between the opening bracket and a comma, and tells finish whether an array is open. Both
 * public string functions share one escaping routine and differ only in how they pass on the runs
 * between escapes.
 */
#include "report/JsonReport.h"

#include "report/ChangeGrid.h"
#include "report/Cp1252.h"
#include "report/UnreadKeys.h"
#include "report/ValueRows.h"
#include "rules/RulesTextReader.h"

namespace kestrune {

namespace {

// Appends `text` between quotes with the escapes JSON requires; every byte
// at or above 0x80 goes through `appendHigh`. Only ASCII bytes are escaped,
// and they mean the same in code page 1252 and in UTF-8.
template <class AppendHigh>
void AppendJsonString(std::string& out, std::string_view text, AppendHigh&& appendHigh) {
    static constexpr char Hex[] = "0123456789abcdef";
    out.push_back('"');
    std::size_t plain = 0; // start of the run of bytes copied as they are
    auto flush = [&](std::size_t end) {
        if (end > plain) appendHigh(out, text.substr(plain, end - plain));
    };
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Unsigned, because where char is signed a byte from 0x80 up would compare below 0x20 and
        // be escaped as a control character.
        const auto c = static_cast<unsigned char>(text[i]);
        if (c >= 0x20 && c != '"' && c != '\\') continue;
        // Copies the run before this byte and restarts just after it: for a"b the quote at index 1
        // flushes "a", sets plain to 2, and the last flush copies "b".
        flush(i);
        plain = i + 1;
        switch (c) {
        case '"':
            out += "\\\"";
            break;
        case '\\':
            out += "\\\\";
            break;
        case '\b':
            out += "\\b";
            break;
        case '\f':
            out += "\\f";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\r':
            out += "\\r";
            break;
        case '\t':
            out += "\\t";
            break;
        default:
            out += "\\u00";
            out += Hex[c >> 4];
            out += Hex[c & 0xF];
        }
    }
    flush(text.size());
    out.push_back('"');
}

} // namespace

void AppendJsonStringFromCp1252(std::string& out, std::string_view cp1252) {
    AppendJsonString(out, cp1252, [](std::string& o, std::string_view run) { AppendCp1252AsUtf8(o, run); });
}

void AppendJsonStringFromUtf8(std::string& out, std::string_view utf8) {
    AppendJsonString(out, utf8, [](std::string& o, std::string_view run) { o.append(run); });
}

// againstJson_ holds finished JSON, quotes included, so append must not escape it again; the bare
// null stays distinct from a file named "null".
JsonReport::JsonReport(std::optional<std::string_view> against, bool batch) : batch_(batch) {
    if (against)
        AppendJsonStringFromUtf8(againstJson_, Utf8OrCp1252ToUtf8(*against));
    else
        againstJson_ = "null";
}

void JsonReport::append(std::string& out, const ChangeGrid& grid, std::string_view fileName, bool rulesText,
                        std::span<const RulesNotes* const> unread) {
    // Objects in a batch end at their brace without a line feed, so the comma lands directly
    // behind the previous one.
    if (batch_) out.append(started_ ? ",\n" : "[\n");
    started_ = true;
    out.append("{\n  \"file\": ");
    AppendJsonStringFromUtf8(out, Utf8OrCp1252ToUtf8(fileName));
    out.append(",\n  \"against\": ").append(againstJson_);
    out.append(",\n  \"changes\": [");
    std::string_view separator = "\n";
    ForEachValueRow(grid, [&](const ValueRow& r) {
        out.append(separator);
        out.append("    {\"category\": ");
        AppendJsonStringFromCp1252(out, r.category);
        out.append(", \"object\": ");
        AppendJsonStringFromCp1252(out, r.object);
        out.append(", \"setting\": ");
        AppendJsonStringFromCp1252(out, r.setting);
        out.append(", \"new\": ");
        AppendJsonStringFromCp1252(out, r.newValue);
        out.append(", \"relation\": ");
        AppendJsonStringFromCp1252(out, r.relation);
        out.append(", \"old\": ");
        AppendJsonStringFromCp1252(out, r.oldValue);
        out.push_back('}');
        separator = ",\n";
    });
    // The count affects only white space: an empty list closes as [] on one line.
    out.append(grid.changeRowCount() > 0 ? "\n  ]" : "]");
    if (rulesText) {
        out.append(",\n  \"unread\": [");
        separator = "\n";
        for (const RulesNotes* notes : unread) {
            for (const RulesNote& note : notes->listed) {
                out.append(separator);
                out.append("    {\"source\": ");
                AppendJsonStringFromUtf8(out, Utf8OrCp1252ToUtf8(note.source));
                out.append(", \"line\": ").append(std::to_string(note.line));
                out.append(", \"section\": ");
                AppendJsonStringFromCp1252(out, note.section);
                out.append(", \"key\": ");
                AppendJsonStringFromCp1252(out, note.key);
                out.append(", \"value\": ");
                AppendJsonStringFromCp1252(out, note.value);
                // The reason goes out unescaped, so its names must hold no quotes, backslashes or
                // control characters.
                out.append(", \"reason\": \"").append(UnreadReasonName(note.kind)).append("\"}");
                separator = ",\n";
            }
        }
        // An unchanged separator means no note was written, even if `unread` has entries with
        // empty lists.
        out.append(separator == "\n" ? "]" : "\n  ]");
        // A list cut at its cap says how much it left out; an uncut one
        // keeps the object as it always was.
        std::size_t omitted = 0;
        for (const RulesNotes* notes : unread) omitted += UnreadOmittedCount(*notes);
        if (omitted > 0) out.append(",\n  \"unread_omitted\": ").append(std::to_string(omitted));
    }
    out.append("\n}");
    if (!batch_) out.push_back('\n');
}

void JsonReport::finish(std::string& out) {
    // A single report already got its line feed in append. Call this once, after the last append,
    // as started_ is not reset.
    if (batch_ && started_) out.append("\n]\n");
}

} // namespace kestrune
