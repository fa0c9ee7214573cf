// Small helpers shared by the report and the window.
#pragma once

#include <string>
#include <string_view>

namespace kestrune {

inline constexpr std::string_view NoDecimalPointText = "Error : No decimal point in string!";

// The text of a real value in a value row, independent of any locale.
std::string FormatRealValue(float value);

// The trimming step of FormatRealValue applied to a fixed-point text: drops
// trailing zeros after the point, and the point itself when nothing but
// zeros follows it; a text without a point gives NoDecimalPointText.
std::string TrimFixedPointText(std::string_view fixedText);

// The file name part of a path: everything after the last '/' or '\'.
std::string_view ExtractFileName(std::string_view path) noexcept;

} // namespace kestrune
