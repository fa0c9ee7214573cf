// The text of a real value in a value row.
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

} // namespace kestrune
