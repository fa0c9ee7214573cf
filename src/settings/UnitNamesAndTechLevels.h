// Unit names and tech levels of structures, vehicles and infantry types.
#pragma once

#include "settings/LittleEndian.h"

namespace kestrune {

using UnitName = CountedString<30>;
static_assert(sizeof(UnitName) == 31);

enum class UnitCategory { Structure, Vehicle, Infantry };

// Writes the built-in name of unit `number` of `category` (length byte and
// characters only). A number outside the category writes nothing.
void SetTypeNameDefault(UnitName& name, UnitCategory category, int number);
// Writes the default tech level of unit `number` of `category`.
void SetTechLevelDefault(I8& level, UnitCategory category, int number);

} // namespace kestrune
