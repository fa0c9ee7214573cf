// How the change grid looks: the colour of each kind of text and the three
// display switches, plus what Compare compares against. The window owns one
// set; DisplayOptionsStore.h keeps them between runs.
#pragma once

#include <QColor>

#include <cstdint>

#include "report/RelationForm.h"
#include "report/TextReport.h"

namespace kestrune {

// A colour is 0x00BBGGRR: red in the low byte (the form the store keeps).
using ColourValue = std::int32_t;

inline constexpr ColourValue DefaultIncreasedColour = 16711680; // blue
inline constexpr ColourValue DefaultDecreasedColour = 255;      // red
inline constexpr ColourValue DefaultChangedColour = 32768;      // green (0, 128, 0)
inline constexpr ColourValue DefaultBlackColour = 0;

struct DisplayOptions {
    // The relation column, and the setting titles when they follow it.
    ColourValue increasedColour = DefaultIncreasedColour;
    ColourValue decreasedColour = DefaultDecreasedColour;
    ColourValue changedColour = DefaultChangedColour;
    // The "New Value" and "Old Value" columns.
    ColourValue newValueColour = DefaultBlackColour;
    ColourValue oldValueColour = DefaultBlackColour;
    // The column titles above the grid.
    ColourValue titleRowColour = DefaultBlackColour;
    // Setting titles when they do not follow the relation. No command
    // changes it; the store may.
    ColourValue settingColour = DefaultBlackColour;
    // Category and object headings.
    ColourValue headingColour = DefaultBlackColour;
    // Relations in words ("up from") rather than arrows.
    bool verboseDescriptions = true;
    RelationForm relationForm() const noexcept {
        return verboseDescriptions ? RelationForm::Words : RelationForm::Arrows;
    }
    // Only the setting titles of the changed rows are drawn.
    bool titlesOnly = false;
    // Setting titles take the colour of their relation.
    bool titlesLikeRelation = false;
    kestrune::CompareMode compareMode = CompareMode::Defaults;
};

inline QColor ColourOf(ColourValue colour) {
    const auto v = static_cast<std::uint32_t>(colour);
    return QColor(static_cast<int>(v & 0xFF), static_cast<int>((v >> 8) & 0xFF), static_cast<int>((v >> 16) & 0xFF));
}

} // namespace kestrune
