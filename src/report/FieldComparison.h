// The machinery behind the comparer tables: a typed reference to a record
// field, the table row that shows it, and the walkers that write change
// rows for every field that differs. Only the comparison itself includes
// this header.
#pragma once

#include <cstdint>
#include <cstring>
#include <optional>
#include <span>
#include <string_view>
#include <type_traits>

#include "common/MemberOf.h"
#include "report/ChangeGrid.h"
#include "report/NumberText.h"
#include "settings/NameTables.h"
#include "settings/SettingsRecord.h"

namespace kestrune::comparison {

// A stored value as the comparers see it: integer fields widened to 32 bits
// with their own signedness, reals kept as the stored single.
struct Stored {
    bool real;
    std::int32_t integer;
    float single;

    float asReal() const noexcept { return real ? single : static_cast<float>(integer); }
};

// Integers differ at their width; reals as IEEE singles, so a NaN on either
// side is never a difference and +0 equals -0.
inline bool Differ(const Stored& a, const Stored& b) noexcept {
    if (a.real) return a.single < b.single || a.single > b.single;
    return a.integer != b.integer;
}

template <class LeField>
Stored Widen(const LeField& field) noexcept {
    const auto value = field.get();
    using T = decltype(value);
    if constexpr (std::is_floating_point_v<T>) {
        static_assert(sizeof(T) == 4, "reals of the record are singles");
        return {true, 0, value};
    } else {
        static_assert(sizeof(T) < 4 || std::is_signed_v<T>, "a 32-bit field must be signed to widen");
        return {false, static_cast<std::int32_t>(value), 0.0f};
    }
}

template <class Rec>
struct FieldRef {
    Stored (*read)(const Rec&) noexcept;
};

template <auto Member>
Stored ReadField(const RecordOf<Member>& record) noexcept {
    return Widen(record.*Member);
}
template <auto Member, std::size_t Index>
Stored ReadElement(const RecordOf<Member>& record) noexcept {
    return Widen((record.*Member)[Index]);
}

// A field of a record, typed by the member itself, so a table row cannot
// read the field at a wrong width or signedness.
template <auto Member>
constexpr FieldRef<RecordOf<Member>> Field{&ReadField<Member>};
// Element Index of an array field.
template <auto Member, std::size_t Index>
constexpr FieldRef<RecordOf<Member>> Element{&ReadElement<Member, Index>};

enum class Kind : std::uint8_t { Integer, Real, Text, InfantryImage };

struct Shown {
    Kind kind;
    const NameTable* table = nullptr;
    bool minusOneIsNone = false;
};

constexpr Shown Integer{Kind::Integer};
constexpr Shown Real{Kind::Real};
constexpr Shown YesNo{Kind::Text, &YesNoTable};
constexpr Shown InfantryImage{Kind::InfantryImage};
constexpr Shown Named(const NameTable& table) { return {Kind::Text, &table}; }
constexpr Shown NamedOrNone(const NameTable& table) { return {Kind::Text, &table, true}; }

template <class Rec>
struct Row {
    std::string_view label;
    FieldRef<Rec> field;
    Shown shown;
    // For rows whose label is taken from the current element instead.
    std::string_view (*labelOf)(const Rec& current) noexcept = nullptr;
};

// What a text row shows for a code that its table does not hold.
enum class OutOfRange {
    ShowNumber, // the stored number in decimal
    DataError,  // nothing: the caller reports the element as damaged
};

// The text of a coded value; `number` keeps the decimal text alive.
inline std::optional<std::string_view> CodeText(const Shown& shown, std::int32_t code, OutOfRange policy,
                                                std::optional<NumberText>& number) noexcept {
    if (shown.minusOneIsNone && code == -1) return std::string_view("None");
    if (const std::string_view* entry = TableEntry(*shown.table, code)) return *entry;
    if (policy == OutOfRange::DataError) return std::nullopt;
    number.emplace(code);
    return number->view();
}

inline std::string_view InfantryImageText(std::int32_t code) noexcept {
    if (code == 15) return "Civilian Man";
    if (code == 16) return "Civilian Woman";
    if (code >= 1 && code <= 14) return TableText(InfantryNameTable, code);
    return {};
}

// Writes a row for every field of `rows` whose stored values differ, in
// table order. Returns false, after the rows before it, at the first
// differing value that cannot be shown under OutOfRange::DataError.
template <class Rec>
bool WriteRows(std::span<const Row<Rec>> rows, const Rec& oldRecord, const Rec& newRecord, ChangeGrid& grid,
               OutOfRange policy) {
    for (const Row<Rec>& row : rows) {
        const Stored newValue = row.field.read(newRecord);
        const Stored oldValue = row.field.read(oldRecord);
        if (row.shown.kind == Kind::InfantryImage) {
            const std::string_view newText = InfantryImageText(newValue.integer);
            const std::string_view oldText = InfantryImageText(oldValue.integer);
            if (newText != oldText) AddTextChange(row.label, newText, oldText, grid);
            continue;
        }
        if (!Differ(newValue, oldValue)) continue;
        const std::string_view label = row.labelOf ? row.labelOf(newRecord) : row.label;
        switch (row.shown.kind) {
        case Kind::Integer:
            AddIntegerChange(label, newValue.integer, oldValue.integer, grid);
            break;
        case Kind::Real:
            AddRealChange(label, newValue.asReal(), oldValue.asReal(), grid);
            break;
        case Kind::Text: {
            std::optional<NumberText> newNumber;
            std::optional<NumberText> oldNumber;
            const auto newText = CodeText(row.shown, newValue.integer, policy, newNumber);
            const auto oldText = CodeText(row.shown, oldValue.integer, policy, oldNumber);
            if (!newText || !oldText) return false;
            AddTextChange(label, *newText, *oldText, grid);
            break;
        }
        case Kind::InfantryImage:
            break;
        }
    }
    return true;
}

template <class Rec>
bool SameBytes(const Rec& a, const Rec& b) noexcept {
    return std::memcmp(&a, &b, sizeof(Rec)) == 0;
}

// One sub-heading per element, named from `names` by element number, kept
// only when rows follow it.
template <class Rec, std::size_t N>
void CompareElements(const Rec (&oldElements)[N], const Rec (&newElements)[N], std::span<const Row<Rec>> rows,
                     const NameTable& names, ChangeGrid& grid) {
    for (std::size_t i = 0; i < N; ++i) {
        AddObjectHeading(TableText(names, static_cast<long long>(i + 1)), grid);
        const std::int32_t mark = grid.changeRowCount();
        if (!SameBytes(oldElements[i], newElements[i]))
            WriteRows(rows, oldElements[i], newElements[i], grid, OutOfRange::ShowNumber);
        if (grid.changeRowCount() == mark) DropEmptyHeading(grid);
    }
}

inline void AddNameChange(const UnitName& newName, const UnitName& oldName, ChangeGrid& grid) {
    if (newName.view() != oldName.view()) AddTextChange("Name ", newName.view(), oldName.view(), grid);
}

inline void AddTechLevelChange(const I8& newLevel, const I8& oldLevel, ChangeGrid& grid) {
    if (newLevel.get() != oldLevel.get()) AddIntegerChange("Tech Level ", newLevel.get(), oldLevel.get(), grid);
}

inline constexpr std::string_view DataErrorLabel = "Error in ";
inline constexpr std::string_view DataErrorText = "**DATA ERROR**";

// The three unit walks: name and tech level first, then the table. Under
// OutOfRange::DataError a value that cannot be shown ends the type with the
// data-error row, and its sub-heading stays.
template <class Rec, std::size_t N>
void CompareUnits(const Rec (&oldUnits)[N], const Rec (&newUnits)[N], const UnitName (&oldNames)[N],
                  const UnitName (&newNames)[N], const I8 (&oldLevels)[N], const I8 (&newLevels)[N],
                  std::span<const Row<Rec>> rows, const NameTable& names, OutOfRange policy, ChangeGrid& grid) {
    for (std::size_t i = 0; i < N; ++i) {
        AddObjectHeading(TableText(names, static_cast<long long>(i + 1)), grid);
        const std::int32_t mark = grid.changeRowCount();
        AddNameChange(newNames[i], oldNames[i], grid);
        AddTechLevelChange(newLevels[i], oldLevels[i], grid);
        if (!SameBytes(oldUnits[i], newUnits[i]) && !WriteRows(rows, oldUnits[i], newUnits[i], grid, policy)) {
            AddTextChange(DataErrorLabel, oldNames[i].view(), DataErrorText, grid);
            continue;
        }
        if (grid.changeRowCount() == mark) DropEmptyHeading(grid);
    }
}

} // namespace kestrune::comparison
