/*
 * Compares two settings records and writes the differences into a ChangeGrid as headings and value
 * rows. GenerateChanges runs the comparers in the order of Categories; each hands a constexpr
 * table of rows to WriteRows, directly or through a walk over array elements, and the row writers
 * append to the grid. ChangeRowCount is the state they share: it is the index of the last row
 * written, and comparing it before and after a step tells whether a heading has to be dropped. The
 * relation texts must be set in the grid before the first comparer runs, because the row writers
 * copy them from there.
 */
#include "report/GenDiffs.h"

#include <charconv>
#include <cstring>
#include <iterator>
#include <optional>
#include <span>
#include <stdexcept>
#include <type_traits>

#include "report/GeneralFunctions.h"
#include "common/MessageSink.h"
#include "settings/NameTables.h"
#include "settings/SettingsRecord.h"

namespace kestrune {

// ---------------------------------------------------------------------------
// The grid

ChangeGrid::ChangeGrid() = default;

void ChangeGrid::setRowCount(int count) {
    if (count < 0) count = 0;
    // Discarded rows are emptied rather than freed, so the next run writes
    // into strings that already have their capacity.
    if (count < rowCount_) {
        // The loop runs to the end of rows_, not to the old rowCount_, because cellRef can add
        // rows without raising rowCount_.
        for (std::size_t r = static_cast<std::size_t>(count); r < rows_.size(); ++r)
            for (std::string& text : rows_[r]) text.clear();
    }
    rowCount_ = count;
}

void ChangeGrid::setCell(int col, int row, std::string_view text) {
    cellRef(col, row).assign(text);
}

// Gives write access and grows the storage as needed, so row writers need no size set beforehand.
// The row count that the grid reports is left alone; setRowCount has to follow once the writing is
// done.
std::string& ChangeGrid::cellRef(int col, int row) {
    if (col < 0 || col >= GridColumnCount || row < 0)
        throw std::out_of_range("ChangeGrid cell outside the grid");
    const auto index = static_cast<std::size_t>(row);
    if (index >= rows_.size()) rows_.resize(index + 1);
    return rows_[index][static_cast<std::size_t>(col)];
}

// Reading never grows the grid or throws: a cell outside it, or in a row not stored yet, reads as
// one shared empty string. Valid but unwritten cells are empty too, so the caller can't tell the
// two apart.
const std::string& ChangeGrid::cell(int col, int row) const noexcept {
    static const std::string empty;
    if (col < 0 || col >= GridColumnCount || row < 0) return empty;
    const auto index = static_cast<std::size_t>(row);
    if (index >= rows_.size()) return empty;
    return rows_[index][static_cast<std::size_t>(col)];
}

// Titles occupy row 0, which is why change rows start at 1.
void ChangeGrid::writeTitles() {
    for (int col = 0; col < GridColumnCount; ++col) setCell(col, 0, GridTitles[static_cast<std::size_t>(col)]);
}

// ---------------------------------------------------------------------------
// Row writers

namespace {

// Value labels begin with these spaces, while the headings written in this file begin with '!', so
// the two can be told apart by the text of column 0.
constexpr std::string_view LabelIndent = "    ";

// Indexed by heading number minus 1. The order is that of the numbers, not of the report: the
// Categories table decides the sequence, and there heading 18 comes second. Inserting a title in
// the middle shifts the numbers of those after it.
constexpr std::string_view CategoryTitles[] = {
    "!General Crate Settings",
    "!ChronoShift Side Effects",
    "!Repair and Refit Settings",
    "!Combat and Damage Settings",
    "!Income and Production Settings",
    "!Audio Visual Settings",
    "!Computer Movement and Control Settings",
    "!Miscellaneous Settings",
    "!Multiplayer Settings",
    "!Recharge Times Settings",
    "!Artifical Intelligence Settings",
    "!IQ Settings",
    "!Country Settings",
    "!Difficulty Settings",
    "!Infantry Settings",
    "!Land Types Settings",
    "!Crate Powerup Settings",
    "!Special Weapons Settings",
    "!Structure Settings",
    "!Warhead Settings",
    "!Projectile Settings",
    "!Weapon Settings",
    "!Vehicle Settings",
};
static_assert(std::size(CategoryTitles) == 23);

// Decimal text of an integer without touching the heap.
class NumberText {
public:
    explicit NumberText(long long value) noexcept {
        // The longest value, -9223372036854775808, takes 20 characters, so the 24-byte buffer
        // always suffices and the error code needs no check. to_chars writes no terminator, hence
        // the separate length.
        const auto result = std::to_chars(buffer_, buffer_ + sizeof buffer_, value);
        length_ = static_cast<std::size_t>(result.ptr - buffer_);
    }
    // The view points into this object, so the object must outlive each use of the text.
    std::string_view view() const noexcept { return {buffer_, length_}; }

private:
    char buffer_[24];
    std::size_t length_;
};

// Takes the next free row by advancing ChangeRowCount, which is both the number of change rows and
// the index of the last one. With the count at 0 the first row is 1, leaving row 0 to the titles.
int NextRow(ChangeGrid& grid) {
    return ++grid.ChangeRowCount;
}

void WriteLabel(ChangeGrid& grid, int row, std::string_view label) {
    std::string& cell = grid.cellRef(0, row);
    // Assigning first replaces whatever an earlier run left in the cell; appending then builds the
    // label in place, without a temporary string.
    cell.assign(LabelIndent);
    cell.append(label);
}

// Appends one complete row: label, new text, relation, old text. All four columns are assigned
// because a reused row may still hold text from an earlier run, which GenerateChanges does not
// clear beforehand.
void WriteValueRow(ChangeGrid& grid, std::string_view label, std::string_view newText, std::string_view relation,
                   std::string_view oldText) {
    const int row = NextRow(grid);
    WriteLabel(grid, row, label);
    grid.cellRef(1, row).assign(newText);
    grid.cellRef(2, row).assign(relation);
    grid.cellRef(3, row).assign(oldText);
}

// A heading row: the marker and the title are written straight into the
// cell, so a sub-heading that is dropped again allocates nothing.
void WriteHeading(ChangeGrid& grid, std::string_view prefix, std::string_view text) {
    const int row = NextRow(grid);
    std::string& cell = grid.cellRef(0, row);
    cell.assign(prefix);
    cell.append(text);
    // A heading fills column 0 alone, so the other cells are emptied; otherwise the values of an
    // earlier run in the same row would show beside it.
    for (int col = 1; col < GridColumnCount; ++col) grid.cellRef(col, row).clear();
}

} // namespace

// The relation is decided on the numbers, not on their texts: old 9 and new 10 give up, although
// "10" sorts before "9". Equal values would be marked down, so the callers in this file test for a
// difference first.
void AddIntegerChange(std::string_view label, std::int32_t newValue, std::int32_t oldValue, ChangeGrid& grid) {
    const NumberText newText(newValue);
    const NumberText oldText(oldValue);
    WriteValueRow(grid, label, newText.view(), newValue > oldValue ? grid.UpRelation : grid.DownRelation,
                  oldText.view());
}

// Works like AddIntegerChange, but the texts come from FormatRealValue. The relation uses the
// unformatted values, so the formatting has no influence on the direction. A NaN on either side
// would come out as down; WriteRows keeps such pairs away through Differ.
void AddRealChange(std::string_view label, float newValue, float oldValue, ChangeGrid& grid) {
    const std::string newText = FormatRealValue(newValue);
    const std::string oldText = FormatRealValue(oldValue);
    WriteValueRow(grid, label, newText, newValue > oldValue ? grid.UpRelation : grid.DownRelation, oldText);
}

// Texts have no order, so the row gets the neutral relation. Coded settings end up here as well: a
// code that rises from 2 to 5 is reported as changed, not as up.
void AddTextChange(std::string_view label, std::string_view newText, std::string_view oldText, ChangeGrid& grid) {
    WriteValueRow(grid, label, newText, grid.ChangedRelation, oldText);
}

// Headings are numbered from 1, so 18 takes CategoryTitles[17]. A number outside the table still
// writes a row, holding just "!", so a caller can drop it again like any other heading.
void AddCategoryHeading(int number, ChangeGrid& grid) {
    const bool known = number >= 1 && number <= static_cast<int>(std::size(CategoryTitles));
    // The titles already contain their marker, so the whole title is passed as the prefix and the
    // text stays empty.
    WriteHeading(grid, known ? CategoryTitles[number - 1] : "!", {});
}

// Puts a bare "!" before the text, unlike the element walks below, which write "!- ".
void AddSubHeading(std::string_view text, ChangeGrid& grid) {
    WriteHeading(grid, "!", text);
}

// Takes back the last row, so it may be called only while that row is the heading just written. At
// least one change row must exist: with ChangeRowCount at 0 it would clear the titles and leave
// the count at -1. The cells are cleared because they lie beyond the count afterwards.
void DropEmptyHeading(ChangeGrid& grid) {
    for (int col = 0; col < GridColumnCount; ++col) grid.cellRef(col, grid.ChangeRowCount).clear();
    --grid.ChangeRowCount;
}

// ---------------------------------------------------------------------------
// Comparer tables and their walker

namespace {

// A stored value as the comparers see it: integer fields widened to 32 bits
// with their own signedness, reals kept as the stored single.
struct Stored {
    // Selects which of the next two members holds the value; Widen sets the other to zero.
    bool real;
    std::int32_t integer;
    float single;

