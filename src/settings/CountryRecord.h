// The eight countries: 1 England, 2 Germany, 3 France, 4 Ukraine, 5 USSR,
// 6 Greece, 7 Turkey, 8 Spain.
#pragma once

#include "settings/LittleEndian.h"

namespace kestrune {

#pragma pack(push, 1)
struct CountryRecord {
    Single FirePower;
    Single GroundSpeed;
    Single AirSpeed;
    Single Armour;
    Single RateOfFire;
    Single Cost;
    Single BuildTimeSpeed;
};
#pragma pack(pop)

static_assert(sizeof(CountryRecord) == 28);

inline constexpr int CountryCount = 8;

// Writes the seven fields of country `number` (1..8); any other number writes nothing.
void SetCountryDefaults(CountryRecord& country, int number);

} // namespace kestrune
