// Reading the game's rules text (rules.ini, mplayer.ini, the rule sections
// of a map) over a settings record.
//
// Every byte string is safe input: code page 1252 text with any line ends
// (CR, LF or CR LF), lines of any length, NUL bytes. A line's text from the
// first ";" on is a comment; blanks (space, tab) around names and values are
// dropped; section and key names compare without regard to case. Sources
// are laid in order, so a later source (or a later line) wins.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "settings/SettingsRecord.h"

namespace kestrune {

struct RulesSource {
    std::string_view name; // shown with each note: a file name
    std::string_view text; // the bytes
};

// Why a line was not taken.
enum class RulesNoteKind : std::uint8_t {
    UntakenKey,        // no record field takes the key (an unknown section or key)
    UnreadableValue,   // the key's form cannot read the value (unknown id, no number); the field keeps its value
    ValueDoesNotFit,   // a number the field cannot hold; the field keeps its value
    ExtraListItems,    // a comma list longer than its fields; the items beyond them are ignored
    KeyOutsideSection, // a key before any section header
    StrayLine,         // neither a section header nor a key line
};

struct RulesNote {
    std::string source;
    std::string section;  // as written in the text
    std::string key;      // as written; "Verses" for an item of a list
    std::string value;    // the text of the value (of the item, for a list item)
    std::size_t line = 0; // 1-based
    RulesNoteKind kind = RulesNoteKind::UntakenKey;
};

// What a read left aside. Only the first MaxListedNotes notes are kept, so
// that a huge text of unknown keys needs no more memory than its own size;
// count holds them all.
struct RulesNotes {
    static constexpr std::size_t MaxListedNotes = 10000;
    std::vector<RulesNote> listed;
    std::size_t count = 0;
};

struct RulesReadResult {
    SettingsRecord record;
    RulesNotes notes;
};

// Lays `sources` in order over `base` (the built-in defaults or a loaded
// settings file) and returns the record with everything it did not take.
RulesReadResult ReadRulesTexts(const SettingsRecord& base, std::span<const RulesSource> sources);

// Lays one source over `record`, adding to `notes`. With `mapName`, the
// same read also finds what FindMapName would find in the source, and sets
// `*mapName` to it (to nothing when there is none), sparing a second pass.
void LayRulesText(SettingsRecord& record, const RulesSource& source, RulesNotes& notes,
                  std::optional<std::string>* mapName = nullptr);

// True when the first significant character of `bytes`, after blank lines
// and ";" comment lines, is "[".
bool LooksLikeRulesText(std::string_view bytes) noexcept;

// The map's name: the value of the last Name= key of a [Basic] section, or
// nothing when there is none.
std::optional<std::string> FindMapName(std::string_view text);

std::string_view RulesNoteKindText(RulesNoteKind kind) noexcept;

} // namespace kestrune