    // Lets a Real row show an integer field too. Integers beyond 24 bits may be rounded by the
    // conversion, which affects the shown value and not the test in Differ.
    float asReal() const noexcept { return real ? single : static_cast<float>(integer); }
};

// Integers differ at their width; reals as IEEE singles, so a NaN on either
// side is never a difference and +0 equals -0.
bool Differ(const Stored& a, const Stored& b) noexcept {
    // Looking at one side is enough, because both values come from the same reader and so have the
    // same kind.
    if (a.real) return a.single < b.single || a.single > b.single;
    return a.integer != b.integer;
}

// Turns a record field into a Stored value. The branch is chosen at compile time from the type
// that get() returns, so a table row needs no mention of the field's width.
template <class LeField>
Stored Widen(const LeField& field) noexcept {
    const auto value = field.get();
    using T = decltype(value);
    if constexpr (std::is_floating_point_v<T>) {
        // The value is kept in a float; a wider real would lose digits and some differences would
        // vanish.
        static_assert(sizeof(T) == 4, "reals of the record are singles");
        return {true, 0, value};
    } else {
        // An unsigned 32-bit value above 2147483647 would turn negative in the signed member and
        // reverse up and down, so such a field is refused at compile time.
        static_assert(sizeof(T) < 4 || std::is_signed_v<T>, "a 32-bit field must be signed to widen");
        // Signedness is settled before widening: the byte 0xFF arrives as -1 from a signed field
        // and as 255 from an unsigned one. The code -1 that stands for "None" relies on this.
        return {false, static_cast<std::int32_t>(value), 0.0f};
    }
}

// Declared without a body, so that using it with anything but a pointer to member fails to
// compile.
template <class>
struct MemberOf;
// Splits a pointer-to-member type into its class and its field type, and keeps the class.
template <class R, class T>
struct MemberOf<T R::*> {
    using Record = R;
};
// For &CR::CrateMinimum this yields CR. Field and Element derive their record type this way, so a
// member of one record can't be put into the table of another.
template <auto Member>
using RecordOf = typename MemberOf<decltype(Member)>::Record;

// Holds a plain function pointer instead of a member pointer, so that fields of different widths
// share one type and fit into one array. It also keeps the tables constexpr.
template <class Rec>
struct FieldRef {
    Stored (*read)(const Rec&) noexcept;
};

// One function is instantiated per member; its address is what Field stores.
template <auto Member>
Stored ReadField(const RecordOf<Member>& record) noexcept {
    return Widen(record.*Member);
}
// Index is a template argument because the function pointer has no room for a run-time index:
// every listed element gets a reader of its own.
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

// How a value is shown, which is separate from how it is stored. Integer and Real rows get an up
// or down relation, Text rows the neutral one. InfantryImage stands apart because its rows are
// compared by the shown text instead of the stored code.
enum class Kind : std::uint8_t { Integer, Real, Text, InfantryImage };

struct Shown {
    Kind kind;
    // Must be set for Kind::Text, since CodeText dereferences it without a check; the other kinds
    // leave it null.
    const NameTable* table = nullptr;
    // When set, -1 reads "None" instead of being looked up in the table.
    bool minusOneIsNone = false;
};

constexpr Shown Integer{Kind::Integer};
constexpr Shown Real{Kind::Real};
constexpr Shown YesNo{Kind::Text, &YesNoTable};
constexpr Shown InfantryImage{Kind::InfantryImage};
// Stores the address of the table, so the table must live as long as the rows that use it.
constexpr Shown Named(const NameTable& table) { return {Kind::Text, &table}; }
constexpr Shown NamedOrNone(const NameTable& table) { return {Kind::Text, &table, true}; }

// One line of a comparer table. Everything WriteRows needs is data here, so a new setting takes a
// new row and no code; its position in the table is its position in the report.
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
std::optional<std::string_view> CodeText(const Shown& shown, std::int32_t code, OutOfRange policy,
                                         std::optional<NumberText>& number) noexcept {
    // Tested before the lookup, so -1 gives "None" even under DataError, where a missing entry
    // would end the whole unit.
    if (shown.minusOneIsNone && code == -1) return std::string_view("None");
    if (const std::string_view* entry = TableEntry(*shown.table, code)) return *entry;
    if (policy == OutOfRange::DataError) return std::nullopt;
    // The text is built in the caller's object, not in a local, because the returned view has to
    // stay valid until the caller has written its row.
    number.emplace(code);
    return number->view();
}

// Codes 1 to 14 share the infantry names and 15 and 16 have fixed texts. Anything else gives an
// empty text, so such codes look alike to WriteRows.
std::string_view InfantryImageText(std::int32_t code) noexcept {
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
        // Handled before the test on stored values, because the text decides here: a change from 0
        // to 20 alters the code, but both texts are empty and no row is written.
        if (row.shown.kind == Kind::InfantryImage) {
            const std::string_view newText = InfantryImageText(newValue.integer);
            const std::string_view oldText = InfantryImageText(oldValue.integer);
            if (newText != oldText) AddTextChange(row.label, newText, oldText, grid);
            continue;
        }
        if (!Differ(newValue, oldValue)) continue;
        // Where the label comes from the element, the new record supplies it, even if the old one
        // held a different text.
        const std::string_view label = row.labelOf ? row.labelOf(newRecord) : row.label;
        switch (row.shown.kind) {
        case Kind::Integer:
            AddIntegerChange(label, newValue.integer, oldValue.integer, grid);
            break;
        case Kind::Real:
            AddRealChange(label, newValue.asReal(), oldValue.asReal(), grid);
            break;
        case Kind::Text: {
            // These live in this block so that the views in newText and oldText stay valid until
            // AddTextChange has copied them into the grid.
            std::optional<NumberText> newNumber;
            std::optional<NumberText> oldNumber;
            const auto newText = CodeText(row.shown, newValue.integer, policy, newNumber);
            const auto oldText = CodeText(row.shown, oldValue.integer, policy, oldNumber);
            // Both texts are fetched before anything is written, so a code without a text leaves
            // no half-filled row. The rows after this one are not compared.
            if (!newText || !oldText) return false;
            AddTextChange(label, *newText, *oldText, grid);
            break;
        }
        // Dealt with above the switch; the case is kept so that the switch names each Kind.
        case Kind::InfantryImage:
            break;
        }
    }
    return true;
}

// A quick way out for untouched elements: identical bytes can't produce a row. The reverse does
// not hold, since +0 against -0 or a field without a table row changes bytes and still yields
// nothing, so callers must count rows as well.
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
        // The heading goes in before it is known whether it is needed, because rows can only be
        // appended. Elements count from 0, the name tables from 1.
        WriteHeading(grid, "!- ", TableText(names, static_cast<long long>(i + 1)));
        // Taken after the heading, so that an unchanged count means no row has followed it.
        const std::int32_t mark = grid.ChangeRowCount;
        // The result of WriteRows can be ignored: it is false only under DataError, and this walk
        // passes ShowNumber.
        if (!SameBytes(oldElements[i], newElements[i]))
            WriteRows(rows, oldElements[i], newElements[i], grid, OutOfRange::ShowNumber);
        if (grid.ChangeRowCount == mark) DropEmptyHeading(grid);
    }
}

