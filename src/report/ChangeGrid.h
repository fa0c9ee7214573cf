// The change grid: four text columns of change rows under category and
// object headings, and the writers that append rows to it.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "report/RelationForm.h"
#include "settings/ReportCategory.h"

namespace kestrune {

inline constexpr int GridColumnCount = 4;
inline constexpr std::array<std::string_view, GridColumnCount> GridTitles{"Setting", "New Value", "Relation",
                                                                          "Old Value"};

// Relation texts. The arrow forms hold the code page bytes 0xF1, 0xF2 and
// 0xF4, which the window draws as arrows.
inline constexpr std::string_view VerboseUpRelation = " up from ";
inline constexpr std::string_view VerboseDownRelation = " down from ";
inline constexpr std::string_view VerboseChangedRelation = " changed from ";
inline constexpr std::string_view ArrowUpRelation = " \xF1 ";
inline constexpr std::string_view ArrowDownRelation = " \xF2 ";
inline constexpr std::string_view ArrowChangedRelation = " \xF4 ";

// What a grid row holds.
enum class RowKind {
    Titles,   // row 0: the column titles
    Category, // a category heading ("!" and the title in the Setting cell)
    Object,   // an object heading ("!- " and the object's name)
    Value,    // a changed value: label, new value, relation, old value
    Empty,    // nothing written (rows past the change rows)
};

// The relation a value row shows, by the relation texts its grid was
// written with.
enum class Relation { Up, Down, Changed };

// Row 0 holds the titles, change rows start at row 1. Cells written at or
// beyond the row count persist until a smaller row count discards them.
// The grid also carries the state of the last comparison: how many change
// rows it wrote and the relation texts it wrote them with.
class ChangeGrid {
public:
    ChangeGrid();

    int rowCount() const noexcept { return rowCount_; }
    void setRowCount(int count);

    // Writes the text of a cell of any row from 0 upwards, growing storage
    // as needed. Cells are named row first, then column (0 .. 3).
    void setText(int row, int column, std::string_view text);
    std::string& textRef(int row, int column);
    // An empty text for a cell that was never written.
    const std::string& text(int row, int column) const noexcept;

    // The same, column first: the window still calls these. They go once it
    // calls text, setText and textRef.
    void setCell(int column, int row, std::string_view value) { setText(row, column, value); }
    std::string& cellRef(int column, int row) { return textRef(row, column); }
    const std::string& cell(int column, int row) const noexcept { return text(row, column); }

    void writeTitles();

    // What row `row` holds. Headings are told by the marker that starts
    // their Setting cell. Only rowKind, headingText and shownHeading read
    // the marker: a reader asks them, never the cell. (The window's
    // ChangeCellPainter still strips it by position; it should call
    // shownHeading.)
    RowKind rowKind(int row) const noexcept;
    // The heading's title without its marker ("!" or "!- "): a category's
    // title or an object's name; empty for other rows.
    std::string_view headingText(int row) const noexcept;
    // A heading as the text report, the tab-separated copy and the window
    // show it: a category's title, or "- " and an object's name, so that an
    // object stands apart from the category above it; empty for other rows.
    std::string_view shownHeading(int row) const noexcept;
    // The relation of a value row, by comparing its relation cell with the
    // grid's relation texts; anything else counts as Changed.
    Relation relation(int row) const noexcept;

    // The change rows written by the last comparison (rows 1 .. count).
    int changeRowCount() const noexcept { return changeRowCount_; }
    void setChangeRowCount(int count) noexcept { changeRowCount_ = count; }
    // Appends a change row and returns its index.
    int appendChangeRow() noexcept { return ++changeRowCount_; }

    const std::string& upRelation() const noexcept { return upRelation_; }
    const std::string& downRelation() const noexcept { return downRelation_; }
    const std::string& changedRelation() const noexcept { return changedRelation_; }
    void setRelations(std::string_view up, std::string_view down, std::string_view changed);
    // The word forms (" up from ") or the arrow forms.
    void useRelations(RelationForm form);

private:
    std::vector<std::array<std::string, GridColumnCount>> rows_;
    int rowCount_ = 2;
    int changeRowCount_ = 0;
    std::string upRelation_;
    std::string downRelation_;
    std::string changedRelation_;
};

// Row writers. Each appends one change row.
void AddIntegerChange(std::string_view label, std::int32_t newValue, std::int32_t oldValue, ChangeGrid& grid);
void AddRealChange(std::string_view label, float newValue, float oldValue, ChangeGrid& grid);
void AddTextChange(std::string_view label, std::string_view newText, std::string_view oldText, ChangeGrid& grid);
void AddCategoryHeading(ReportCategory category, ChangeGrid& grid);
void AddObjectHeading(std::string_view name, ChangeGrid& grid);
// Takes back the last row, a heading that no value row followed.
void DropEmptyHeading(ChangeGrid& grid);

} // namespace kestrune
