// The display options and the per-user store they live in.
//
// The store keeps string values under one key. On Windows that is the
// registry key HKEY_CURRENT_USER\SOFTWARE\Quenbury\Vantor\Kestrune Options;
// elsewhere an INI file ($XDG_CONFIG_HOME/Quenbury/Vantor.ini) whose group
// "Kestrune Options" holds the same value names and texts.
#pragma once

#include <QString>

#include <cstdint>

#include "report/TextReport.h"

namespace kestrune {

inline const QString OptionsKey = QStringLiteral("SOFTWARE\\Quenbury\\Vantor\\Kestrune Options");

// A colour is 0x00BBGGRR: red in the low byte.
using ColourValue = std::int32_t;

inline constexpr ColourValue DefaultIncreasedColour = 16711680; // blue
inline constexpr ColourValue DefaultDecreasedColour = 255;      // red
inline constexpr ColourValue DefaultChangedColour = 32768;      // green (0, 128, 0)
inline constexpr ColourValue DefaultBlackColour = 0;

struct DisplayOptions {
    ColourValue IncreasedColour = DefaultIncreasedColour;
    ColourValue DecreasedColour = DefaultDecreasedColour;
    ColourValue ChangedColour = DefaultChangedColour;
    ColourValue NewValueColour = DefaultBlackColour;
    ColourValue FirstRowColour = DefaultBlackColour;
    ColourValue OldValueColour = DefaultBlackColour;
    ColourValue SettingColour = DefaultBlackColour;
    ColourValue HeadingColour = DefaultBlackColour;
    bool VerboseDescriptions = true;
    bool DisplayOnlyTitles = false;
    bool TitleSameAsRelation = false;
    kestrune::CompareMode CompareMode = CompareMode::Defaults;
};

// The text of a stored value up to its first zero character, or
// `defaultText` when the key or value is missing or the text would not fit
// a 255-byte buffer with its terminating zero (255 bytes or more). Reading
// never creates the key.
QString ReadRegString(const QString& key, const QString& name, const QString& defaultText);

// Creates the key when needed and stores the value; false when it failed.
bool WriteRegString(const QString& key, const QString& name, const QString& value);

// The parsing rules for stored texts.
// Blanks and control characters (everything up to U+0020) cut from both ends.
QString TrimStoredText(const QString& text);
// A decimal 32-bit integer with optional leading blanks and sign; anything
// else (trailing characters, overflow, no digits) gives `fallback`.
ColourValue ParseColourText(const QString& text, ColourValue fallback);
bool ParseVerboseText(const QString& text);          // on unless "0"
kestrune::CompareMode ParseCompareText(const QString& text); // Defaults only for "Defs"
bool ParseOnlyTitlesText(const QString& text);       // on unless "0"
bool ParseTitleSameText(const QString& text);        // on only for "1"

// Stored forms.
QString ColourText(ColourValue colour);
inline QString FlagText(bool on) { return on ? QStringLiteral("1") : QStringLiteral("0"); }
inline QString CompareText(kestrune::CompareMode mode) {
    return mode == CompareMode::Defaults ? QStringLiteral("Defs") : QStringLiteral("LS");
}

} // namespace kestrune