void AddNameChange(const UnitName& newName, const UnitName& oldName, ChangeGrid& grid) {
    // The label and both names are copied into the grid, so the views need not outlast the call.
    if (newName.view() != oldName.view()) AddTextChange("Name ", newName.view(), oldName.view(), grid);
}

// Tech levels are stored in arrays of their own, beside the unit records, so the byte comparison
// of a unit doesn't cover them and they need this separate test.
void AddTechLevelChange(const I8& newLevel, const I8& oldLevel, ChangeGrid& grid) {
    if (newLevel.get() != oldLevel.get()) AddIntegerChange("Tech Level ", newLevel.get(), oldLevel.get(), grid);
}

constexpr std::string_view DataErrorLabel = "Error in ";
constexpr std::string_view DataErrorText = "**DATA ERROR**";

// The three unit walks: name and tech level first, then the table. Under
// OutOfRange::DataError a value that cannot be shown ends the type with the
// data-error row, and its sub-heading stays.
template <class Rec, std::size_t N>
void CompareUnits(const Rec (&oldUnits)[N], const Rec (&newUnits)[N], const UnitName (&oldNames)[N],
                  const UnitName (&newNames)[N], const I8 (&oldLevels)[N], const I8 (&newLevels)[N],
                  std::span<const Row<Rec>> rows, const NameTable& names, OutOfRange policy, ChangeGrid& grid) {
    for (std::size_t i = 0; i < N; ++i) {
        WriteHeading(grid, "!- ", TableText(names, static_cast<long long>(i + 1)));
        const std::int32_t mark = grid.ChangeRowCount;
        // Names and tech levels are compared outside the SameBytes test below, so a unit that was
        // merely renamed still gets its row and keeps its sub-heading.
        AddNameChange(newNames[i], oldNames[i], grid);
        AddTechLevelChange(newLevels[i], oldLevels[i], grid);
        // WriteRows writes to the grid as it goes and runs only when the bytes differ. A false
        // result means that the rows up to the failing value are already in place; the data-error
        // row is added after them.
        if (!SameBytes(oldUnits[i], newUnits[i]) && !WriteRows(rows, oldUnits[i], newUnits[i], grid, policy)) {
            AddTextChange(DataErrorLabel, oldNames[i].view(), DataErrorText, grid);
            // Ends this unit, not the walk. The row just added has already raised the count above
            // mark, so the heading has something below it.
            continue;
        }
        if (grid.ChangeRowCount == mark) DropEmptyHeading(grid);
    }
}

// ---------------------------------------------------------------------------
// The comparer tables, in the order their rows are written.

using CR = CrateSettingsRecord;
// Rows name their members, so the order here is free and need not follow the layout of the record.
// Coded fields carry the table that turns them into text; since blocks are compared under
// ShowNumber, a code missing from its table appears as a decimal number.
constexpr Row<CR> CrateRows[] = {
    {"Crate Minimum ", Field<&CR::CrateMinimum>, Integer},
    {"Crate Maximum ", Field<&CR::CrateMaximum>, Integer},
    {"Crate Effect Radius ", Field<&CR::CrateEffectRadius>, Real},
    {"Crate Regen Period ", Field<&CR::CrateRegenPeriod>, Real},
    {"Unit Crate Type ", Field<&CR::UnitCrateType>, Named(CrateUnitTable)},
    {"Water Crate Chance ", Field<&CR::WaterCrateChance>, Integer},
    {"Solo Crate Money ", Field<&CR::SoloCrateMoney>, Integer},
    {"Silver Crate ", Field<&CR::SilverCrate>, Named(PowerupNameTable)},
    {"Wood Crate ", Field<&CR::WoodCrate>, Named(PowerupNameTable)},
    {"Water Crate ", Field<&CR::WaterCrate>, Named(PowerupNameTable)},
};

using SW = SpecialWeaponsRecord;
// Tech levels are integers and are reported as up or down. The YesNo row goes through the text
// path instead, so a switch from No to Yes counts as changed.
constexpr Row<SW> SpecialWeaponRows[] = {
    {"Chronoshift Duration ", Field<&SW::ChronoshiftDuration>, Real},
    {"Chronoshift Kill Cargo ", Field<&SW::ChronoshiftKillCargo>, YesNo},
    {"Chronoshift Tech Level ", Field<&SW::ChronoshiftTechLevel>, Integer},
    {"GPS Tech Level ", Field<&SW::GPSTechLevel>, Integer},
    {"Gap Radius ", Field<&SW::GapRadius>, Real},
    {"Gap Regenegration Interval ", Field<&SW::GapRegenerationInterval>, Real},
    {"Iron Curtain Duration ", Field<&SW::IronCurtainDuration>, Real},
    {"Paratrooper Tech Level ", Field<&SW::ParatrooperTechLevel>, Integer},
    {"Parabomb Tech Level ", Field<&SW::ParabombTechLevel>, Integer},
    {"Radar Jammer Radius ", Field<&SW::RadarJammerRadius>, Real},
    {"Spy Plane Tech Level ", Field<&SW::SpyPlaneTechLevel>, Integer},
    {"Badger Bomber Count ", Field<&SW::BadgerBomberCount>, Integer},
};

