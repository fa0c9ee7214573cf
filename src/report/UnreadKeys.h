// What a read of rules text left aside, told to the user: one summary line
// per source and one line per key, for standard error and the window.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "rules/RulesTextReader.h"

namespace kestrune {

// "map.mpr: 12 keys not compared" ("1 key" for one). `source` is the file
// as the user named it, kept as it is.
std::string UnreadSummaryLine(std::string_view source, std::size_t count);

// The line that ends a list cut at RulesNotes::MaxListedNotes, naming how
// many notes it left out: "... and 4,118 more" (thousands grouped with
// commas, whatever the locale).
std::string UnreadOmittedLine(std::size_t omitted);

// How many notes `notes` counted but did not keep.
inline std::size_t UnreadOmittedCount(const RulesNotes& notes) noexcept {
    return notes.count > notes.listed.size() ? notes.count - notes.listed.size() : 0;
}

// One key with its place and what happened to it, e.g.
//   map.mpr:12: [ThemeControl] intro=yes not compared
//   rules.ini:2134: [Camera] Projectile=Inivisble not compared: value cannot be read
// A key that no field takes is only "not compared"; every other kind of
// note names its reason (RulesNoteKindText). A key before any section has
// no "[...]", a stray line shows only its text. Section, key and value are
// code page 1252 and come out as UTF-8, with control characters as "?", so
// that no byte of a text can move the cursor of a terminal.
std::string UnreadKeyLine(const RulesNote& note);
// The same line appended to `out`, for a list of many.
void AppendUnreadKeyLine(std::string& out, const RulesNote& note);

// The reason as a machine reads it: "untaken-key", "unreadable-value",
// "value-does-not-fit", "extra-list-items", "key-outside-section",
// "stray-line".
std::string_view UnreadReasonName(RulesNoteKind kind) noexcept;

} // namespace kestrune
