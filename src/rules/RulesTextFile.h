// Which files the user names are read as rules text rather than as
// settings files.
#pragma once

#include <string_view>

namespace kestrune {

// A name ending in ".ini" or ".mpr", in any case: the game's rules files
// and its multiplayer maps.
bool HasRulesTextFileName(std::string_view fileName) noexcept;

// Whether the file `fileName`, whose contents start with `bytes`, is read as
// rules text: by its name (HasRulesTextFileName), whatever it holds, or
// because it is not a settings file (its first two bytes are not version 5
// or 6) and looks like rules text (LooksLikeRulesText). A settings file
// starts with the bytes 05 00 or 06 00, never with "[" or a comment, so no
// settings file of a readable version is ever taken for rules text, and
// anything else keeps the settings loader's own messages.
bool IsRulesTextInput(std::string_view fileName, std::string_view bytes) noexcept;

} // namespace kestrune
