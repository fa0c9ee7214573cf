// Loading one input of a comparison: a settings file or a rules text,
// whichever the file is, read once and to a cap.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "files/SettingsFile.h"
#include "rules/RulesTextReader.h"
#include "settings/SettingsRecord.h"

namespace kestrune {

class MessageSink;

// A rules text is read whole up to this size, which no rules text comes
// near (the game's own rules.ini is 94 KB); a bigger file is refused rather
// than read into memory. A settings file is never read past its record.
inline constexpr std::size_t MaxRulesTextSize = std::size_t{64} << 20;

// What a name may lead to.
enum class InputSources {
    // A regular file (or a link to one) only; anything else counts as
    // missing. The window's rule: opening a pipe or a device could block it
    // for good.
    RegularFiles,
    // Also a FIFO, a pipe or a device, read as a shell's redirection reads
    // it, to the same caps: the command line's rule (`<(...)`, /dev/stdin).
    AnyFile,
};

// One loaded input: its record and what the load found out about it.
struct InputFile {
    std::string path; // as the user named it
    std::string name; // the file name the report shows (the path, as the loader keeps it)
    LoadOutcome outcome = LoadOutcome::NotFound;
    bool rulesText = false;
    // The text report's "File description": the settings file's own
    // description, or a map's [Basic] Name= (empty without one).
    std::string description;
    RulesNotes notes; // what a rules text's read left aside
    SettingsRecord record{};

    // Whether the load gave a record to compare (possibly a short one).
    bool usable() const noexcept {
        return outcome == LoadOutcome::Loaded || outcome == LoadOutcome::Converted ||
               outcome == LoadOutcome::LoadedWithError;
    }
};

// Loads `path` into `input`, reading the file once, from `sources`. What the bytes are
// decides how they are read (IsRulesTextInput): a rules text (in code page
// 1252, or marked as UTF-8 or UTF-16, TextEncoding.h) is laid over
// `rulesStart`, anything else goes to the settings loader starting from
// `settingsStart`, which has a message for each way a file can fail
// (anything but a regular file counts as not found, as the settings loader
// counts it). `input`'s buffers are reused, so a batch loads file after
// file into one InputFile.
void LoadInputFile(InputFile& input, const std::string& path, const SettingsRecord& settingsStart,
                   const SettingsRecord& rulesStart, MessageSink& messages,
                   InputSources sources = InputSources::RegularFiles);

// What reading a file that must be a rules text gave.
enum class RulesTextRead {
    Read,         // the whole text is in `text`
    CannotRead,   // missing, not a regular file (for RegularFiles), or a failed open or read: `error` says why
    TooBig,       // more than MaxRulesTextSize bytes
    NotRulesText, // its start is not a rules text (IsRulesTextInput)
    NotCp1252,    // UTF-16 with characters code page 1252 does not have (TextEncoding.h)
};

// Reads `path` whole as a rules text: its start decides whether it is one,
// and only then is the rest read, to MaxRulesTextSize. A text that starts
// with a byte-order mark is read whole first and decided on as code page
// 1252 (TextEncoding.h), which `text` then holds.
RulesTextRead ReadRulesTextInput(const std::string& path, InputSources sources, std::string& text, int& error);

// Reads at most `limit` bytes from the start of the regular file `path`
// into `bytes` (replacing them). Returns false, with `error` set to the
// errno value when there is one, when `path` is not a regular file or
// cannot be opened or read. `complete` tells whether the whole file fit.
bool ReadInputBytes(const std::string& path, std::size_t limit, std::string& bytes, bool& complete, int& error);

// Reads the whole of the regular file `path` into `bytes` when it holds at
// most `limit` bytes. `complete` is false (and `bytes` unspecified) when it
// holds more: a file known to be bigger is not read at all, and one that
// grows while it is read is read no further than one byte past the limit.
// Returns false, with `error` set, as ReadInputBytes does.
bool ReadWholeInput(const std::string& path, std::size_t limit, std::string& bytes, bool& complete, int& error);

} // namespace kestrune
