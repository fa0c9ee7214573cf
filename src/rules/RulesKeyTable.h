// The table that ties the game's rules text to the settings record: one row
// per record field, giving the section and key that feed it and the form its
// text takes. The rules-text reader and the fragment writer both walk this
// one table, so what is read and what is written can never disagree.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "settings/ReportCategory.h"
#include "settings/SettingsRecord.h"

namespace kestrune {

// How a value is spelt in rules text. The names RulesFormName gives are the
// ones the reference map uses ("integer", "weapon-or-none", ...).
enum class RulesForm : std::uint8_t {
    None,            // the field has no key
    Integer,         // like C's atoi: "12abc" is 12, "abc" is 0
    Fixed,           // "1.25", ".5", "20" (20.0), "20%" (0.20); 0 up to below 65536
    Percent,         // a whole percent: "20%" and ".2" both give 20
    PercentReal,     // a percent kept as a real: "75%", ".143" gives 14.3
    Bool,            // first letter y, t or 1 is yes
    Armour,          // none, wood, light, heavy, concrete
    Owner,           // allies, soviet, anything else both
    Weapon,          // an id, or "none" for code 0
    WeaponOrNone,    // an id, or "none" or empty for -1
    Structure,       // an id, or "none" for code 0
    StructureOrNone, // an id, or "none" or empty for -1
    Vehicle,
    Projectile,
    Warhead,
    Powerup,
    WeaponAnim,
    ProjectileImage,
    PowerupImage,
    CrateUnit,
    InfantryImage,
    Sound,
    PowerupValue, // holding "." or "%": fixed; otherwise an integer amount
    Name,
    LeptonFlag, // a distance; any non-zero distance sets the flag
};

// How sure the reading of a key is. Unclear keys are read and written like
// known ones; the help lists them, since their effect in the game is a best
// reading. Fields of class None have no key at all.
enum class RulesKeyClass : std::uint8_t { Known, Unclear, None };

// Which ids name the elements of a block (and so the sections, or for the
// powerups the keys, that feed it). Single: a block with one element.
enum class RulesElements : std::uint8_t {
    Single,
    Difficulty,
    Countries,
    Weapons,
    Projectiles,
    Warheads,
    LandTypes,
    Powerups,
    Structures,
    Vehicles,
    Infantry,
};

// What a field stores, as the reader and the writer handle it.
enum class FieldKind : std::uint8_t {
    Integer, // a little-endian integer or flag byte
    Real,    // a single
    Text,    // a counted string
    Bytes,   // raw bytes without a meaning the rules text knows
};

// A value on its way into or out of a field. Text views the record or the
// rules text it came from.
struct FieldValue {
    FieldKind kind = FieldKind::Integer;
    long long integer = 0;
    float real = 0.0f;
    std::string_view text;
};

// One field of every element of a block, built from a member pointer, so a
// table row cannot reach the field at a wrong width or signedness.
struct RulesField {
    FieldKind kind;
    RulesElements elements;
    ReportCategory category; // the report category that shows the block
    long long minimum;       // the range an integer field holds
    long long maximum;
    std::size_t size; // bytes of one element's field
    std::size_t textCapacity;
    std::size_t (*offset)(int element) noexcept; // record byte offset; element 0-based
    FieldValue (*get)(const SettingsRecord& record, int element) noexcept;
    // Stores an Integer value (which must lie in minimum..maximum), a Real
    // or a Text (cut to the capacity); other kinds store nothing.
    void (*set)(SettingsRecord& record, int element, const FieldValue& value) noexcept;
};

struct RulesKeyRow {
    std::string_view block;        // the SettingsRecord member, as the headers name it
    std::string_view field;        // the field inside it: "Damage", "Versus[0]", "Name", "TechLevel"
    std::string_view section;      // a fixed section; empty for the element's own section
    std::string_view key;          // empty for the Powerups (the key is the element's id) and for no key
    std::string_view alternateKey; // a misspelling found in shipped files: read, never written
    int item;                      // the item of a comma list, or -1 for a whole value
    RulesForm form;
    RulesKeyClass keyClass;
    RulesField access;
};

// The table, one row per record field the rules text concerns, in the order
// of the reference map.
std::span<const RulesKeyRow> RulesKeyTable() noexcept;

// The ids of the elements, element 0 first. Single has none.
std::span<const std::string_view> RulesElementIds(RulesElements elements) noexcept;
// 1 for Single.
int RulesElementCount(RulesElements elements) noexcept;

std::string_view RulesFormName(RulesForm form) noexcept;
std::string_view RulesKeyClassName(RulesKeyClass keyClass) noexcept;
// The section and key as the reference map spells them: "<element id>",
// "GameSpeedBias|GameSpeeBias", "Verses#2", "<Powerup> item 1".
std::string_view RulesSectionText(const RulesKeyRow& row) noexcept;
std::string RulesKeyText(const RulesKeyRow& row);

} // namespace kestrune
