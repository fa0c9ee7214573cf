// Default country modifiers: every factor is 1 except at most one per country.
#include "settings/CountryRecord.h"

#include "settings/DefaultTables.h"

namespace kestrune {

namespace {
using defaults::V;

constexpr CountryRecord Neutral{
    .FirePower = V{1},
    .GroundSpeed = V{1},
    .AirSpeed = V{1},
    .Armour = V{1},
    .RateOfFire = V{1},
    .Cost = V{1},
    .BuildTimeSpeed = V{1},
};

struct CountryRow {
    Single CountryRecord::*field; // the factor that differs from 1, or none
    float value;
};

// Country k is row k - 1.
constexpr CountryRow Countries[CountryCount] = {
    /* 1 England */ {&CountryRecord::Armour, 1.1f},
    /* 2 Germany */ {&CountryRecord::FirePower, 1.1f},
    /* 3 France  */ {&CountryRecord::RateOfFire, 1.1f},
    /* 4 Ukraine */ {&CountryRecord::GroundSpeed, 1.1f},
    /* 5 USSR    */ {&CountryRecord::Cost, 0.9f},
    /* 6 Greece  */ {nullptr, 1.0f},
    /* 7 Turkey  */ {nullptr, 1.0f},
    /* 8 Spain   */ {nullptr, 1.0f},
};
} // namespace

void SetCountryDefaults(CountryRecord& country, int number) {
    if (number < 1 || number > CountryCount) return;
    country = Neutral;
    const CountryRow& row = Countries[number - 1];
    if (row.field) country.*row.field = row.value;
}

} // namespace kestrune
