/*
 * Holds the map between the fields of a settings record and the keys of rules text, together with
 * the ids that name the record's elements. Each row is typed by a pointer to member: templates
 * derive from it the field's kind, limits and size, and three functions that locate, read and
 * store it for a given element. The block macro supplies where an element type lives in the
 * record, which ids name it and which report category it belongs to. A user of the table walks the
 * rows, finds an element's id by its index and calls the row's functions with that same index.
 */
#include "rules/RulesKeyTable.h"

#include <iterator>
#include <limits>
#include <type_traits>

#include "common/MemberOf.h"

namespace kestrune {

namespace {

// Where each element type sits in the record, which ids name its elements
// and which report category shows it (a fragment writes its sections in the
// report's category order).
template <class Rec>
struct BlockOf;

// Specialises BlockOf on the element type, so one type can stand for one block only; a second line
// with the same type would define the same specialisation twice and not compile. The name and tech
// level arrays are not listed here: they go through Whole, which gets its elements and category
// from the row. `Ids` and `Category` are pasted behind RulesElements:: and ReportCategory::, so
// they must be bare enumerator names, just as `Member` must be the exact name in SettingsRecord.
#define KESTRUNE_BLOCK(Rec, Member, Ids, Category)                                                                     \
    template <>                                                                                                        \
    struct BlockOf<Rec> {                                                                                              \
        static constexpr auto member = &SettingsRecord::Member;                                                        \
        static constexpr RulesElements elements = RulesElements::Ids;                                                  \
        static constexpr ReportCategory category = ReportCategory::Category;                                           \
    }

// Single marks a member that is one object and not an array. Element 0 is then its only element
// and no id names it, so each row of such a block has to give a section itself, here General.
KESTRUNE_BLOCK(CrateSettingsRecord, CrateSettings, Single, CrateSettings);
// A key cannot be derived from the field's name: ParatrooperTechLevel is ParaTech in the text and
// IronCurtainDuration is IronCurtain. Only the pair in the row joins the two.
KESTRUNE_BLOCK(SpecialWeaponsRecord, SpecialWeapons, Single, SpecialWeapons);
// The member and the category are independent arguments and need not share a name, as here. A
// wrong category would still compile; its effect would be that the writer puts these keys at
// another place in the fragment.
KESTRUNE_BLOCK(ChronoSideEffectsRecord, ChronoSideEffects, Single, ChronoShiftSideEffects);
// The keys URepairPercent and URepairStep lead to UnitRepairPercent and UnitRepairStep, while
// RepairPercent and RepairStep in the same section lead to other fields. One lost letter in a row
// would address the wrong value.
KESTRUNE_BLOCK(RepairSettingsRecord, RepairSettings, Single, RepairAndRefit);
// FireSuppress has the key FireSupress, with a single p, and is the one row in the lepton-flag
// form. TurboBoost is a fixed number under General here but a bool under a weapon's id in Weapons,
// so a key has a meaning only together with its section.
KESTRUNE_BLOCK(CombatSettingsRecord, CombatSettings, Single, CombatAndDamage);
// OreGrows occurs as a field and as a key both here and in MultiplayerSettings. The sections,
// General and MultiplayerDefaults, keep the two values apart, so a search by key alone would mix
// them up.
KESTRUNE_BLOCK(IncomeSettingsRecord, IncomeSettings, Single, IncomeAndProduction);
// The form cannot be guessed from a key's wording: SpeakDelay is an integer, while MessageDelay
// and SavourDelay in the same block are fixed numbers.
KESTRUNE_BLOCK(AudioVisualSettingsRecord, AudioVisualSettings, Single, AudioVisual);
// GameSpeedBias is the one field in the table with an alternate key, GameSpeeBias. The fragment
// writer puts out the main key and does not look at the alternate.
KESTRUNE_BLOCK(ComputerSettingsRecord, ComputerSettings, Single, ComputerMovementAndControl);
// Several blocks share the section General. When this category follows another of them, the writer
// carries on under the open heading and starts no second [General].
KESTRUNE_BLOCK(MiscSettingsRecord, MiscSettings, Single, Miscellaneous);
// The section is Recharge, not the block's name, and some keys differ from their fields: AtomBomb
// is Nuke and SonarPulse is Sonar. IronCurtain is a recharge time here, but the same key under
// General is IronCurtainDuration.
KESTRUNE_BLOCK(RechargeTimesRecord, RechargeTimes, Single, RechargeTimes);
// PowerEmergencyPercentage is the one row in the percent-real form; the percentages of the other
// blocks use percent. Giving it that form instead would have its text handled by other rules.
KESTRUNE_BLOCK(AISettingsRecord, AISettings, Single, ArtificialIntelligence);
// Every field of this block is in the integer form. ContentScan is therefore a number under IQ,
// while the key of the same name in a difficulty level is a bool.
KESTRUNE_BLOCK(IQSettingsRecord, IQSettings, Single, IQ);
// The first block here that is an array in the record. Its rows leave the section empty, because
// each element's id (Easy, Normal, Difficult) is the section. The word Difficulty appears three
// times as member, ids and category, and the macro puts each behind its own scope.
KESTRUNE_BLOCK(DifficultyRecord, Difficulty, Difficulty, Difficulty);
// The text is not symmetrical here: MinimumMoney has the key Money, while MaximumMoney has
// MaxMoney. The section is MultiplayerDefaults, which again differs from the block's name.
KESTRUNE_BLOCK(MultiplayerSettingsRecord, MultiplayerSettings, Single, Multiplayer);
// The seven keys of a country also exist in a difficulty level, in the same fixed form; the id
// used as section tells them apart. Cost is a factor of that form here, but an integer for
// infantry, structures and vehicles.
KESTRUNE_BLOCK(CountryRecord, Countries, Countries, Country);
// InfantryNames and InfantryTechLevels name the same ids and category in their own rows, so the
// three arrays are walked with one element number and must stay parallel. Element 6 is [SPY] in
// each of them, and its section takes keys from all three.
KESTRUNE_BLOCK(InfantryRecord, Infantry, Infantry, Infantry);
// A field called Extra is not by that name without a key: ExtraA is written as ROT, but ExtraB to
// ExtraE have none. If one of those four differs from the base, the writer can only name it in a
// comment line.
KESTRUNE_BLOCK(StructureRecord, Structures, Structures, Structures);
// The Extra names are local to each record type. ExtraA is ROT for vehicles and structures,
// GuardRange for infantry and RangeLimit for projectiles, and here it is ExtraD that has
// GuardRange. Copying a row from one block to another needs its key checked anew.
KESTRUNE_BLOCK(VehicleRecord, Vehicles, Vehicles, Vehicles);
// RateOfFire is an integer here, while the same key ROF is a fixed number for countries and
// difficulty levels. Suppress has the key Supress, and writing it with two p's would make it a
// different key.
KESTRUNE_BLOCK(WeaponRecord, Weapons, Weapons, Weapons);
// AntiAir, AntiGround and AntiSub are AA, AG and ASW in the text, and Underwater is UnderWater
// with a capital W. The writer takes the key's letters from the row exactly as they stand.
KESTRUNE_BLOCK(ProjectileRecord, Projectiles, Projectiles, Projectiles);
// Versus is an array inside each element and takes five rows, one per item, under the single key
// Verses. A change in one item makes the writer put out all five, since a list cannot be written
// in part.
KESTRUNE_BLOCK(WarheadRecord, Warheads, Warheads, Warheads);
// The ids Wall and Ore are sections here and at the same time keys inside a warhead's section.
// They do not clash, because one stands in brackets and the other before an equals sign.
KESTRUNE_BLOCK(LandTypeRecord, LandTypes, LandTypes, LandTypes);
// The reverse of the other array blocks: the section is fixed, Powerups, and the element's id
// serves as the key. The member and the category are called CratePowerups but the ids only
// Powerups, so the arguments must not be made alike.
KESTRUNE_BLOCK(PowerupRecord, CratePowerups, Powerups, CratePowerups);
#undef KESTRUNE_BLOCK

template <class T>
struct IsCountedString : std::false_type {};
// Matches a CountedString of any length and keeps N, so the capacity in the table follows the
// declaration of the field and needs no second number. A const or reference type would not match;
// MakeField strips both before asking.
template <std::size_t N>
struct IsCountedString<CountedString<N>> : std::true_type {
    static constexpr std::size_t capacity = N;
};

// A numeric field is known by its shape, not by a list of types: it names a value_type and can be
// read with get(). A plain int or unsigned char has neither, so it would be treated as raw bytes
// and SetValue would store nothing in it. Storing also needs set(), which is not tested here.
template <class F>
concept LittleEndianField = requires(const F& f) {
    typename F::value_type;
    f.get();
};

// The tests run from special to general: numbers, then counted strings, and whatever is left
// counts as bytes. No type is refused, so a field of an unexpected type does not stop the build
// but quietly becomes one that can only be shown in hex.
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

// The smallest integer the field can store: 0 for an unsigned type, -128 for a signed one of 8
// bits. Reals, texts and bytes give 0 here and in MaximumOf, which means that no range applies and
// not that 0 is the only value. The kind has to be looked at before the limits.
template <class F>
constexpr long long MinimumOf() {
    // The two conditions are nested on purpose of the language rule: joined with && in one `if
    // constexpr`, the second would still name F::value_type for a type that has none, and the
    // build would fail.
    if constexpr (LittleEndianField<F>) {
        if constexpr (std::is_integral_v<typename F::value_type>)
            return std::numeric_limits<typename F::value_type>::min();
    }
    return 0;
}
template <class F>
constexpr long long MaximumOf() {
    if constexpr (LittleEndianField<F>) {
        // Limits are carried as long long so that one type serves signed and unsigned fields; an
        // unsigned 16-bit field gives 65535. This holds for value types whose largest number fits
        // long long.
        if constexpr (std::is_integral_v<typename F::value_type>)
            return static_cast<long long>(std::numeric_limits<typename F::value_type>::max());
    }
    return 0;
}

// Fills only the member of FieldValue that belongs to the kind, and the others keep their
// defaults. For bytes nothing but the kind is set; whoever needs the content reads it from the
// record through offset and size, as ValueText does in the writer.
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

// Stores only a value whose kind is the field's own. On a mismatch, and always for a bytes field,
// the record stays as it was and the caller is not told, so a caller that needs to know must check
// before the call or compare afterwards.
template <class F>
void SetValue(F& field, const FieldValue& value) noexcept {
    if constexpr (LittleEndianField<F>) {
        using T = typename F::value_type;
        if constexpr (std::is_floating_point_v<T>) {
            // Unlike an integer, a real is passed on without a range check, since the limits in
            // the table do not apply to it.
            if (value.kind == FieldKind::Real) field.set(value.real);
        } else {
            // The range is checked before the cast because the cast would wrap: in an unsigned
            // 8-bit field 256 would become 0 and -1 would become 255. With the check 255 is
            // stored, and 256 and -1 leave the old value in place.
            if (value.kind == FieldKind::Integer && value.integer >= MinimumOf<F>() && value.integer <= MaximumOf<F>())
                field.set(static_cast<T>(value.integer));
        }
    } else if constexpr (IsCountedString<F>::value) {
        // The length is not compared with the capacity here; the text goes to assign as it is. The
        // capacity in the row lets a caller test the length beforehand.
        if (value.kind == FieldKind::Text) field.assign(value.text);
    }
}

// Counts characters of a counted string, which need not equal the field's size in bytes. The 0 for
// other kinds means that no text length applies.
template <class F>
constexpr std::size_t CapacityOf() {
    if constexpr (IsCountedString<F>::value) return IsCountedString<F>::capacity;
    return 0;
}

// A record the offsets are measured in; never written.
const SettingsRecord& OffsetProbe() noexcept {
    // Built on the first call and kept until the program ends, so references into it stay valid
    // between calls. The distances measured in it hold for other records as well, because all
    // objects of one type share the same layout.
    static const SettingsRecord probe{};
    return probe;
}

// `field` must be a part of the probe. The result is its distance from the probe's first byte; a
// reference into another record would give a distance between two unrelated objects. The offset
// function in MakeField keeps to this by reaching the field through OffsetProbe() itself.
template <class T>
std::size_t OffsetOf(const T& field) noexcept {
    // Both pointers are byte pointers, so the difference is in bytes and can be added to
    // RecordBytes of another record, as the writer does for its comparisons.
    return static_cast<std::size_t>(reinterpret_cast<const unsigned char*>(&field) - RecordBytes(OffsetProbe()));
}

// The element `element` of a block member, or the block itself when it
// has one element.
template <auto BlockMember, class Record>
decltype(auto) BlockElement(Record& record, int element) noexcept {
    // The reference is removed before the array test because is_array is false for a reference to
    // an array, and each block would then pass for a single one. Returning by decltype(auto) hands
    // out a reference into the record, const if the record is const; a plain auto would return a
    // copy, and storing a value would change only that. The index is not checked, and a single
    // block ignores it.
    auto& block = record.*BlockMember;
    if constexpr (std::is_array_v<std::remove_reference_t<decltype(block)>>)
        return (block[element]);
    else
        return (block);
}

// Reaches a field from nothing but its member pointer: RecordOf gives the record type the pointer
// belongs to, BlockOf gives the member of SettingsRecord that holds it, and `e` picks the element.
// For &WeaponRecord::Damage and element 23 this is Weapons[23].Damage. A record type without a
// block line above does not compile.
template <auto Member>
struct FieldAccess {
    using Rec = RecordOf<Member>;
    using Block = BlockOf<Rec>;
    // This overload serves reading and measuring, the one below storing. Both return a reference,
    // so the constness of the record passed in decides whether the field can be changed.
    static auto& Of(const SettingsRecord& r, int e) noexcept { return BlockElement<Block::member>(r, e).*Member; }
    static auto& Of(SettingsRecord& r, int e) noexcept { return BlockElement<Block::member>(r, e).*Member; }
};

// Like FieldAccess, with one more step into an array field. The index is part of the type, so each
// list item gets its own set of functions and a row needs no index when it is called. Versus[2] of
// warhead 3 is Warheads[3].Versus[2].
template <auto Member, std::size_t Index>
struct ElementAccess {
    using Rec = RecordOf<Member>;
    using Block = BlockOf<Rec>;
    static auto& Of(const SettingsRecord& r, int e) noexcept {
        // The parentheses are needed because [] binds tighter than .* and would otherwise be
        // applied to the member pointer instead of the array it leads to.
        return (BlockElement<Block::member>(r, e).*Member)[Index];
    }
    static auto& Of(SettingsRecord& r, int e) noexcept { return (BlockElement<Block::member>(r, e).*Member)[Index]; }
};

// Here the member pointer belongs to SettingsRecord itself and the array's entries are the values,
// with no record type around them. BlockOf has nothing to look up in this case, so the row passes
// elements and category by hand. They must fit the array: InfantryNames goes with the infantry
// ids, or names would appear under foreign sections.
template <auto Member>
struct WholeAccess {
    static auto& Of(const SettingsRecord& r, int e) noexcept { return (r.*Member)[e]; }
    static auto& Of(SettingsRecord& r, int e) noexcept { return (r.*Member)[e]; }
};

// Builds the description of one field from an access type. `Access` is asked only for the type of
// its reference, inside decltype, so no record is needed for that. Const and reference are
// stripped from it because a reference has no value_type, and each field would otherwise end up as
// bytes.
template <class Access, RulesElements Elements, ReportCategory Category>
constexpr RulesField MakeField() {
    using F = std::remove_cvref_t<decltype(Access::Of(std::declval<const SettingsRecord&>(), 0))>;
    // The values are given by position. Minimum and maximum have the same type, and so do size and
    // capacity, so swapping the two of a pair would compile and show up only in wrong results. The
    // three functions capture nothing; all they know about the field comes from `Access`, and the
    // record and element arrive as arguments.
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
            // The record is not const here, which selects the overload of Of that yields a
            // writable field.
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
template <auto Member, RulesElements Elements, ReportCategory Category>
constexpr RulesField Whole = MakeField<WholeAccess<Member>, Elements, Category>();

// Block, field, section ("" for the element's own), key, misspelt alternate
// key, list item (-1 for a whole value), form, class, the field itself.
// Row for row the reference map of the rules text; a test holds the two
// side by side. Built on first use, so that a run that reads and writes no
// rules text never builds it: the table is a few hundred rows of views and
// field functions, and every page of it counts in a short process.
// clang-format off
std::span<const RulesKeyRow> Rows() noexcept {
    // The order of rows matters in two ways. Within a section it is the order in which keys are
    // written, and the rows of a list must follow each other with items counting up from 0, since
    // the writer joins a row only to the group right before it. An empty key has two meanings:
    // with class None the field has no key at all, and with an item number, as in the first three
    // CratePowerups rows, the element's id is the key. A list may have one item: Prerequisite of
    // Infantry has item 0 alone.
    static const RulesKeyRow rows[] = {
        {"Difficulty", "FirePower", "", "Firepower", "", -1, RulesForm::Fixed, RulesKeyClass::Known, Field<&DifficultyRecord::FirePower>},
        {"Difficulty", "GroundSpeed", "", "Groundspeed", "", -1, RulesForm::Fixed, RulesKeyClass::Known, Field<&DifficultyRecord::GroundSpeed>},
        {"Difficulty", "AirSpeed", "", "Airspeed", "", -1, RulesForm::Fixed, RulesKeyClass::Known, Field<&DifficultyRecord::AirSpeed>},
        {"Difficulty", "BuildTimeSpeed", "", "BuildTime", "", -1, RulesForm::Fixed, RulesKeyClass::Known, Field<&DifficultyRecord::BuildTimeSpeed>},
        {"Difficulty", "Armour", "", "Armor", "", -1, RulesForm::Fixed, RulesKeyClass::Known, Field<&DifficultyRecord::Armour>},
        {"Difficulty", "RateOfFire", "", "ROF", "", -1, RulesForm::Fixed, RulesKeyClass::Known, Field<&DifficultyRecord::RateOfFire>},
        {"Difficulty", "Cost", "", "Cost", "", -1, RulesForm::Fixed, RulesKeyClass::Known, Field<&DifficultyRecord::Cost>},
        {"Difficulty", "RepairDelay", "", "RepairDelay", "", -1, RulesForm::Fixed, RulesKeyClass::Known, Field<&DifficultyRecord::RepairDelay>},
        {"Difficulty", "BuildDelay", "", "BuildDelay", "", -1, RulesForm::Fixed, RulesKeyClass::Known, Field<&DifficultyRecord::BuildDelay>},
        {"Difficulty", "BuildSlowDown", "", "BuildSlowdown", "", -1, RulesForm::Bool, RulesKeyClass::Known, Field<&DifficultyRecord::BuildSlowDown>},
        {"Difficulty", "DestroyWalls", "", "DestroyWalls", "", -1, RulesForm::Bool, RulesKeyClass::Known, Field<&DifficultyRecord::DestroyWalls>},
        {"Difficulty", "ContentScan", "", "ContentScan", "", -1, RulesForm::Bool, RulesKeyClass::Known, Field<&DifficultyRecord::ContentScan>},
        {"Countries", "FirePower", "", "Firepower", "", -1, RulesForm::Fixed, RulesKeyClass::Known, Field<&CountryRecord::FirePower>},
        {"Countries", "GroundSpeed", "", "Groundspeed", "", -1, RulesForm::Fixed, RulesKeyClass::Known, Field<&CountryRecord::GroundSpeed>},
        {"Countries", "AirSpeed", "", "Airspeed", "", -1, RulesForm::Fixed, RulesKeyClass::Known, Field<&CountryRecord::AirSpeed>},
        {"Countries", "BuildTimeSpeed", "", "BuildTime", "", -1, RulesForm::Fixed, RulesKeyClass::Known, Field<&CountryRecord::BuildTimeSpeed>},
        {"Countries", "Armour", "", "Armor", "", -1, RulesForm::Fixed, RulesKeyClass::Known, Field<&CountryRecord::Armour>},
        {"Countries", "RateOfFire", "", "ROF", "", -1, RulesForm::Fixed, RulesKeyClass::Known, Field<&CountryRecord::RateOfFire>},
        {"Countries", "Cost", "", "Cost", "", -1, RulesForm::Fixed, RulesKeyClass::Known, Field<&CountryRecord::Cost>},
        {"Weapons", "Animation", "", "Anim", "", -1, RulesForm::WeaponAnim, RulesKeyClass::Known, Field<&WeaponRecord::Animation>},
        {"Weapons", "Burst", "", "Burst", "", -1, RulesForm::Integer, RulesKeyClass::Known, Field<&WeaponRecord::Burst>},
        {"Weapons", "Camera", "", "Camera", "", -1, RulesForm::Bool, RulesKeyClass::Known, Field<&WeaponRecord::Camera>},
        {"Weapons", "Suppress", "", "Supress", "", -1, RulesForm::Bool, RulesKeyClass::Known, Field<&WeaponRecord::Suppress>},
        {"Weapons", "TurboBoost", "", "TurboBoost", "", -1, RulesForm::Bool, RulesKeyClass::Known, Field<&WeaponRecord::TurboBoost>},
        {"Weapons", "Charges", "", "Charges", "", -1, RulesForm::Bool, RulesKeyClass::Known, Field<&WeaponRecord::Charges>},
        {"Weapons", "Damage", "", "Damage", "", -1, RulesForm::Integer, RulesKeyClass::Known, Field<&WeaponRecord::Damage>},
        {"Weapons", "Projectile", "", "Projectile", "", -1, RulesForm::Projectile, RulesKeyClass::Known, Field<&WeaponRecord::Projectile>},
        {"Weapons", "RateOfFire", "", "ROF", "", -1, RulesForm::Integer, RulesKeyClass::Known, Field<&WeaponRecord::RateOfFire>},
        {"Weapons", "Range", "", "Range", "", -1, RulesForm::Fixed, RulesKeyClass::Known, Field<&WeaponRecord::Range>},
        {"Weapons", "Report", "", "Report", "", -1, RulesForm::Sound, RulesKeyClass::Unclear, Field<&WeaponRecord::Report>},
        {"Weapons", "Speed", "", "Speed", "", -1, RulesForm::Integer, RulesKeyClass::Known, Field<&WeaponRecord::Speed>},
        {"Weapons", "Warhead", "", "Warhead", "", -1, RulesForm::Warhead, RulesKeyClass::Known, Field<&WeaponRecord::Warhead>},
        {"Projectiles", "ArmingDelay", "", "Arm", "", -1, RulesForm::Integer, RulesKeyClass::Known, Field<&ProjectileRecord::ArmingDelay>},
        {"Projectiles", "Frames", "", "Frames", "", -1, RulesForm::Integer, RulesKeyClass::Known, Field<&ProjectileRecord::Frames>},
        {"Projectiles", "ExtraA", "", "RangeLimit", "", -1, RulesForm::Integer, RulesKeyClass::Unclear, Field<&ProjectileRecord::ExtraA>},
        {"Projectiles", "RateOfTurn", "", "ROT", "", -1, RulesForm::Integer, RulesKeyClass::Known, Field<&ProjectileRecord::RateOfTurn>},
        {"Projectiles", "AntiAir", "", "AA", "", -1, RulesForm::Bool, RulesKeyClass::Known, Field<&ProjectileRecord::AntiAir>},
        {"Projectiles", "AntiGround", "", "AG", "", -1, RulesForm::Bool, RulesKeyClass::Known, Field<&ProjectileRecord::AntiGround>},
        {"Projectiles", "AntiSub", "", "ASW", "", -1, RulesForm::Bool, RulesKeyClass::Known, Field<&ProjectileRecord::AntiSub>},
        {"Projectiles", "Animates", "", "Animates", "", -1, RulesForm::Bool, RulesKeyClass::Known, Field<&ProjectileRecord::Animates>},
        {"Projectiles", "Arcing", "", "Arcing", "", -1, RulesForm::Bool, RulesKeyClass::Known, Field<&ProjectileRecord::Arcing>},
        {"Projectiles", "Degenerates", "", "Degenerates", "", -1, RulesForm::Bool, RulesKeyClass::Known, Field<&ProjectileRecord::Degenerates>},
        {"Projectiles", "Dropping", "", "Dropping", "", -1, RulesForm::Bool, RulesKeyClass::Known, Field<&ProjectileRecord::Dropping>},
        {"Projectiles", "Gigundo", "", "Gigundo", "", -1, RulesForm::Bool, RulesKeyClass::Known, Field<&ProjectileRecord::Gigundo>},
        {"Projectiles", "High", "", "High", "", -1, RulesForm::Bool, RulesKeyClass::Known, Field<&ProjectileRecord::High>},
        {"Projectiles", "Image", "", "Image", "", -1, RulesForm::ProjectileImage, RulesKeyClass::Known, Field<&ProjectileRecord::Image>},
        {"Projectiles", "Inaccurate", "", "Inaccurate", "", -1, RulesForm::Bool, RulesKeyClass::Known, Field<&ProjectileRecord::Inaccurate>},
        {"Projectiles", "Inviso", "", "Inviso", "", -1, RulesForm::Bool, RulesKeyClass::Known, Field<&ProjectileRecord::Inviso>},
        {"Projectiles", "Parachuted", "", "Parachuted", "", -1, RulesForm::Bool, RulesKeyClass::Known, Field<&ProjectileRecord::Parachuted>},
        {"Projectiles", "Proximity", "", "Proximity", "", -1, RulesForm::Bool, RulesKeyClass::Known, Field<&ProjectileRecord::Proximity>},
        {"Projectiles", "Ranged", "", "Ranged", "", -1, RulesForm::Bool, RulesKeyClass::Known, Field<&ProjectileRecord::Ranged>},
        {"Projectiles", "Rotates", "", "Rotates", "", -1, RulesForm::Bool, RulesKeyClass::Known, Field<&ProjectileRecord::Rotates>},
        {"Projectiles", "Shadow", "", "Shadow", "", -1, RulesForm::Bool, RulesKeyClass::Known, Field<&ProjectileRecord::Shadow>},
        {"Projectiles", "Translucent", "", "Translucent", "", -1, RulesForm::Bool, RulesKeyClass::Known, Field<&ProjectileRecord::Translucent>},
        {"Projectiles", "Underwater", "", "UnderWater", "", -1, RulesForm::Bool, RulesKeyClass::Known, Field<&ProjectileRecord::Underwater>},
        {"Warheads", "Spread", "", "Spread", "", -1, RulesForm::Fixed, RulesKeyClass::Known, Field<&WarheadRecord::Spread>},
        {"Warheads", "DamagesWalls", "", "Wall", "", -1, RulesForm::Bool, RulesKeyClass::Known, Field<&WarheadRecord::DamagesWalls>},
        {"Warheads", "DamagesWood", "", "Wood", "", -1, RulesForm::Bool, RulesKeyClass::Known, Field<&WarheadRecord::DamagesWood>},
        {"Warheads", "DamagesOre", "", "Ore", "", -1, RulesForm::Bool, RulesKeyClass::Known, Field<&WarheadRecord::DamagesOre>},
        {"Warheads", "Versus[0]", "", "Verses", "", 0, RulesForm::Percent, RulesKeyClass::Known, Element<&WarheadRecord::Versus, 0>},
        {"Warheads", "Versus[1]", "", "Verses", "", 1, RulesForm::Percent, RulesKeyClass::Known, Element<&WarheadRecord::Versus, 1>},
        {"Warheads", "Versus[2]", "", "Verses", "", 2, RulesForm::Percent, RulesKeyClass::Known, Element<&WarheadRecord::Versus, 2>},
        {"Warheads", "Versus[3]", "", "Verses", "", 3, RulesForm::Percent, RulesKeyClass::Known, Element<&WarheadRecord::Versus, 3>},
        {"Warheads", "Versus[4]", "", "Verses", "", 4, RulesForm::Percent, RulesKeyClass::Known, Element<&WarheadRecord::Versus, 4>},
        {"Warheads", "ExplosionAnim", "", "Explosion", "", -1, RulesForm::Integer, RulesKeyClass::Known, Field<&WarheadRecord::ExplosionAnim>},
        {"Warheads", "InfantryDeathAnim", "", "InfDeath", "", -1, RulesForm::Integer, RulesKeyClass::Known, Field<&WarheadRecord::InfantryDeathAnim>},
        {"LandTypes", "FootPercent", "", "Foot", "", -1, RulesForm::Percent, RulesKeyClass::Known, Field<&LandTypeRecord::FootPercent>},
        {"LandTypes", "TrackedPercent", "", "Track", "", -1, RulesForm::Percent, RulesKeyClass::Known, Field<&LandTypeRecord::TrackedPercent>},
        {"LandTypes", "WheelPercent", "", "Wheel", "", -1, RulesForm::Percent, RulesKeyClass::Known, Field<&LandTypeRecord::WheelPercent>},
        {"LandTypes", "FloatPercent", "", "Float", "", -1, RulesForm::Percent, RulesKeyClass::Known, Field<&LandTypeRecord::FloatPercent>},
        {"LandTypes", "CanBuildOnLand", "", "Buildable", "", -1, RulesForm::Bool, RulesKeyClass::Known, Field<&LandTypeRecord::CanBuildOnLand>},
        {"CratePowerups", "NumberOfShares", "Powerups", "", "", 0, RulesForm::Integer, RulesKeyClass::Known, Field<&PowerupRecord::NumberOfShares>},
        {"CratePowerups", "Image", "Powerups", "", "", 1, RulesForm::PowerupImage, RulesKeyClass::Known, Field<&PowerupRecord::Image>},
        {"CratePowerups", "PowerupValue", "Powerups", "", "", 2, RulesForm::PowerupValue, RulesKeyClass::Known, Field<&PowerupRecord::PowerupValue>},
        {"CratePowerups", "Description", "Powerups", "", "", -1, RulesForm::None, RulesKeyClass::None, Field<&PowerupRecord::Description>},
        {"Structures", "Strength", "", "Strength", "", -1, RulesForm::Integer, RulesKeyClass::Known, Field<&StructureRecord::Strength>},
        {"Structures", "ArmourType", "", "Armor", "", -1, RulesForm::Armour, RulesKeyClass::Known, Field<&StructureRecord::ArmourType>},
        {"Structures", "Sight", "", "Sight", "", -1, RulesForm::Integer, RulesKeyClass::Known, Field<&StructureRecord::Sight>},
        {"Structures", "Owners", "", "Owner", "", -1, RulesForm::Owner, RulesKeyClass::Known, Field<&StructureRecord::Owners>},
        {"Structures", "Cost", "", "Cost", "", -1, RulesForm::Integer, RulesKeyClass::Known, Field<&StructureRecord::Cost>},
        {"Structures", "Points", "", "Points", "", -1, RulesForm::Integer, RulesKeyClass::Known, Field<&StructureRecord::Points>},
        {"Structures", "Power", "", "Power", "", -1, RulesForm::Integer, RulesKeyClass::Known, Field<&StructureRecord::Power>},
        {"Structures", "Adjacent", "", "Adjacent", "", -1, RulesForm::Integer, RulesKeyClass::Known, Field<&StructureRecord::Adjacent>},
        {"Structures", "Ammo", "", "Ammo", "", -1, RulesForm::Integer, RulesKeyClass::Known, Field<&StructureRecord::Ammo>},
        {"Structures", "ExtraA", "", "ROT", "", -1, RulesForm::Integer, RulesKeyClass::Known, Field<&StructureRecord::ExtraA>},
        {"Structures", "PrimaryWeapon", "", "Primary", "", -1, RulesForm::Weapon, RulesKeyClass::Known, Field<&StructureRecord::PrimaryWeapon>},
        {"Structures", "Prerequisite1", "", "Prerequisite", "", 0, RulesForm::Structure, RulesKeyClass::Known, Field<&StructureRecord::Prerequisite1>},
        {"Structures", "Prerequisite2", "", "Prerequisite", "", 1, RulesForm::StructureOrNone, RulesKeyClass::Known, Field<&StructureRecord::Prerequisite2>},
        {"Structures", "SecondaryWeapon", "", "Secondary", "", -1, RulesForm::WeaponOrNone, RulesKeyClass::Known, Field<&StructureRecord::SecondaryWeapon>},
        {"Structures", "Storage", "", "Storage", "", -1, RulesForm::Integer, RulesKeyClass::Known, Field<&StructureRecord::Storage>},
        {"Structures", "ExtraB", "", "", "", -1, RulesForm::None, RulesKeyClass::None, Field<&StructureRecord::ExtraB>},
        {"Structures", "Image", "", "Image", "", -1, RulesForm::Structure, RulesKeyClass::Known, Field<&StructureRecord::Image>},
        {"Structures", "RequiresPower", "", "Powered", "", -1, RulesForm::Bool, RulesKeyClass::Known, Field<&StructureRecord::RequiresPower>},
        {"Structures", "Capturable", "", "Capturable", "", -1, RulesForm::Bool, RulesKeyClass::Known, Field<&StructureRecord::Capturable>},
        {"Structures", "Crewed", "", "Crewed", "", -1, RulesForm::Bool, RulesKeyClass::Known, Field<&StructureRecord::Crewed>},
        {"Structures", "BibAttached", "", "Bib", "", -1, RulesForm::Bool, RulesKeyClass::Known, Field<&StructureRecord::BibAttached>},
        {"Structures", "BaseNormal", "", "BaseNormal", "", -1, RulesForm::Bool, RulesKeyClass::Known, Field<&StructureRecord::BaseNormal>},
        {"Structures", "Waterbound", "", "WaterBound", "", -1, RulesForm::Bool, RulesKeyClass::Known, Field<&StructureRecord::Waterbound>},
        {"Structures", "Sensors", "", "Sensors", "", -1, RulesForm::Bool, RulesKeyClass::Known, Field<&StructureRecord::Sensors>},
        {"Structures", "Repairable", "", "Repairable", "", -1, RulesForm::Bool, RulesKeyClass::Known, Field<&StructureRecord::Repairable>},
        {"Structures", "Unsellable", "", "Unsellable", "", -1, RulesForm::Bool, RulesKeyClass::Known, Field<&StructureRecord::Unsellable>},
        {"Structures", "Invisible", "", "Invisible", "", -1, RulesForm::Bool, RulesKeyClass::Known, Field<&StructureRecord::Invisible>},
        {"Structures", "ExtraC", "", "", "", -1, RulesForm::None, RulesKeyClass::None, Field<&StructureRecord::ExtraC>},
        {"Structures", "ExtraD", "", "", "", -1, RulesForm::None, RulesKeyClass::None, Field<&StructureRecord::ExtraD>},
        {"Structures", "Explodes", "", "Explodes", "", -1, RulesForm::Bool, RulesKeyClass::Known, Field<&StructureRecord::Explodes>},
        {"Structures", "ExtraE", "", "", "", -1, RulesForm::None, RulesKeyClass::None, Field<&StructureRecord::ExtraE>},
        {"Vehicles", "Prerequisite1", "", "Prerequisite", "", 0, RulesForm::Structure, RulesKeyClass::Known, Field<&VehicleRecord::Prerequisite1>},
        {"Vehicles", "Prerequisite2", "", "Prerequisite", "", 1, RulesForm::StructureOrNone, RulesKeyClass::Known, Field<&VehicleRecord::Prerequisite2>},
        {"Vehicles", "Strength", "", "Strength", "", -1, RulesForm::Integer, RulesKeyClass::Known, Field<&VehicleRecord::Strength>},
        {"Vehicles", "ArmourType", "", "Armor", "", -1, RulesForm::Armour, RulesKeyClass::Known, Field<&VehicleRecord::ArmourType>},
        {"Vehicles", "Sight", "", "Sight", "", -1, RulesForm::Integer, RulesKeyClass::Known, Field<&VehicleRecord::Sight>},
        {"Vehicles", "Speed", "", "Speed", "", -1, RulesForm::Integer, RulesKeyClass::Known, Field<&VehicleRecord::Speed>},
        {"Vehicles", "Owners", "", "Owner", "", -1, RulesForm::Owner, RulesKeyClass::Known, Field<&VehicleRecord::Owners>},
        {"Vehicles", "Cost", "", "Cost", "", -1, RulesForm::Integer, RulesKeyClass::Known, Field<&VehicleRecord::Cost>},
        {"Vehicles", "Points", "", "Points", "", -1, RulesForm::Integer, RulesKeyClass::Known, Field<&VehicleRecord::Points>},
        {"Vehicles", "Passengers", "", "Passengers", "", -1, RulesForm::Integer, RulesKeyClass::Known, Field<&VehicleRecord::Passengers>},
        {"Vehicles", "ExtraA", "", "ROT", "", -1, RulesForm::Integer, RulesKeyClass::Known, Field<&VehicleRecord::ExtraA>},
        {"Vehicles", "Ammo", "", "Ammo", "", -1, RulesForm::Integer, RulesKeyClass::Known, Field<&VehicleRecord::Ammo>},
        {"Vehicles", "PrimaryWeapon", "", "Primary", "", -1, RulesForm::Weapon, RulesKeyClass::Known, Field<&VehicleRecord::PrimaryWeapon>},
        {"Vehicles", "Image", "", "Image", "", -1, RulesForm::Vehicle, RulesKeyClass::Unclear, Field<&VehicleRecord::Image>},
        {"Vehicles", "SecondaryWeapon", "", "Secondary", "", -1, RulesForm::WeaponOrNone, RulesKeyClass::Known, Field<&VehicleRecord::SecondaryWeapon>},
        {"Vehicles", "ExtraB", "", "", "", -1, RulesForm::None, RulesKeyClass::None, Field<&VehicleRecord::ExtraB>},
        {"Vehicles", "ExtraC", "", "", "", -1, RulesForm::None, RulesKeyClass::None, Field<&VehicleRecord::ExtraC>},
        {"Vehicles", "SelfHealing", "", "SelfHealing", "", -1, RulesForm::Bool, RulesKeyClass::Known, Field<&VehicleRecord::SelfHealing>},
        {"Vehicles", "Crewed", "", "Crewed", "", -1, RulesForm::Bool, RulesKeyClass::Known, Field<&VehicleRecord::Crewed>},
        {"Vehicles", "Cloakable", "", "Cloakable", "", -1, RulesForm::Bool, RulesKeyClass::Known, Field<&VehicleRecord::Cloakable>},
        {"Vehicles", "Sensors", "", "Sensors", "", -1, RulesForm::Bool, RulesKeyClass::Known, Field<&VehicleRecord::Sensors>},
        {"Vehicles", "NoMovingFire", "", "NoMovingFire", "", -1, RulesForm::Bool, RulesKeyClass::Known, Field<&VehicleRecord::NoMovingFire>},
        {"Vehicles", "Explodes", "", "Explodes", "", -1, RulesForm::Bool, RulesKeyClass::Known, Field<&VehicleRecord::Explodes>},
        {"Vehicles", "Tracked", "", "Tracked", "", -1, RulesForm::Bool, RulesKeyClass::Known, Field<&VehicleRecord::Tracked>},
        {"Vehicles", "ExtraD", "", "GuardRange", "", -1, RulesForm::Integer, RulesKeyClass::Unclear, Field<&VehicleRecord::ExtraD>},
        {"Infantry", "Prerequisite", "", "Prerequisite", "", 0, RulesForm::Structure, RulesKeyClass::Known, Field<&InfantryRecord::Prerequisite>},
        {"Infantry", "PrimaryWeapon", "", "Primary", "", -1, RulesForm::Weapon, RulesKeyClass::Known, Field<&InfantryRecord::PrimaryWeapon>},
        {"Infantry", "Strength", "", "Strength", "", -1, RulesForm::Integer, RulesKeyClass::Known, Field<&InfantryRecord::Strength>},
        {"Infantry", "ArmourType", "", "Armor", "", -1, RulesForm::Armour, RulesKeyClass::Known, Field<&InfantryRecord::ArmourType>},
        {"Infantry", "Sight", "", "Sight", "", -1, RulesForm::Integer, RulesKeyClass::Known, Field<&InfantryRecord::Sight>},
        {"Infantry", "Speed", "", "Speed", "", -1, RulesForm::Integer, RulesKeyClass::Known, Field<&InfantryRecord::Speed>},
        {"Infantry", "Owners", "", "Owner", "", -1, RulesForm::Owner, RulesKeyClass::Known, Field<&InfantryRecord::Owners>},
        {"Infantry", "Cost", "", "Cost", "", -1, RulesForm::Integer, RulesKeyClass::Known, Field<&InfantryRecord::Cost>},
        {"Infantry", "Points", "", "Points", "", -1, RulesForm::Integer, RulesKeyClass::Known, Field<&InfantryRecord::Points>},
        {"Infantry", "IsCanine", "", "IsCanine", "", -1, RulesForm::Bool, RulesKeyClass::Known, Field<&InfantryRecord::IsCanine>},
        {"Infantry", "ExtraA", "", "GuardRange", "", -1, RulesForm::Integer, RulesKeyClass::Unclear, Field<&InfantryRecord::ExtraA>},
        {"Infantry", "SecondaryWeapon", "", "Secondary", "", -1, RulesForm::WeaponOrNone, RulesKeyClass::Known, Field<&InfantryRecord::SecondaryWeapon>},
        {"Infantry", "Ammo", "", "Ammo", "", -1, RulesForm::Integer, RulesKeyClass::Known, Field<&InfantryRecord::Ammo>},
        {"Infantry", "Image", "", "Image", "", -1, RulesForm::InfantryImage, RulesKeyClass::Known, Field<&InfantryRecord::Image>},
        {"Infantry", "Explodes", "", "Explodes", "", -1, RulesForm::Bool, RulesKeyClass::Known, Field<&InfantryRecord::Explodes>},
        {"Infantry", "DoubleOwned", "", "DoubleOwned", "", -1, RulesForm::Bool, RulesKeyClass::Known, Field<&InfantryRecord::DoubleOwned>},
        {"Infantry", "Infiltrates", "", "Infiltrate", "", -1, RulesForm::Bool, RulesKeyClass::Known, Field<&InfantryRecord::Infiltrates>},
        {"Infantry", "FraidyCat", "", "Fraidycat", "", -1, RulesForm::Bool, RulesKeyClass::Known, Field<&InfantryRecord::FraidyCat>},
        {"Infantry", "SelfHealing", "", "SelfHealing", "", -1, RulesForm::Bool, RulesKeyClass::Known, Field<&InfantryRecord::SelfHealing>},
        {"Infantry", "Crushable", "", "Crushable", "", -1, RulesForm::Bool, RulesKeyClass::Known, Field<&InfantryRecord::Crushable>},
        {"Infantry", "UsesC4", "", "C4", "", -1, RulesForm::Bool, RulesKeyClass::Known, Field<&InfantryRecord::UsesC4>},
        {"Infantry", "ExtraB", "", "", "", -1, RulesForm::None, RulesKeyClass::None, Field<&InfantryRecord::ExtraB>},
        {"StructureNames", "Name", "", "Name", "", -1, RulesForm::Name, RulesKeyClass::Unclear, Whole<&SettingsRecord::StructureNames, RulesElements::Structures, ReportCategory::Structures>},
        {"VehicleNames", "Name", "", "Name", "", -1, RulesForm::Name, RulesKeyClass::Unclear, Whole<&SettingsRecord::VehicleNames, RulesElements::Vehicles, ReportCategory::Vehicles>},
        {"InfantryNames", "Name", "", "Name", "", -1, RulesForm::Name, RulesKeyClass::Unclear, Whole<&SettingsRecord::InfantryNames, RulesElements::Infantry, ReportCategory::Infantry>},
        {"StructureTechLevels", "TechLevel", "", "TechLevel", "", -1, RulesForm::Integer, RulesKeyClass::Known, Whole<&SettingsRecord::StructureTechLevels, RulesElements::Structures, ReportCategory::Structures>},
        {"VehicleTechLevels", "TechLevel", "", "TechLevel", "", -1, RulesForm::Integer, RulesKeyClass::Known, Whole<&SettingsRecord::VehicleTechLevels, RulesElements::Vehicles, ReportCategory::Vehicles>},
        {"InfantryTechLevels", "TechLevel", "", "TechLevel", "", -1, RulesForm::Integer, RulesKeyClass::Known, Whole<&SettingsRecord::InfantryTechLevels, RulesElements::Infantry, ReportCategory::Infantry>},
        {"CrateSettings", "CrateMinimum", "General", "CrateMinimum", "", -1, RulesForm::Integer, RulesKeyClass::Known, Field<&CrateSettingsRecord::CrateMinimum>},
        {"CrateSettings", "CrateMaximum", "General", "CrateMaximum", "", -1, RulesForm::Integer, RulesKeyClass::Known, Field<&CrateSettingsRecord::CrateMaximum>},
        {"CrateSettings", "CrateEffectRadius", "General", "CrateRadius", "", -1, RulesForm::Fixed, RulesKeyClass::Known, Field<&CrateSettingsRecord::CrateEffectRadius>},
        {"CrateSettings", "CrateRegenPeriod", "General", "CrateRegen", "", -1, RulesForm::Fixed, RulesKeyClass::Known, Field<&CrateSettingsRecord::CrateRegenPeriod>},
        {"CrateSettings", "UnitCrateType", "General", "UnitCrateType", "", -1, RulesForm::CrateUnit, RulesKeyClass::Known, Field<&CrateSettingsRecord::UnitCrateType>},
        {"CrateSettings", "WaterCrateChance", "General", "WaterCrateChance", "", -1, RulesForm::Percent, RulesKeyClass::Known, Field<&CrateSettingsRecord::WaterCrateChance>},
        {"CrateSettings", "SoloCrateMoney", "General", "SoloCrateMoney", "", -1, RulesForm::Integer, RulesKeyClass::Known, Field<&CrateSettingsRecord::SoloCrateMoney>},
        {"CrateSettings", "SilverCrate", "General", "SilverCrate", "", -1, RulesForm::Powerup, RulesKeyClass::Known, Field<&CrateSettingsRecord::SilverCrate>},
        {"CrateSettings", "WaterCrate", "General", "WaterCrate", "", -1, RulesForm::Powerup, RulesKeyClass::Known, Field<&CrateSettingsRecord::WaterCrate>},
        {"CrateSettings", "WoodCrate", "General", "WoodCrate", "", -1, RulesForm::Powerup, RulesKeyClass::Known, Field<&CrateSettingsRecord::WoodCrate>},
        {"SpecialWeapons", "ChronoshiftDuration", "General", "ChronoDuration", "", -1, RulesForm::Fixed, RulesKeyClass::Known, Field<&SpecialWeaponsRecord::ChronoshiftDuration>},
        {"SpecialWeapons", "ChronoshiftKillCargo", "General", "ChronoKillCargo", "", -1, RulesForm::Bool, RulesKeyClass::Known, Field<&SpecialWeaponsRecord::ChronoshiftKillCargo>},
        {"SpecialWeapons", "ChronoshiftTechLevel", "General", "ChronoTechLevel", "", -1, RulesForm::Integer, RulesKeyClass::Known, Field<&SpecialWeaponsRecord::ChronoshiftTechLevel>},
        {"SpecialWeapons", "GPSTechLevel", "General", "GPSTechLevel", "", -1, RulesForm::Integer, RulesKeyClass::Known, Field<&SpecialWeaponsRecord::GPSTechLevel>},
        {"SpecialWeapons", "GapRadius", "General", "GapRadius", "", -1, RulesForm::Fixed, RulesKeyClass::Known, Field<&SpecialWeaponsRecord::GapRadius>},
        {"SpecialWeapons", "GapRegenerationInterval", "General", "GapRegenInterval", "", -1, RulesForm::Fixed, RulesKeyClass::Known, Field<&SpecialWeaponsRecord::GapRegenerationInterval>},
        {"SpecialWeapons", "IronCurtainDuration", "General", "IronCurtain", "", -1, RulesForm::Fixed, RulesKeyClass::Known, Field<&SpecialWeaponsRecord::IronCurtainDuration>},
        {"SpecialWeapons", "ParatrooperTechLevel", "General", "ParaTech", "", -1, RulesForm::Integer, RulesKeyClass::Known, Field<&SpecialWeaponsRecord::ParatrooperTechLevel>},
        {"SpecialWeapons", "ParabombTechLevel", "General", "ParabombTech", "", -1, RulesForm::Integer, RulesKeyClass::Known, Field<&SpecialWeaponsRecord::ParabombTechLevel>},
        {"SpecialWeapons", "RadarJammerRadius", "General", "RadarJamRadius", "", -1, RulesForm::Fixed, RulesKeyClass::Known, Field<&SpecialWeaponsRecord::RadarJammerRadius>},
        {"SpecialWeapons", "SpyPlaneTechLevel", "General", "SpyPlaneTech", "", -1, RulesForm::Integer, RulesKeyClass::Known, Field<&SpecialWeaponsRecord::SpyPlaneTechLevel>},
        {"SpecialWeapons", "BadgerBomberCount", "General", "BadgerBombCount", "", -1, RulesForm::Integer, RulesKeyClass::Known, Field<&SpecialWeaponsRecord::BadgerBomberCount>},
        {"ChronoSideEffects", "QuakeChance", "General", "QuakeChance", "", -1, RulesForm::Percent, RulesKeyClass::Known, Field<&ChronoSideEffectsRecord::QuakeChance>},
        {"ChronoSideEffects", "QuakeDamage", "General", "QuakeDamage", "", -1, RulesForm::Percent, RulesKeyClass::Known, Field<&ChronoSideEffectsRecord::QuakeDamage>},
        {"ChronoSideEffects", "VortexChance", "General", "VortexChance", "", -1, RulesForm::Percent, RulesKeyClass::Known, Field<&ChronoSideEffectsRecord::VortexChance>},
        {"ChronoSideEffects", "VortexRange", "General", "VortexRange", "", -1, RulesForm::Integer, RulesKeyClass::Known, Field<&ChronoSideEffectsRecord::VortexRange>},
        {"ChronoSideEffects", "VortexSpeed", "General", "VortexSpeed", "", -1, RulesForm::Integer, RulesKeyClass::Known, Field<&ChronoSideEffectsRecord::VortexSpeed>},
        {"ChronoSideEffects", "VortexDamage", "General", "VortexDamage", "", -1, RulesForm::Integer, RulesKeyClass::Known, Field<&ChronoSideEffectsRecord::VortexDamage>},
        {"RepairSettings", "RefundPercentage", "General", "RefundPercent", "", -1, RulesForm::Percent, RulesKeyClass::Known, Field<&RepairSettingsRecord::RefundPercentage>},
        {"RepairSettings", "ReloadRate", "General", "ReloadRate", "", -1, RulesForm::Fixed, RulesKeyClass::Known, Field<&RepairSettingsRecord::ReloadRate>},
        {"RepairSettings", "RepairPercentage", "General", "RepairPercent", "", -1, RulesForm::Percent, RulesKeyClass::Known, Field<&RepairSettingsRecord::RepairPercentage>},
        {"RepairSettings", "RepairRate", "General", "RepairRate", "", -1, RulesForm::Fixed, RulesKeyClass::Known, Field<&RepairSettingsRecord::RepairRate>},
        {"RepairSettings", "RepairStep", "General", "RepairStep", "", -1, RulesForm::Integer, RulesKeyClass::Known, Field<&RepairSettingsRecord::RepairStep>},
        {"RepairSettings", "UnitRepairPercent", "General", "URepairPercent", "", -1, RulesForm::Percent, RulesKeyClass::Known, Field<&RepairSettingsRecord::UnitRepairPercent>},
        {"RepairSettings", "UnitRepairStep", "General", "URepairStep", "", -1, RulesForm::Integer, RulesKeyClass::Known, Field<&RepairSettingsRecord::UnitRepairStep>},
        {"CombatSettings", "TurboBoost", "General", "TurboBoost", "", -1, RulesForm::Fixed, RulesKeyClass::Known, Field<&CombatSettingsRecord::TurboBoost>},
        {"CombatSettings", "AntiPersonnelMineDamage", "General", "APMineDamage", "", -1, RulesForm::Integer, RulesKeyClass::Known, Field<&CombatSettingsRecord::AntiPersonnelMineDamage>},
        {"CombatSettings", "AntiVehicleMineDamage", "General", "AVMineDamage", "", -1, RulesForm::Integer, RulesKeyClass::Known, Field<&CombatSettingsRecord::AntiVehicleMineDamage>},
        {"CombatSettings", "AtomBombDamage", "General", "AtomDamage", "", -1, RulesForm::Integer, RulesKeyClass::Known, Field<&CombatSettingsRecord::AtomBombDamage>},
        {"CombatSettings", "BallisticScatter", "General", "BallisticScatter", "", -1, RulesForm::Fixed, RulesKeyClass::Known, Field<&CombatSettingsRecord::BallisticScatter>},
        {"CombatSettings", "BridgeStrength", "General", "BridgeStrength", "", -1, RulesForm::Integer, RulesKeyClass::Known, Field<&CombatSettingsRecord::BridgeStrength>},
        {"CombatSettings", "C4Delay", "General", "C4Delay", "", -1, RulesForm::Fixed, RulesKeyClass::Known, Field<&CombatSettingsRecord::C4Delay>},
        {"CombatSettings", "CrushRadius", "General", "Crush", "", -1, RulesForm::Fixed, RulesKeyClass::Known, Field<&CombatSettingsRecord::CrushRadius>},
        {"CombatSettings", "ExplosionSpread", "General", "ExpSpread", "", -1, RulesForm::Fixed, RulesKeyClass::Known, Field<&CombatSettingsRecord::ExplosionSpread>},
        {"CombatSettings", "FireSuppress", "General", "FireSupress", "", -1, RulesForm::LeptonFlag, RulesKeyClass::Unclear, Field<&CombatSettingsRecord::FireSuppress>},
        {"CombatSettings", "HomingScatter", "General", "HomingScatter", "", -1, RulesForm::Fixed, RulesKeyClass::Known, Field<&CombatSettingsRecord::HomingScatter>},
        {"CombatSettings", "MaximumDamage", "General", "MaxDamage", "", -1, RulesForm::Integer, RulesKeyClass::Known, Field<&CombatSettingsRecord::MaximumDamage>},
        {"CombatSettings", "MinimumDamage", "General", "MinDamage", "", -1, RulesForm::Integer, RulesKeyClass::Known, Field<&CombatSettingsRecord::MinimumDamage>},
        {"CombatSettings", "OreExplosive", "General", "OreExplosive", "", -1, RulesForm::Bool, RulesKeyClass::Known, Field<&CombatSettingsRecord::OreExplosive>},
        {"CombatSettings", "PlayerAutoCrush", "General", "PlayerAutoCrush", "", -1, RulesForm::Bool, RulesKeyClass::Known, Field<&CombatSettingsRecord::PlayerAutoCrush>},
        {"CombatSettings", "PlayerReturnFire", "General", "PlayerReturnFire", "", -1, RulesForm::Bool, RulesKeyClass::Known, Field<&CombatSettingsRecord::PlayerReturnFire>},
        {"CombatSettings", "PlayerScatter", "General", "PlayerScatter", "", -1, RulesForm::Bool, RulesKeyClass::Known, Field<&CombatSettingsRecord::PlayerScatter>},
        {"CombatSettings", "ProneDamage", "General", "ProneDamage", "", -1, RulesForm::Percent, RulesKeyClass::Known, Field<&CombatSettingsRecord::ProneDamage>},
        {"CombatSettings", "TreeTargeting", "General", "TreeTargeting", "", -1, RulesForm::Bool, RulesKeyClass::Known, Field<&CombatSettingsRecord::TreeTargeting>},
        {"CombatSettings", "Incoming", "General", "Incoming", "", -1, RulesForm::Integer, RulesKeyClass::Known, Field<&CombatSettingsRecord::Incoming>},
        {"IncomeSettings", "BailCount", "General", "BailCount", "", -1, RulesForm::Integer, RulesKeyClass::Known, Field<&IncomeSettingsRecord::BailCount>},
        {"IncomeSettings", "BuildSpeed", "General", "BuildSpeed", "", -1, RulesForm::Fixed, RulesKeyClass::Known, Field<&IncomeSettingsRecord::BuildSpeed>},
        {"IncomeSettings", "BuildUpTime", "General", "BuildupTime", "", -1, RulesForm::Fixed, RulesKeyClass::Known, Field<&IncomeSettingsRecord::BuildUpTime>},
        {"IncomeSettings", "GemValue", "General", "GemValue", "", -1, RulesForm::Integer, RulesKeyClass::Known, Field<&IncomeSettingsRecord::GemValue>},
        {"IncomeSettings", "GoldOreValue", "General", "GoldValue", "", -1, RulesForm::Integer, RulesKeyClass::Known, Field<&IncomeSettingsRecord::GoldOreValue>},
        {"IncomeSettings", "GrowthRate", "General", "GrowthRate", "", -1, RulesForm::Integer, RulesKeyClass::Known, Field<&IncomeSettingsRecord::GrowthRate>},
        {"IncomeSettings", "OreGrows", "General", "OreGrows", "", -1, RulesForm::Bool, RulesKeyClass::Known, Field<&IncomeSettingsRecord::OreGrows>},
        {"IncomeSettings", "OreSpreads", "General", "OreSpreads", "", -1, RulesForm::Bool, RulesKeyClass::Known, Field<&IncomeSettingsRecord::OreSpreads>},
        {"IncomeSettings", "OreTruckRate", "General", "OreTruckRate", "", -1, RulesForm::Fixed, RulesKeyClass::Known, Field<&IncomeSettingsRecord::OreTruckRate>},
        {"IncomeSettings", "SeparateAircraft", "General", "SeparateAircraft", "", -1, RulesForm::Bool, RulesKeyClass::Known, Field<&IncomeSettingsRecord::SeparateAircraft>},
        {"IncomeSettings", "SurvivorRate", "General", "SurvivorRate", "", -1, RulesForm::Fixed, RulesKeyClass::Known, Field<&IncomeSettingsRecord::SurvivorRate>},
        {"AudioVisualSettings", "AllyReveal", "General", "AllyReveal", "", -1, RulesForm::Bool, RulesKeyClass::Known, Field<&AudioVisualSettingsRecord::AllyReveal>},
        {"AudioVisualSettings", "ConditionRed", "General", "ConditionRed", "", -1, RulesForm::Percent, RulesKeyClass::Known, Field<&AudioVisualSettingsRecord::ConditionRed>},
        {"AudioVisualSettings", "ConditionYellow", "General", "ConditionYellow", "", -1, RulesForm::Percent, RulesKeyClass::Known, Field<&AudioVisualSettingsRecord::ConditionYellow>},
        {"AudioVisualSettings", "DropZoneRadius", "General", "DropZoneRadius", "", -1, RulesForm::Integer, RulesKeyClass::Known, Field<&AudioVisualSettingsRecord::DropZoneRadius>},
        {"AudioVisualSettings", "ShowEnemyHealth", "General", "EnemyHealth", "", -1, RulesForm::Bool, RulesKeyClass::Known, Field<&AudioVisualSettingsRecord::ShowEnemyHealth>},
        {"AudioVisualSettings", "Gravity", "General", "Gravity", "", -1, RulesForm::Integer, RulesKeyClass::Known, Field<&AudioVisualSettingsRecord::Gravity>},
        {"AudioVisualSettings", "IdleActionFrequency", "General", "IdleActionFrequency", "", -1, RulesForm::Fixed, RulesKeyClass::Known, Field<&AudioVisualSettingsRecord::IdleActionFrequency>},
        {"AudioVisualSettings", "MessageDelay", "General", "MessageDelay", "", -1, RulesForm::Fixed, RulesKeyClass::Known, Field<&AudioVisualSettingsRecord::MessageDelay>},
        {"AudioVisualSettings", "MovieTime", "General", "MovieTime", "", -1, RulesForm::Fixed, RulesKeyClass::Known, Field<&AudioVisualSettingsRecord::MovieTime>},
        {"AudioVisualSettings", "NamedCivilians", "General", "NamedCivilians", "", -1, RulesForm::Bool, RulesKeyClass::Known, Field<&AudioVisualSettingsRecord::NamedCivilians>},
        {"AudioVisualSettings", "SavourDelay", "General", "SavourDelay", "", -1, RulesForm::Fixed, RulesKeyClass::Known, Field<&AudioVisualSettingsRecord::SavourDelay>},
        {"AudioVisualSettings", "ShroudRate", "General", "ShroudRate", "", -1, RulesForm::Fixed, RulesKeyClass::Known, Field<&AudioVisualSettingsRecord::ShroudRate>},
        {"AudioVisualSettings", "SpeakDelay", "General", "SpeakDelay", "", -1, RulesForm::Integer, RulesKeyClass::Known, Field<&AudioVisualSettingsRecord::SpeakDelay>},
        {"AudioVisualSettings", "TimerWarning", "General", "TimerWarning", "", -1, RulesForm::Fixed, RulesKeyClass::Known, Field<&AudioVisualSettingsRecord::TimerWarning>},
        {"AudioVisualSettings", "FlashLowPower", "General", "FlashLowPower", "", -1, RulesForm::Bool, RulesKeyClass::Known, Field<&AudioVisualSettingsRecord::FlashLowPower>},
        {"ComputerSettings", "CurleyShuffle", "General", "CurleyShuffle", "", -1, RulesForm::Bool, RulesKeyClass::Known, Field<&ComputerSettingsRecord::CurleyShuffle>},
        {"ComputerSettings", "BaseBias", "General", "BaseBias", "", -1, RulesForm::Fixed, RulesKeyClass::Known, Field<&ComputerSettingsRecord::BaseBias>},
        {"ComputerSettings", "BaseDefenceDelay", "General", "BaseDefenseDelay", "", -1, RulesForm::Fixed, RulesKeyClass::Known, Field<&ComputerSettingsRecord::BaseDefenceDelay>},
        {"ComputerSettings", "CloseEnough", "General", "CloseEnough", "", -1, RulesForm::Fixed, RulesKeyClass::Known, Field<&ComputerSettingsRecord::CloseEnough>},
        {"ComputerSettings", "DamageDelay", "General", "DamageDelay", "", -1, RulesForm::Integer, RulesKeyClass::Known, Field<&ComputerSettingsRecord::DamageDelay>},
        {"ComputerSettings", "GameSpeedBias", "General", "GameSpeedBias", "GameSpeeBias", -1, RulesForm::Fixed, RulesKeyClass::Known, Field<&ComputerSettingsRecord::GameSpeedBias>},
        {"ComputerSettings", "LandingZoneScanRadius", "General", "LZScanRadius", "", -1, RulesForm::Integer, RulesKeyClass::Known, Field<&ComputerSettingsRecord::LandingZoneScanRadius>},
        {"ComputerSettings", "MineAware", "General", "MineAware", "", -1, RulesForm::Bool, RulesKeyClass::Known, Field<&ComputerSettingsRecord::MineAware>},
        {"ComputerSettings", "Stray", "General", "Stray", "", -1, RulesForm::Fixed, RulesKeyClass::Known, Field<&ComputerSettingsRecord::Stray>},
        {"ComputerSettings", "SubmergeDelay", "General", "SubmergeDelay", "", -1, RulesForm::Fixed, RulesKeyClass::Known, Field<&ComputerSettingsRecord::SubmergeDelay>},
        {"ComputerSettings", "SuspendDelay", "General", "SuspendDelay", "", -1, RulesForm::Fixed, RulesKeyClass::Known, Field<&ComputerSettingsRecord::SuspendDelay>},
        {"ComputerSettings", "SuspendPriority", "General", "SuspendPriority", "", -1, RulesForm::Integer, RulesKeyClass::Known, Field<&ComputerSettingsRecord::SuspendPriority>},
        {"ComputerSettings", "TeamDelay", "General", "TeamDelay", "", -1, RulesForm::Fixed, RulesKeyClass::Known, Field<&ComputerSettingsRecord::TeamDelay>},
        {"MiscSettings", "FineDifficultyControl", "General", "FineDiffControl", "", -1, RulesForm::Bool, RulesKeyClass::Known, Field<&MiscSettingsRecord::FineDifficultyControl>},
        {"MiscSettings", "MCVUndeploy", "General", "MCVUndeploy", "", -1, RulesForm::Bool, RulesKeyClass::Known, Field<&MiscSettingsRecord::MCVUndeploy>},
        {"RechargeTimes", "Chronoshift", "Recharge", "Chrono", "", -1, RulesForm::Fixed, RulesKeyClass::Known, Field<&RechargeTimesRecord::Chronoshift>},
        {"RechargeTimes", "GPS", "Recharge", "GPS", "", -1, RulesForm::Fixed, RulesKeyClass::Known, Field<&RechargeTimesRecord::GPS>},
        {"RechargeTimes", "IronCurtain", "Recharge", "IronCurtain", "", -1, RulesForm::Fixed, RulesKeyClass::Known, Field<&RechargeTimesRecord::IronCurtain>},
        {"RechargeTimes", "AtomBomb", "Recharge", "Nuke", "", -1, RulesForm::Fixed, RulesKeyClass::Known, Field<&RechargeTimesRecord::AtomBomb>},
        {"RechargeTimes", "ParaBomb", "Recharge", "ParaBomb", "", -1, RulesForm::Fixed, RulesKeyClass::Known, Field<&RechargeTimesRecord::ParaBomb>},
        {"RechargeTimes", "ParaTrooper", "Recharge", "Paratrooper", "", -1, RulesForm::Fixed, RulesKeyClass::Known, Field<&RechargeTimesRecord::ParaTrooper>},
        {"RechargeTimes", "Saboteur", "Recharge", "Saboteur", "", -1, RulesForm::Fixed, RulesKeyClass::Known, Field<&RechargeTimesRecord::Saboteur>},
        {"RechargeTimes", "SonarPulse", "Recharge", "Sonar", "", -1, RulesForm::Fixed, RulesKeyClass::Known, Field<&RechargeTimesRecord::SonarPulse>},
        {"RechargeTimes", "SpyPlane", "Recharge", "SpyPlane", "", -1, RulesForm::Fixed, RulesKeyClass::Known, Field<&RechargeTimesRecord::SpyPlane>},
        {"AISettings", "AttackInterval", "AI", "AttackInterval", "", -1, RulesForm::Fixed, RulesKeyClass::Known, Field<&AISettingsRecord::AttackInterval>},
        {"AISettings", "AttackDelay", "AI", "AttackDelay", "", -1, RulesForm::Fixed, RulesKeyClass::Known, Field<&AISettingsRecord::AttackDelay>},
        {"AISettings", "PatrolScan", "AI", "PatrolScan", "", -1, RulesForm::Fixed, RulesKeyClass::Known, Field<&AISettingsRecord::PatrolScan>},
        {"AISettings", "PathDelay", "AI", "PathDelay", "", -1, RulesForm::Fixed, RulesKeyClass::Known, Field<&AISettingsRecord::PathDelay>},
        {"AISettings", "OreNearScan", "AI", "OreNearScan", "", -1, RulesForm::Fixed, RulesKeyClass::Known, Field<&AISettingsRecord::OreNearScan>},
        {"AISettings", "OreFarScan", "AI", "OreFarScan", "", -1, RulesForm::Fixed, RulesKeyClass::Known, Field<&AISettingsRecord::OreFarScan>},
        {"AISettings", "AutoCreateTime", "AI", "AutocreateTime", "", -1, RulesForm::Fixed, RulesKeyClass::Known, Field<&AISettingsRecord::AutoCreateTime>},
        {"AISettings", "InfantryBaseMultiplier", "AI", "InfantryBaseMult", "", -1, RulesForm::Fixed, RulesKeyClass::Known, Field<&AISettingsRecord::InfantryBaseMultiplier>},
        {"AISettings", "PowerSurplus", "AI", "PowerSurplus", "", -1, RulesForm::Fixed, RulesKeyClass::Known, Field<&AISettingsRecord::PowerSurplus>},
        {"AISettings", "BaseAddSize", "AI", "BaseSizeAdd", "", -1, RulesForm::Fixed, RulesKeyClass::Known, Field<&AISettingsRecord::BaseAddSize>},
        {"AISettings", "RefineryRatio", "AI", "RefineryRatio", "", -1, RulesForm::Fixed, RulesKeyClass::Known, Field<&AISettingsRecord::RefineryRatio>},
        {"AISettings", "RefineryLimit", "AI", "RefineryLimit", "", -1, RulesForm::Fixed, RulesKeyClass::Known, Field<&AISettingsRecord::RefineryLimit>},
        {"AISettings", "BarracksRatio", "AI", "BarracksRatio", "", -1, RulesForm::Fixed, RulesKeyClass::Known, Field<&AISettingsRecord::BarracksRatio>},
        {"AISettings", "BarracksLimit", "AI", "BarracksLimit", "", -1, RulesForm::Fixed, RulesKeyClass::Known, Field<&AISettingsRecord::BarracksLimit>},
        {"AISettings", "WarFactoryRatio", "AI", "WarRatio", "", -1, RulesForm::Fixed, RulesKeyClass::Known, Field<&AISettingsRecord::WarFactoryRatio>},
        {"AISettings", "WarFactoryLimit", "AI", "WarLimit", "", -1, RulesForm::Fixed, RulesKeyClass::Known, Field<&AISettingsRecord::WarFactoryLimit>},
        {"AISettings", "DefenseRatio", "AI", "DefenseRatio", "", -1, RulesForm::Fixed, RulesKeyClass::Known, Field<&AISettingsRecord::DefenseRatio>},
        {"AISettings", "DefenseLimit", "AI", "DefenseLimit", "", -1, RulesForm::Fixed, RulesKeyClass::Known, Field<&AISettingsRecord::DefenseLimit>},
        {"AISettings", "AARatio", "AI", "AARatio", "", -1, RulesForm::Fixed, RulesKeyClass::Known, Field<&AISettingsRecord::AARatio>},
        {"AISettings", "AALimit", "AI", "AALimit", "", -1, RulesForm::Fixed, RulesKeyClass::Known, Field<&AISettingsRecord::AALimit>},
        {"AISettings", "TeslaRatio", "AI", "TeslaRatio", "", -1, RulesForm::Fixed, RulesKeyClass::Known, Field<&AISettingsRecord::TeslaRatio>},
        {"AISettings", "TeslaLimit", "AI", "TeslaLimit", "", -1, RulesForm::Fixed, RulesKeyClass::Known, Field<&AISettingsRecord::TeslaLimit>},
        {"AISettings", "HelipadRatio", "AI", "HelipadRatio", "", -1, RulesForm::Fixed, RulesKeyClass::Known, Field<&AISettingsRecord::HelipadRatio>},
        {"AISettings", "HelipadLimit", "AI", "HelipadLimit", "", -1, RulesForm::Fixed, RulesKeyClass::Known, Field<&AISettingsRecord::HelipadLimit>},
        {"AISettings", "AirstripRatio", "AI", "AirstripRatio", "", -1, RulesForm::Fixed, RulesKeyClass::Known, Field<&AISettingsRecord::AirstripRatio>},
        {"AISettings", "AirstripLimit", "AI", "AirstripLimit", "", -1, RulesForm::Fixed, RulesKeyClass::Known, Field<&AISettingsRecord::AirstripLimit>},
        {"AISettings", "PowerEmergencyPercentage", "AI", "PowerEmergency", "", -1, RulesForm::PercentReal, RulesKeyClass::Known, Field<&AISettingsRecord::PowerEmergencyPercentage>},
        {"AISettings", "InfantryReserve", "AI", "InfantryReserve", "", -1, RulesForm::Integer, RulesKeyClass::Known, Field<&AISettingsRecord::InfantryReserve>},
        {"AISettings", "CreditReserve", "AI", "CreditReserve", "", -1, RulesForm::Integer, RulesKeyClass::Known, Field<&AISettingsRecord::CreditReserve>},
        {"AISettings", "CompEasyBonus", "AI", "CompEasyBonus", "", -1, RulesForm::Bool, RulesKeyClass::Known, Field<&AISettingsRecord::CompEasyBonus>},
        {"AISettings", "Paranoid", "AI", "Paranoid", "", -1, RulesForm::Bool, RulesKeyClass::Known, Field<&AISettingsRecord::Paranoid>},
        {"IQSettings", "NumberOfIQLevels", "IQ", "MaxIQLevels", "", -1, RulesForm::Integer, RulesKeyClass::Known, Field<&IQSettingsRecord::NumberOfIQLevels>},
        {"IQSettings", "SuperWeapons", "IQ", "SuperWeapons", "", -1, RulesForm::Integer, RulesKeyClass::Known, Field<&IQSettingsRecord::SuperWeapons>},
        {"IQSettings", "Production", "IQ", "Production", "", -1, RulesForm::Integer, RulesKeyClass::Known, Field<&IQSettingsRecord::Production>},
        {"IQSettings", "GuardArea", "IQ", "GuardArea", "", -1, RulesForm::Integer, RulesKeyClass::Known, Field<&IQSettingsRecord::GuardArea>},
        {"IQSettings", "RepairSell", "IQ", "RepairSell", "", -1, RulesForm::Integer, RulesKeyClass::Known, Field<&IQSettingsRecord::RepairSell>},
        {"IQSettings", "AutoCrush", "IQ", "AutoCrush", "", -1, RulesForm::Integer, RulesKeyClass::Known, Field<&IQSettingsRecord::AutoCrush>},
        {"IQSettings", "Scatter", "IQ", "Scatter", "", -1, RulesForm::Integer, RulesKeyClass::Known, Field<&IQSettingsRecord::Scatter>},
        {"IQSettings", "ContentScan", "IQ", "ContentScan", "", -1, RulesForm::Integer, RulesKeyClass::Known, Field<&IQSettingsRecord::ContentScan>},
        {"IQSettings", "Aircraft", "IQ", "Aircraft", "", -1, RulesForm::Integer, RulesKeyClass::Known, Field<&IQSettingsRecord::Aircraft>},
        {"IQSettings", "Harvester", "IQ", "Harvester", "", -1, RulesForm::Integer, RulesKeyClass::Known, Field<&IQSettingsRecord::Harvester>},
        {"IQSettings", "SellBack", "IQ", "SellBack", "", -1, RulesForm::Integer, RulesKeyClass::Known, Field<&IQSettingsRecord::SellBack>},
        {"MultiplayerSettings", "MinimumMoney", "MultiplayerDefaults", "Money", "", -1, RulesForm::Integer, RulesKeyClass::Known, Field<&MultiplayerSettingsRecord::MinimumMoney>},
        {"MultiplayerSettings", "MaximumMoney", "MultiplayerDefaults", "MaxMoney", "", -1, RulesForm::Integer, RulesKeyClass::Known, Field<&MultiplayerSettingsRecord::MaximumMoney>},
        {"MultiplayerSettings", "ShadowGrow", "MultiplayerDefaults", "ShadowGrow", "", -1, RulesForm::Bool, RulesKeyClass::Known, Field<&MultiplayerSettingsRecord::ShadowGrow>},
        {"MultiplayerSettings", "Bases", "MultiplayerDefaults", "Bases", "", -1, RulesForm::Bool, RulesKeyClass::Known, Field<&MultiplayerSettingsRecord::Bases>},
        {"MultiplayerSettings", "OreGrows", "MultiplayerDefaults", "OreGrows", "", -1, RulesForm::Bool, RulesKeyClass::Known, Field<&MultiplayerSettingsRecord::OreGrows>},
        {"MultiplayerSettings", "Crates", "MultiplayerDefaults", "Crates", "", -1, RulesForm::Bool, RulesKeyClass::Known, Field<&MultiplayerSettingsRecord::Crates>},
        {"MultiplayerSettings", "AIPlayers", "MultiplayerDefaults", "AIPlayers", "", -1, RulesForm::Bool, RulesKeyClass::Unclear, Field<&MultiplayerSettingsRecord::AIPlayers>},
        {"MultiplayerSettings", "CaptureTheFlag", "MultiplayerDefaults", "CaptureTheFlag", "", -1, RulesForm::Bool, RulesKeyClass::Known, Field<&MultiplayerSettingsRecord::CaptureTheFlag>},
    };
    // The rows are static, so the span and the texts it leads to can be kept by callers after the
    // return.
    return rows;
}
// clang-format on

constexpr std::string_view DifficultyIds[] = {"Easy", "Normal", "Difficult"};
// The count is checked at compile time because an element number is used as an index into these
// ids: one id too few would make the last element read past the end. The check sees only the
// number of ids, so two swapped ids would pass and give each element the other's section.
static_assert(std::size(DifficultyIds) == DifficultyCount);
// The position is the country's element number, with England at 0 and USSR at 4. The rows of
// Countries have no section of their own, so these words are the headings written in brackets.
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
// TeslaZap stands at index 23, so the writer looks up ids[23] for its section but calls it element
// 24 in a comment line, where counting starts at 1.
static_assert(std::size(WeaponIds) == WeaponCount);
// An id's place is its element number: Invisible is 0, Lobbed is 9 and Fireball is 17. A new id
// belongs where the record has the element, not simply at the end.
constexpr std::string_view ProjectileIds[] = {
    "Invisible", "LeapDog", "Cannon",  "Ack",       "Torpedo",  "FROG",         "HeatSeeker", "LaserGuided", "AAMissile",
    "Lobbed",    "Catapult", "Bomblet", "Ballistic", "Parachute", "GPSSatellite", "NukeUp",   "NukeDown",    "Fireball",
};
static_assert(std::size(ProjectileIds) == ProjectileCount);
// Nuke, at index 7, is a section here, while the same word under Recharge is the key of AtomBomb.
// The rows' empty section is what makes the writer take the name from this list.
constexpr std::string_view WarheadIds[] = {"SA", "HE", "AP", "Fire", "HollowPoint", "Super", "Organic", "Nuke"};
static_assert(std::size(WarheadIds) == WarheadCount);
// Clear is element 0 and River element 8, so a changed TrackedPercent in LandTypes[3] is written
// as Track under [Water].
constexpr std::string_view LandTypeIds[] = {"Clear", "Rough", "Road", "Water", "Rock", "Wall", "Ore", "Beach", "River"};
static_assert(std::size(LandTypeIds) == LandTypeCount);
// These ids stand before the equals sign and not in brackets, since the powerup rows give Powerups
// as section and leave the key empty. Money at index 7 becomes a line starting with "Money=" that
// holds shares, image and value in this order.
constexpr std::string_view PowerupIds[] = {
    "Armor",  "Cloak",  "Darkness", "Explosion", "Firepower", "HealBase", "ICBM", "Money",           "Napalm",
    "ParaBomb", "Reveal", "Sonar",  "Speed",     "Squad",     "Unit",     "Invulnerability", "TimeQuake",
};
static_assert(std::size(PowerupIds) == PowerupCount);
// Four rows of the table depend on this order besides the StructureRecord block's own: no element
// number is stored with an id, only its place. WEAP is 4, POWR is 22 and LAR2 is 49, and
// StructureNames and StructureTechLevels are indexed by the same numbers.
constexpr std::string_view StructureIds[] = {
    "IRON", "FCOM", "ATEK", "PDOX", "WEAP", "SYRD", "SPEN", "PBOX", "HBOX", "TSLA", "GUN",  "AGUN", "FTUR",
    "FACT", "PROC", "SILO", "HPAD", "DOME", "GAP",  "SAM",  "MSLO", "AFLD", "POWR", "APWR", "STEK", "BARR",
    "HOSP", "BIO",  "TENT", "KENN", "FIX",  "SBAG", "BRIK", "FENC", "MISS", "CYCL", "BARB", "WOOD", "BARL",
    "BRL3", "MINV", "MINP", "FACF", "WEAF", "SYRF", "SPEF", "DOMF", "QUEE", "LAR1", "LAR2",
};
static_assert(std::size(StructureIds) == StructureCount);
// The order is the record's and not that of the numbers in the ids: 3TNK is at index 2 and 2TNK at
// index 3. Sorting the list would exchange the values of these two in a written fragment, and the
// size check below would not notice.
constexpr std::string_view VehicleIds[] = {
    "V2RL", "1TNK", "3TNK", "2TNK", "4TNK", "MRJ", "MGG",  "ARTY", "HARV", "MCV",  "JEEP", "APC",  "MNLY", "TRUK", "SS",
    "DD",   "CA",   "LST",  "PT",   "BADR", "U2",  "MIG",  "YAK",  "TRAN", "HELI", "HIND", "ANT1", "ANT2", "ANT3",
};
static_assert(std::size(VehicleIds) == VehicleCount);
// The digits in an id are not its index: there is no E5, so E6 is at 5, and E7 is at 8 after SPY
// and THF. C4 at index 17 is an element and thus a section, while the key C4 inside an infantry
// section belongs to the field UsesC4.
constexpr std::string_view InfantryIds[] = {
    "DOG", "E1", "E2", "E3", "E4", "E6", "SPY", "THF", "E7", "MEDI", "DELPHI", "CHAN", "EINSTEIN", "GNRL",
    "C1",  "C2", "C3", "C4", "C5", "C6", "C7",  "C8",  "C9", "C10",
};
// clang-format on
static_assert(std::size(InfantryIds) == InfantryCount);

} // namespace

// The way into the table from outside, as Rows is local to this file. The first call sets up the
// rows, and later calls return a span over the same ones, so calling it in each function that
// needs the table costs little.
std::span<const RulesKeyRow> RulesKeyTable() noexcept { return Rows(); }

// The spans cover static arrays and stay valid. An id's index is the element number that a row's
// offset, get and set take, so the two can be used side by side. Names come back in the spelling
// used for writing; a lookup that ignores case has to do its own comparing.
std::span<const std::string_view> RulesElementIds(RulesElements elements) noexcept {
    switch (elements) {
    case RulesElements::Single:
        // A single block has no id to give, and the empty span must not be indexed. The writer
        // asks for an id only when a row's section or key is empty, which no row of a single block
        // has.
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
    // Reached only by a value that is none of the enumerators. With no default in the switch, a
    // compiler can warn when a new enumerator lacks its case, instead of the empty span hiding it.
    return {};
}

// Single is handled apart because its list of ids is empty: taking the size alone would give 0,
// and the writer's loop over elements would skip each block that is one object. Other values
// follow the ids, so Weapons gives 36 and Difficulty gives 3.
int RulesElementCount(RulesElements elements) noexcept {
    return elements == RulesElements::Single ? 1 : static_cast<int>(RulesElementIds(elements).size());
}

// Each form has a text of its own, so a listing can tell them apart. The results are literals and
// can be kept. These are names for the forms themselves; the text of a value is made elsewhere, by
// WriteFormText.
std::string_view RulesFormName(RulesForm form) noexcept {
    switch (form) {
    case RulesForm::None:
        // Rows without a key use this form and get an empty name. RulesKeyClassName says "none"
        // for its own None, so the two functions do not agree on how to show absence.
        return "";
    case RulesForm::Integer:
        return "integer";
    case RulesForm::Fixed:
        return "fixed";
    case RulesForm::Percent:
        return "percent";
    // Kept apart from percent because PowerEmergencyPercentage takes a form of its own; a listing
    // that showed both as "percent" would hide the difference.
    case RulesForm::PercentReal:
        return "percent-real";
    case RulesForm::Bool:
        return "bool";
    case RulesForm::Armour:
        return "armour";
    case RulesForm::Owner:
        return "owner";
    case RulesForm::Weapon:
        return "weapon";
    // Telling this from plain "weapon" matters for lists and single values alike: PrimaryWeapon
    // uses the plain form and SecondaryWeapon this one, and the two store "none" as different
    // codes.
    case RulesForm::WeaponOrNone:
        return "weapon-or-none";
    case RulesForm::Structure:
        return "structure";
    // The second Prerequisite item has this form and the first has plain "structure". The writer
    // relies on it when it drops a trailing "none", which it does for the -or-none forms only.
    case RulesForm::StructureOrNone:
        return "structure-or-none";
    case RulesForm::Vehicle:
        return "vehicle";
    case RulesForm::Projectile:
        return "projectile";
    case RulesForm::Warhead:
        return "warhead";
    case RulesForm::Powerup:
        return "powerup";
    case RulesForm::WeaponAnim:
        return "weapon-anim";
    // The image fields do not share one form: projectiles, powerups and infantry have an image
    // form each, while the Image of a structure or vehicle uses the form of the ids themselves.
    case RulesForm::ProjectileImage:
        return "projectile-image";
    case RulesForm::PowerupImage:
        return "powerup-image";
    case RulesForm::CrateUnit:
        return "crate-unit";
    case RulesForm::InfantryImage:
        return "infantry-image";
    case RulesForm::Sound:
        return "sound";
    case RulesForm::PowerupValue:
        return "powerup-value";
    case RulesForm::Name:
        return "name";
    // Used by a single row, FireSuppress, whose key class is Unclear.
    case RulesForm::LeptonFlag:
        return "lepton-flag";
    }
    // Like the end of RulesElementIds, this serves a value outside the enumeration. The result is
    // then the same as for None, so an empty name does not prove that the form is None.
    return "";
}

// Known and Unclear differ only in what a listing shows; the writer treats both alike and tests
// for None alone, which it reports as NoKey.
std::string_view RulesKeyClassName(RulesKeyClass keyClass) noexcept {
    switch (keyClass) {
    case RulesKeyClass::Known:
        return "known";
    case RulesKeyClass::Unclear:
        return "unclear";
    case RulesKeyClass::None:
        return "none";
    }
    // Here the empty text can only mean a value outside the enumeration, since None has a name of
    // its own.
    return "";
}

// For display only: the placeholder in angle brackets stands for many sections and must not be
// written into a fragment, where the writer puts the id of the element at hand. A Weapons row
// gives "<element id>", a RechargeTimes row "Recharge" and a CratePowerups row "Powerups".
std::string_view RulesSectionText(const RulesKeyRow& row) noexcept {
    return row.section.empty() ? std::string_view("<element id>") : row.section;
}

// Makes one readable text from key, alternate key and item number, for listings and not for a
// fragment. Each part is added only if the row has it, so CrateMinimum stays "CrateMinimum".
// Neither block nor section is included, and OreGrows therefore gives the same text for both of
// its rows.
std::string RulesKeyText(const RulesKeyRow& row) {
    std::string text;
    // This has to come before the test for an empty key. Rows without a key have an empty one too,
    // and with their item number of -1 they would come out as "<Powerup> item -1".
    if (row.keyClass == RulesKeyClass::None) return text;
    // What is left with an empty key are the three powerup items, whose key is the id of the
    // element. Their place in the list is shown instead, counted from 0: the row of NumberOfShares
    // gives "<Powerup> item 0" and that of PowerupValue "<Powerup> item 2".
    if (row.key.empty()) {
        text = "<Powerup> item ";
        text += std::to_string(row.item);
        return text;
    }
    text = row.key;
    // With the table as it stands this applies to GameSpeedBias alone, which gives
    // "GameSpeedBias|GameSpeeBias".
    if (!row.alternateKey.empty()) {
        text += '|';
        text += row.alternateKey;
    }
    // The number counts from 0 and -1 marks a whole value, so the test must let 0 through: the
    // first item of Verses is "Verses#0" and the last "Verses#4". The one-item list of Infantry
    // also keeps its mark, "Prerequisite#0", which shows that its value is read as a list.
    if (row.item >= 0) {
        text += '#';
        text += std::to_string(row.item);
    }
    return text;
}

} // namespace kestrune