using CS = ChronoSideEffectsRecord;
// Integer rows throughout, so any difference in this block is reported as up or down.
constexpr Row<CS> ChronoSideEffectRows[] = {
    {"Quake Chance ", Field<&CS::QuakeChance>, Integer},
    {"Quake Damage ", Field<&CS::QuakeDamage>, Integer},
    {"Vortex Chance ", Field<&CS::VortexChance>, Integer},
    {"Vortex Damage ", Field<&CS::VortexDamage>, Integer},
    {"Vortex Range ", Field<&CS::VortexRange>, Integer},
    {"Vortex Speed ", Field<&CS::VortexSpeed>, Integer},
};

using RS = RepairSettingsRecord;
// Labels are output text and nothing else: the member pointer alone decides which field is read,
// so the two may be worded differently.
constexpr Row<RS> RepairRows[] = {
    {"Refund Percenatage ", Field<&RS::RefundPercentage>, Integer},
    {"Reload Rate ", Field<&RS::ReloadRate>, Real},
    {"Repair Percenatage ", Field<&RS::RepairPercentage>, Integer},
    {"Repair Rate ", Field<&RS::RepairRate>, Real},
    {"Repair Step ", Field<&RS::RepairStep>, Integer},
    {"Unit Repair Percent ", Field<&RS::UnitRepairPercent>, Integer},
    {"Unit Repair Step ", Field<&RS::UnitRepairStep>, Integer},
};

using CB = CombatSettingsRecord;
// A switch such as TreeTargeting must be listed as YesNo. As an Integer row it would compile just
// as well, but it would show the stored number and an up or down relation.
constexpr Row<CB> CombatRows[] = {
    {"Turbo Boost ", Field<&CB::TurboBoost>, Real},
    {"Anti-Personnel Mine Damage ", Field<&CB::AntiPersonnelMineDamage>, Integer},
    {"Anti-Vehicle Mine Damage ", Field<&CB::AntiVehicleMineDamage>, Integer},
    {"Atom Bomb Damage ", Field<&CB::AtomBombDamage>, Integer},
    {"Ballistic Scatter ", Field<&CB::BallisticScatter>, Real},
    {"Bridge Strength ", Field<&CB::BridgeStrength>, Integer},
    {"C4 Delay ", Field<&CB::C4Delay>, Real},
    {"Crush Radius ", Field<&CB::CrushRadius>, Real},
    {"Explosion Spread ", Field<&CB::ExplosionSpread>, Real},
    {"Fire Supress ", Field<&CB::FireSuppress>, YesNo},
    {"Homing Scatter ", Field<&CB::HomingScatter>, Real},
    {"Maximum Damage ", Field<&CB::MaximumDamage>, Integer},
    {"Minimum Damage ", Field<&CB::MinimumDamage>, Integer},
    {"Ore Explosive ", Field<&CB::OreExplosive>, YesNo},
    {"Player Auto Crush ", Field<&CB::PlayerAutoCrush>, YesNo},
    {"Player Return Fire ", Field<&CB::PlayerReturnFire>, YesNo},
    {"Player Scatter ", Field<&CB::PlayerScatter>, YesNo},
    {"Prone Damage ", Field<&CB::ProneDamage>, Integer},
    {"Tree Targeting ", Field<&CB::TreeTargeting>, YesNo},
    {"Incoming ", Field<&CB::Incoming>, Integer},
};

using IS = IncomeSettingsRecord;
constexpr Row<IS> IncomeRows[] = {
    {"Bail Count ", Field<&IS::BailCount>, Integer},
    {"Build Speed ", Field<&IS::BuildSpeed>, Real},
    {"Build Up Time ", Field<&IS::BuildUpTime>, Real},
    {"Gem Value ", Field<&IS::GemValue>, Integer},
    {"Gold (Ore) Value ", Field<&IS::GoldOreValue>, Integer},
    {"Growth Rate ", Field<&IS::GrowthRate>, Integer},
    {"Ore Grows ", Field<&IS::OreGrows>, YesNo},
    {"Ore Spreads ", Field<&IS::OreSpreads>, YesNo},
    {"Ore Truck Rate ", Field<&IS::OreTruckRate>, Real},
    {"Separate Aircraft ", Field<&IS::SeparateAircraft>, YesNo},
    {"Survivor Rate ", Field<&IS::SurvivorRate>, Real},
};

using AV = AudioVisualSettingsRecord;
constexpr Row<AV> AudioVisualRows[] = {
    {"Ally Reveal ", Field<&AV::AllyReveal>, YesNo},
    {"Condition Red ", Field<&AV::ConditionRed>, Integer},
    {"Condition Yellow ", Field<&AV::ConditionYellow>, Integer},
    {"Drop Zone Radius ", Field<&AV::DropZoneRadius>, Integer},
    {"Show Enemy Health ", Field<&AV::ShowEnemyHealth>, YesNo},
    {"Gravity ", Field<&AV::Gravity>, Integer},
    {"Idle Action Frequency ", Field<&AV::IdleActionFrequency>, Real},
    {"Message Delay ", Field<&AV::MessageDelay>, Real},
    {"Movie Time ", Field<&AV::MovieTime>, Real},
    {"Named Civilians ", Field<&AV::NamedCivilians>, YesNo},
    {"Savour Delay ", Field<&AV::SavourDelay>, Real},
    {"Shroud Rate ", Field<&AV::ShroudRate>, Real},
    {"SpeakDelay ", Field<&AV::SpeakDelay>, Integer},
    {"Timer Warning ", Field<&AV::TimerWarning>, Real},
    {"Flash Low Power ", Field<&AV::FlashLowPower>, YesNo},
};

using CP = ComputerSettingsRecord;
constexpr Row<CP> ComputerRows[] = {
    {"Curley Shuffle ", Field<&CP::CurleyShuffle>, YesNo},
    {"Base Bias ", Field<&CP::BaseBias>, Real},
    {"Base Defence Delay ", Field<&CP::BaseDefenceDelay>, Real},
    {"Close Enough ", Field<&CP::CloseEnough>, Real},
    {"Damage Delay ", Field<&CP::DamageDelay>, Integer},
    {"Game Speed Bias ", Field<&CP::GameSpeedBias>, Real},
    {"Landing Zone Scan Radius ", Field<&CP::LandingZoneScanRadius>, Integer},
    {"Mine Aware ", Field<&CP::MineAware>, YesNo},
    {"Stray ", Field<&CP::Stray>, Real},
    {"Submerge Delay ", Field<&CP::SubmergeDelay>, Real},
    {"Suspend Delay ", Field<&CP::SuspendDelay>, Real},
    {"Suspend Priority ", Field<&CP::SuspendPriority>, Integer},
    {"Team Delay ", Field<&CP::TeamDelay>, Real},
};

