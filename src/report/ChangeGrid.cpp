/*
 * Stores the cells in rows that grow on demand and tells what a row is from its text, as no kind
 * is stored beside it. The writers at the end take the next number from the change row count and
 * fill the cells through textRef. That count is separate from the row count, which the caller sets
 * itself. The relation texts must be set before value rows are written and kept while they are
 * read, because relation() recognises a direction by comparing the cell with them.
 */
#include "report/ChangeGrid.h"

#include <stdexcept>

#include "report/NumberText.h"
#include "report/RealValueText.h"

namespace kestrune {

namespace {

// Every heading's Setting cell starts with "!"; an object heading's goes on
// with "- " before the name.
constexpr std::string_view CategoryHeadingMarker = "!";
constexpr std::string_view ObjectHeadingLead = "- ";
constexpr std::string_view ObjectHeadingMarker = "!- ";
// shownHeading strips only the first marker from both kinds of heading, so an object heading must
// start with it and have exactly the lead left over.
static_assert(ObjectHeadingMarker.substr(0, 1) == CategoryHeadingMarker &&
              ObjectHeadingMarker.substr(1) == ObjectHeadingLead);

} // namespace

ChangeGrid::ChangeGrid() = default;

void ChangeGrid::setRowCount(int count) {
    if (count < 0) count = 0;
    // Discarded rows are emptied rather than freed, so the next run writes
    // into strings that already have their capacity.
    if (count < rowCount_) {
        // Runs to the end of the storage, not to the old row count, so cells written beyond that
        // count are emptied too.
        for (std::size_t r = static_cast<std::size_t>(count); r < rows_.size(); ++r)
            for (std::string& text : rows_[r]) text.clear();
    }
    rowCount_ = count;
}

void ChangeGrid::setText(int row, int column, std::string_view text) { textRef(row, column).assign(text); }

// Growing can move the stored strings, so a reference from an earlier call must not be kept across
// a call for a higher row. Asking for row 7 when three rows are stored makes eight, the new ones
// empty.
std::string& ChangeGrid::textRef(int row, int column) {
    if (column < 0 || column >= GridColumnCount || row < 0) throw std::out_of_range("ChangeGrid cell outside the grid");
    const auto index = static_cast<std::size_t>(row);
    if (index >= rows_.size()) rows_.resize(index + 1);
    return rows_[index][static_cast<std::size_t>(column)];
}

// Unlike textRef, reading neither grows the storage nor throws; a cell outside it yields one
// shared empty string.
const std::string& ChangeGrid::text(int row, int column) const noexcept {
    static const std::string empty;
    if (column < 0 || column >= GridColumnCount || row < 0) return empty;
    const auto index = static_cast<std::size_t>(row);
    if (index >= rows_.size()) return empty;
    return rows_[index][static_cast<std::size_t>(column)];
}

void ChangeGrid::writeTitles() {
    for (int col = 0; col < GridColumnCount; ++col) setText(0, col, GridTitles[static_cast<std::size_t>(col)]);
}
RowKind ChangeGrid::rowKind(int row) const noexcept {
    if (row == 0) return RowKind::Titles;
    const std::string& setting = text(row, 0);
    // Objects are tested first, since their marker also begins with the category marker and they
    // would otherwise pass for categories.
    if (setting.starts_with(ObjectHeadingMarker)) return RowKind::Object;
    if (setting.starts_with(CategoryHeadingMarker)) return RowKind::Category;
    if (setting.empty() && text(row, 1).empty() && text(row, 2).empty() && text(row, 3).empty()) return RowKind::Empty;
    return RowKind::Value;
}

// For "!- Tank" this gives "- Tank", while headingText gives "Tank". Both return views into the
// cell, valid only until it is rewritten or the storage grows.
std::string_view ChangeGrid::shownHeading(int row) const noexcept {
    std::string_view setting = text(row, 0);
    switch (rowKind(row)) {
    case RowKind::Object:
    case RowKind::Category:
        setting.remove_prefix(CategoryHeadingMarker.size());
        return setting;
    default:
        return {};
    }
}

std::string_view ChangeGrid::headingText(int row) const noexcept {
    std::string_view setting = text(row, 0);
    switch (rowKind(row)) {
    case RowKind::Object:
        setting.remove_prefix(ObjectHeadingMarker.size());
        return setting;
    case RowKind::Category:
        setting.remove_prefix(CategoryHeadingMarker.size());
        return setting;
    default:
        return {};
    }
}

// The whole cell must match, blanks included. Rows written with the arrow forms read as Changed
// once the grid has been switched to the word forms.
Relation ChangeGrid::relation(int row) const noexcept {
    const std::string& shown = text(row, 2);
    if (shown == upRelation_) return Relation::Up;
    if (shown == downRelation_) return Relation::Down;
    return Relation::Changed;
}

// Cells already written keep their old relation text; only later rows use the new one.
void ChangeGrid::setRelations(std::string_view up, std::string_view down, std::string_view changed) {
    upRelation_.assign(up);
    downRelation_.assign(down);
    changedRelation_.assign(changed);
}

void ChangeGrid::useRelations(RelationForm form) {
    if (form == RelationForm::Words)
        setRelations(VerboseUpRelation, VerboseDownRelation, VerboseChangedRelation);
    else
        setRelations(ArrowUpRelation, ArrowDownRelation, ArrowChangedRelation);
}

namespace {

// The indent also keeps a label that begins with "!" from being taken for a heading by rowKind.
constexpr std::string_view LabelIndent = "    ";

void WriteLabel(ChangeGrid& grid, int row, std::string_view label) {
    std::string& cell = grid.textRef(row, 0);
    cell.assign(LabelIndent);
    cell.append(label);
}

// The relation texts passed in live in members of the grid, not in its cells, so their views stay
// valid when writing the label grows the storage.
void WriteValueRow(ChangeGrid& grid, std::string_view label, std::string_view newText, std::string_view relation,
                   std::string_view oldText) {
    const int row = grid.appendChangeRow();
    WriteLabel(grid, row, label);
    grid.textRef(row, 1).assign(newText);
    grid.textRef(row, 2).assign(relation);
    grid.textRef(row, 3).assign(oldText);
}

// A heading row: the marker and the title are written straight into the
// cell, so an object heading that is dropped again allocates nothing.
void WriteHeading(ChangeGrid& grid, std::string_view prefix, std::string_view text) {
    const int row = grid.appendChangeRow();
    std::string& cell = grid.textRef(row, 0);
    cell.assign(prefix);
    cell.append(text);
    // The row may have been used by an earlier run, and its old values would otherwise remain
    // beside the heading.
    for (int col = 1; col < GridColumnCount; ++col) grid.textRef(row, col).clear();
}

} // namespace

// Expects values that differ: 7 against 5 is written as up, and whatever is not greater, an equal
// pair included, as down.
void AddIntegerChange(std::string_view label, std::int32_t newValue, std::int32_t oldValue, ChangeGrid& grid) {
    const NumberText newText(newValue);
    const NumberText oldText(oldValue);
    WriteValueRow(grid, label, newText.view(), newValue > oldValue ? grid.upRelation() : grid.downRelation(),
                  oldText.view());
}

// The direction comes from the numbers, not from their formatted texts. A NaN on either side
// compares as not greater and gives down.
void AddRealChange(std::string_view label, float newValue, float oldValue, ChangeGrid& grid) {
    const std::string newText = FormatRealValue(newValue);
    const std::string oldText = FormatRealValue(oldValue);
    WriteValueRow(grid, label, newText, newValue > oldValue ? grid.upRelation() : grid.downRelation(), oldText);
}

void AddTextChange(std::string_view label, std::string_view newText, std::string_view oldText, ChangeGrid& grid) {
    WriteValueRow(grid, label, newText, grid.changedRelation(), oldText);
}

void AddCategoryHeading(ReportCategory category, ChangeGrid& grid) {
    WriteHeading(grid, CategoryHeadingMarker, CategoryTitle(category));
}

void AddObjectHeading(std::string_view name, ChangeGrid& grid) { WriteHeading(grid, ObjectHeadingMarker, name); }

// Call it only while a heading is the last change row, so the count is at least 1. With the
// heading in row 5 the count falls to 4, and the next append uses row 5 again. Clearing the cells
// makes the row read as Empty if nothing is appended.
void DropEmptyHeading(ChangeGrid& grid) {
    const int row = grid.changeRowCount();
    for (int col = 0; col < GridColumnCount; ++col) grid.textRef(row, col).clear();
    grid.setChangeRowCount(row - 1);
}

} // namespace kestrune
