/*
 * Reads and writes the fields of a settings record by block name, element number and field name,
 * and adds small file and message helpers. Constant tables say where a field lies and how it is
 * stored. A call finds its block and checks the element, turns the field name into a byte offset,
 * then moves little-endian bytes between the record and a double. Counted texts go through a
 * smaller table of their own. Array elements count from 1 and plain blocks take 0; an unknown
 * name, a bad element or a value that does not fit throws std::invalid_argument.
 */
#include "tests/support/RecordBuilder.h"

#include <bit>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>
#include <limits>
#include <span>
#include <stdexcept>
#include <type_traits>

namespace kestrune::testing {

namespace {

// ---------------------------------------------------------------------------
// The field map: every numeric field of the record by block and field name,
// with its offset and stored type, built from the record definitions
// themselves so it can never drift from the layout.

enum class Kind { U8, I8, U16, I16, I32, U32, F32, F64 };

// Stored size in bytes. It sets both how much StoreLE and LoadLE move and how far apart the items
// of an array field lie.
std::size_t Width(Kind kind) {
    switch (kind) {
    case Kind::U8:
    case Kind::I8:
        return 1;
    case Kind::U16:
    case Kind::I16:
        return 2;
    case Kind::I32:
    case Kind::U32:
    case Kind::F32:
        return 4;
    case Kind::F64:
        return 8;
    }
    return 0;
}

// Declared without a body, so a record field whose type has no specialisation below stops the
// build instead of getting a wrong width.
template <typename T>
constexpr Kind KindOf();
template <>
constexpr Kind KindOf<U8>() {
    return Kind::U8;
}
template <>
constexpr Kind KindOf<Bool8>() {
    return Kind::U8;
}
// Needed beside U8 and Bool8, which are types of their own: two specialisations for one and the
// same type would not compile.
template <>
constexpr Kind KindOf<unsigned char>() {
    return Kind::U8;
}
template <>
constexpr Kind KindOf<I8>() {
    return Kind::I8;
}
template <>
constexpr Kind KindOf<U16>() {
    return Kind::U16;
}
template <>
constexpr Kind KindOf<I16>() {
    return Kind::I16;
}
template <>
constexpr Kind KindOf<I32>() {
    return Kind::I32;
}
template <>
constexpr Kind KindOf<U32>() {
    return Kind::U32;
}
template <>
constexpr Kind KindOf<Single>() {
    return Kind::F32;
}
template <>
constexpr Kind KindOf<Double>() {
    return Kind::F64;
}

// One row of a field table. The offset counts from the start of a single element, not of the whole
// record, and kind describes one item even when the field is an array.
struct FieldInfo {
    std::string_view name;
    std::size_t offset;
    Kind kind;
    std::size_t count; // items of an array field such as Versus, else 1
};

// Gives the outermost extent of an array member, and 1 for anything else. FieldOffset reads a
// count of 1 as "takes no index".
template <typename M>
constexpr std::size_t ItemCount() {
    return std::is_array_v<M> ? std::extent_v<M> : 1;
}

// The lookup name is the member's own spelling, so renaming a record member also changes the name
// that callers must pass. The array extents are stripped before KindOf, which makes the kind that
// of one item.
#define F(Record, member)                                                                                              \
    FieldInfo {                                                                                                        \
#member, offsetof(Record, member), KindOf < std::remove_all_extents_t < decltype(Record::member)>>(),          \
            ItemCount < decltype(Record::member)>()                                                                    \
    }

// clang-format off
constexpr FieldInfo AISettingsFields[] = {
    F(AISettingsRecord, AttackInterval), F(AISettingsRecord, AttackDelay),
    F(AISettingsRecord, PatrolScan), F(AISettingsRecord, PathDelay),
    F(AISettingsRecord, OreNearScan), F(AISettingsRecord, OreFarScan),
    F(AISettingsRecord, AutoCreateTime), F(AISettingsRecord, InfantryBaseMultiplier),
    F(AISettingsRecord, PowerSurplus), F(AISettingsRecord, BaseAddSize),
    F(AISettingsRecord, RefineryRatio), F(AISettingsRecord, RefineryLimit),
    F(AISettingsRecord, BarracksRatio), F(AISettingsRecord, BarracksLimit),
    F(AISettingsRecord, WarFactoryRatio), F(AISettingsRecord, WarFactoryLimit),
    F(AISettingsRecord, DefenseRatio), F(AISettingsRecord, DefenseLimit),
    F(AISettingsRecord, AARatio), F(AISettingsRecord, AALimit), F(AISettingsRecord, TeslaRatio),
    F(AISettingsRecord, TeslaLimit), F(AISettingsRecord, HelipadRatio),
    F(AISettingsRecord, HelipadLimit), F(AISettingsRecord, AirstripRatio),
    F(AISettingsRecord, AirstripLimit), F(AISettingsRecord, PowerEmergencyPercentage),
    F(AISettingsRecord, InfantryReserve), F(AISettingsRecord, CreditReserve),
    F(AISettingsRecord, CompEasyBonus), F(AISettingsRecord, Paranoid),
};
// The order of rows has no effect on offsets, since each row carries its own. FieldOffset stops at
// the first matching name, so a name must not occur twice in one table.
constexpr FieldInfo CountryFields[] = {
    F(CountryRecord, FirePower), F(CountryRecord, GroundSpeed), F(CountryRecord, AirSpeed),
    F(CountryRecord, Armour), F(CountryRecord, RateOfFire), F(CountryRecord, Cost),
    F(CountryRecord, BuildTimeSpeed),
};
constexpr FieldInfo CrateSettingsFields[] = {
    F(CrateSettingsRecord, CrateMinimum), F(CrateSettingsRecord, CrateMaximum),
    F(CrateSettingsRecord, CrateEffectRadius), F(CrateSettingsRecord, CrateRegenPeriod),
    F(CrateSettingsRecord, UnitCrateType), F(CrateSettingsRecord, WaterCrateChance),
    F(CrateSettingsRecord, SoloCrateMoney), F(CrateSettingsRecord, SilverCrate),
    F(CrateSettingsRecord, WaterCrate), F(CrateSettingsRecord, WoodCrate),
};
// Description is left out because it is a counted text: SetText and GetText reach it through
// Texts.
constexpr FieldInfo PowerupFields[] = {
    F(PowerupRecord, NumberOfShares), F(PowerupRecord, Image), F(PowerupRecord, PowerupValue),
   
};
constexpr FieldInfo DifficultyFields[] = {
    F(DifficultyRecord, FirePower), F(DifficultyRecord, GroundSpeed),
    F(DifficultyRecord, AirSpeed), F(DifficultyRecord, BuildTimeSpeed),
    F(DifficultyRecord, Armour), F(DifficultyRecord, RateOfFire), F(DifficultyRecord, Cost),
    F(DifficultyRecord, RepairDelay), F(DifficultyRecord, BuildDelay),
    F(DifficultyRecord, BuildSlowDown), F(DifficultyRecord, DestroyWalls),
    F(DifficultyRecord, ContentScan),
};
constexpr FieldInfo SpecialWeaponsFields[] = {
    F(SpecialWeaponsRecord, ChronoshiftDuration), F(SpecialWeaponsRecord, ChronoshiftKillCargo),
    F(SpecialWeaponsRecord, ChronoshiftTechLevel), F(SpecialWeaponsRecord, GPSTechLevel),
    F(SpecialWeaponsRecord, GapRadius), F(SpecialWeaponsRecord, GapRegenerationInterval),
    F(SpecialWeaponsRecord, IronCurtainDuration), F(SpecialWeaponsRecord, ParatrooperTechLevel),
    F(SpecialWeaponsRecord, ParabombTechLevel), F(SpecialWeaponsRecord, RadarJammerRadius),
    F(SpecialWeaponsRecord, SpyPlaneTechLevel), F(SpecialWeaponsRecord, BadgerBomberCount),
};
constexpr FieldInfo ChronoSideEffectsFields[] = {
    F(ChronoSideEffectsRecord, QuakeChance), F(ChronoSideEffectsRecord, QuakeDamage),
    F(ChronoSideEffectsRecord, VortexChance), F(ChronoSideEffectsRecord, VortexRange),
    F(ChronoSideEffectsRecord, VortexSpeed), F(ChronoSideEffectsRecord, VortexDamage),
};
constexpr FieldInfo RepairSettingsFields[] = {
    F(RepairSettingsRecord, RefundPercentage), F(RepairSettingsRecord, ReloadRate),
    F(RepairSettingsRecord, RepairPercentage), F(RepairSettingsRecord, RepairRate),
    F(RepairSettingsRecord, RepairStep), F(RepairSettingsRecord, UnitRepairPercent),
    F(RepairSettingsRecord, UnitRepairStep),
};
constexpr FieldInfo CombatSettingsFields[] = {
    F(CombatSettingsRecord, TurboBoost), F(CombatSettingsRecord, AntiPersonnelMineDamage),
    F(CombatSettingsRecord, AntiVehicleMineDamage), F(CombatSettingsRecord, AtomBombDamage),
    F(CombatSettingsRecord, BallisticScatter), F(CombatSettingsRecord, BridgeStrength),
    F(CombatSettingsRecord, C4Delay), F(CombatSettingsRecord, CrushRadius),
    F(CombatSettingsRecord, ExplosionSpread), F(CombatSettingsRecord, FireSuppress),
    F(CombatSettingsRecord, HomingScatter), F(CombatSettingsRecord, MaximumDamage),
    F(CombatSettingsRecord, MinimumDamage), F(CombatSettingsRecord, OreExplosive),
    F(CombatSettingsRecord, PlayerAutoCrush), F(CombatSettingsRecord, PlayerReturnFire),
    F(CombatSettingsRecord, PlayerScatter), F(CombatSettingsRecord, ProneDamage),
    F(CombatSettingsRecord, TreeTargeting), F(CombatSettingsRecord, Incoming),
};
constexpr FieldInfo IncomeSettingsFields[] = {
    F(IncomeSettingsRecord, BailCount), F(IncomeSettingsRecord, BuildSpeed),
    F(IncomeSettingsRecord, BuildUpTime), F(IncomeSettingsRecord, GemValue),
    F(IncomeSettingsRecord, GoldOreValue), F(IncomeSettingsRecord, GrowthRate),
    F(IncomeSettingsRecord, OreGrows), F(IncomeSettingsRecord, OreSpreads),
    F(IncomeSettingsRecord, OreTruckRate), F(IncomeSettingsRecord, SeparateAircraft),
    F(IncomeSettingsRecord, SurvivorRate),
};
constexpr FieldInfo AudioVisualSettingsFields[] = {
    F(AudioVisualSettingsRecord, AllyReveal), F(AudioVisualSettingsRecord, ConditionRed),
    F(AudioVisualSettingsRecord, ConditionYellow), F(AudioVisualSettingsRecord, DropZoneRadius),
    F(AudioVisualSettingsRecord, ShowEnemyHealth), F(AudioVisualSettingsRecord, Gravity),
    F(AudioVisualSettingsRecord, IdleActionFrequency),
    F(AudioVisualSettingsRecord, MessageDelay), F(AudioVisualSettingsRecord, MovieTime),
    F(AudioVisualSettingsRecord, NamedCivilians), F(AudioVisualSettingsRecord, SavourDelay),
    F(AudioVisualSettingsRecord, ShroudRate), F(AudioVisualSettingsRecord, SpeakDelay),
    F(AudioVisualSettingsRecord, TimerWarning), F(AudioVisualSettingsRecord, FlashLowPower),
};
constexpr FieldInfo ComputerSettingsFields[] = {
    F(ComputerSettingsRecord, CurleyShuffle), F(ComputerSettingsRecord, BaseBias),
    F(ComputerSettingsRecord, BaseDefenceDelay), F(ComputerSettingsRecord, CloseEnough),
    F(ComputerSettingsRecord, DamageDelay), F(ComputerSettingsRecord, GameSpeedBias),
    F(ComputerSettingsRecord, LandingZoneScanRadius), F(ComputerSettingsRecord, MineAware),
    F(ComputerSettingsRecord, Stray), F(ComputerSettingsRecord, SubmergeDelay),
    F(ComputerSettingsRecord, SuspendDelay), F(ComputerSettingsRecord, SuspendPriority),
    F(ComputerSettingsRecord, TeamDelay),
};
constexpr FieldInfo MiscSettingsFields[] = {
    F(MiscSettingsRecord, FineDifficultyControl), F(MiscSettingsRecord, MCVUndeploy),
};
constexpr FieldInfo IQSettingsFields[] = {
    F(IQSettingsRecord, NumberOfIQLevels), F(IQSettingsRecord, SuperWeapons),
    F(IQSettingsRecord, Production), F(IQSettingsRecord, GuardArea),
    F(IQSettingsRecord, RepairSell), F(IQSettingsRecord, AutoCrush),
    F(IQSettingsRecord, Scatter), F(IQSettingsRecord, ContentScan),
    F(IQSettingsRecord, Aircraft), F(IQSettingsRecord, Harvester),
    F(IQSettingsRecord, SellBack),
};
constexpr FieldInfo LandTypeFields[] = {
    F(LandTypeRecord, FootPercent), F(LandTypeRecord, TrackedPercent),
    F(LandTypeRecord, WheelPercent), F(LandTypeRecord, FloatPercent),
    F(LandTypeRecord, CanBuildOnLand),
};
// OreGrows is a field of IncomeSettings too. That causes no clash, because the block is chosen
// first and only its table is searched.
constexpr FieldInfo MultiplayerSettingsFields[] = {
    F(MultiplayerSettingsRecord, MinimumMoney), F(MultiplayerSettingsRecord, MaximumMoney),
    F(MultiplayerSettingsRecord, ShadowGrow), F(MultiplayerSettingsRecord, Bases),
    F(MultiplayerSettingsRecord, OreGrows), F(MultiplayerSettingsRecord, Crates),
    F(MultiplayerSettingsRecord, AIPlayers), F(MultiplayerSettingsRecord, CaptureTheFlag),
};
constexpr FieldInfo ProjectileFields[] = {
    F(ProjectileRecord, ArmingDelay), F(ProjectileRecord, Frames), F(ProjectileRecord, ExtraA),
    F(ProjectileRecord, RateOfTurn), F(ProjectileRecord, AntiAir),
    F(ProjectileRecord, AntiGround), F(ProjectileRecord, AntiSub),
    F(ProjectileRecord, Animates), F(ProjectileRecord, Arcing),
    F(ProjectileRecord, Degenerates), F(ProjectileRecord, Dropping),
    F(ProjectileRecord, Gigundo), F(ProjectileRecord, High), F(ProjectileRecord, Image),
    F(ProjectileRecord, Inaccurate), F(ProjectileRecord, Inviso),
    F(ProjectileRecord, Parachuted), F(ProjectileRecord, Proximity),
    F(ProjectileRecord, Ranged), F(ProjectileRecord, Rotates), F(ProjectileRecord, Shadow),
    F(ProjectileRecord, Translucent), F(ProjectileRecord, Underwater),
};
constexpr FieldInfo RechargeTimesFields[] = {
    F(RechargeTimesRecord, Chronoshift), F(RechargeTimesRecord, GPS),
    F(RechargeTimesRecord, IronCurtain), F(RechargeTimesRecord, AtomBomb),
    F(RechargeTimesRecord, ParaBomb), F(RechargeTimesRecord, ParaTrooper),
    F(RechargeTimesRecord, Saboteur), F(RechargeTimesRecord, SonarPulse),
    F(RechargeTimesRecord, SpyPlane),
};
constexpr FieldInfo StructureFields[] = {
    F(StructureRecord, Strength), F(StructureRecord, ArmourType), F(StructureRecord, Sight),
    F(StructureRecord, Owners), F(StructureRecord, Cost), F(StructureRecord, Points),
    F(StructureRecord, Power), F(StructureRecord, Adjacent), F(StructureRecord, Ammo),
    F(StructureRecord, ExtraA), F(StructureRecord, PrimaryWeapon),
    F(StructureRecord, Prerequisite1), F(StructureRecord, Prerequisite2),
    F(StructureRecord, SecondaryWeapon), F(StructureRecord, Storage),
    F(StructureRecord, ExtraB), F(StructureRecord, Image), F(StructureRecord, RequiresPower),
    F(StructureRecord, Capturable), F(StructureRecord, Crewed), F(StructureRecord, BibAttached),
    F(StructureRecord, BaseNormal), F(StructureRecord, Waterbound), F(StructureRecord, Sensors),
    F(StructureRecord, Repairable), F(StructureRecord, Unsellable),
    F(StructureRecord, Invisible), F(StructureRecord, ExtraC), F(StructureRecord, ExtraD),
    F(StructureRecord, Explodes), F(StructureRecord, ExtraE),
};
constexpr FieldInfo VehicleFields[] = {
    F(VehicleRecord, Prerequisite1), F(VehicleRecord, Prerequisite2),
    F(VehicleRecord, Strength), F(VehicleRecord, ArmourType), F(VehicleRecord, Sight),
    F(VehicleRecord, Speed), F(VehicleRecord, Owners), F(VehicleRecord, Cost),
    F(VehicleRecord, Points), F(VehicleRecord, Passengers), F(VehicleRecord, ExtraA),
    F(VehicleRecord, Ammo), F(VehicleRecord, PrimaryWeapon), F(VehicleRecord, Image),
    F(VehicleRecord, SecondaryWeapon), F(VehicleRecord, ExtraB), F(VehicleRecord, ExtraC),
    F(VehicleRecord, SelfHealing), F(VehicleRecord, Crewed), F(VehicleRecord, Cloakable),
    F(VehicleRecord, Sensors), F(VehicleRecord, NoMovingFire), F(VehicleRecord, Explodes),
    F(VehicleRecord, Tracked), F(VehicleRecord, ExtraD),
};
// Versus is an array, so it must be addressed by item, as Versus[0] or by an alias such as
// VersusNone.
constexpr FieldInfo WarheadFields[] = {
    F(WarheadRecord, Spread), F(WarheadRecord, DamagesWalls), F(WarheadRecord, DamagesWood),
    F(WarheadRecord, DamagesOre), F(WarheadRecord, Versus), F(WarheadRecord, ExplosionAnim),
    F(WarheadRecord, InfantryDeathAnim),
};
constexpr FieldInfo WeaponFields[] = {
    F(WeaponRecord, Animation), F(WeaponRecord, Burst), F(WeaponRecord, Camera),
    F(WeaponRecord, Suppress), F(WeaponRecord, TurboBoost), F(WeaponRecord, Charges),
    F(WeaponRecord, Damage), F(WeaponRecord, Projectile), F(WeaponRecord, RateOfFire),
    F(WeaponRecord, Range), F(WeaponRecord, Report), F(WeaponRecord, Speed),
    F(WeaponRecord, Warhead),
};
// Infantry has a single Prerequisite, where structures and vehicles have Prerequisite1 and
// Prerequisite2. The wrong form fails as an unknown field.
constexpr FieldInfo InfantryFields[] = {
    F(InfantryRecord, Prerequisite), F(InfantryRecord, PrimaryWeapon),
    F(InfantryRecord, Strength), F(InfantryRecord, ArmourType), F(InfantryRecord, Sight),
    F(InfantryRecord, Speed), F(InfantryRecord, Owners), F(InfantryRecord, Cost),
    F(InfantryRecord, Points), F(InfantryRecord, IsCanine), F(InfantryRecord, ExtraA),
    F(InfantryRecord, SecondaryWeapon), F(InfantryRecord, Ammo), F(InfantryRecord, Image),
    F(InfantryRecord, Explodes), F(InfantryRecord, DoubleOwned), F(InfantryRecord, Infiltrates),
    F(InfantryRecord, FraidyCat), F(InfantryRecord, SelfHealing), F(InfantryRecord, Crushable),
    F(InfantryRecord, UsesC4), F(InfantryRecord, ExtraB),
};

// These members lie directly in SettingsRecord, so their offsets already count from the start of
// the record. The "Header" block therefore has offset 0.
constexpr FieldInfo HeaderFields[] = {
    F(SettingsRecord, FormatVersion), F(SettingsRecord, TimeStamp),
    F(SettingsRecord, HeaderValue1), F(SettingsRecord, HeaderValue2),
};
// A tech level has no named member to take an offset from, so the row is written by hand: the
// element itself is read as one signed byte at offset 0.
constexpr FieldInfo TechLevelFields[] = {{"TechLevel", 0, Kind::I8, 1}};
// clang-format on

#undef F

// Where a block starts in the record and how far apart its elements lie. The fields span only
// points at one of the constant tables above, so a table must live as long as Blocks does.
struct BlockInfo {
    std::string_view name;
    std::size_t offset;
    std::size_t elementSize;
    int count; // 0 for a plain block
    std::span<const FieldInfo> fields;
};

// The count of 0 marks a block that is not an array. FieldOffset then adds no element offset, so
// elementSize plays no part.
#define PLAIN(member, fields)                                                                                          \
    BlockInfo { #member, offsetof(SettingsRecord, member), sizeof(SettingsRecord::member), 0, fields }
// Element size and count come from the member's declaration, so a resized array needs no edit
// here. The member must be a built-in array: std::extent gives 0 for other types, and 0 would make
// it a plain block.
#define ARRAY(member, fields)                                                                                          \
    BlockInfo {                                                                                                        \
#member, offsetof(SettingsRecord, member), sizeof(SettingsRecord::member[0]),                                  \
            static_cast < int>(std::extent_v <decltype(SettingsRecord::member)>), fields                               \
    }

// clang-format off
const BlockInfo Blocks[] = {
    {"Header", 0, sizeof(SettingsRecord), 0, HeaderFields},
    ARRAY(CratePowerups, PowerupFields),
    PLAIN(CrateSettings, CrateSettingsFields),
    PLAIN(SpecialWeapons, SpecialWeaponsFields),
    PLAIN(ChronoSideEffects, ChronoSideEffectsFields),
    PLAIN(RepairSettings, RepairSettingsFields),
    PLAIN(CombatSettings, CombatSettingsFields),
    PLAIN(IncomeSettings, IncomeSettingsFields),
    PLAIN(AudioVisualSettings, AudioVisualSettingsFields),
    PLAIN(ComputerSettings, ComputerSettingsFields),
    PLAIN(MiscSettings, MiscSettingsFields),
    PLAIN(RechargeTimes, RechargeTimesFields),
    PLAIN(AISettings, AISettingsFields),
    PLAIN(IQSettings, IQSettingsFields),
    ARRAY(Difficulty, DifficultyFields),
    PLAIN(MultiplayerSettings, MultiplayerSettingsFields),
    ARRAY(Countries, CountryFields),
    ARRAY(Weapons, WeaponFields),
    ARRAY(Projectiles, ProjectileFields),
    ARRAY(Warheads, WarheadFields),
    ARRAY(Structures, StructureFields),
    ARRAY(Vehicles, VehicleFields),
    ARRAY(Infantry, InfantryFields),
    ARRAY(LandTypes, LandTypeFields),
    ARRAY(InfantryTechLevels, TechLevelFields),
    ARRAY(StructureTechLevels, TechLevelFields),
    ARRAY(VehicleTechLevels, TechLevelFields),
};
// clang-format on

#undef PLAIN
#undef ARRAY

// Gives the failures one form, for example "unknown field: Vehicles 2 Sped". Being noreturn, it
// lets the lookups below end in a call to it with no return value after it.
[[noreturn]] void Fail(std::string_view what, std::string_view block, int element, std::string_view field) {
    throw std::invalid_argument(std::string(what) + ": " + std::string(block) + " " + std::to_string(element) + " " +
                                std::string(field));
}

// Finds the block by exact name, then checks the element against it. FieldOffset relies on that
// check, since it multiplies by element - 1 without looking again.
const BlockInfo& FindBlock(std::string_view block, int element, std::string_view field) {
    for (const BlockInfo& b : Blocks) {
        if (b.name != block) continue;
        // With a count of 3, elements 1, 2 and 3 pass and 0 fails; a plain block passes 0 and
        // nothing else.
        const bool valid = b.count == 0 ? element == 0 : element >= 1 && element <= b.count;
        if (!valid) Fail("element out of range", block, element, field);
        return b;
    }
    Fail("unknown block", block, element, field);
}

// "Versus[2]" names item 2 of Versus; the armour names are aliases.
std::size_t FieldOffset(const BlockInfo& b, int element, std::string_view field, Kind& kind) {
    // The position in this list is the item number: VersusLight stands third, so it means
    // Versus[2]. Reordering the names would point them at other items.
    constexpr std::string_view armour[] = {"VersusNone", "VersusWood", "VersusLight", "VersusHeavy", "VersusConcrete"};
    std::string_view name = field;
    std::size_t index = 0;
    bool indexed = false;
    for (std::size_t i = 0; i < std::size(armour); ++i)
        if (field == armour[i]) {
            name = "Versus";
            index = i;
            indexed = true;
        }
    // Skipped once an alias has matched, because index and name are already set.
    if (const auto open = field.find('['); !indexed && open != std::string_view::npos) {
        // Asks for a closing bracket at the very end and at least one character before it. For
        // "Versus[2]" open is 6 and the size is 9, so 8 > 8 is false and it passes; for "Versus[]"
        // the size is 8, and 8 > 7 fails.
        if (field.back() != ']' || open + 2 > field.size() - 1) Fail("malformed field", b.name, element, field);
        index = 0;
        // Takes just the characters between the brackets: for "Versus[2]" that is 9 - 6 - 2 = 1
        // character, the "2".
        for (char c : field.substr(open + 1, field.size() - open - 2)) {
            if (c < '0' || c > '9') Fail("malformed field", b.name, element, field);
            // Builds the number digit by digit, so "12" gives 1, then 1 * 10 + 2 = 12. Whether the
            // item exists is checked later, against the field's count.
            index = index * 10 + static_cast<std::size_t>(c - '0');
        }
        name = field.substr(0, open);
        indexed = true;
    }
    for (const FieldInfo& f : b.fields) {
        if (f.name != name) continue;
        // An indexed name needs an array field and an item inside it; a name without an index
        // needs a field that is not an array. So "Speed[0]" fails on a vehicle, and so does
        // "Versus" alone on a warhead.
        if (indexed ? f.count == 1 || index >= f.count : f.count != 1)
            Fail("field needs a valid index", b.name, element, field);
        // Handed back along with the offset, so callers must call this before they use kind.
        kind = f.kind;
        // Elements count from 1, so element 1 adds nothing and element 2 skips one whole element.
        const std::size_t elementOffset = b.count == 0 ? 0 : b.elementSize * static_cast<std::size_t>(element - 1);
        // For Vehicles 2 Speed: the start of Vehicles, plus one VehicleRecord, plus the offset of
        // Speed, plus 0 for the index.
        return b.offset + elementOffset + f.offset + index * Width(f.kind);
    }
    Fail("unknown field", b.name, element, field);
}

// Writes the lowest byte first whatever the byte order of the host: 5000 is 1388 in hex, so four
// bytes become 88 13 00 00. Bits above the width are dropped, which is what lets a sign-extended
// negative number fit a narrow field.
void StoreLE(unsigned char* p, std::uint64_t bits, std::size_t width) {
    for (std::size_t i = 0; i < width; ++i) p[i] = static_cast<unsigned char>(bits >> (8 * i));
}

// The reverse of StoreLE. Bytes beyond the width stay zero, so a negative number comes back
// without its sign and the caller must cast to the field's own type.
std::uint64_t LoadLE(const unsigned char* p, std::size_t width) {
    std::uint64_t bits = 0;
    // The byte is widened before the shift, since shifting a 32-bit int by 32 or more is
    // undefined.
    for (std::size_t i = 0; i < width; ++i) bits |= static_cast<std::uint64_t>(p[i]) << (8 * i);
    return bits;
}

// ---------------------------------------------------------------------------
// Counted strings.

struct TextInfo {
    // Block and field are matched together, so several texts can share one block, as those of
    // "Header" do.
    std::string_view block;
    std::string_view field;
    std::size_t offset; // of element 1
    std::size_t elementSize;
    int count; // 0 for a header text
    // Characters the text can hold, not counting the length byte in front of them.
    std::size_t capacity;
};

// The capacities must not exceed the storage in the record: SetText checks against nothing else,
// so too large a number would let it write into the next field. None can pass 255, the largest
// length one byte can state. The description row steps by a whole PowerupRecord, because its texts
// lie inside those records and not side by side.
const TextInfo Texts[] = {
    {"Header", "FileDescription", offsetof(SettingsRecord, FileDescription), 0, 0, 255},
    {"Header", "UserName", offsetof(SettingsRecord, UserName), 0, 0, 255},
    {"Header", "OriginName", offsetof(SettingsRecord, OriginName), 0, 0, 255},
    {"StructureNames", "Name", offsetof(SettingsRecord, StructureNames), sizeof(UnitName), StructureCount, 30},
    {"VehicleNames", "Name", offsetof(SettingsRecord, VehicleNames), sizeof(UnitName), VehicleCount, 30},
    {"InfantryNames", "Name", offsetof(SettingsRecord, InfantryNames), sizeof(UnitName), InfantryCount, 30},
    {"CratePowerups", "Description", offsetof(SettingsRecord, CratePowerups) + offsetof(PowerupRecord, Description),
     sizeof(PowerupRecord), PowerupCount, 35},
};

// Applies the same element rule as FindBlock. A numeric field fails here as an unknown text field,
// even when its block exists.
const TextInfo& FindText(std::string_view block, int element, std::string_view field) {
    for (const TextInfo& t : Texts) {
        if (t.block != block || t.field != field) continue;
        const bool valid = t.count == 0 ? element == 0 : element >= 1 && element <= t.count;
        if (!valid) Fail("element out of range", block, element, field);
        return t;
    }
    Fail("unknown text field", block, element, field);
}

// Element 3 of a name list lies two UnitName sizes past the first. The element must have passed
// FindText, because 0 in a list would wrap below the start.
std::size_t TextOffset(const TextInfo& t, int element) {
    return t.count == 0 ? t.offset : t.offset + t.elementSize * static_cast<std::size_t>(element - 1);
}

} // namespace

SettingsRecord DefaultRecord() {
    SettingsRecord r{};
    SetDefaultSettings(r, {});
    // Set after the call, so the stamp is 0 whatever SetDefaultSettings does with it.
    r.TimeStamp = 0.0;
    return r;
}

// The lookups and the value check come before the store, so a call that throws leaves the record
// unchanged.
void SetField(SettingsRecord& r, std::string_view block, int element, std::string_view field, double value) {
    const BlockInfo& b = FindBlock(block, element, field);
    Kind kind{};
    unsigned char* p = RecordBytes(r) + FieldOffset(b, element, field, kind);
    // Must follow FieldOffset, which fills in kind.
    const std::size_t width = Width(kind);
    switch (kind) {
    case Kind::F32:
        // Narrowing to float rounds: 1.5 is kept exactly, but 0.1 reads back through GetField as
        // the nearest float and does not compare equal to the double 0.1.
        StoreLE(p, std::bit_cast<std::uint32_t>(static_cast<float>(value)), 4);
        return;
    case Kind::F64:
        StoreLE(p, std::bit_cast<std::uint64_t>(value), 8);
        return;
    default: {
        // Integers: any value the width can hold as signed or as unsigned.
        const double low = -std::ldexp(1.0, static_cast<int>(8 * width - 1));
        // For one byte the range is -128 to 255, and for two bytes -32768 to 65535. Signedness is
        // not checked, so 200 is accepted for an I8 field and reads back as 200 - 256 = -56.
        const double high = std::ldexp(1.0, static_cast<int>(8 * width)) - 1;
        // Written as "not inside the range" so that a NaN, for which both comparisons are false,
        // fails too. The second test turns away fractions such as 1.5.
        if (!(value >= low && value <= high) || std::trunc(value) != value)
            Fail("value does not fit the field", block, element, field);
        // Goes through a signed integer because converting a negative double straight to an
        // unsigned type is undefined. -1 becomes all one bits, and a two-byte field stores FF FF.
        StoreLE(p, static_cast<std::uint64_t>(static_cast<std::int64_t>(value)), width);
        return;
    }
    }
}

// A double holds integers of up to 32 bits exactly, so integer fields come back without loss, and
// a float widens without loss too.
double GetField(const SettingsRecord& r, std::string_view block, int element, std::string_view field) {
    const BlockInfo& b = FindBlock(block, element, field);
    Kind kind{};
    const unsigned char* p = RecordBytes(r) + FieldOffset(b, element, field, kind);
    const std::uint64_t bits = LoadLE(p, Width(kind));
    switch (kind) {
    case Kind::U8:
        return static_cast<double>(static_cast<std::uint8_t>(bits));
    case Kind::I8:
        // The cast brings the sign back: a stored FF loads as 255 and becomes -1 here, while the
        // U8 case above keeps 255. The wider signed kinds work the same way.
        return static_cast<double>(static_cast<std::int8_t>(bits));
    case Kind::U16:
        return static_cast<double>(static_cast<std::uint16_t>(bits));
    case Kind::I16:
        return static_cast<double>(static_cast<std::int16_t>(bits));
    case Kind::I32:
        return static_cast<double>(static_cast<std::int32_t>(bits));
    case Kind::U32:
        return static_cast<double>(static_cast<std::uint32_t>(bits));
    case Kind::F32:
        return static_cast<double>(std::bit_cast<float>(static_cast<std::uint32_t>(bits)));
    case Kind::F64:
        // The full eight bytes are the double's own bit pattern, so no numeric conversion takes
        // place.
        return std::bit_cast<double>(bits);
    }
    return 0;
}

// Writes the length byte and the characters and nothing more. Old characters past the new end stay
// in the record, so two records with equal texts can still differ byte for byte.
void SetText(SettingsRecord& r, std::string_view block, int element, std::string_view field, std::string_view text) {
    const TextInfo& t = FindText(block, element, field);
    // Text that is too long is refused, not cut. With no capacity above 255, this also keeps the
    // size within the length byte.
    if (text.size() > t.capacity) Fail("text longer than the field", block, element, field);
    unsigned char* p = RecordBytes(r) + TextOffset(t, element);
    // The length goes first and the characters follow with no terminator: "Fast tanks" is stored
    // as 10 and then its ten characters.
    p[0] = static_cast<unsigned char>(text.size());
    // An empty view may hold a null pointer, which memcpy must not be given even for a size of 0.
    if (!text.empty()) std::memcpy(p + 1, text.data(), text.size());
}

std::string GetText(const SettingsRecord& r, std::string_view block, int element, std::string_view field) {
    const TextInfo& t = FindText(block, element, field);
    const unsigned char* p = RecordBytes(r) + TextOffset(t, element);
    // Holds a stored length to the capacity, so a unit name whose length byte says 200 gives 30
    // characters and the read stays inside the field.
    const std::size_t length = p[0] < t.capacity ? p[0] : t.capacity;
    return std::string(reinterpret_cast<const char*>(p + 1), length);
}

// Counts from the start of the record, with the same names and checks as SetField but without
// needing a record. Texts such as FileDescription are not in the field tables and fail here.
std::size_t FieldByteOffset(std::string_view block, int element, std::string_view field) {
    const BlockInfo& b = FindBlock(block, element, field);
    Kind kind{};
    return FieldOffset(b, element, field, kind);
}

// Copies the whole record as it lies in memory, so later changes to the record do not show in the
// result.
std::vector<unsigned char> Bytes(const SettingsRecord& r) {
    const unsigned char* p = RecordBytes(r);
    return {p, p + sizeof(SettingsRecord)};
}

void WriteFile(const std::string& path, const std::vector<unsigned char>& bytes) {
    // Binary mode keeps line-end bytes from being translated on Windows, and trunc drops the old
    // content of an existing file.
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (!out) throw std::runtime_error("cannot create " + path);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    if (!out) throw std::runtime_error("cannot write " + path);
}

std::string ReadFileBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("cannot open " + path);
    // Stream buffer iterators take the characters as they are and skip no whitespace. An empty
    // file gives an empty string, not an error.
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// KESTRUNE_FIXTURE_DIR must be defined as a string when this is compiled. The name is appended
// after a slash, so it may include a subfolder.
std::string FixturePath(std::string_view name) { return std::string(KESTRUNE_FIXTURE_DIR) + "/" + std::string(name); }

// A missing fixture throws std::runtime_error with its full path.
std::string Fixture(std::string_view name) { return ReadFileBytes(FixturePath(name)); }

// These three append to messages in the order of the calls, so a test can check the sequence as
// well as the wording. The text is copied, because the view may not outlive the call. A plain
// message has no help topic and records 0.
void RecordingMessages::plain(std::string_view text) { messages.push_back({"plain", std::string(text), 0}); }
void RecordingMessages::information(std::string_view text, int helpTopic) {
    messages.push_back({"information", std::string(text), helpTopic});
}
void RecordingMessages::warning(std::string_view text, int helpTopic) {
    messages.push_back({"warning", std::string(text), helpTopic});
}

} // namespace kestrune::testing
