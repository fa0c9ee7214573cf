/*
 * Narrows a grid of changes in two separate passes: FilterChangeRows picks the numbers of the rows
 * to show, and ExtractRows copies chosen rows into a new grid. A value row does not record the
 * headings it stands under, so both walk the change rows from the top and carry the current
 * category and object row along, 0 meaning none. Both put a heading in front of the first chosen
 * row below it and not again. The source grid is only read.
 */
#include "report/ChangeFilter.h"

#include <algorithm>
#include <array>

#include "report/ReportSubject.h"

namespace kestrune {

// Folding a byte twice gives the same result as once, so text folded earlier can be compared with
// bytes folded on the spot.
unsigned char FoldCase(unsigned char byte) noexcept {
    if (byte >= 'A' && byte <= 'Z') return static_cast<unsigned char>(byte + ('a' - 'A'));
    // Latin-1 capitals, except the multiplication sign.
    if (byte >= 0xC0 && byte <= 0xDE && byte != 0xD7) return static_cast<unsigned char>(byte + 0x20);
    // These capitals lie at no common distance from their small forms: 0x8A to 0x9A is 0x10, 0x9F
    // to 0xFF is 0x60.
    switch (byte) {
    case 0x8A:
        return 0x9A; // S caron
    case 0x8C:
        return 0x9C; // OE
    case 0x8E:
        return 0x9E; // Z caron
    case 0x9F:
        return 0xFF; // Y diaeresis
    default:
        return byte;
    }
}

namespace {

// Whether `haystack` contains `folded` (already case-folded).
bool ContainsFolded(std::string_view haystack, std::string_view folded) noexcept {
    // Needed for an empty haystack: the search would return its begin, which equals its end and
    // would read as not found.
    if (folded.empty()) return true;
    if (folded.size() > haystack.size()) return false;
    const auto equal = [](char a, char b) {
        return FoldCase(static_cast<unsigned char>(a)) == static_cast<unsigned char>(b);
    };
    return std::search(haystack.begin(), haystack.end(), folded.begin(), folded.end(), equal) != haystack.end();
}

} // namespace

// With a category in row 1, an object in row 2 and values in rows 3 and 4, a text found only in
// the label of row 4 gives rows 1, 2, 4, one shown change and two in total.
FilteredRows FilterChangeRows(const ChangeGrid& grid, std::string_view text) {
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    std::string folded(text);
    for (char& c : folded) c = static_cast<char>(FoldCase(static_cast<unsigned char>(c)));

    FilteredRows result;
    // Each grid row is added at most once, so this is the upper bound. A negative count would
    // become a huge size without the max.
    result.rows.reserve(static_cast<std::size_t>(std::max(grid.changeRowCount(), 0)));
    int category = 0, object = 0; // rows of the current headings, 0 for none
    bool categoryMatches = false, objectMatches = false;
    int categoryShown = 0, objectShown = 0; // the headings already in the result
    for (int row = 1; row <= grid.changeRowCount(); ++row) {
        switch (grid.rowKind(row)) {
        case RowKind::Category:
            category = row;
            categoryMatches = ContainsFolded(grid.headingText(row), folded);
            // A new category ends the object before it; otherwise values directly under the
            // category would inherit that object's heading and its match.
            object = 0;
            objectMatches = false;
            break;
        case RowKind::Object:
            object = row;
            objectMatches = ContainsFolded(grid.headingText(row), folded);
            break;
        case RowKind::Value: {
            ++result.totalChanges;
            if (!categoryMatches && !objectMatches && !ContainsFolded(PlainSettingLabel(grid.text(row, 0)), folded))
                break;
            // Headings wait until a value row passes, so one whose values all fail never appears.
            if (category != 0 && categoryShown != category) {
                result.rows.push_back(category);
                categoryShown = category;
            }
            if (object != 0 && objectShown != object) {
                result.rows.push_back(object);
                objectShown = object;
            }
            result.rows.push_back(row);
            ++result.shownChanges;
            break;
        }
        case RowKind::Titles:
        case RowKind::Empty:
            break;
        }
    }
    return result;
}

ChangeGrid ExtractRows(const ChangeGrid& grid, std::span<const int> rows) {
    ChangeGrid part;
    part.writeTitles();
    // The copied relation cells are recognised by comparison with the new grid's own relation
    // texts, so these must match the source.
    part.setRelations(grid.upRelation(), grid.downRelation(), grid.changedRelation());

    // The heading each change row stands under, found by one walk.
    std::vector<std::array<int, 2>> headings(static_cast<std::size_t>(std::max(grid.changeRowCount(), 0)) + 1);
    int category = 0, object = 0;
    for (int row = 1; row <= grid.changeRowCount(); ++row) {
        const RowKind kind = grid.rowKind(row);
        if (kind == RowKind::Category) {
            category = row;
            object = 0;
        } else if (kind == RowKind::Object) {
            object = row;
        }
        // A heading row is entered as its own category or object, which is why the tests below
        // compare with the row itself.
        headings[static_cast<std::size_t>(row)] = {category, kind == RowKind::Category ? 0 : object};
    }

    int lastCopied = 0;
    auto copy = [&](int row) {
        if (row <= lastCopied) return; // a heading already copied, or rows out of order
        const int target = part.appendChangeRow();
        for (int col = 0; col < GridColumnCount; ++col) part.setText(target, col, grid.text(row, col));
        lastCopied = row;
    };
    int categoryCopied = 0, objectCopied = 0;
    for (int row : rows) {
        // Numbers outside the change rows, repeats and steps backwards are skipped: 4, 3, 4, 6
        // copies rows 4 and 6, with their headings.
        if (row < 1 || row > grid.changeRowCount() || row <= lastCopied) continue;
        const auto [rowCategory, rowObject] = headings[static_cast<std::size_t>(row)];
        if (rowCategory != 0 && rowCategory != row && rowCategory != categoryCopied) {
            copy(rowCategory);
            categoryCopied = rowCategory;
        }
        if (rowObject != 0 && rowObject != row && rowObject != objectCopied) {
            copy(rowObject);
            objectCopied = rowObject;
        }
        copy(row);
        if (grid.rowKind(row) == RowKind::Category) categoryCopied = row;
        if (grid.rowKind(row) == RowKind::Object) objectCopied = row;
    }
    // Appending leaves the row count alone, so it is set here: three change rows and the titles
    // make 4, and an empty result keeps the minimum of 2.
    part.setRowCount(part.changeRowCount() >= 1 ? part.changeRowCount() + 1 : 2);
    return part;
}

} // namespace kestrune
