/*
 * Exercises the report grid in three layers: sparse cell storage, the writers that append report
 * rows, and the reading back of each row's kind, heading and relation. Two counts run side by
 * side: the row count starts at 2 and includes the title row, while the change row count starts at
 * 0 and names the last row written. A writer fills the row after the change row count and raises
 * that count, but leaves the row count to its caller. Relation texts have to be chosen before the
 * writers run, because each row stores the text in force when it is written.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <stdexcept>
#include <string>

#include "report/GenerateChanges.h"
#include "tests/support/ReportRows.h"

namespace kestrune::testing {
namespace {

// ---------------------------------------------------------------------------
// Grid storage

TEST(ChangeGrid, StartsWithTwoRowsAndEmptyCells) {
    ChangeGrid grid;
    EXPECT_EQ(grid.rowCount(), 2);
    EXPECT_EQ(grid.changeRowCount(), 0);
    EXPECT_EQ(RowAt(grid, 0), EmptyRow);
    // Reading a row far past the count yields empty cells and does not throw.
    EXPECT_EQ(RowAt(grid, 500), EmptyRow);
    EXPECT_TRUE(grid.upRelation().empty());
    EXPECT_TRUE(grid.downRelation().empty());
    EXPECT_TRUE(grid.changedRelation().empty());
}

TEST(ChangeGrid, TitlesGoToRowZero) {
    ChangeGrid grid;
    grid.writeTitles();
    EXPECT_EQ(RowAt(grid, 0), (GridRow{"Setting", "New Value", "Relation", "Old Value"}));
    EXPECT_EQ(RowAt(grid, 1), EmptyRow);
}

TEST(ChangeGrid, CellsBeyondTheRowCountPersistUntilASmallerCountDiscardsThem) {
    ChangeGrid grid;
    grid.setText(7, 0, "seven");
    grid.setText(9, 3, "nine");
    EXPECT_EQ(grid.rowCount(), 2);
    // The cell can be read although the count is still 2, so writing a cell does not raise the
    // count.
    EXPECT_EQ(grid.text(7, 0), "seven");

    grid.setRowCount(10); // raising the count shows them
    EXPECT_EQ(grid.text(7, 0), "seven");
    EXPECT_EQ(grid.text(9, 3), "nine");

    grid.setRowCount(8); // from row 8 on everything goes
    EXPECT_EQ(grid.rowCount(), 8);
    EXPECT_EQ(grid.text(7, 0), "seven");
    EXPECT_EQ(grid.text(9, 3), "");

    grid.setRowCount(20); // and does not come back
    EXPECT_EQ(grid.text(9, 3), "");
}

// The count goes from 5 to 4, so only row 4 lies between the two counts. Row 12 was outside both
// and is discarded as well; otherwise it would reappear when the count is raised later.
TEST(ChangeGrid, ASmallerCountAlsoDiscardsRowsWrittenBeyondTheOldCount) {
    ChangeGrid grid;
    grid.setRowCount(5);
    grid.setText(3, 1, "kept");
    grid.setText(12, 1, "beyond");
    grid.setRowCount(4);
    EXPECT_EQ(grid.text(3, 1), "kept");
    EXPECT_EQ(grid.text(12, 1), "");
}

// Reads and writes treat bad indexes differently. A row or column outside the grid reads as empty
// text, but asking for a reference or setting a cell there throws. Columns run from 0 to 3, so
// column 4 is the first invalid one.
TEST(ChangeGrid, TextRefWritesInPlaceAndOutsideCellsReadEmpty) {
    ChangeGrid grid;
    grid.textRef(4, 2) = "abc";
    grid.textRef(4, 2).append("def");
    EXPECT_EQ(grid.text(4, 2), "abcdef");
    EXPECT_EQ(grid.text(4, 4), "");
    EXPECT_EQ(grid.text(4, -1), "");
    EXPECT_EQ(grid.text(-1, 0), "");
    EXPECT_THROW(grid.textRef(1, 4), std::out_of_range);
    EXPECT_THROW(grid.setText(-1, 0, "x"), std::out_of_range);
}

// The window still names cells column first.
TEST(ChangeGrid, ColumnFirstFormsReachTheSameCells) {
    ChangeGrid grid;
    grid.setCell(3, 5, "old");
    EXPECT_EQ(grid.text(5, 3), "old");
    grid.setText(6, 1, "new");
    EXPECT_EQ(grid.cell(1, 6), "new");
    grid.cellRef(2, 7) = " up from ";
    EXPECT_EQ(grid.text(7, 2), " up from ");
    // The same two numbers in the other order mean column 7 of row 2, which does not exist and
    // reads as empty. The text stored just above is in column 2 of row 7.
    EXPECT_EQ(grid.cell(7, 2), "");
    EXPECT_THROW(grid.cellRef(4, 1), std::out_of_range);
}

// ---------------------------------------------------------------------------
// Row writers

ChangeGrid GridWithRelations(bool verbose) {
    // Prepares a grid for the writers. A new grid's relation texts are empty, so one of the two
    // forms is selected here before a row is added.
    ChangeGrid grid;
    grid.writeTitles();
    grid.useRelations(verbose ? RelationForm::Words : RelationForm::Arrows);
    return grid;
}

struct IntegerCase {
    std::int32_t newValue, oldValue;
    const char *newText, *relation, *oldText;
};

// The relation is up only for a strictly greater new value; equal values fall through to down. The
// cases also pin the full signed 32-bit range: 40000 must not wrap to a negative number, and the
// smallest against the largest value would overflow if the two were subtracted to compare them.
TEST(RowWriters, IntegerRowsShowDecimalsAndUpOnlyWhenGreater) {
    const IntegerCase cases[] = {
        {5, 3, "5", " up from ", "3"},
        {3, 5, "3", " down from ", "5"},
        {4, 4, "4", " down from ", "4"}, // never passed by a comparer
        {-1, 5, "-1", " down from ", "5"},
        {-1, -2, "-1", " up from ", "-2"},
        {40000, 0, "40000", " up from ", "0"},
        {std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max(), "-2147483648",
         " down from ", "2147483647"},
    };
    // One grid serves all cases, so the loop also shows that each call appends exactly one row.
    ChangeGrid grid = GridWithRelations(true);
    int row = 0;
    for (const IntegerCase& c : cases) {
        AddIntegerChange("Crate Minimum ", c.newValue, c.oldValue, grid);
        ++row;
        EXPECT_EQ(grid.changeRowCount(), row);
        EXPECT_EQ(RowAt(grid, row), Value("Crate Minimum ", c.newText, c.relation, c.oldText));
    }
}

// The relation comes from the numbers, not from the cells: 0.000004 against 0 shows "0" twice and
// still says up. Texts drop trailing zeros, so 1.0 becomes "1", and long fractions are rounded, so
// 1234567.875 becomes "1234567.88".
TEST(RowWriters, RealRowsCompareValuesNotTexts) {
    ChangeGrid grid = GridWithRelations(true);
    AddRealChange("Gap Radius ", 0.000004f, 0.0f, grid);
    AddRealChange("Gap Radius ", 0.0f, 0.000004f, grid);
    AddRealChange("Armour ", 1.5f, 1.0f, grid);
    AddRealChange("Range ", 5.5f, 5.75f, grid);
    AddRealChange("Cost ", 1234567.875f, -0.25f, grid);
    EXPECT_EQ(KeptRows(grid).size(), 1u); // the row count is the driver's business
    // Five rows were written, and the title row makes six. With the count at 6, rows 1 to 5 become
    // part of the kept rows.
    grid.setRowCount(grid.changeRowCount() + 1);
    EXPECT_EQ(KeptRows(grid), (std::vector<GridRow>{
                                  Value("Gap Radius ", "0", " up from ", "0"),
                                  Value("Gap Radius ", "0", " down from ", "0"),
                                  Value("Armour ", "1.5", " up from ", "1"),
                                  Value("Range ", "5.5", " down from ", "5.75"),
                                  Value("Cost ", "1234567.88", " up from ", "-0.25"),
                              }));
}

// The text writer does not compare its arguments. Equal texts still give a row, so the caller has
// to decide beforehand whether something changed, and an empty new text stays an empty cell.
TEST(RowWriters, TextRowsAlwaysSayChanged) {
    ChangeGrid grid = GridWithRelations(true);
    AddTextChange("Silver Crate ", "ICBM (Nuke)", "HealBase", grid);
    AddTextChange("Report ", "An explosion", "An explosion", grid);
    AddTextChange("Image ", "", "Attack Dog", grid);
    EXPECT_EQ(RowAt(grid, 1), Value("Silver Crate ", "ICBM (Nuke)", " changed from ", "HealBase"));
    EXPECT_EQ(RowAt(grid, 2), Value("Report ", "An explosion", " changed from ", "An explosion"));
    EXPECT_EQ(RowAt(grid, 3), Value("Image ", "", " changed from ", "Attack Dog"));
}

TEST(RowWriters, ArrowRelationsAreBlankGlyphBlank) {
    ChangeGrid grid = GridWithRelations(false);
    AddIntegerChange("Up ", 2, 1, grid);
    AddRealChange("Down ", 1.0f, 2.0f, grid);
    AddTextChange("Changed ", "Yes", "No", grid);
    const std::string expected[] = {" \xF1 ", " \xF2 ", " \xF4 "};
    for (int row = 1; row <= 3; ++row) {
        const std::string& relation = grid.text(row, 2);
        ASSERT_EQ(relation.size(), 3u);
        EXPECT_EQ(relation, expected[row - 1]);
    }
}

TEST(RowWriters, RowsKeepTheRelationTextTheyWereWrittenWith) {
    ChangeGrid grid = GridWithRelations(true);
    AddIntegerChange("A ", 2, 1, grid);
    // Only the up text is replaced; the other two are passed back as they are. Row 1 keeps the
    // words and row 2 gets the arrow.
    grid.setRelations(ArrowUpRelation, grid.downRelation(), grid.changedRelation());
    AddIntegerChange("B ", 2, 1, grid);
    EXPECT_EQ(grid.text(1, 2), " up from ");
    EXPECT_EQ(grid.text(2, 2), " \xF1 ");
}

TEST(RowWriters, CategoryHeadingsByNumber) {
    const char* titles[] = {
        "General Crate Settings",
        "ChronoShift Side Effects",
        "Repair and Refit Settings",
        "Combat and Damage Settings",
        "Income and Production Settings",
        "Audio Visual Settings",
        "Computer Movement and Control Settings",
        "Miscellaneous Settings",
        "Multiplayer Settings",
        "Recharge Times Settings",
        "Artifical Intelligence Settings",
        "IQ Settings",
        "Country Settings",
        "Difficulty Settings",
        "Infantry Settings",
        "Land Types Settings",
        "Crate Powerup Settings",
        "Special Weapons Settings",
        "Structure Settings",
        "Warhead Settings",
        "Projectile Settings",
        "Weapon Settings",
        "Vehicle Settings",
    };
    ChangeGrid grid = GridWithRelations(true);
    // Each heading takes the next row, so in this grid the row index equals the category number,
    // and its title is at number - 1.
    for (int number = 1; number <= 23; ++number) {
        // A stale row underneath must not shine through the heading.
        grid.setText(number, 1, "stale");
        AddCategoryHeading(static_cast<ReportCategory>(number), grid);
        EXPECT_EQ(grid.changeRowCount(), number);
        EXPECT_EQ(RowAt(grid, number), Heading(titles[number - 1]));
    }
}

// Dropping a heading clears its row and lowers the change row count from 2 to 1. The next heading
// then lands in row 2 again, and the value after it in row 3, with no gap left behind.
TEST(RowWriters, SubHeadingAndDropLeaveTheRowEmptyAndItsIndexFree) {
    ChangeGrid grid = GridWithRelations(true);
    AddCategoryHeading(ReportCategory{14}, grid);
    AddObjectHeading("Easy", grid);
    EXPECT_EQ(RowAt(grid, 2), Heading("- Easy"));
    DropEmptyHeading(grid);
    EXPECT_EQ(grid.changeRowCount(), 1);
    EXPECT_EQ(RowAt(grid, 2), EmptyRow);
    AddObjectHeading("Normal", grid);
    AddRealChange("Armour ", 1.5f, 1.0f, grid);
    EXPECT_EQ(grid.changeRowCount(), 3);
    EXPECT_EQ(RowAt(grid, 2), Heading("- Normal"));
    EXPECT_EQ(RowAt(grid, 3), Value("Armour ", "1.5", Up, "1"));
}

TEST(RowKinds, HeadingsAreToldByTheirMarkerAndValueRowsByContent) {
    ChangeGrid grid = GridWithRelations(true);
    grid.writeTitles();
    AddCategoryHeading(ReportCategory::Vehicles, grid);
    AddObjectHeading("Light Tank", grid);
    AddIntegerChange("Cost ", 800, 700, grid);
    AddRealChange("Speed ", 1.0f, 2.0f, grid);
    AddTextChange("Name ", "Tank", "Light Tank", grid);
    // A value row whose label is empty still counts as a value row.
    grid.setText(6, 1, "5");
    // An unknown category number still writes a heading with an empty title.
    grid.setChangeRowCount(6);
    // The change row count was 5 after the three value rows. Setting it to 6 protects the row
    // filled by hand, so this heading goes to row 7.
    AddCategoryHeading(static_cast<ReportCategory>(99), grid);

    // A Setting cell written by hand with the marker but without the blank
    // of an object heading is a category heading.
    grid.setText(8, 0, "!-Odd");

    // The two texts differ only for object headings: one gives the bare name, the other keeps the
    // "- " in front. Neither contains the "!" marker, and rows that are not headings give empty
    // text for both.
    const struct {
        int row;
        RowKind kind;
        std::string_view heading;
        std::string_view shown;
    } cases[] = {
        {0, RowKind::Titles, "", ""},
        {1, RowKind::Category, "Vehicle Settings", "Vehicle Settings"},
        {2, RowKind::Object, "Light Tank", "- Light Tank"},
        {3, RowKind::Value, "", ""},
        {4, RowKind::Value, "", ""},
        {5, RowKind::Value, "", ""},
        {6, RowKind::Value, "", ""},
        {7, RowKind::Category, "", ""},
        {8, RowKind::Category, "-Odd", "-Odd"},
        {9, RowKind::Empty, "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.row);
        EXPECT_EQ(grid.rowKind(c.row), c.kind);
        EXPECT_EQ(grid.headingText(c.row), c.heading);
        EXPECT_EQ(grid.shownHeading(c.row), c.shown);
    }
    // Row 3 holds 800 against 700, row 4 holds 1 against 2, and row 5 holds two texts, which gives
    // up, down and changed.
    EXPECT_EQ(grid.relation(3), Relation::Up);
    EXPECT_EQ(grid.relation(4), Relation::Down);
    EXPECT_EQ(grid.relation(5), Relation::Changed);
}

} // namespace
} // namespace kestrune::testing