using MS = MiscSettingsRecord;
// A block with few rows needs no special treatment: if neither differs, no row is written and
// GenerateChanges takes the category heading back.
constexpr Row<MS> MiscRows[] = {
    {"Fine Difficulty Control ", Field<&MS::FineDifficultyControl>, YesNo},
    {"MCV Undeploy ", Field<&MS::MCVUndeploy>, YesNo},
};

using RT = RechargeTimesRecord;
constexpr Row<RT> RechargeRows[] = {
    {"Chronoshift ", Field<&RT::Chronoshift>, Real},
    {"GPS ", Field<&RT::GPS>, Real},
    {"Iron Curtain ", Field<&RT::IronCurtain>, Real},
    {"Atom Bomb ", Field<&RT::AtomBomb>, Real},
    {"Para Bomb ", Field<&RT::ParaBomb>, Real},
    {"Para Trooper ", Field<&RT::ParaTrooper>, Real},
    {"Saboteur ", Field<&RT::Saboteur>, Real},
    {"Sonar Pulse ", Field<&RT::SonarPulse>, Real},
    {"Spy Plane ", Field<&RT::SpyPlane>, Real},
};

using AI = AISettingsRecord;
// CreditReserve is the one Integer row and the last two rows are YesNo; the rest are Real.
// Swapping Integer for Real would still compile, because asReal accepts integers, but an Integer
// row on a real field would show 0 for both sides.
constexpr Row<AI> AIRows[] = {
    {"Attack Interval ", Field<&AI::AttackInterval>, Real},
    {"Attack Delay ", Field<&AI::AttackDelay>, Real},
    {"Patrol Scan ", Field<&AI::PatrolScan>, Real},
    {"Path Delay ", Field<&AI::PathDelay>, Real},
    {"Ore Near Scan ", Field<&AI::OreNearScan>, Real},
    {"Ore Far Scan ", Field<&AI::OreFarScan>, Real},
    {"Auto Create Time ", Field<&AI::AutoCreateTime>, Real},
    {"Infantry Base Multiplyer ", Field<&AI::InfantryBaseMultiplier>, Real},
    {"Power Surplus ", Field<&AI::PowerSurplus>, Real},
    {"Base Add Size ", Field<&AI::BaseAddSize>, Real},
    {"Refinery Ratio ", Field<&AI::RefineryRatio>, Real},
    {"Refinery Limit ", Field<&AI::RefineryLimit>, Real},
    {"Barracks Ratio ", Field<&AI::BarracksRatio>, Real},
    {"Barracks Limit ", Field<&AI::BarracksLimit>, Real},
    {"War Factory Ratio ", Field<&AI::WarFactoryRatio>, Real},
    {"War Factory Limit ", Field<&AI::WarFactoryLimit>, Real},
    {"Defense Ratio ", Field<&AI::DefenseRatio>, Real},
    {"Defense Limit ", Field<&AI::DefenseLimit>, Real},
    {"AA Ratio ", Field<&AI::AARatio>, Real},
    {"AA Limit ", Field<&AI::AALimit>, Real},
    {"Tesla Ratio ", Field<&AI::TeslaRatio>, Real},
    {"Tesla Limit ", Field<&AI::TeslaLimit>, Real},
    {"Helipad Ratio ", Field<&AI::HelipadRatio>, Real},
    {"Helipad Limit ", Field<&AI::HelipadLimit>, Real},
    {"Airstrip Ratio ", Field<&AI::AirstripRatio>, Real},
    {"Airstrip Limit ", Field<&AI::AirstripLimit>, Real},
    {"Power Emergency Percentage ", Field<&AI::PowerEmergencyPercentage>, Real},
    {"Infantry Reserve ", Field<&AI::InfantryReserve>, Real},
    {"Credit Reserve ", Field<&AI::CreditReserve>, Integer},
    {"Comp Easy Bonus ", Field<&AI::CompEasyBonus>, YesNo},
    {"Pananoid ", Field<&AI::Paranoid>, YesNo},
};

using IQ = IQSettingsRecord;
// Content Scan is a number in this table and a YesNo switch in DifficultyRows. The equal labels
// belong to different records and are told apart in the report by their category heading.
constexpr Row<IQ> IQRows[] = {
    {"Number of IQ Levels ", Field<&IQ::NumberOfIQLevels>, Integer},
    {"Super Weapons ", Field<&IQ::SuperWeapons>, Integer},
    {"Production ", Field<&IQ::Production>, Integer},
    {"Guard Area ", Field<&IQ::GuardArea>, Integer},
    {"Repair Sell ", Field<&IQ::RepairSell>, Integer},
    {"Auto Crush ", Field<&IQ::AutoCrush>, Integer},
    {"Scatter ", Field<&IQ::Scatter>, Integer},
    {"Content Scan ", Field<&IQ::ContentScan>, Integer},
    {"Aircraft ", Field<&IQ::Aircraft>, Integer},
    {"Harvester ", Field<&IQ::Harvester>, Integer},
    {"Sell Back ", Field<&IQ::SellBack>, Integer},
};

using DF = DifficultyRecord;
// CompareElements applies this table once per difficulty element, so a setting changed in two of
// them gives two rows under two sub-headings.
constexpr Row<DF> DifficultyRows[] = {
    {"Fire Power ", Field<&DF::FirePower>, Real},
    {"Ground Speed ", Field<&DF::GroundSpeed>, Real},
    {"Air Speed ", Field<&DF::AirSpeed>, Real},
    {"Build Time Speed ", Field<&DF::BuildTimeSpeed>, Real},
    {"Armour ", Field<&DF::Armour>, Real},
    {"Rate of Fire ", Field<&DF::RateOfFire>, Real},
    {"Cost ", Field<&DF::Cost>, Real},
    {"Repair Delay ", Field<&DF::RepairDelay>, Real},
    {"Build Delay ", Field<&DF::BuildDelay>, Real},
    {"Build Slow Down ", Field<&DF::BuildSlowDown>, YesNo},
    {"Destroy Walls ", Field<&DF::DestroyWalls>, YesNo},
    {"Content Scan ", Field<&DF::ContentScan>, YesNo},
};

using MP = MultiplayerSettingsRecord;
constexpr Row<MP> MultiplayerRows[] = {
    {"Minimum Money ", Field<&MP::MinimumMoney>, Integer},
    {"Maximum Money ", Field<&MP::MaximumMoney>, Integer},
    {"Shadow Grow ", Field<&MP::ShadowGrow>, YesNo},
    {"Bases ", Field<&MP::Bases>, YesNo},
    {"Ore Grows ", Field<&MP::OreGrows>, YesNo},
    {"Crates ", Field<&MP::Crates>, YesNo},
    {"AI Players ", Field<&MP::AIPlayers>, YesNo},
    {"CaptureTheFlag ", Field<&MP::CaptureTheFlag>, YesNo},
};

using CT = CountryRecord;
// The labels repeat the first seven of DifficultyRows, but the tables can't be shared: a Row is
// typed by its record, and these members belong to CountryRecord.
constexpr Row<CT> CountryRows[] = {
    {"Fire Power ", Field<&CT::FirePower>, Real},
    {"Ground Speed ", Field<&CT::GroundSpeed>, Real},
    {"Air Speed ", Field<&CT::AirSpeed>, Real},
    {"Build Time Speed ", Field<&CT::BuildTimeSpeed>, Real},
    {"Armour ", Field<&CT::Armour>, Real},
    {"Rate of Fire ", Field<&CT::RateOfFire>, Real},
    {"Cost ", Field<&CT::Cost>, Real},
};

