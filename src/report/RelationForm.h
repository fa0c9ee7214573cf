// How a report writes the relation of a changed value: in words ("up from")
// or as the arrows the window draws. One setting, read by the comparison
// that writes the grid and by every writer that prints relations.
#pragma once

#include <cstdint>

namespace kestrune {

enum class RelationForm : std::uint8_t {
    Words,  // " up from ", " down from ", " changed from "
    Arrows, // the code page bytes 0xF1, 0xF2, 0xF4; U+21E7, U+21E9, U+21F3 outside the text report
};

} // namespace kestrune
