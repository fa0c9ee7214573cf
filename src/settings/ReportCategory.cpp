/*
 * Looks up category titles by number, and checks at compile time that the titles match the
 * category count and that the report order is complete.
 */
#include "settings/ReportCategory.h"

#include <iterator>

namespace kestrune {

namespace {

// The titles, in the numbering of the categories ("Artifical" as the
// reports have always spelt it).
constexpr std::string_view CategoryTitles[] = {
    "General Crate Settings",
    "ChronoShift Side Effects",
    "Repair and Refit Settings",
    "Combat and Damage Settings",
    "Income and Production Settings",
    "Audio Visual Settings",
    "Computer Movement and Control Settings",
    "Miscellaneous Settings",
    "Multiplayer Settings",
    "Recharge Times Settings",
    "Artifical Intelligence Settings",
    "IQ Settings",
    "Country Settings",
    "Difficulty Settings",
    "Infantry Settings",
    "Land Types Settings",
    "Crate Powerup Settings",
    "Special Weapons Settings",
    "Structure Settings",
    "Warhead Settings",
    "Projectile Settings",
    "Weapon Settings",
    "Vehicle Settings",
};
// A title added or dropped alone stops the build; a swapped pair would not.
static_assert(std::size(CategoryTitles) == ReportCategoryCount);

// Every category exactly once in the order.
constexpr bool ListsEveryCategoryOnce() {
    for (int number = 1; number <= ReportCategoryCount; ++number) {
        int seen = 0;
        for (ReportCategory category : ReportCategoryOrder)
            if (static_cast<int>(category) == number) ++seen;
        // With as many slots as categories, a category listed twice leaves another one out; either
        // count fails here.
        if (seen != 1) return false;
    }
    return true;
}
static_assert(ListsEveryCategoryOnce());

} // namespace

std::string_view CategoryTitle(ReportCategory category) noexcept {
    const int number = static_cast<int>(category);
    // A cast can put any int into the enumeration, so the range is tested before indexing. Country
    // is 13 and reads element 12, "Country Settings".
    if (number < 1 || number > static_cast<int>(std::size(CategoryTitles))) return {};
    return CategoryTitles[number - 1];
}

} // namespace kestrune