using IR = InfantryRecord;
// The order matters more here than elsewhere, because infantry is compared under DataError. If
// Armour Type differs and one of its codes has no name, the rows from Prerequisite to Strength
// that were already written stay, and Sight and everything below it are left out for that unit.
constexpr Row<IR> InfantryRows[] = {
    {"Prerequisite ", Field<&IR::Prerequisite>, Named(StructureNameTable)},
    {"Primary Weapon ", Field<&IR::PrimaryWeapon>, Named(WeaponNameTable)},
    {"Secondary Weapon ", Field<&IR::SecondaryWeapon>, NamedOrNone(WeaponNameTable)},
    {"Strength ", Field<&IR::Strength>, Integer},
    {"Armour Type ", Field<&IR::ArmourType>, Named(ArmourNameTable)},
    {"Sight ", Field<&IR::Sight>, Integer},
    {"Speed ", Field<&IR::Speed>, Integer},
    {"Owner(s) ", Field<&IR::Owners>, Named(SideNameTable)},
    {"Cost ", Field<&IR::Cost>, Integer},
    {"Is Canine ", Field<&IR::IsCanine>, YesNo},
    {"Points ", Field<&IR::Points>, Integer},
    {"Explodes ", Field<&IR::Explodes>, YesNo},
    {"Double Owned ", Field<&IR::DoubleOwned>, YesNo},
    {"Infiltrates ", Field<&IR::Infiltrates>, YesNo},
    {"Ammo ", Field<&IR::Ammo>, Integer},
    {"FraidyCat ", Field<&IR::FraidyCat>, YesNo},
    {"Image ", Field<&IR::Image>, InfantryImage},
    {"Self Healing ", Field<&IR::SelfHealing>, YesNo},
    {"Crushable ", Field<&IR::Crushable>, YesNo},
    {"Uses C4 ", Field<&IR::UsesC4>, YesNo},
};

using SR = StructureRecord;
// Prerequisite 2 and Secondary Weapon may be absent, so they use NamedOrNone and show -1 as
// "None". Prerequisite 1 and Primary Weapon get no such treatment: a -1 there goes to the table
// lookup, and without an entry it is shown as the number.
constexpr Row<SR> StructureRows[] = {
    {"Prerequisite 1 ", Field<&SR::Prerequisite1>, Named(StructureNameTable)},
    {"Prerequisite 2 ", Field<&SR::Prerequisite2>, NamedOrNone(StructureNameTable)},
    {"Primary Weapon ", Field<&SR::PrimaryWeapon>, Named(WeaponNameTable)},
    {"Secondary Weapon ", Field<&SR::SecondaryWeapon>, NamedOrNone(WeaponNameTable)},
    {"Strength ", Field<&SR::Strength>, Integer},
    {"Armour Type ", Field<&SR::ArmourType>, Named(ArmourNameTable)},
    {"Sight ", Field<&SR::Sight>, Integer},
    {"Owner(s) ", Field<&SR::Owners>, Named(SideNameTable)},
    {"Cost ", Field<&SR::Cost>, Integer},
    {"Points ", Field<&SR::Points>, Integer},
    {"Explodes ", Field<&SR::Explodes>, YesNo},
    {"Ammo ", Field<&SR::Ammo>, Integer},
    {"Image ", Field<&SR::Image>, Named(StructureNameTable)},
    {"Requires Power ", Field<&SR::RequiresPower>, YesNo},
    {"Power ", Field<&SR::Power>, Integer},
    {"Capturable ", Field<&SR::Capturable>, YesNo},
    {"Crewed ", Field<&SR::Crewed>, YesNo},
    {"Bib Attached ", Field<&SR::BibAttached>, YesNo},
    {"Base Normal ", Field<&SR::BaseNormal>, YesNo},
    {"Adjacent ", Field<&SR::Adjacent>, Integer},
    {"Waterbound ", Field<&SR::Waterbound>, YesNo},
    {"Sensors ", Field<&SR::Sensors>, YesNo},
    {"Repairable ", Field<&SR::Repairable>, YesNo},
    {"Unsellable ", Field<&SR::Unsellable>, YesNo},
    {"Invisible ", Field<&SR::Invisible>, YesNo},
    {"Storage ", Field<&SR::Storage>, Integer},
};

using VR = VehicleRecord;
// Prerequisites refer to structures, so their codes go through StructureNameTable, while Image
// goes through the vehicle names. Both are plain codes, and the compiler can't notice if the wrong
// table is given.
constexpr Row<VR> VehicleRows[] = {
    {"Prerequisite 1 ", Field<&VR::Prerequisite1>, Named(StructureNameTable)},
    {"Prerequisite 2 ", Field<&VR::Prerequisite2>, NamedOrNone(StructureNameTable)},
    {"Primary Weapon ", Field<&VR::PrimaryWeapon>, Named(WeaponNameTable)},
    {"Secondary Weapon ", Field<&VR::SecondaryWeapon>, NamedOrNone(WeaponNameTable)},
    {"Strength ", Field<&VR::Strength>, Integer},
    {"Armour Type ", Field<&VR::ArmourType>, Named(ArmourNameTable)},
    {"Sight ", Field<&VR::Sight>, Integer},
    {"Owner(s) ", Field<&VR::Owners>, Named(SideNameTable)},
    {"Cost ", Field<&VR::Cost>, Integer},
    {"Speed ", Field<&VR::Speed>, Integer},
    {"Points ", Field<&VR::Points>, Integer},
    {"Explodes ", Field<&VR::Explodes>, YesNo},
    {"Ammo ", Field<&VR::Ammo>, Integer},
    {"Image ", Field<&VR::Image>, Named(VehicleNameTable)},
    {"Self Healing ", Field<&VR::SelfHealing>, YesNo},
    {"Crewed ", Field<&VR::Crewed>, YesNo},
    {"Sensors ", Field<&VR::Sensors>, YesNo},
    {"Passengers ", Field<&VR::Passengers>, Integer},
    {"Cloakable ", Field<&VR::Cloakable>, YesNo},
    {"No Moving Fire ", Field<&VR::NoMovingFire>, YesNo},
    {"Tracked ", Field<&VR::Tracked>, YesNo},
};

using WR = WeaponRecord;
// Projectile and Warhead codes use the same description tables that name the sub-headings of those
// two categories, so a weapon's row can be matched with the heading it refers to.
constexpr Row<WR> WeaponRows[] = {
    {"Animation ", Field<&WR::Animation>, Named(WeaponAnimTable)},
    {"Burst ", Field<&WR::Burst>, Real},
    {"Camera ", Field<&WR::Camera>, YesNo},
    {"Charges ", Field<&WR::Charges>, YesNo},
    {"Damage ", Field<&WR::Damage>, Integer},
    {"Projectile ", Field<&WR::Projectile>, Named(ProjectileDescriptionTable)},
    {"Rate of Fire ", Field<&WR::RateOfFire>, Integer},
    {"Range ", Field<&WR::Range>, Real},
    {"Report ", Field<&WR::Report>, Named(SoundDescriptionTable)},
    {"Speed ", Field<&WR::Speed>, Integer},
    {"Warhead ", Field<&WR::Warhead>, Named(WarheadDescriptionTable)},
    {"Supress ", Field<&WR::Suppress>, YesNo},
    {"TurboBoost ", Field<&WR::TurboBoost>, YesNo},
};

