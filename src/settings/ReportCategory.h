// The categories a report groups its rows under, one for each block of the
// settings record: their numbering (that of their titles), their titles and
// the one order every report lists them in. The comparison writes its
// categories in this order and a rules fragment its sections; both read it
// from here. It lives with the record, below the rules text and the report,
// so that both of them may include it.
#pragma once

#include <array>
#include <string_view>

namespace kestrune {

// The 23 report categories, in the numbering of their titles.
enum class ReportCategory : int {
    CrateSettings = 1,
    ChronoShiftSideEffects,
    RepairAndRefit,
    CombatAndDamage,
    IncomeAndProduction,
    AudioVisual,
    ComputerMovementAndControl,
    Miscellaneous,
    Multiplayer,
    RechargeTimes,
    ArtificialIntelligence,
    IQ,
    Country,
    Difficulty,
    Infantry,
    LandTypes,
    CratePowerups,
    SpecialWeapons,
    Structures,
    Warheads,
    Projectiles,
    Weapons,
    Vehicles,
};
inline constexpr int ReportCategoryCount = 23;

// The order of every report, which is not the order of the numbers: the
// general settings first, then the objects, the crate powerups last.
inline constexpr std::array<ReportCategory, ReportCategoryCount> ReportCategoryOrder{
    ReportCategory::CrateSettings,
    ReportCategory::SpecialWeapons,
    ReportCategory::ChronoShiftSideEffects,
    ReportCategory::RepairAndRefit,
    ReportCategory::CombatAndDamage,
    ReportCategory::IncomeAndProduction,
    ReportCategory::AudioVisual,
    ReportCategory::ComputerMovementAndControl,
    ReportCategory::Miscellaneous,
    ReportCategory::RechargeTimes,
    ReportCategory::ArtificialIntelligence,
    ReportCategory::IQ,
    ReportCategory::Difficulty,
    ReportCategory::Multiplayer,
    ReportCategory::Country,
    ReportCategory::Infantry,
    ReportCategory::Structures,
    ReportCategory::Vehicles,
    ReportCategory::Weapons,
    ReportCategory::Projectiles,
    ReportCategory::Warheads,
    ReportCategory::LandTypes,
    ReportCategory::CratePowerups,
};

// The title of a category, without the heading marker; empty for a value
// outside the enumeration.
std::string_view CategoryTitle(ReportCategory category) noexcept;

} // namespace kestrune
