// The per-user store of the display options.
//
// The store keeps string values under one key. On Windows that is the
// registry key HKEY_CURRENT_USER\SOFTWARE\Quenbury\Vantor\Kestrune Options;
// elsewhere an INI file ($XDG_CONFIG_HOME/Quenbury/Vantor.ini) whose group
// "Kestrune Options" holds the same value names and texts. Other programs
// read and write the same values, so names and texts never change.
#pragma once

#include <QString>

#include "DisplayOptions.h"

namespace kestrune {

inline const QString OptionsKey = QStringLiteral("SOFTWARE\\Quenbury\\Vantor\\Kestrune Options");

// The value names, one per option.
inline const QString IncreasedColourName = QStringLiteral("Inc");
inline const QString DecreasedColourName = QStringLiteral("Dec");
inline const QString ChangedColourName = QStringLiteral("Chg");
inline const QString NewValueColourName = QStringLiteral("New");
inline const QString TitleRowColourName = QStringLiteral("Fst");
inline const QString OldValueColourName = QStringLiteral("Old");
inline const QString SettingColourName = QStringLiteral("Set");
inline const QString HeadingColourName = QStringLiteral("Hdr");
inline const QString VerboseDescriptionsName = QStringLiteral("Verbose");
inline const QString CompareModeName = QStringLiteral("CompAgainst");
inline const QString TitlesOnlyName = QStringLiteral("DispOnlyTitles");
inline const QString TitlesLikeRelationName = QStringLiteral("TitleSameAsRel");

// The text of a stored value up to its first zero character, or
// `defaultText` when the key or value is missing or the text would not fit
// a 255-byte buffer with its terminating zero (255 bytes or more; other
// programs reading the store use such a buffer). Reading never creates the
// key.
QString ReadStoredText(const QString& key, const QString& name, const QString& defaultText);

// Creates the key when needed and stores the value; false when it failed.
bool WriteStoredText(const QString& key, const QString& name, const QString& value);

// Every option from the store under OptionsKey; a value that is missing or
// cannot be read gives that option its default, without a message.
DisplayOptions LoadDisplayOptions();

// The parsing rules for stored texts.
// Blanks and control characters (everything up to U+0020) cut from both ends.
QString TrimStoredText(const QString& text);
// A decimal 32-bit integer with optional leading blanks and sign; anything
// else (trailing characters, overflow, no digits) gives `fallback`.
ColourValue ParseColourText(const QString& text, ColourValue fallback);
bool ParseVerboseText(const QString& text);                      // on unless "0"
kestrune::CompareMode ParseCompareModeText(const QString& text); // Defaults only for "Defs"
bool ParseTitlesOnlyText(const QString& text);                   // on unless "0"
bool ParseTitlesLikeRelationText(const QString& text);           // on only for "1"

// Stored forms.
QString ColourText(ColourValue colour);
inline QString FlagText(bool on) { return on ? QStringLiteral("1") : QStringLiteral("0"); }
inline QString CompareModeText(kestrune::CompareMode mode) {
    return mode == CompareMode::Defaults ? QStringLiteral("Defs") : QStringLiteral("LS");
}

} // namespace kestrune
