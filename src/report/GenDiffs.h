// The change grid, its row writers and the report driver.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace kestrune {

struct SettingsRecord;
class MessageSink;

inline constexpr int GridColumnCount = 4;
inline constexpr std::array<std::string_view, GridColumnCount> GridTitles{
    "Setting", "New Value", "Relation", "Old Value"};

// Four text columns; row 0 holds the titles, change rows start at row 1.
// Cells written at or beyond the row count persist until a smaller row
// count discards them. The grid also carries the state of the last run:
// ChangeRowCount and the relation texts its rows were written with.
class ChangeGrid {
public:
    ChangeGrid();

    int rowCount() const noexcept { return rowCount_; }
    void setRowCount(int count);

    // Writes a cell of any row from 0 upwards, growing storage as needed.
    void setCell(int col, int row, std::string_view text);
    std::string& cellRef(int col, int row);
    // An empty text for a cell that was never written.
    const std::string& cell(int col, int row) const noexcept;

    void writeTitles();

    std::int32_t ChangeRowCount = 0;
    std::string UpRelation;
    std::string DownRelation;
    std::string ChangedRelation;

private:
    std::vector<std::array<std::string, GridColumnCount>> rows_;
    int rowCount_ = 2;
};

// Relation texts. The arrow forms hold the bytes 0xF1, 0xF2 and 0xF4.
inline constexpr std::string_view VerboseUpRelation = " up from ";
inline constexpr std::string_view VerboseDownRelation = " down from ";
inline constexpr std::string_view VerboseChangedRelation = " changed from ";
inline constexpr std::string_view ArrowUpRelation = " \xF1 ";
inline constexpr std::string_view ArrowDownRelation = " \xF2 ";
inline constexpr std::string_view ArrowChangedRelation = " \xF4 ";

inline constexpr std::string_view NoChangesMessage = "There are no changes to display";

// Row writers. Each increments ChangeRowCount and writes that row.
void AddIntegerChange(std::string_view label, std::int32_t newValue, std::int32_t oldValue, ChangeGrid& grid);
void AddRealChange(std::string_view label, float newValue, float oldValue, ChangeGrid& grid);
void AddTextChange(std::string_view label, std::string_view newText, std::string_view oldText, ChangeGrid& grid);
void AddCategoryHeading(int number, ChangeGrid& grid);
void AddSubHeading(std::string_view text, ChangeGrid& grid);
void DropEmptyHeading(ChangeGrid& grid);

// One complete run: old is the reference (defaults), new the loaded file.
// When nothing changed, `messages` (if given) receives the information
// message NoChangesMessage.
void GenerateChanges(const SettingsRecord& oldRecord, const SettingsRecord& newRecord, ChangeGrid& grid,
                     bool verboseDescriptions, MessageSink* messages);

} // namespace kestrune
