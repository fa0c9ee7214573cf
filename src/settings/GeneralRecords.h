// The general settings blocks: special weapons, chronoshift side effects,
// repair, combat, income, audio-visual, computer behaviour and the
// miscellaneous switches.
#pragma once

#include "settings/LittleEndian.h"

namespace kestrune {

#pragma pack(push, 1)
// Lays out the eight general settings blocks as packed records and declares one routine per block
// that fills it with defaults. The fields are byte-array wrappers, so a block can sit at any byte
// offset, and each number is put together from its bytes when read and split again when written.
// Member order and width are the layout itself: inserting or retyping a member moves everything
// behind it, and the assertions below are there to stop the build when that happens.
struct SpecialWeaponsRecord {
    Single ChronoshiftDuration;
    Bool8 ChronoshiftKillCargo;
    I8 ChronoshiftTechLevel;
    I8 GPSTechLevel;
    // Starts at byte 7, after 4 + 1 + 1 + 1 bytes, where a plain float would be misaligned; go
    // through the wrapper and never through a float pointer.
    Single GapRadius;
    Single GapRegenerationInterval;
    Single IronCurtainDuration;
    I8 ParatrooperTechLevel;
    I8 ParabombTechLevel;
    Single RadarJammerRadius;
    I8 SpyPlaneTechLevel;
    U8 BadgerBomberCount;
};

struct ChronoSideEffectsRecord {
    U8 QuakeChance;
    U8 QuakeDamage;
    U8 VortexChance;
    U8 VortexRange;
    U8 VortexSpeed;
    // Signed, at offset 5 behind five single bytes; the bytes FF FF read as -1 here, not as 65535.
    I16 VortexDamage;
};

struct RepairSettingsRecord {
    U8 RefundPercentage;
    Single ReloadRate;
    U8 RepairPercentage;
    Single RepairRate;
    U8 RepairStep;
    U8 UnitRepairPercent;
    U8 UnitRepairStep;
};

struct CombatSettingsRecord {
    Single TurboBoost;
    U16 AntiPersonnelMineDamage;
    U16 AntiVehicleMineDamage;
    // Signed, unlike the mine damages above, so it ends at 32767 where they reach 65535.
    I16 AtomBombDamage;
    Single BallisticScatter;
    U16 BridgeStrength;
    Single C4Delay;
    Single CrushRadius;
    Single ExplosionSpread;
    Bool8 FireSuppress;
    // The flag at byte 28 pushes this float to 29, the 0x1D asserted below.
    Single HomingScatter;
    U16 MaximumDamage;
    U16 MinimumDamage;
    Bool8 OreExplosive;
    Bool8 PlayerAutoCrush;
    Bool8 PlayerReturnFire;
    Bool8 PlayerScatter;
    U8 ProneDamage;
    Bool8 TreeTargeting;
    U8 Incoming;
};

struct IncomeSettingsRecord {
    U8 BailCount;
    Single BuildSpeed;
    Single BuildUpTime;
    U16 GemValue;
    U16 GoldOreValue;
    U8 GrowthRate;
    Bool8 OreGrows;
    Bool8 OreSpreads;
    Single OreTruckRate;
    Bool8 SeparateAircraft;
    Single SurvivorRate;
};

struct AudioVisualSettingsRecord {
    Bool8 AllyReveal;
    U8 ConditionRed;
    U8 ConditionYellow;
    U8 DropZoneRadius;
    Bool8 ShowEnemyHealth;
    U8 Gravity;
    Single IdleActionFrequency;
    Single MessageDelay;
    Single MovieTime;
    Bool8 NamedCivilians;
    Single SavourDelay;
    Single ShroudRate;
    U8 SpeakDelay;
    Single TimerWarning;
    Bool8 FlashLowPower;
};

struct ComputerSettingsRecord {
    Bool8 CurleyShuffle;
    Single BaseBias;
    Single BaseDefenceDelay;
    Single CloseEnough;
    U8 DamageDelay;
    Single GameSpeedBias;
    U8 LandingZoneScanRadius;
    Bool8 MineAware;
    Single Stray;
    Single SubmergeDelay;
    Single SuspendDelay;
    U8 SuspendPriority;
    // Takes the last four bytes: 33 + 4 gives the record size of 37.
    Single TeamDelay;
};

struct MiscSettingsRecord {
    Bool8 FineDifficultyControl;
    Bool8 MCVUndeploy;
};
#pragma pack(pop)

// The size is the plain sum of the field widths: five floats make 20 bytes and seven single bytes
// make 27. Swapping two neighbours of equal width, such as ParatrooperTechLevel and
// ParabombTechLevel, changes neither size nor offsets asserted here, so their order has to be kept
// by hand.
static_assert(sizeof(SpecialWeaponsRecord) == 27);
static_assert(offsetof(SpecialWeaponsRecord, RadarJammerRadius) == 0x15);
static_assert(offsetof(SpecialWeaponsRecord, BadgerBomberCount) == 0x1A);
static_assert(sizeof(ChronoSideEffectsRecord) == 7);
static_assert(offsetof(ChronoSideEffectsRecord, VortexDamage) == 0x05);
static_assert(sizeof(RepairSettingsRecord) == 13);
static_assert(offsetof(RepairSettingsRecord, RepairRate) == 0x06);
static_assert(sizeof(CombatSettingsRecord) == 44);
static_assert(offsetof(CombatSettingsRecord, HomingScatter) == 0x1D);
static_assert(offsetof(CombatSettingsRecord, Incoming) == 0x2B);
static_assert(sizeof(IncomeSettingsRecord) == 25);
static_assert(offsetof(IncomeSettingsRecord, SurvivorRate) == 0x15);
static_assert(sizeof(AudioVisualSettingsRecord) == 33);
static_assert(offsetof(AudioVisualSettingsRecord, TimerWarning) == 0x1C);
static_assert(sizeof(ComputerSettingsRecord) == 37);
static_assert(offsetof(ComputerSettingsRecord, TeamDelay) == 0x21);
static_assert(sizeof(MiscSettingsRecord) == 2);

// Needs a complete record to write to; the old contents are not read, so the block may be
// uninitialised.
void SetSpecialWeaponDefaults(SpecialWeaponsRecord& block);
void SetChronoSideEffectDefaults(ChronoSideEffectsRecord& block);
void SetRepairDefaults(RepairSettingsRecord& block);
void SetCombatDefaults(CombatSettingsRecord& block);
void SetIncomeDefaults(IncomeSettingsRecord& block);
void SetAudioVisualDefaults(AudioVisualSettingsRecord& block);
void SetComputerDefaults(ComputerSettingsRecord& block);
void SetMiscDefaults(MiscSettingsRecord& block);

} // namespace kestrune
