#include "rules/RulesKeyTable.h"

#include <iterator>
#include <limits>
#include <type_traits>

namespace kestrune {

namespace {

// The report's category order (general crate settings first, crate
// powerups last); a fragment writes its sections in this order.
constexpr int CrateCategory = 0;
constexpr int SpecialWeaponsCategory = 1;
constexpr int ChronoSideEffectsCategory = 2;
constexpr int RepairCategory = 3;
constexpr int CombatCategory = 4;
constexpr int IncomeCategory = 5;
constexpr int AudioVisualCategory = 6;
constexpr int ComputerCategory = 7;
constexpr int MiscCategory = 8;
constexpr int RechargeCategory = 9;
constexpr int AICategory = 10;
constexpr int IQCategory = 11;
constexpr int DifficultyCategory = 12;
constexpr int MultiplayerCategory = 13;
constexpr int CountryCategory = 14;
constexpr int InfantryCategory = 15;
constexpr int StructureCategory = 16;
constexpr int VehicleCategory = 17;
constexpr int WeaponCategory = 18;
constexpr int ProjectileCategory = 19;
constexpr int WarheadCategory = 20;
constexpr int LandTypeCategory = 21;
constexpr int PowerupCategory = 22;

// Where each element type sits in the record, which ids name its elements
// and where it stands in the report.
template <class Rec>
struct BlockOf;

#define KESTRUNE_BLOCK(Rec, Member, Ids, Category)                                                                     \
    template <>                                                                                                        \
    struct BlockOf<Rec> {                                                                                              \
        static constexpr auto member = &SettingsRecord::Member;                                                        \
        static constexpr RulesElements elements = RulesElements::Ids;                                                  \
        static constexpr int category = Category;                                                                      \
    }

KESTRUNE_BLOCK(CrateSettingsRecord, CrateSettings, Single, CrateCategory);
KESTRUNE_BLOCK(SpecialWeaponsRecord, SpecialWeapons, Single, SpecialWeaponsCategory);
KESTRUNE_BLOCK(ChronoSideEffectsRecord, ChronoSideEffects, Single, ChronoSideEffectsCategory);
KESTRUNE_BLOCK(RepairSettingsRecord, RepairSettings, Single, RepairCategory);
KESTRUNE_BLOCK(CombatSettingsRecord, CombatSettings, Single, CombatCategory);
KESTRUNE_BLOCK(IncomeSettingsRecord, IncomeSettings, Single, IncomeCategory);
KESTRUNE_BLOCK(AudioVisualSettingsRecord, AudioVisualSettings, Single, AudioVisualCategory);
KESTRUNE_BLOCK(ComputerSettingsRecord, ComputerSettings, Single, ComputerCategory);
KESTRUNE_BLOCK(MiscSettingsRecord, MiscSettings, Single, MiscCategory);
KESTRUNE_BLOCK(RechargeTimesRecord, RechargeTimes, Single, RechargeCategory);
KESTRUNE_BLOCK(AISettingsRecord, AISettings, Single, AICategory);
KESTRUNE_BLOCK(IQSettingsRecord, IQSettings, Single, IQCategory);
KESTRUNE_BLOCK(DifficultyRecord, Difficulty, Difficulty, DifficultyCategory);
KESTRUNE_BLOCK(MultiplayerSettingsRecord, MultiplayerSettings, Single, MultiplayerCategory);
KESTRUNE_BLOCK(CountryRecord, Countries, Countries, CountryCategory);
KESTRUNE_BLOCK(InfantryRecord, Infantry, Infantry, InfantryCategory);
KESTRUNE_BLOCK(StructureRecord, Structures, Structures, StructureCategory);
KESTRUNE_BLOCK(VehicleRecord, Vehicles, Vehicles, VehicleCategory);
KESTRUNE_BLOCK(WeaponRecord, Weapons, Weapons, WeaponCategory);
KESTRUNE_BLOCK(ProjectileRecord, Projectiles, Projectiles, ProjectileCategory);
KESTRUNE_BLOCK(WarheadRecord, Warheads, Warheads, WarheadCategory);
KESTRUNE_BLOCK(LandTypeRecord, LandTypes, LandTypes, LandTypeCategory);
KESTRUNE_BLOCK(PowerupRecord, CratePowerups, Powerups, PowerupCategory);
#undef KESTRUNE_BLOCK

template <class>
struct MemberOf;
template <class R, class T>
struct MemberOf<T R::*> {
    using Record = R;
    using Type = T;
};

template <class T>
struct IsCountedString : std::false_type {};
template <std::size_t N>
struct IsCountedString<CountedString<N>> : std::true_type {
    static constexpr std::size_t capacity = N;
};

template <class F>
concept LittleEndianField = requires(const F& f) {
    typename F::value_type;
    f.get();
};

template <class F>
constexpr FieldKind KindOf() {
    if constexpr (LittleEndianField<F>) {
        return std::is_floating_point_v<typename F::value_type> ? FieldKind::Real : FieldKind::Integer;
    } else if constexpr (IsCountedString<F>::value) {
        return FieldKind::Text;
    } else {
        return FieldKind::Bytes;
    }
}

template <class F>
constexpr long long MinimumOf() {
    if constexpr (LittleEndianField<F>) {
        if constexpr (std::is_integral_v<typename F::value_type>)
            return std::numeric_limits<typename F::value_type>::min();
    }
    return 0;
}
template <class F>
constexpr long long MaximumOf() {
    if constexpr (LittleEndianField<F>) {
        if constexpr (std::is_integral_v<typename F::value_type>)
            return static_cast<long long>(std::numeric_limits<typename F::value_type>::max());
    }
    return 0;
}

template <class F>
FieldValue GetValue(const F& field) noexcept {
    FieldValue value;
    value.kind = KindOf<F>();
    if constexpr (LittleEndianField<F>) {
        if constexpr (std::is_floating_point_v<typename F::value_type>)
            value.real = field.get();
        else
            value.integer = field.get();
    } else if constexpr (IsCountedString<F>::value) {
        value.text = field.view();
    }
    return value;
}

template <class F>
void SetValue(F& field, const FieldValue& value) noexcept {
    if constexpr (LittleEndianField<F>) {
        using T = typename F::value_type;
        if constexpr (std::is_floating_point_v<T>) {
            if (value.kind == FieldKind::Real) field.set(value.real);
        } else {
            if (value.kind == FieldKind::Integer && value.integer >= MinimumOf<F>() && value.integer <= MaximumOf<F>())
                field.set(static_cast<T>(value.integer));
        }
    } else if constexpr (IsCountedString<F>::value) {
        if (value.kind == FieldKind::Text) field.assign(value.text);
    }
}

template <class F>
constexpr std::size_t CapacityOf() {
    if constexpr (IsCountedString<F>::value) return IsCountedString<F>::capacity;
    return 0;
}

// A record the offsets are measured in; never written.
const SettingsRecord& OffsetProbe() noexcept {
    static const SettingsRecord probe{};
    return probe;
}

template <class T>
std::size_t OffsetOf(const T& field) noexcept {
    return static_cast<std::size_t>(reinterpret_cast<const unsigned char*>(&field) - RecordBytes(OffsetProbe()));
}

// The element `element` of a block member, or the block itself when it
// has one element.
template <auto BlockMember, class Record>
decltype(auto) BlockElement(Record& record, int element) noexcept {
    auto& block = record.*BlockMember;
    if constexpr (std::is_array_v<std::remove_reference_t<decltype(block)>>)
        return (block[element]);
    else
        return (block);
}

template <auto Member>
struct FieldAccess {
    using Rec = typename MemberOf<decltype(Member)>::Record;
    using Block = BlockOf<Rec>;
    static auto& Of(const SettingsRecord& r, int e) noexcept { return BlockElement<Block::member>(r, e).*Member; }
    static auto& Of(SettingsRecord& r, int e) noexcept { return BlockElement<Block::member>(r, e).*Member; }
};

template <auto Member, std::size_t Index>
struct ElementAccess {
    using Rec = typename MemberOf<decltype(Member)>::Record;
    using Block = BlockOf<Rec>;
    static auto& Of(const SettingsRecord& r, int e) noexcept {
        return (BlockElement<Block::member>(r, e).*Member)[Index];
    }
    static auto& Of(SettingsRecord& r, int e) noexcept { return (BlockElement<Block::member>(r, e).*Member)[Index]; }
};

template <auto Member>
struct WholeAccess {
    static auto& Of(const SettingsRecord& r, int e) noexcept { return (r.*Member)[e]; }
    static auto& Of(SettingsRecord& r, int e) noexcept { return (r.*Member)[e]; }
};

template <class Access, RulesElements Elements, int Category>
constexpr RulesField MakeField() {
    using F = std::remove_cvref_t<decltype(Access::Of(std::declval<const SettingsRecord&>(), 0))>;
    return RulesField{
        KindOf<F>(),
        Elements,
        Category,
        MinimumOf<F>(),
        MaximumOf<F>(),
        sizeof(F),
        CapacityOf<F>(),
        [](int element) noexcept { return OffsetOf(Access::Of(OffsetProbe(), element)); },
        [](const SettingsRecord& record, int element) noexcept { return GetValue(Access::Of(record, element)); },
        [](SettingsRecord& record, int element, const FieldValue& value) noexcept {
            SetValue(Access::Of(record, element), value);
        },
    };
}

// A field of a block's element, typed by the member itself.
template <auto Member>
constexpr RulesField Field =
    MakeField<FieldAccess<Member>, FieldAccess<Member>::Block::elements, FieldAccess<Member>::Block::category>();
// Item Index of an array field of a block's element.
template <auto Member, std::size_t Index>
constexpr RulesField Element = MakeField<ElementAccess<Member, Index>, ElementAccess<Member, Index>::Block::elements,
                                         ElementAccess<Member, Index>::Block::category>();
// A record member that is itself an array of values, one per element
// (names and tech levels).
template <auto Member, RulesElements Elements, int Category>
constexpr RulesField Whole = MakeField<WholeAccess<Member>, Elements, Category>();

using F = RulesForm;
using K = RulesKeyClass;
using DF = DifficultyRecord;
using CT = CountryRecord;
using WR = WeaponRecord;
using PR = ProjectileRecord;
using WH = WarheadRecord;
using LT = LandTypeRecord;
using PU = PowerupRecord;
using SR = StructureRecord;
using VR = VehicleRecord;
using IR = InfantryRecord;
using CR = CrateSettingsRecord;
using SW = SpecialWeaponsRecord;
using CS = ChronoSideEffectsRecord;
using RS = RepairSettingsRecord;
using CB = CombatSettingsRecord;
using IS = IncomeSettingsRecord;
using AV = AudioVisualSettingsRecord;
using CP = ComputerSettingsRecord;
using MS = MiscSettingsRecord;
using RT = RechargeTimesRecord;
using AI = AISettingsRecord;
using IQ = IQSettingsRecord;
using MP = MultiplayerSettingsRecord;

// Block, field, section ("" for the element's own), key, misspelt alternate
// key, list item (-1 for a whole value), form, class, the field itself.
// Row for row the reference map of the rules text; a test holds the two
// side by side. Built on first use, so that a run that reads and writes no
// rules text never builds it: the table is a few hundred rows of views and
// field functions, and every page of it counts in a short process.
// clang-format off
std::span<const RulesKeyRow> Rows() noexcept {
    static const RulesKeyRow rows[] = {
        {"Difficulty", "FirePower", "", "Firepower", "", -1, F::Fixed, K::Known, Field<&DF::FirePower>},
        {"Difficulty", "GroundSpeed", "", "Groundspeed", "", -1, F::Fixed, K::Known, Field<&DF::GroundSpeed>},
        {"Difficulty", "AirSpeed", "", "Airspeed", "", -1, F::Fixed, K::Known, Field<&DF::AirSpeed>},
        {"Difficulty", "BuildTimeSpeed", "", "BuildTime", "", -1, F::Fixed, K::Known, Field<&DF::BuildTimeSpeed>},
        {"Difficulty", "Armour", "", "Armor", "", -1, F::Fixed, K::Known, Field<&DF::Armour>},
        {"Difficulty", "RateOfFire", "", "ROF", "", -1, F::Fixed, K::Known, Field<&DF::RateOfFire>},
        {"Difficulty", "Cost", "", "Cost", "", -1, F::Fixed, K::Known, Field<&DF::Cost>},
        {"Difficulty", "RepairDelay", "", "RepairDelay", "", -1, F::Fixed, K::Known, Field<&DF::RepairDelay>},
        {"Difficulty", "BuildDelay", "", "BuildDelay", "", -1, F::Fixed, K::Known, Field<&DF::BuildDelay>},
        {"Difficulty", "BuildSlowDown", "", "BuildSlowdown", "", -1, F::Bool, K::Known, Field<&DF::BuildSlowDown>},
        {"Difficulty", "DestroyWalls", "", "DestroyWalls", "", -1, F::Bool, K::Known, Field<&DF::DestroyWalls>},
        {"Difficulty", "ContentScan", "", "ContentScan", "", -1, F::Bool, K::Known, Field<&DF::ContentScan>},
        {"Countries", "FirePower", "", "Firepower", "", -1, F::Fixed, K::Known, Field<&CT::FirePower>},
        {"Countries", "GroundSpeed", "", "Groundspeed", "", -1, F::Fixed, K::Known, Field<&CT::GroundSpeed>},
        {"Countries", "AirSpeed", "", "Airspeed", "", -1, F::Fixed, K::Known, Field<&CT::AirSpeed>},
        {"Countries", "BuildTimeSpeed", "", "BuildTime", "", -1, F::Fixed, K::Known, Field<&CT::BuildTimeSpeed>},
        {"Countries", "Armour", "", "Armor", "", -1, F::Fixed, K::Known, Field<&CT::Armour>},
        {"Countries", "RateOfFire", "", "ROF", "", -1, F::Fixed, K::Known, Field<&CT::RateOfFire>},
        {"Countries", "Cost", "", "Cost", "", -1, F::Fixed, K::Known, Field<&CT::Cost>},
        {"Weapons", "Animation", "", "Anim", "", -1, F::WeaponAnim, K::Known, Field<&WR::Animation>},
        {"Weapons", "Burst", "", "Burst", "", -1, F::Integer, K::Known, Field<&WR::Burst>},
        {"Weapons", "Camera", "", "Camera", "", -1, F::Bool, K::Known, Field<&WR::Camera>},
        {"Weapons", "Suppress", "", "Supress", "", -1, F::Bool, K::Known, Field<&WR::Suppress>},
        {"Weapons", "TurboBoost", "", "TurboBoost", "", -1, F::Bool, K::Known, Field<&WR::TurboBoost>},
        {"Weapons", "Charges", "", "Charges", "", -1, F::Bool, K::Known, Field<&WR::Charges>},
        {"Weapons", "Damage", "", "Damage", "", -1, F::Integer, K::Known, Field<&WR::Damage>},
        {"Weapons", "Projectile", "", "Projectile", "", -1, F::Projectile, K::Known, Field<&WR::Projectile>},
        {"Weapons", "RateOfFire", "", "ROF", "", -1, F::Integer, K::Known, Field<&WR::RateOfFire>},
        {"Weapons", "Range", "", "Range", "", -1, F::Fixed, K::Known, Field<&WR::Range>},
        {"Weapons", "Report", "", "Report", "", -1, F::Sound, K::Unclear, Field<&WR::Report>},
        {"Weapons", "Speed", "", "Speed", "", -1, F::Integer, K::Known, Field<&WR::Speed>},
        {"Weapons", "Warhead", "", "Warhead", "", -1, F::Warhead, K::Known, Field<&WR::Warhead>},
        {"Projectiles", "ArmingDelay", "", "Arm", "", -1, F::Integer, K::Known, Field<&PR::ArmingDelay>},
        {"Projectiles", "Frames", "", "Frames", "", -1, F::Integer, K::Known, Field<&PR::Frames>},
        {"Projectiles", "ExtraA", "", "RangeLimit", "", -1, F::Integer, K::Unclear, Field<&PR::ExtraA>},
        {"Projectiles", "RateOfTurn", "", "ROT", "", -1, F::Integer, K::Known, Field<&PR::RateOfTurn>},
        {"Projectiles", "AntiAir", "", "AA", "", -1, F::Bool, K::Known, Field<&PR::AntiAir>},
        {"Projectiles", "AntiGround", "", "AG", "", -1, F::Bool, K::Known, Field<&PR::AntiGround>},
        {"Projectiles", "AntiSub", "", "ASW", "", -1, F::Bool, K::Known, Field<&PR::AntiSub>},
        {"Projectiles", "Animates", "", "Animates", "", -1, F::Bool, K::Known, Field<&PR::Animates>},
        {"Projectiles", "Arcing", "", "Arcing", "", -1, F::Bool, K::Known, Field<&PR::Arcing>},
        {"Projectiles", "Degenerates", "", "Degenerates", "", -1, F::Bool, K::Known, Field<&PR::Degenerates>},
        {"Projectiles", "Dropping", "", "Dropping", "", -1, F::Bool, K::Known, Field<&PR::Dropping>},
        {"Projectiles", "Gigundo", "", "Gigundo", "", -1, F::Bool, K::Known, Field<&PR::Gigundo>},
        {"Projectiles", "High", "", "High", "", -1, F::Bool, K::Known, Field<&PR::High>},
        {"Projectiles", "Image", "", "Image", "", -1, F::ProjectileImage, K::Known, Field<&PR::Image>},
        {"Projectiles", "Inaccurate", "", "Inaccurate", "", -1, F::Bool, K::Known, Field<&PR::Inaccurate>},
        {"Projectiles", "Inviso", "", "Inviso", "", -1, F::Bool, K::Known, Field<&PR::Inviso>},
        {"Projectiles", "Parachuted", "", "Parachuted", "", -1, F::Bool, K::Known, Field<&PR::Parachuted>},
        {"Projectiles", "Proximity", "", "Proximity", "", -1, F::Bool, K::Known, Field<&PR::Proximity>},
        {"Projectiles", "Ranged", "", "Ranged", "", -1, F::Bool, K::Known, Field<&PR::Ranged>},
        {"Projectiles", "Rotates", "", "Rotates", "", -1, F::Bool, K::Known, Field<&PR::Rotates>},
        {"Projectiles", "Shadow", "", "Shadow", "", -1, F::Bool, K::Known, Field<&PR::Shadow>},
        {"Projectiles", "Translucent", "", "Translucent", "", -1, F::Bool, K::Known, Field<&PR::Translucent>},
        {"Projectiles", "Underwater", "", "UnderWater", "", -1, F::Bool, K::Known, Field<&PR::Underwater>},
        {"Warheads", "Spread", "", "Spread", "", -1, F::Fixed, K::Known, Field<&WH::Spread>},
        {"Warheads", "DamagesWalls", "", "Wall", "", -1, F::Bool, K::Known, Field<&WH::DamagesWalls>},
        {"Warheads", "DamagesWood", "", "Wood", "", -1, F::Bool, K::Known, Field<&WH::DamagesWood>},
        {"Warheads", "DamagesOre", "", "Ore", "", -1, F::Bool, K::Known, Field<&WH::DamagesOre>},
        {"Warheads", "Versus[0]", "", "Verses", "", 0, F::Percent, K::Known, Element<&WH::Versus, 0>},
        {"Warheads", "Versus[1]", "", "Verses", "", 1, F::Percent, K::Known, Element<&WH::Versus, 1>},
        {"Warheads", "Versus[2]", "", "Verses", "", 2, F::Percent, K::Known, Element<&WH::Versus, 2>},
        {"Warheads", "Versus[3]", "", "Verses", "", 3, F::Percent, K::Known, Element<&WH::Versus, 3>},
        {"Warheads", "Versus[4]", "", "Verses", "", 4, F::Percent, K::Known, Element<&WH::Versus, 4>},
        {"Warheads", "ExplosionAnim", "", "Explosion", "", -1, F::Integer, K::Known, Field<&WH::ExplosionAnim>},
        {"Warheads", "InfantryDeathAnim", "", "InfDeath", "", -1, F::Integer, K::Known, Field<&WH::InfantryDeathAnim>},
        {"LandTypes", "FootPercent", "", "Foot", "", -1, F::Percent, K::Known, Field<&LT::FootPercent>},
        {"LandTypes", "TrackedPercent", "", "Track", "", -1, F::Percent, K::Known, Field<&LT::TrackedPercent>},
        {"LandTypes", "WheelPercent", "", "Wheel", "", -1, F::Percent, K::Known, Field<&LT::WheelPercent>},
        {"LandTypes", "FloatPercent", "", "Float", "", -1, F::Percent, K::Known, Field<&LT::FloatPercent>},
        {"LandTypes", "CanBuildOnLand", "", "Buildable", "", -1, F::Bool, K::Known, Field<&LT::CanBuildOnLand>},
        {"CratePowerups", "NumberOfShares", "Powerups", "", "", 0, F::Integer, K::Known, Field<&PU::NumberOfShares>},
        {"CratePowerups", "Image", "Powerups", "", "", 1, F::PowerupImage, K::Known, Field<&PU::Image>},
        {"CratePowerups", "PowerupValue", "Powerups", "", "", 2, F::PowerupValue, K::Known, Field<&PU::PowerupValue>},
        {"CratePowerups", "Description", "Powerups", "", "", -1, F::None, K::None, Field<&PU::Description>},
        {"Structures", "Strength", "", "Strength", "", -1, F::Integer, K::Known, Field<&SR::Strength>},
        {"Structures", "ArmourType", "", "Armor", "", -1, F::Armour, K::Known, Field<&SR::ArmourType>},
        {"Structures", "Sight", "", "Sight", "", -1, F::Integer, K::Known, Field<&SR::Sight>},
        {"Structures", "Owners", "", "Owner", "", -1, F::Owner, K::Known, Field<&SR::Owners>},
        {"Structures", "Cost", "", "Cost", "", -1, F::Integer, K::Known, Field<&SR::Cost>},
        {"Structures", "Points", "", "Points", "", -1, F::Integer, K::Known, Field<&SR::Points>},
        {"Structures", "Power", "", "Power", "", -1, F::Integer, K::Known, Field<&SR::Power>},
        {"Structures", "Adjacent", "", "Adjacent", "", -1, F::Integer, K::Known, Field<&SR::Adjacent>},
        {"Structures", "Ammo", "", "Ammo", "", -1, F::Integer, K::Known, Field<&SR::Ammo>},
        {"Structures", "ExtraA", "", "ROT", "", -1, F::Integer, K::Known, Field<&SR::ExtraA>},
        {"Structures", "PrimaryWeapon", "", "Primary", "", -1, F::Weapon, K::Known, Field<&SR::PrimaryWeapon>},
        {"Structures", "Prerequisite1", "", "Prerequisite", "", 0, F::Structure, K::Known, Field<&SR::Prerequisite1>},
        {"Structures", "Prerequisite2", "", "Prerequisite", "", 1, F::StructureOrNone, K::Known, Field<&SR::Prerequisite2>},
        {"Structures", "SecondaryWeapon", "", "Secondary", "", -1, F::WeaponOrNone, K::Known, Field<&SR::SecondaryWeapon>},
        {"Structures", "Storage", "", "Storage", "", -1, F::Integer, K::Known, Field<&SR::Storage>},
        {"Structures", "ExtraB", "", "", "", -1, F::None, K::None, Field<&SR::ExtraB>},
        {"Structures", "Image", "", "Image", "", -1, F::Structure, K::Known, Field<&SR::Image>},
        {"Structures", "RequiresPower", "", "Powered", "", -1, F::Bool, K::Known, Field<&SR::RequiresPower>},
        {"Structures", "Capturable", "", "Capturable", "", -1, F::Bool, K::Known, Field<&SR::Capturable>},
        {"Structures", "Crewed", "", "Crewed", "", -1, F::Bool, K::Known, Field<&SR::Crewed>},
        {"Structures", "BibAttached", "", "Bib", "", -1, F::Bool, K::Known, Field<&SR::BibAttached>},
        {"Structures", "BaseNormal", "", "BaseNormal", "", -1, F::Bool, K::Known, Field<&SR::BaseNormal>},
        {"Structures", "Waterbound", "", "WaterBound", "", -1, F::Bool, K::Known, Field<&SR::Waterbound>},
        {"Structures", "Sensors", "", "Sensors", "", -1, F::Bool, K::Known, Field<&SR::Sensors>},
        {"Structures", "Repairable", "", "Repairable", "", -1, F::Bool, K::Known, Field<&SR::Repairable>},
        {"Structures", "Unsellable", "", "Unsellable", "", -1, F::Bool, K::Known, Field<&SR::Unsellable>},
        {"Structures", "Invisible", "", "Invisible", "", -1, F::Bool, K::Known, Field<&SR::Invisible>},
        {"Structures", "ExtraC", "", "", "", -1, F::None, K::None, Field<&SR::ExtraC>},
        {"Structures", "ExtraD", "", "", "", -1, F::None, K::None, Field<&SR::ExtraD>},
        {"Structures", "Explodes", "", "Explodes", "", -1, F::Bool, K::Known, Field<&SR::Explodes>},
        {"Structures", "ExtraE", "", "", "", -1, F::None, K::None, Field<&SR::ExtraE>},
        {"Vehicles", "Prerequisite1", "", "Prerequisite", "", 0, F::Structure, K::Known, Field<&VR::Prerequisite1>},
        {"Vehicles", "Prerequisite2", "", "Prerequisite", "", 1, F::StructureOrNone, K::Known, Field<&VR::Prerequisite2>},
        {"Vehicles", "Strength", "", "Strength", "", -1, F::Integer, K::Known, Field<&VR::Strength>},
        {"Vehicles", "ArmourType", "", "Armor", "", -1, F::Armour, K::Known, Field<&VR::ArmourType>},
        {"Vehicles", "Sight", "", "Sight", "", -1, F::Integer, K::Known, Field<&VR::Sight>},
        {"Vehicles", "Speed", "", "Speed", "", -1, F::Integer, K::Known, Field<&VR::Speed>},
        {"Vehicles", "Owners", "", "Owner", "", -1, F::Owner, K::Known, Field<&VR::Owners>},
        {"Vehicles", "Cost", "", "Cost", "", -1, F::Integer, K::Known, Field<&VR::Cost>},
        {"Vehicles", "Points", "", "Points", "", -1, F::Integer, K::Known, Field<&VR::Points>},
        {"Vehicles", "Passengers", "", "Passengers", "", -1, F::Integer, K::Known, Field<&VR::Passengers>},
        {"Vehicles", "ExtraA", "", "ROT", "", -1, F::Integer, K::Known, Field<&VR::ExtraA>},
        {"Vehicles", "Ammo", "", "Ammo", "", -1, F::Integer, K::Known, Field<&VR::Ammo>},
        {"Vehicles", "PrimaryWeapon", "", "Primary", "", -1, F::Weapon, K::Known, Field<&VR::PrimaryWeapon>},
        {"Vehicles", "Image", "", "Image", "", -1, F::Vehicle, K::Unclear, Field<&VR::Image>},
        {"Vehicles", "SecondaryWeapon", "", "Secondary", "", -1, F::WeaponOrNone, K::Known, Field<&VR::SecondaryWeapon>},
        {"Vehicles", "ExtraB", "", "", "", -1, F::None, K::None, Field<&VR::ExtraB>},
        {"Vehicles", "ExtraC", "", "", "", -1, F::None, K::None, Field<&VR::ExtraC>},
        {"Vehicles", "SelfHealing", "", "SelfHealing", "", -1, F::Bool, K::Known, Field<&VR::SelfHealing>},
        {"Vehicles", "Crewed", "", "Crewed", "", -1, F::Bool, K::Known, Field<&VR::Crewed>},
        {"Vehicles", "Cloakable", "", "Cloakable", "", -1, F::Bool, K::Known, Field<&VR::Cloakable>},
        {"Vehicles", "Sensors", "", "Sensors", "", -1, F::Bool, K::Known, Field<&VR::Sensors>},
        {"Vehicles", "NoMovingFire", "", "NoMovingFire", "", -1, F::Bool, K::Known, Field<&VR::NoMovingFire>},
        {"Vehicles", "Explodes", "", "Explodes", "", -1, F::Bool, K::Known, Field<&VR::Explodes>},
        {"Vehicles", "Tracked", "", "Tracked", "", -1, F::Bool, K::Known, Field<&VR::Tracked>},
        {"Vehicles", "ExtraD", "", "GuardRange", "", -1, F::Integer, K::Unclear, Field<&VR::ExtraD>},
        {"Infantry", "Prerequisite", "", "Prerequisite", "", 0, F::Structure, K::Known, Field<&IR::Prerequisite>},
        {"Infantry", "PrimaryWeapon", "", "Primary", "", -1, F::Weapon, K::Known, Field<&IR::PrimaryWeapon>},
        {"Infantry", "Strength", "", "Strength", "", -1, F::Integer, K::Known, Field<&IR::Strength>},
        {"Infantry", "ArmourType", "", "Armor", "", -1, F::Armour, K::Known, Field<&IR::ArmourType>},
        {"Infantry", "Sight", "", "Sight", "", -1, F::Integer, K::Known, Field<&IR::Sight>},
        {"Infantry", "Speed", "", "Speed", "", -1, F::Integer, K::Known, Field<&IR::Speed>},
        {"Infantry", "Owners", "", "Owner", "", -1, F::Owner, K::Known, Field<&IR::Owners>},
        {"Infantry", "Cost", "", "Cost", "", -1, F::Integer, K::Known, Field<&IR::Cost>},
        {"Infantry", "Points", "", "Points", "", -1, F::Integer, K::Known, Field<&IR::Points>},
        {"Infantry", "IsCanine", "", "IsCanine", "", -1, F::Bool, K::Known, Field<&IR::IsCanine>},
        {"Infantry", "ExtraA", "", "GuardRange", "", -1, F::Integer, K::Unclear, Field<&IR::ExtraA>},
        {"Infantry", "SecondaryWeapon", "", "Secondary", "", -1, F::WeaponOrNone, K::Known, Field<&IR::SecondaryWeapon>},
        {"Infantry", "Ammo", "", "Ammo", "", -1, F::Integer, K::Known, Field<&IR::Ammo>},
        {"Infantry", "Image", "", "Image", "", -1, F::InfantryImage, K::Known, Field<&IR::Image>},
        {"Infantry", "Explodes", "", "Explodes", "", -1, F::Bool, K::Known, Field<&IR::Explodes>},
        {"Infantry", "DoubleOwned", "", "DoubleOwned", "", -1, F::Bool, K::Known, Field<&IR::DoubleOwned>},
        {"Infantry", "Infiltrates", "", "Infiltrate", "", -1, F::Bool, K::Known, Field<&IR::Infiltrates>},
        {"Infantry", "FraidyCat", "", "Fraidycat", "", -1, F::Bool, K::Known, Field<&IR::FraidyCat>},
        {"Infantry", "SelfHealing", "", "SelfHealing", "", -1, F::Bool, K::Known, Field<&IR::SelfHealing>},
        {"Infantry", "Crushable", "", "Crushable", "", -1, F::Bool, K::Known, Field<&IR::Crushable>},
        {"Infantry", "UsesC4", "", "C4", "", -1, F::Bool, K::Known, Field<&IR::UsesC4>},
        {"Infantry", "ExtraB", "", "", "", -1, F::None, K::None, Field<&IR::ExtraB>},
        {"StructureNames", "Name", "", "Name", "", -1, F::Name, K::Unclear, Whole<&SettingsRecord::StructureNames, RulesElements::Structures, StructureCategory>},
        {"VehicleNames", "Name", "", "Name", "", -1, F::Name, K::Unclear, Whole<&SettingsRecord::VehicleNames, RulesElements::Vehicles, VehicleCategory>},
        {"InfantryNames", "Name", "", "Name", "", -1, F::Name, K::Unclear, Whole<&SettingsRecord::InfantryNames, RulesElements::Infantry, InfantryCategory>},
        {"StructureTechLevels", "TechLevel", "", "TechLevel", "", -1, F::Integer, K::Known, Whole<&SettingsRecord::StructureTechLevels, RulesElements::Structures, StructureCategory>},
        {"VehicleTechLevels", "TechLevel", "", "TechLevel", "", -1, F::Integer, K::Known, Whole<&SettingsRecord::VehicleTechLevels, RulesElements::Vehicles, VehicleCategory>},
        {"InfantryTechLevels", "TechLevel", "", "TechLevel", "", -1, F::Integer, K::Known, Whole<&SettingsRecord::InfantryTechLevels, RulesElements::Infantry, InfantryCategory>},
        {"CrateSettings", "CrateMinimum", "General", "CrateMinimum", "", -1, F::Integer, K::Known, Field<&CR::CrateMinimum>},
        {"CrateSettings", "CrateMaximum", "General", "CrateMaximum", "", -1, F::Integer, K::Known, Field<&CR::CrateMaximum>},
        {"CrateSettings", "CrateEffectRadius", "General", "CrateRadius", "", -1, F::Fixed, K::Known, Field<&CR::CrateEffectRadius>},
        {"CrateSettings", "CrateRegenPeriod", "General", "CrateRegen", "", -1, F::Fixed, K::Known, Field<&CR::CrateRegenPeriod>},
        {"CrateSettings", "UnitCrateType", "General", "UnitCrateType", "", -1, F::CrateUnit, K::Known, Field<&CR::UnitCrateType>},
        {"CrateSettings", "WaterCrateChance", "General", "WaterCrateChance", "", -1, F::Percent, K::Known, Field<&CR::WaterCrateChance>},
        {"CrateSettings", "SoloCrateMoney", "General", "SoloCrateMoney", "", -1, F::Integer, K::Known, Field<&CR::SoloCrateMoney>},
        {"CrateSettings", "SilverCrate", "General", "SilverCrate", "", -1, F::Powerup, K::Known, Field<&CR::SilverCrate>},
        {"CrateSettings", "WaterCrate", "General", "WaterCrate", "", -1, F::Powerup, K::Known, Field<&CR::WaterCrate>},
        {"CrateSettings", "WoodCrate", "General", "WoodCrate", "", -1, F::Powerup, K::Known, Field<&CR::WoodCrate>},
        {"SpecialWeapons", "ChronoshiftDuration", "General", "ChronoDuration", "", -1, F::Fixed, K::Known, Field<&SW::ChronoshiftDuration>},
        {"SpecialWeapons", "ChronoshiftKillCargo", "General", "ChronoKillCargo", "", -1, F::Bool, K::Known, Field<&SW::ChronoshiftKillCargo>},
        {"SpecialWeapons", "ChronoshiftTechLevel", "General", "ChronoTechLevel", "", -1, F::Integer, K::Known, Field<&SW::ChronoshiftTechLevel>},
        {"SpecialWeapons", "GPSTechLevel", "General", "GPSTechLevel", "", -1, F::Integer, K::Known, Field<&SW::GPSTechLevel>},
        {"SpecialWeapons", "GapRadius", "General", "GapRadius", "", -1, F::Fixed, K::Known, Field<&SW::GapRadius>},
        {"SpecialWeapons", "GapRegenerationInterval", "General", "GapRegenInterval", "", -1, F::Fixed, K::Known, Field<&SW::GapRegenerationInterval>},
        {"SpecialWeapons", "IronCurtainDuration", "General", "IronCurtain", "", -1, F::Fixed, K::Known, Field<&SW::IronCurtainDuration>},
        {"SpecialWeapons", "ParatrooperTechLevel", "General", "ParaTech", "", -1, F::Integer, K::Known, Field<&SW::ParatrooperTechLevel>},
        {"SpecialWeapons", "ParabombTechLevel", "General", "ParabombTech", "", -1, F::Integer, K::Known, Field<&SW::ParabombTechLevel>},
        {"SpecialWeapons", "RadarJammerRadius", "General", "RadarJamRadius", "", -1, F::Fixed, K::Known, Field<&SW::RadarJammerRadius>},
        {"SpecialWeapons", "SpyPlaneTechLevel", "General", "SpyPlaneTech", "", -1, F::Integer, K::Known, Field<&SW::SpyPlaneTechLevel>},
        {"SpecialWeapons", "BadgerBomberCount", "General", "BadgerBombCount", "", -1, F::Integer, K::Known, Field<&SW::BadgerBomberCount>},
        {"ChronoSideEffects", "QuakeChance", "General", "QuakeChance", "", -1, F::Percent, K::Known, Field<&CS::QuakeChance>},
        {"ChronoSideEffects", "QuakeDamage", "General", "QuakeDamage", "", -1, F::Percent, K::Known, Field<&CS::QuakeDamage>},
        {"ChronoSideEffects", "VortexChance", "General", "VortexChance", "", -1, F::Percent, K::Known, Field<&CS::VortexChance>},
        {"ChronoSideEffects", "VortexRange", "General", "VortexRange", "", -1, F::Integer, K::Known, Field<&CS::VortexRange>},
        {"ChronoSideEffects", "VortexSpeed", "General", "VortexSpeed", "", -1, F::Integer, K::Known, Field<&CS::VortexSpeed>},
        {"ChronoSideEffects", "VortexDamage", "General", "VortexDamage", "", -1, F::Integer, K::Known, Field<&CS::VortexDamage>},
        {"RepairSettings", "RefundPercentage", "General", "RefundPercent", "", -1, F::Percent, K::Known, Field<&RS::RefundPercentage>},
        {"RepairSettings", "ReloadRate", "General", "ReloadRate", "", -1, F::Fixed, K::Known, Field<&RS::ReloadRate>},
        {"RepairSettings", "RepairPercentage", "General", "RepairPercent", "", -1, F::Percent, K::Known, Field<&RS::RepairPercentage>},
        {"RepairSettings", "RepairRate", "General", "RepairRate", "", -1, F::Fixed, K::Known, Field<&RS::RepairRate>},
        {"RepairSettings", "RepairStep", "General", "RepairStep", "", -1, F::Integer, K::Known, Field<&RS::RepairStep>},
        {"RepairSettings", "UnitRepairPercent", "General", "URepairPercent", "", -1, F::Percent, K::Known, Field<&RS::UnitRepairPercent>},
        {"RepairSettings", "UnitRepairStep", "General", "URepairStep", "", -1, F::Integer, K::Known, Field<&RS::UnitRepairStep>},
        {"CombatSettings", "TurboBoost", "General", "TurboBoost", "", -1, F::Fixed, K::Known, Field<&CB::TurboBoost>},
        {"CombatSettings", "AntiPersonnelMineDamage", "General", "APMineDamage", "", -1, F::Integer, K::Known, Field<&CB::AntiPersonnelMineDamage>},
        {"CombatSettings", "AntiVehicleMineDamage", "General", "AVMineDamage", "", -1, F::Integer, K::Known, Field<&CB::AntiVehicleMineDamage>},
        {"CombatSettings", "AtomBombDamage", "General", "AtomDamage", "", -1, F::Integer, K::Known, Field<&CB::AtomBombDamage>},
        {"CombatSettings", "BallisticScatter", "General", "BallisticScatter", "", -1, F::Fixed, K::Known, Field<&CB::BallisticScatter>},
        {"CombatSettings", "BridgeStrength", "General", "BridgeStrength", "", -1, F::Integer, K::Known, Field<&CB::BridgeStrength>},
        {"CombatSettings", "C4Delay", "General", "C4Delay", "", -1, F::Fixed, K::Known, Field<&CB::C4Delay>},
        {"CombatSettings", "CrushRadius", "General", "Crush", "", -1, F::Fixed, K::Known, Field<&CB::CrushRadius>},
        {"CombatSettings", "ExplosionSpread", "General", "ExpSpread", "", -1, F::Fixed, K::Known, Field<&CB::ExplosionSpread>},
        {"CombatSettings", "FireSuppress", "General", "FireSupress", "", -1, F::LeptonFlag, K::Unclear, Field<&CB::FireSuppress>},
        {"CombatSettings", "HomingScatter", "General", "HomingScatter", "", -1, F::Fixed, K::Known, Field<&CB::HomingScatter>},
        {"CombatSettings", "MaximumDamage", "General", "MaxDamage", "", -1, F::Integer, K::Known, Field<&CB::MaximumDamage>},
        {"CombatSettings", "MinimumDamage", "General", "MinDamage", "", -1, F::Integer, K::Known, Field<&CB::MinimumDamage>},
        {"CombatSettings", "OreExplosive", "General", "OreExplosive", "", -1, F::Bool, K::Known, Field<&CB::OreExplosive>},
        {"CombatSettings", "PlayerAutoCrush", "General", "PlayerAutoCrush", "", -1, F::Bool, K::Known, Field<&CB::PlayerAutoCrush>},
        {"CombatSettings", "PlayerReturnFire", "General", "PlayerReturnFire", "", -1, F::Bool, K::Known, Field<&CB::PlayerReturnFire>},
        {"CombatSettings", "PlayerScatter", "General", "PlayerScatter", "", -1, F::Bool, K::Known, Field<&CB::PlayerScatter>},
        {"CombatSettings", "ProneDamage", "General", "ProneDamage", "", -1, F::Percent, K::Known, Field<&CB::ProneDamage>},
        {"CombatSettings", "TreeTargeting", "General", "TreeTargeting", "", -1, F::Bool, K::Known, Field<&CB::TreeTargeting>},
        {"CombatSettings", "Incoming", "General", "Incoming", "", -1, F::Integer, K::Known, Field<&CB::Incoming>},
        {"IncomeSettings", "BailCount", "General", "BailCount", "", -1, F::Integer, K::Known, Field<&IS::BailCount>},
        {"IncomeSettings", "BuildSpeed", "General", "BuildSpeed", "", -1, F::Fixed, K::Known, Field<&IS::BuildSpeed>},
        {"IncomeSettings", "BuildUpTime", "General", "BuildupTime", "", -1, F::Fixed, K::Known, Field<&IS::BuildUpTime>},
        {"IncomeSettings", "GemValue", "General", "GemValue", "", -1, F::Integer, K::Known, Field<&IS::GemValue>},
        {"IncomeSettings", "GoldOreValue", "General", "GoldValue", "", -1, F::Integer, K::Known, Field<&IS::GoldOreValue>},
        {"IncomeSettings", "GrowthRate", "General", "GrowthRate", "", -1, F::Integer, K::Known, Field<&IS::GrowthRate>},
        {"IncomeSettings", "OreGrows", "General", "OreGrows", "", -1, F::Bool, K::Known, Field<&IS::OreGrows>},
        {"IncomeSettings", "OreSpreads", "General", "OreSpreads", "", -1, F::Bool, K::Known, Field<&IS::OreSpreads>},
        {"IncomeSettings", "OreTruckRate", "General", "OreTruckRate", "", -1, F::Fixed, K::Known, Field<&IS::OreTruckRate>},
        {"IncomeSettings", "SeparateAircraft", "General", "SeparateAircraft", "", -1, F::Bool, K::Known, Field<&IS::SeparateAircraft>},
        {"IncomeSettings", "SurvivorRate", "General", "SurvivorRate", "", -1, F::Fixed, K::Known, Field<&IS::SurvivorRate>},
        {"AudioVisualSettings", "AllyReveal", "General", "AllyReveal", "", -1, F::Bool, K::Known, Field<&AV::AllyReveal>},
        {"AudioVisualSettings", "ConditionRed", "General", "ConditionRed", "", -1, F::Percent, K::Known, Field<&AV::ConditionRed>},
        {"AudioVisualSettings", "ConditionYellow", "General", "ConditionYellow", "", -1, F::Percent, K::Known, Field<&AV::ConditionYellow>},
        {"AudioVisualSettings", "DropZoneRadius", "General", "DropZoneRadius", "", -1, F::Integer, K::Known, Field<&AV::DropZoneRadius>},
        {"AudioVisualSettings", "ShowEnemyHealth", "General", "EnemyHealth", "", -1, F::Bool, K::Known, Field<&AV::ShowEnemyHealth>},
        {"AudioVisualSettings", "Gravity", "General", "Gravity", "", -1, F::Integer, K::Known, Field<&AV::Gravity>},
        {"AudioVisualSettings", "IdleActionFrequency", "General", "IdleActionFrequency", "", -1, F::Fixed, K::Known, Field<&AV::IdleActionFrequency>},
        {"AudioVisualSettings", "MessageDelay", "General", "MessageDelay", "", -1, F::Fixed, K::Known, Field<&AV::MessageDelay>},
        {"AudioVisualSettings", "MovieTime", "General", "MovieTime", "", -1, F::Fixed, K::Known, Field<&AV::MovieTime>},
        {"AudioVisualSettings", "NamedCivilians", "General", "NamedCivilians", "", -1, F::Bool, K::Known, Field<&AV::NamedCivilians>},
        {"AudioVisualSettings", "SavourDelay", "General", "SavourDelay", "", -1, F::Fixed, K::Known, Field<&AV::SavourDelay>},
        {"AudioVisualSettings", "ShroudRate", "General", "ShroudRate", "", -1, F::Fixed, K::Known, Field<&AV::ShroudRate>},
        {"AudioVisualSettings", "SpeakDelay", "General", "SpeakDelay", "", -1, F::Integer, K::Known, Field<&AV::SpeakDelay>},
        {"AudioVisualSettings", "TimerWarning", "General", "TimerWarning", "", -1, F::Fixed, K::Known, Field<&AV::TimerWarning>},
        {"AudioVisualSettings", "FlashLowPower", "General", "FlashLowPower", "", -1, F::Bool, K::Known, Field<&AV::FlashLowPower>},
        {"ComputerSettings", "CurleyShuffle", "General", "CurleyShuffle", "", -1, F::Bool, K::Known, Field<&CP::CurleyShuffle>},
        {"ComputerSettings", "BaseBias", "General", "BaseBias", "", -1, F::Fixed, K::Known, Field<&CP::BaseBias>},
        {"ComputerSettings", "BaseDefenceDelay", "General", "BaseDefenseDelay", "", -1, F::Fixed, K::Known, Field<&CP::BaseDefenceDelay>},
        {"ComputerSettings", "CloseEnough", "General", "CloseEnough", "", -1, F::Fixed, K::Known, Field<&CP::CloseEnough>},
        {"ComputerSettings", "DamageDelay", "General", "DamageDelay", "", -1, F::Integer, K::Known, Field<&CP::DamageDelay>},
        {"ComputerSettings", "GameSpeedBias", "General", "GameSpeedBias", "GameSpeeBias", -1, F::Fixed, K::Known, Field<&CP::GameSpeedBias>},
        {"ComputerSettings", "LandingZoneScanRadius", "General", "LZScanRadius", "", -1, F::Integer, K::Known, Field<&CP::LandingZoneScanRadius>},
        {"ComputerSettings", "MineAware", "General", "MineAware", "", -1, F::Bool, K::Known, Field<&CP::MineAware>},
        {"ComputerSettings", "Stray", "General", "Stray", "", -1, F::Fixed, K::Known, Field<&CP::Stray>},
        {"ComputerSettings", "SubmergeDelay", "General", "SubmergeDelay", "", -1, F::Fixed, K::Known, Field<&CP::SubmergeDelay>},
        {"ComputerSettings", "SuspendDelay", "General", "SuspendDelay", "", -1, F::Fixed, K::Known, Field<&CP::SuspendDelay>},
        {"ComputerSettings", "SuspendPriority", "General", "SuspendPriority", "", -1, F::Integer, K::Known, Field<&CP::SuspendPriority>},
        {"ComputerSettings", "TeamDelay", "General", "TeamDelay", "", -1, F::Fixed, K::Known, Field<&CP::TeamDelay>},
        {"MiscSettings", "FineDifficultyControl", "General", "FineDiffControl", "", -1, F::Bool, K::Known, Field<&MS::FineDifficultyControl>},
        {"MiscSettings", "MCVUndeploy", "General", "MCVUndeploy", "", -1, F::Bool, K::Known, Field<&MS::MCVUndeploy>},
        {"RechargeTimes", "Chronoshift", "Recharge", "Chrono", "", -1, F::Fixed, K::Known, Field<&RT::Chronoshift>},
        {"RechargeTimes", "GPS", "Recharge", "GPS", "", -1, F::Fixed, K::Known, Field<&RT::GPS>},
        {"RechargeTimes", "IronCurtain", "Recharge", "IronCurtain", "", -1, F::Fixed, K::Known, Field<&RT::IronCurtain>},
        {"RechargeTimes", "AtomBomb", "Recharge", "Nuke", "", -1, F::Fixed, K::Known, Field<&RT::AtomBomb>},
        {"RechargeTimes", "ParaBomb", "Recharge", "ParaBomb", "", -1, F::Fixed, K::Known, Field<&RT::ParaBomb>},
        {"RechargeTimes", "ParaTrooper", "Recharge", "Paratrooper", "", -1, F::Fixed, K::Known, Field<&RT::ParaTrooper>},
        {"RechargeTimes", "Saboteur", "Recharge", "Saboteur", "", -1, F::Fixed, K::Known, Field<&RT::Saboteur>},
        {"RechargeTimes", "SonarPulse", "Recharge", "Sonar", "", -1, F::Fixed, K::Known, Field<&RT::SonarPulse>},
        {"RechargeTimes", "SpyPlane", "Recharge", "SpyPlane", "", -1, F::Fixed, K::Known, Field<&RT::SpyPlane>},
        {"AISettings", "AttackInterval", "AI", "AttackInterval", "", -1, F::Fixed, K::Known, Field<&AI::AttackInterval>},
        {"AISettings", "AttackDelay", "AI", "AttackDelay", "", -1, F::Fixed, K::Known, Field<&AI::AttackDelay>},
        {"AISettings", "PatrolScan", "AI", "PatrolScan", "", -1, F::Fixed, K::Known, Field<&AI::PatrolScan>},
        {"AISettings", "PathDelay", "AI", "PathDelay", "", -1, F::Fixed, K::Known, Field<&AI::PathDelay>},
        {"AISettings", "OreNearScan", "AI", "OreNearScan", "", -1, F::Fixed, K::Known, Field<&AI::OreNearScan>},
        {"AISettings", "OreFarScan", "AI", "OreFarScan", "", -1, F::Fixed, K::Known, Field<&AI::OreFarScan>},
        {"AISettings", "AutoCreateTime", "AI", "AutocreateTime", "", -1, F::Fixed, K::Known, Field<&AI::AutoCreateTime>},
        {"AISettings", "InfantryBaseMultiplier", "AI", "InfantryBaseMult", "", -1, F::Fixed, K::Known, Field<&AI::InfantryBaseMultiplier>},
        {"AISettings", "PowerSurplus", "AI", "PowerSurplus", "", -1, F::Fixed, K::Known, Field<&AI::PowerSurplus>},
        {"AISettings", "BaseAddSize", "AI", "BaseSizeAdd", "", -1, F::Fixed, K::Known, Field<&AI::BaseAddSize>},
        {"AISettings", "RefineryRatio", "AI", "RefineryRatio", "", -1, F::Fixed, K::Known, Field<&AI::RefineryRatio>},
        {"AISettings", "RefineryLimit", "AI", "RefineryLimit", "", -1, F::Fixed, K::Known, Field<&AI::RefineryLimit>},
        {"AISettings", "BarracksRatio", "AI", "BarracksRatio", "", -1, F::Fixed, K::Known, Field<&AI::BarracksRatio>},
        {"AISettings", "BarracksLimit", "AI", "BarracksLimit", "", -1, F::Fixed, K::Known, Field<&AI::BarracksLimit>},
        {"AISettings", "WarFactoryRatio", "AI", "WarRatio", "", -1, F::Fixed, K::Known, Field<&AI::WarFactoryRatio>},
        {"AISettings", "WarFactoryLimit", "AI", "WarLimit", "", -1, F::Fixed, K::Known, Field<&AI::WarFactoryLimit>},
        {"AISettings", "DefenseRatio", "AI", "DefenseRatio", "", -1, F::Fixed, K::Known, Field<&AI::DefenseRatio>},
        {"AISettings", "DefenseLimit", "AI", "DefenseLimit", "", -1, F::Fixed, K::Known, Field<&AI::DefenseLimit>},
        {"AISettings", "AARatio", "AI", "AARatio", "", -1, F::Fixed, K::Known, Field<&AI::AARatio>},
        {"AISettings", "AALimit", "AI", "AALimit", "", -1, F::Fixed, K::Known, Field<&AI::AALimit>},
        {"AISettings", "TeslaRatio", "AI", "TeslaRatio", "", -1, F::Fixed, K::Known, Field<&AI::TeslaRatio>},
        {"AISettings", "TeslaLimit", "AI", "TeslaLimit", "", -1, F::Fixed, K::Known, Field<&AI::TeslaLimit>},
        {"AISettings", "HelipadRatio", "AI", "HelipadRatio", "", -1, F::Fixed, K::Known, Field<&AI::HelipadRatio>},
        {"AISettings", "HelipadLimit", "AI", "HelipadLimit", "", -1, F::Fixed, K::Known, Field<&AI::HelipadLimit>},
        {"AISettings", "AirstripRatio", "AI", "AirstripRatio", "", -1, F::Fixed, K::Known, Field<&AI::AirstripRatio>},
        {"AISettings", "AirstripLimit", "AI", "AirstripLimit", "", -1, F::Fixed, K::Known, Field<&AI::AirstripLimit>},
        {"AISettings", "PowerEmergencyPercentage", "AI", "PowerEmergency", "", -1, F::PercentReal, K::Known, Field<&AI::PowerEmergencyPercentage>},
        {"AISettings", "InfantryReserve", "AI", "InfantryReserve", "", -1, F::Integer, K::Known, Field<&AI::InfantryReserve>},
        {"AISettings", "CreditReserve", "AI", "CreditReserve", "", -1, F::Integer, K::Known, Field<&AI::CreditReserve>},
        {"AISettings", "CompEasyBonus", "AI", "CompEasyBonus", "", -1, F::Bool, K::Known, Field<&AI::CompEasyBonus>},
        {"AISettings", "Paranoid", "AI", "Paranoid", "", -1, F::Bool, K::Known, Field<&AI::Paranoid>},
        {"IQSettings", "NumberOfIQLevels", "IQ", "MaxIQLevels", "", -1, F::Integer, K::Known, Field<&IQ::NumberOfIQLevels>},
        {"IQSettings", "SuperWeapons", "IQ", "SuperWeapons", "", -1, F::Integer, K::Known, Field<&IQ::SuperWeapons>},
        {"IQSettings", "Production", "IQ", "Production", "", -1, F::Integer, K::Known, Field<&IQ::Production>},
        {"IQSettings", "GuardArea", "IQ", "GuardArea", "", -1, F::Integer, K::Known, Field<&IQ::GuardArea>},
        {"IQSettings", "RepairSell", "IQ", "RepairSell", "", -1, F::Integer, K::Known, Field<&IQ::RepairSell>},
        {"IQSettings", "AutoCrush", "IQ", "AutoCrush", "", -1, F::Integer, K::Known, Field<&IQ::AutoCrush>},
        {"IQSettings", "Scatter", "IQ", "Scatter", "", -1, F::Integer, K::Known, Field<&IQ::Scatter>},
        {"IQSettings", "ContentScan", "IQ", "ContentScan", "", -1, F::Integer, K::Known, Field<&IQ::ContentScan>},
        {"IQSettings", "Aircraft", "IQ", "Aircraft", "", -1, F::Integer, K::Known, Field<&IQ::Aircraft>},
        {"IQSettings", "Harvester", "IQ", "Harvester", "", -1, F::Integer, K::Known, Field<&IQ::Harvester>},
        {"IQSettings", "SellBack", "IQ", "SellBack", "", -1, F::Integer, K::Known, Field<&IQ::SellBack>},
        {"MultiplayerSettings", "MinimumMoney", "MultiplayerDefaults", "Money", "", -1, F::Integer, K::Known, Field<&MP::MinimumMoney>},
        {"MultiplayerSettings", "MaximumMoney", "MultiplayerDefaults", "MaxMoney", "", -1, F::Integer, K::Known, Field<&MP::MaximumMoney>},
        {"MultiplayerSettings", "ShadowGrow", "MultiplayerDefaults", "ShadowGrow", "", -1, F::Bool, K::Known, Field<&MP::ShadowGrow>},
        {"MultiplayerSettings", "Bases", "MultiplayerDefaults", "Bases", "", -1, F::Bool, K::Known, Field<&MP::Bases>},
        {"MultiplayerSettings", "OreGrows", "MultiplayerDefaults", "OreGrows", "", -1, F::Bool, K::Known, Field<&MP::OreGrows>},
        {"MultiplayerSettings", "Crates", "MultiplayerDefaults", "Crates", "", -1, F::Bool, K::Known, Field<&MP::Crates>},
        {"MultiplayerSettings", "AIPlayers", "MultiplayerDefaults", "AIPlayers", "", -1, F::Bool, K::Unclear, Field<&MP::AIPlayers>},
        {"MultiplayerSettings", "CaptureTheFlag", "MultiplayerDefaults", "CaptureTheFlag", "", -1, F::Bool, K::Known, Field<&MP::CaptureTheFlag>},
    };
    return rows;
}
// clang-format on

constexpr std::string_view DifficultyIds[] = {"Easy", "Normal", "Difficult"};
static_assert(std::size(DifficultyIds) == DifficultyCount);
constexpr std::string_view CountryIds[] = {"England", "Germany", "France", "Ukraine",
                                           "USSR",    "Greece",  "Turkey", "Spain"};
static_assert(std::size(CountryIds) == CountryCount);
// clang-format off
constexpr std::string_view WeaponIds[] = {
    "Colt45",  "ZSU-23",    "Vulcan",   "Maverick",  "Camera",      "FireballLauncher", "Flamer",  "Sniper",
    "ChainGun", "Pistol",   "M1Carbine", "Dragon",   "Hellfire",    "Grenade",          "75mm",    "90mm",
    "105mm",   "120mm",     "TurretGun", "MammothTusk", "155mm",    "M60mg",            "Napalm",  "TeslaZap",
    "Nike",    "RedEye",    "8Inch",    "Stinger",   "TorpTube",    "2Inch",            "DepthCharge", "ParaBomb",
    "DogJaw",  "Heal",      "SCUD",     "Mandible",
};
static_assert(std::size(WeaponIds) == WeaponCount);
constexpr std::string_view ProjectileIds[] = {
    "Invisible", "LeapDog", "Cannon",  "Ack",       "Torpedo",  "FROG",         "HeatSeeker", "LaserGuided", "AAMissile",
    "Lobbed",    "Catapult", "Bomblet", "Ballistic", "Parachute", "GPSSatellite", "NukeUp",   "NukeDown",    "Fireball",
};
static_assert(std::size(ProjectileIds) == ProjectileCount);
constexpr std::string_view WarheadIds[] = {"SA", "HE", "AP", "Fire", "HollowPoint", "Super", "Organic", "Nuke"};
static_assert(std::size(WarheadIds) == WarheadCount);
constexpr std::string_view LandTypeIds[] = {"Clear", "Rough", "Road", "Water", "Rock", "Wall", "Ore", "Beach", "River"};
static_assert(std::size(LandTypeIds) == LandTypeCount);
constexpr std::string_view PowerupIds[] = {
    "Armor",  "Cloak",  "Darkness", "Explosion", "Firepower", "HealBase", "ICBM", "Money",           "Napalm",
    "ParaBomb", "Reveal", "Sonar",  "Speed",     "Squad",     "Unit",     "Invulnerability", "TimeQuake",
};
static_assert(std::size(PowerupIds) == PowerupCount);
constexpr std::string_view StructureIds[] = {
    "IRON", "FCOM", "ATEK", "PDOX", "WEAP", "SYRD", "SPEN", "PBOX", "HBOX", "TSLA", "GUN",  "AGUN", "FTUR",
    "FACT", "PROC", "SILO", "HPAD", "DOME", "GAP",  "SAM",  "MSLO", "AFLD", "POWR", "APWR", "STEK", "BARR",
    "HOSP", "BIO",  "TENT", "KENN", "FIX",  "SBAG", "BRIK", "FENC", "MISS", "CYCL", "BARB", "WOOD", "BARL",
    "BRL3", "MINV", "MINP", "FACF", "WEAF", "SYRF", "SPEF", "DOMF", "QUEE", "LAR1", "LAR2",
};
static_assert(std::size(StructureIds) == StructureCount);
constexpr std::string_view VehicleIds[] = {
    "V2RL", "1TNK", "3TNK", "2TNK", "4TNK", "MRJ", "MGG",  "ARTY", "HARV", "MCV",  "JEEP", "APC",  "MNLY", "TRUK", "SS",
    "DD",   "CA",   "LST",  "PT",   "BADR", "U2",  "MIG",  "YAK",  "TRAN", "HELI", "HIND", "ANT1", "ANT2", "ANT3",
};
static_assert(std::size(VehicleIds) == VehicleCount);
constexpr std::string_view InfantryIds[] = {
    "DOG", "E1", "E2", "E3", "E4", "E6", "SPY", "THF", "E7", "MEDI", "DELPHI", "CHAN", "EINSTEIN", "GNRL",
    "C1",  "C2", "C3", "C4", "C5", "C6", "C7",  "C8",  "C9", "C10",
};
// clang-format on
static_assert(std::size(InfantryIds) == InfantryCount);

} // namespace

std::span<const RulesKeyRow> RulesKeyTable() noexcept { return Rows(); }

std::span<const std::string_view> RulesElementIds(RulesElements elements) noexcept {
    switch (elements) {
    case RulesElements::Single:
        return {};
    case RulesElements::Difficulty:
        return DifficultyIds;
    case RulesElements::Countries:
        return CountryIds;
    case RulesElements::Weapons:
        return WeaponIds;
    case RulesElements::Projectiles:
        return ProjectileIds;
    case RulesElements::Warheads:
        return WarheadIds;
    case RulesElements::LandTypes:
        return LandTypeIds;
    case RulesElements::Powerups:
        return PowerupIds;
    case RulesElements::Structures:
        return StructureIds;
    case RulesElements::Vehicles:
        return VehicleIds;
    case RulesElements::Infantry:
        return InfantryIds;
    }
    return {};
}

int RulesElementCount(RulesElements elements) noexcept {
    return elements == RulesElements::Single ? 1 : static_cast<int>(RulesElementIds(elements).size());
}

std::string_view RulesFormName(RulesForm form) noexcept {
    switch (form) {
    case F::None:
        return "";
    case F::Integer:
        return "integer";
    case F::Fixed:
        return "fixed";
    case F::Percent:
        return "percent";
    case F::PercentReal:
        return "percent-real";
    case F::Bool:
        return "bool";
    case F::Armour:
        return "armour";
    case F::Owner:
        return "owner";
    case F::Weapon:
        return "weapon";
    case F::WeaponOrNone:
        return "weapon-or-none";
    case F::Structure:
        return "structure";
    case F::StructureOrNone:
        return "structure-or-none";
    case F::Vehicle:
        return "vehicle";
    case F::Projectile:
        return "projectile";
    case F::Warhead:
        return "warhead";
    case F::Powerup:
        return "powerup";
    case F::WeaponAnim:
        return "weapon-anim";
    case F::ProjectileImage:
        return "projectile-image";
    case F::PowerupImage:
        return "powerup-image";
    case F::CrateUnit:
        return "crate-unit";
    case F::InfantryImage:
        return "infantry-image";
    case F::Sound:
        return "sound";
    case F::PowerupValue:
        return "powerup-value";
    case F::Name:
        return "name";
    case F::LeptonFlag:
        return "lepton-flag";
    }
    return "";
}

std::string_view RulesKeyClassName(RulesKeyClass keyClass) noexcept {
    switch (keyClass) {
    case K::Known:
        return "known";
    case K::Unclear:
        return "unclear";
    case K::None:
        return "none";
    }
    return "";
}

std::string_view RulesSectionText(const RulesKeyRow& row) noexcept {
    return row.section.empty() ? std::string_view("<element id>") : row.section;
}

std::string RulesKeyText(const RulesKeyRow& row) {
    std::string text;
    if (row.keyClass == K::None) return text;
    if (row.key.empty()) {
        text = "<Powerup> item ";
        text += std::to_string(row.item);
        return text;
    }
    text = row.key;
    if (!row.alternateKey.empty()) {
        text += '|';
        text += row.alternateKey;
    }
    if (row.item >= 0) {
        text += '#';
        text += std::to_string(row.item);
    }
    return text;
}

} // namespace kestrune
