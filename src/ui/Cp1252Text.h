// The core's texts as the window shows them. Cells, labels, report lines
// and the program's title are code page 1252 bytes; they become QStrings
// here and nowhere else.
#pragma once

#include <QString>

#include <optional>
#include <string>
#include <string_view>

namespace kestrune {

// Every byte as its code page 1252 character (see Cp1252ToCodePoint).
QString Cp1252ToQString(std::string_view bytes);

// The text as code page 1252 bytes; nullopt when a character has none.
std::optional<std::string> QStringToCp1252(const QString& text);

// The program's title ("Vantor Kestrune"), the one the text report names.
QString ApplicationTitleText();

} // namespace kestrune
