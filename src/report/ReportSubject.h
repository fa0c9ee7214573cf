// What a report is about: the compared file, its base, and the grid of
// their differences. The UTF-8 writers (Markdown, HTML) take one or more.
#pragma once

#include <string>
#include <string_view>

#include "report/RelationForm.h"

#include "report/ChangeGrid.h"

namespace kestrune {

struct ReportSubject {
    // Paths or names as the user gave them: UTF-8, or code page 1252 bytes,
    // which are converted.
    std::string_view fileName;    // the compared file
    std::string_view againstName; // the older file; empty when compared with the defaults
    std::string_view description; // the file's own description (code page 1252)
    const ChangeGrid* grid = nullptr;
};

// "Changes made from defaults for NAME" or "Changes made from OLD for NAME",
// with the name parts of both paths, as UTF-8: the text report's first line
// without its closing " are :".
std::string ReportTitle(const ReportSubject& subject);

// The relation words the UTF-8 writers use ("up from", ...), and the arrows
// the window draws for them (U+21E7, U+21E9, U+21F3), as UTF-8.
inline constexpr std::string_view UpWords = "up from";
inline constexpr std::string_view DownWords = "down from";
inline constexpr std::string_view ChangedWords = "changed from";
inline constexpr std::string_view UpArrow = "\xE2\x87\xA7";
inline constexpr std::string_view DownArrow = "\xE2\x87\xA9";
inline constexpr std::string_view ChangedArrow = "\xE2\x87\xB3";

// The words of a relation, or in the arrow form its arrow.
std::string_view RelationText(Relation relation, RelationForm form) noexcept;

// The setting label of a value row as the UTF-8 writers show it: without
// the grid's indent and the one blank that ends every label.
std::string_view PlainSettingLabel(std::string_view settingCell) noexcept;

} // namespace kestrune