using PR = ProjectileRecord;
constexpr Row<PR> ProjectileRows[] = {
    {"Anti Air ", Field<&PR::AntiAir>, YesNo},
    {"Anti Ground ", Field<&PR::AntiGround>, YesNo},
    {"Anti Sub ", Field<&PR::AntiSub>, YesNo},
    {"Animates ", Field<&PR::Animates>, YesNo},
    {"Arcing ", Field<&PR::Arcing>, YesNo},
    {"Arming Delay ", Field<&PR::ArmingDelay>, Integer},
    {"Degenerates ", Field<&PR::Degenerates>, YesNo},
    {"Dropping ", Field<&PR::Dropping>, YesNo},
    {"Frames ", Field<&PR::Frames>, Integer},
    {"Gigundo ", Field<&PR::Gigundo>, YesNo},
    {"High ", Field<&PR::High>, YesNo},
    {"Image ", Field<&PR::Image>, Named(ProjectileImageTable)},
    {"Inaccurate ", Field<&PR::Inaccurate>, YesNo},
    {"Inviso ", Field<&PR::Inviso>, YesNo},
    {"Parachuted ", Field<&PR::Parachuted>, YesNo},
    {"Proximity ", Field<&PR::Proximity>, YesNo},
    {"Rate Of Turn ", Field<&PR::RateOfTurn>, Integer},
    {"Ranged ", Field<&PR::Ranged>, YesNo},
    {"Rotates ", Field<&PR::Rotates>, YesNo},
    {"Shadow ", Field<&PR::Shadow>, YesNo},
    {"Translucent ", Field<&PR::Translucent>, YesNo},
    {"Underwater ", Field<&PR::Underwater>, YesNo},
};

using WH = WarheadRecord;
// Versus is one array in the record and each element has its own row. The labels are literals, so
// a change to the order of the armour names has to be repeated here by hand.
constexpr Row<WH> WarheadRows[] = {
    {"Spread ", Field<&WH::Spread>, Real},
    {"Damages Walls ", Field<&WH::DamagesWalls>, YesNo},
    {"Damages Wood ", Field<&WH::DamagesWood>, YesNo},
    {"Damages Ore ", Field<&WH::DamagesOre>, YesNo},
    // "Versus " + ArmourNameTable entry k + " ", k = 0..4
    {"Versus None ", Element<&WH::Versus, 0>, Real},
    {"Versus Wood ", Element<&WH::Versus, 1>, Real},
    {"Versus Light ", Element<&WH::Versus, 2>, Real},
    {"Versus Heavy ", Element<&WH::Versus, 3>, Real},
    {"Versus Concrete ", Element<&WH::Versus, 4>, Real},
    {"Explosion Anim ", Field<&WH::ExplosionAnim>, Named(ExplosionAnimTable)},
    {"Infantry Death Anim ", Field<&WH::InfantryDeathAnim>, Named(InfantryDeathAnimTable)},
};

using LT = LandTypeRecord;
constexpr Row<LT> LandTypeRows[] = {
    {"Foot % ", Field<&LT::FootPercent>, Integer},
    {"Tracked % ", Field<&LT::TrackedPercent>, Integer},
    {"Wheel % ", Field<&LT::WheelPercent>, Integer},
    {"Float % ", Field<&LT::FloatPercent>, Integer},
    {"Can Build on Land? ", Field<&LT::CanBuildOnLand>, YesNo},
};

// The value's label is the current description without its marker.
std::string_view DescriptionLabel(const PowerupRecord& current) noexcept {
    const std::string_view description = current.Description.view();
    // The empty case is tested first because substr(1) on an empty view throws, and an exception
    // leaving this noexcept function would end the program.
    return description.empty() ? description : description.substr(1);
}

using PU = PowerupRecord;
// The last row has no label of its own; WriteRows asks DescriptionLabel for it. The description
// itself is not compared: if nothing else in the element changed, no row appears.
constexpr Row<PU> PowerupRows[] = {
    {"Number of Shares ", Field<&PU::NumberOfShares>, Integer},
    {"Image ", Field<&PU::Image>, Named(PowerupImageTable)},
    {{}, Field<&PU::PowerupValue>, Real, &DescriptionLabel},
};

// ---------------------------------------------------------------------------
// The comparers

template <class Rec, std::size_t N>
void CompareBlock(const Row<Rec> (&rows)[N], const Rec& oldBlock, const Rec& newBlock, ChangeGrid& grid) {
    // Rec is given explicitly because a template argument can't be deduced through the conversion
    // from array to span. The result is dropped, as ShowNumber never makes WriteRows fail.
    WriteRows<Rec>(rows, oldBlock, newBlock, grid, OutOfRange::ShowNumber);
}

