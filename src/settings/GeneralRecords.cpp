// Defaults of the general blocks: every field of a block is written, so each
// routine copies one complete constant record.
#include "settings/GeneralRecords.h"

#include "settings/DefaultTables.h"

namespace kestrune {

namespace {
using defaults::No;
using defaults::V;
using defaults::Yes;

// Keeps one compile-time constant per settings block and gives it out by whole-struct assignment.
// The routines share no state and do not depend on each other, so they can run in any order, and
// running one again restores its block completely. Designated initialisers have to follow the
// member order of the struct. A field left out here still compiles and comes out as zero bytes, so
// a new struct member needs its line here too.
constexpr SpecialWeaponsRecord SpecialWeaponsDefaults{
    .ChronoshiftDuration = V{3},
    .ChronoshiftKillCargo = Yes,
    .ChronoshiftTechLevel = V{12},
    .GPSTechLevel = V{8},
    .GapRadius = V{10},
    .GapRegenerationInterval = V{0.1},
    .IronCurtainDuration = V{0.75},
    .ParatrooperTechLevel = V{5},
    .ParabombTechLevel = V{8},
    .RadarJammerRadius = V{15},
    .SpyPlaneTechLevel = V{5},
    .BadgerBomberCount = V{1},
};

constexpr ChronoSideEffectsRecord ChronoSideEffectsDefaults{
    .QuakeChance = V{20},
    .QuakeDamage = V{33},
    .VortexChance = V{20},
    .VortexRange = V{10},
    .VortexSpeed = V{10},
    .VortexDamage = V{200},
};

// The fractions are stored as the nearest 32-bit float, so ReloadRate read back does not equal the
// double literal 0.04; compare it with a float or a tolerance.
constexpr RepairSettingsRecord RepairSettingsDefaults{
    .RefundPercentage = V{50},
    .ReloadRate = V{0.04},
    .RepairPercentage = V{20},
    .RepairRate = V{0.016},
    .RepairStep = V{7},
    .UnitRepairPercent = V{20},
    .UnitRepairStep = V{10},
};

// Damage values need the two-byte fields: 1200 is 04B0 hex and is stored as the bytes B0 04, low
// byte first.
constexpr CombatSettingsRecord CombatSettingsDefaults{
    .TurboBoost = V{1.5},
    .AntiPersonnelMineDamage = V{1000},
    .AntiVehicleMineDamage = V{1200},
    .AtomBombDamage = V{1000},
    .BallisticScatter = V{1},
    .BridgeStrength = V{1000},
    .C4Delay = V{0.03},
    .CrushRadius = V{1.5},
    .ExplosionSpread = V{0.3},
    .FireSuppress = Yes,
    .HomingScatter = V{2},
    .MaximumDamage = V{1000},
    .MinimumDamage = V{1},
    .OreExplosive = No,
    .PlayerAutoCrush = No,
    .PlayerReturnFire = No,
    .PlayerScatter = No,
    .ProneDamage = V{50},
    .TreeTargeting = No,
    .Incoming = V{10},
};

// OreGrows is also a field of the multiplayer block, with its own default there; changing one
// leaves the other as it was.
constexpr IncomeSettingsRecord IncomeSettingsDefaults{
    .BailCount = V{28},
    .BuildSpeed = V{0.8},
    .BuildUpTime = V{0.06},
    .GemValue = V{50},
    .GoldOreValue = V{25},
    .GrowthRate = V{2},
    .OreGrows = Yes,
    .OreSpreads = Yes,
    .OreTruckRate = V{1},
    .SeparateAircraft = No,
    .SurvivorRate = V{0.4},
};

// The field type decides the stored form: SpeakDelay and TimerWarning are both 2, but the first is
// the single byte 02 and the second the float bytes 00 00 00 40.
constexpr AudioVisualSettingsRecord AudioVisualSettingsDefaults{
    .AllyReveal = Yes,
    .ConditionRed = V{25},
    .ConditionYellow = V{50},
    .DropZoneRadius = V{4},
    .ShowEnemyHealth = Yes,
    .Gravity = V{3},
    .IdleActionFrequency = V{0.1},
    .MessageDelay = V{0.6},
    .MovieTime = V{0.06},
    .NamedCivilians = No,
    .SavourDelay = V{0.03},
    .ShroudRate = V{4},
    .SpeakDelay = V{2},
    .TimerWarning = V{2},
    .FlashLowPower = Yes,
};

constexpr ComputerSettingsRecord ComputerSettingsDefaults{
    .CurleyShuffle = No,
    .BaseBias = V{2},
    .BaseDefenceDelay = V{0.25},
    .CloseEnough = V{2.75},
    .DamageDelay = V{1},
    .GameSpeedBias = V{1},
    .LandingZoneScanRadius = V{16},
    .MineAware = Yes,
    .Stray = V{2},
    .SubmergeDelay = V{0.02},
    .SuspendDelay = V{2},
    .SuspendPriority = V{20},
    .TeamDelay = V{0.6},
};

constexpr MiscSettingsRecord MiscSettingsDefaults{
    .FineDifficultyControl = No,
    .MCVUndeploy = No,
};
} // namespace

// The assignment is legal at any address because the record has alignment 1, so the block may sit
// at an odd offset inside a larger packed record.
void SetSpecialWeaponDefaults(SpecialWeaponsRecord& block) { block = SpecialWeaponsDefaults; }
void SetChronoSideEffectDefaults(ChronoSideEffectsRecord& block) { block = ChronoSideEffectsDefaults; }
void SetRepairDefaults(RepairSettingsRecord& block) { block = RepairSettingsDefaults; }
void SetCombatDefaults(CombatSettingsRecord& block) { block = CombatSettingsDefaults; }
void SetIncomeDefaults(IncomeSettingsRecord& block) { block = IncomeSettingsDefaults; }
void SetAudioVisualDefaults(AudioVisualSettingsRecord& block) { block = AudioVisualSettingsDefaults; }
void SetComputerDefaults(ComputerSettingsRecord& block) { block = ComputerSettingsDefaults; }
// Writes exactly the two bytes of this block; whatever lies next to it in memory is untouched.
void SetMiscDefaults(MiscSettingsRecord& block) { block = MiscSettingsDefaults; }

} // namespace kestrune