// This and the comparers after it bind a table to its part of the record. They share one
// signature, old record first, so that Categories can hold them as plain function pointers;
// swapping the two records would compile and reverse up and down.
void CompareCrateSettings(const SettingsRecord& o, const SettingsRecord& n, ChangeGrid& g) {
    CompareBlock(CrateRows, o.CrateSettings, n.CrateSettings, g);
}
void CompareSpecialWeapons(const SettingsRecord& o, const SettingsRecord& n, ChangeGrid& g) {
    CompareBlock(SpecialWeaponRows, o.SpecialWeapons, n.SpecialWeapons, g);
}
void CompareChronoSideEffects(const SettingsRecord& o, const SettingsRecord& n, ChangeGrid& g) {
    CompareBlock(ChronoSideEffectRows, o.ChronoSideEffects, n.ChronoSideEffects, g);
}
void CompareRepairSettings(const SettingsRecord& o, const SettingsRecord& n, ChangeGrid& g) {
    CompareBlock(RepairRows, o.RepairSettings, n.RepairSettings, g);
}
void CompareCombatSettings(const SettingsRecord& o, const SettingsRecord& n, ChangeGrid& g) {
    CompareBlock(CombatRows, o.CombatSettings, n.CombatSettings, g);
}
void CompareIncomeSettings(const SettingsRecord& o, const SettingsRecord& n, ChangeGrid& g) {
    CompareBlock(IncomeRows, o.IncomeSettings, n.IncomeSettings, g);
}
void CompareAudioVisualSettings(const SettingsRecord& o, const SettingsRecord& n, ChangeGrid& g) {
    CompareBlock(AudioVisualRows, o.AudioVisualSettings, n.AudioVisualSettings, g);
}
void CompareComputerSettings(const SettingsRecord& o, const SettingsRecord& n, ChangeGrid& g) {
    CompareBlock(ComputerRows, o.ComputerSettings, n.ComputerSettings, g);
}
void CompareMiscSettings(const SettingsRecord& o, const SettingsRecord& n, ChangeGrid& g) {
    CompareBlock(MiscRows, o.MiscSettings, n.MiscSettings, g);
}
void CompareRechargeTimes(const SettingsRecord& o, const SettingsRecord& n, ChangeGrid& g) {
    CompareBlock(RechargeRows, o.RechargeTimes, n.RechargeTimes, g);
}
void CompareAISettings(const SettingsRecord& o, const SettingsRecord& n, ChangeGrid& g) {
    CompareBlock(AIRows, o.AISettings, n.AISettings, g);
}
void CompareIQSettings(const SettingsRecord& o, const SettingsRecord& n, ChangeGrid& g) {
    CompareBlock(IQRows, o.IQSettings, n.IQSettings, g);
}
// The explicit record type lets the table convert to a span, while the number of elements is still
// deduced from the arrays. Both records' arrays must have the same length for that.
void CompareDifficulty(const SettingsRecord& o, const SettingsRecord& n, ChangeGrid& g) {
    CompareElements<DF>(o.Difficulty, n.Difficulty, DifficultyRows, DifficultyNameTable, g);
}
void CompareMultiplayerSettings(const SettingsRecord& o, const SettingsRecord& n, ChangeGrid& g) {
    CompareBlock(MultiplayerRows, o.MultiplayerSettings, n.MultiplayerSettings, g);
}
void CompareCountries(const SettingsRecord& o, const SettingsRecord& n, ChangeGrid& g) {
    CompareElements<CT>(o.Countries, n.Countries, CountryRows, CountryNameTable, g);
}
// The one comparer that passes DataError: a differing code without a text ends that infantry type
// with an error row, where structures and vehicles show the number and go on.
void CompareInfantry(const SettingsRecord& o, const SettingsRecord& n, ChangeGrid& g) {
    CompareUnits<IR>(o.Infantry, n.Infantry, o.InfantryNames, n.InfantryNames, o.InfantryTechLevels,
                     n.InfantryTechLevels, InfantryRows, InfantryNameTable, OutOfRange::DataError, g);
}
void CompareStructures(const SettingsRecord& o, const SettingsRecord& n, ChangeGrid& g) {
    CompareUnits<SR>(o.Structures, n.Structures, o.StructureNames, n.StructureNames, o.StructureTechLevels,
                     n.StructureTechLevels, StructureRows, StructureNameTable, OutOfRange::ShowNumber, g);
}
void CompareVehicles(const SettingsRecord& o, const SettingsRecord& n, ChangeGrid& g) {
    CompareUnits<VR>(o.Vehicles, n.Vehicles, o.VehicleNames, n.VehicleNames, o.VehicleTechLevels,
                     n.VehicleTechLevels, VehicleRows, VehicleNameTable, OutOfRange::ShowNumber, g);
}
// Sub-headings take the weapon's name by its position in the array, counted from 1, and not from
// anything stored in the record.
void CompareWeapons(const SettingsRecord& o, const SettingsRecord& n, ChangeGrid& g) {
    CompareElements<WR>(o.Weapons, n.Weapons, WeaponRows, WeaponNameTable, g);
}
void CompareProjectiles(const SettingsRecord& o, const SettingsRecord& n, ChangeGrid& g) {
    CompareElements<PR>(o.Projectiles, n.Projectiles, ProjectileRows, ProjectileDescriptionTable, g);
}
void CompareWarheads(const SettingsRecord& o, const SettingsRecord& n, ChangeGrid& g) {
    CompareElements<WH>(o.Warheads, n.Warheads, WarheadRows, WarheadDescriptionTable, g);
}
void CompareLandTypes(const SettingsRecord& o, const SettingsRecord& n, ChangeGrid& g) {
    CompareElements<LT>(o.LandTypes, n.LandTypes, LandTypeRows, LandTypeNameTable, g);
}
void ComparePowerups(const SettingsRecord& o, const SettingsRecord& n, ChangeGrid& g) {
    CompareElements<PU>(o.CratePowerups, n.CratePowerups, PowerupRows, PowerupNameTable, g);
}

// Ties a heading number to the function that fills in the rows below it.
struct Category {
    int heading;
    void (*compare)(const SettingsRecord& oldRecord, const SettingsRecord& newRecord, ChangeGrid& grid);
};

// The order of the report. The numbers index CategoryTitles and are not sorted: 18 in second place
// puts "!Special Weapons Settings" right after the crate settings. Nothing checks that a number
// fits its comparer, so both must be changed together.
constexpr Category Categories[] = {
    {1, CompareCrateSettings},
    {18, CompareSpecialWeapons},
    {2, CompareChronoSideEffects},
    {3, CompareRepairSettings},
    {4, CompareCombatSettings},
    {5, CompareIncomeSettings},
    {6, CompareAudioVisualSettings},
    {7, CompareComputerSettings},
    {8, CompareMiscSettings},
    {10, CompareRechargeTimes},
    {11, CompareAISettings},
    {12, CompareIQSettings},
    {14, CompareDifficulty},
    {9, CompareMultiplayerSettings},
    {13, CompareCountries},
    {15, CompareInfantry},
    {19, CompareStructures},
    {23, CompareVehicles},
    {22, CompareWeapons},
    {21, CompareProjectiles},
    {20, CompareWarheads},
    {16, CompareLandTypes},
    {17, ComparePowerups},
};
// Catches an entry added or lost, but not a heading number used twice.
static_assert(std::size(Categories) == 23);

} // namespace

// Fills the grid anew from the two records; the grid may be reused from an earlier run. Titles are
// not written here. `messages` may be null, in which case an empty comparison is silent.
void GenerateChanges(const SettingsRecord& oldRecord, const SettingsRecord& newRecord, ChangeGrid& grid,
                     bool verboseDescriptions, MessageSink* messages) {
    // Only the counter is reset. Old texts stay in the rows until they are overwritten, or until
    // setRowCount clears the remainder at the end.
    grid.ChangeRowCount = 0;
    // Set before any comparer runs, since WriteValueRow copies these texts into the rows; changing
    // them later would not affect rows already written.
    grid.UpRelation.assign(verboseDescriptions ? VerboseUpRelation : ArrowUpRelation);
    grid.DownRelation.assign(verboseDescriptions ? VerboseDownRelation : ArrowDownRelation);
    grid.ChangedRelation.assign(verboseDescriptions ? VerboseChangedRelation : ArrowChangedRelation);

    for (const Category& category : Categories) {
        AddCategoryHeading(category.heading, grid);
        const std::int32_t mark = grid.ChangeRowCount;
        category.compare(oldRecord, newRecord, grid);
        // Sub-headings without rows have already been taken back by the walks. If the category
        // heading is row 5 and each sub-heading tried in row 6 was dropped, the count is 5 again
        // and this heading goes as well.
        if (grid.ChangeRowCount == mark) DropEmptyHeading(grid);
    }

    // The title row is added to the count: 7 change rows make 8. Without changes the grid keeps 2
    // rows, the titles and one empty row. When a run is shorter than the one before, this call
    // also clears the leftover rows.
    grid.setRowCount(grid.ChangeRowCount >= 1 ? grid.ChangeRowCount + 1 : 2);
    if (grid.ChangeRowCount == 0 && messages) messages->information(NoChangesMessage);
}

} // namespace kestrune
