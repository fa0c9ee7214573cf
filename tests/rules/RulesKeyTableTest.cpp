// The rules key table against the reference map of the rules text: row for
// row the same block, field, section, key, form and class, and each row's
// member reaching the very field the map names, at its width and sign.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "rules/RulesKeyTable.h"
#include "tests/support/RecordBuilder.h"

namespace kestrune::testing {
namespace {

// Every cell stays text, so a form or class is compared by the name the table's own functions
// print for it. The members stand in the order of the header line ReadMap checks, because each row
// is filled by position.
struct MapRow {
    std::string block, field, section, key, form, keyClass;
};

// Cuts at every comma and knows no quotes, so a cell cannot hold a comma itself.
std::vector<std::string> SplitCsvLine(const std::string& line) {
    std::vector<std::string> cells;
    std::stringstream stream(line);
    std::string cell;
    while (std::getline(stream, cell, ',')) cells.push_back(cell);
    // getline gives no cell for what follows a final comma: "a,b," yields only "a" and "b". The
    // empty third cell is added here, or a row whose last cell is empty would come out one short.
    if (!line.empty() && line.back() == ',') cells.emplace_back();
    return cells;
}

// The map's field names, with the spellings the record headers now use.
std::string HeaderFieldName(const std::string& mapName) {
    // Only names spelled differently in the headers need an entry; every other name passes through
    // unchanged. Section and key cells do not go through here, since a misspelt key is what the
    // rules text really contains.
    static const std::map<std::string, std::string> renamed = {
        {"Supress", "Suppress"},
        {"GapRegenegrationInterval", "GapRegenerationInterval"},
        {"RefundPercenatage", "RefundPercentage"},
        {"RepairPercenatage", "RepairPercentage"},
        {"FireSupress", "FireSuppress"},
        {"InfantryBaseMultiplyer", "InfantryBaseMultiplier"},
        {"Pananoid", "Paranoid"},
    };
    const auto found = renamed.find(mapName);
    return found == renamed.end() ? mapName : found->second;
}

// Rows keep the order of the file, because EveryRowMatchesTheReferenceMap pairs them with the
// table by index alone.
std::vector<MapRow> ReadMap() {
    std::stringstream text(Fixture("rules/rules-ini-map.csv"));
    std::string line;
    std::getline(text, line);
    // getline cuts at LF only, so a file with CR LF ends leaves a CR on each line. It would
    // otherwise become part of the last cell.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    EXPECT_EQ(line, "block,field,section,key,form,class");
    std::vector<MapRow> rows;
    while (std::getline(text, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty()) continue;
        const auto cells = SplitCsvLine(line);
        EXPECT_EQ(cells.size(), 6u) << line;
        // A fatal ASSERT cannot be used in a function that returns a value, so a bad row is
        // reported above and then skipped, before cells[5] could be read out of range.
        if (cells.size() != 6) continue;
        rows.push_back({cells[0], HeaderFieldName(cells[1]), cells[2], cells[3], cells[4], cells[5]});
    }
    return rows;
}

TEST(RulesKeyTableTest, EveryRowMatchesTheReferenceMap) {
    const auto map = ReadMap();
    const auto table = RulesKeyTable();
    // Fatal on purpose: the loop indexes the table with the map's positions, so the sizes must
    // agree first.
    ASSERT_EQ(table.size(), map.size());
    for (std::size_t i = 0; i < map.size(); ++i) {
        const RulesKeyRow& row = table[i];
        SCOPED_TRACE("row " + std::to_string(i + 2) + ": " + map[i].block + " " + map[i].field);
        EXPECT_EQ(row.block, map[i].block);
        EXPECT_EQ(row.field, map[i].field);
        EXPECT_EQ(RulesSectionText(row), map[i].section);
        EXPECT_EQ(RulesKeyText(row), map[i].key);
        EXPECT_EQ(RulesFormName(row.form), map[i].form);
        EXPECT_EQ(RulesKeyClassName(row.keyClass), map[i].keyClass);
    }
}

// Record blocks that are plain arrays of names.
bool IsNameBlock(std::string_view block) {
    return block == "StructureNames" || block == "VehicleNames" || block == "InfantryNames";
}

TEST(RulesKeyTableTest, EveryRowReachesTheFieldItNamesAtItsWidthAndSign) {
    for (const RulesKeyRow& row : RulesKeyTable()) {
        SCOPED_TRACE(std::string(row.block) + " " + std::string(row.field));
        const int count = RulesElementCount(row.access.elements);
        const bool single = row.access.elements == RulesElements::Single;
        // The first and the last element are enough to show a wrong start or a wrong stride. For a
        // Single row count is 1, so element 0 is simply checked twice.
        for (int element : {0, count - 1}) {
            SCOPED_TRACE("element " + std::to_string(element));
            // The table counts elements from 0 and RecordBuilder from 1, with 0 kept for blocks
            // that exist once. Element 0 of the vehicles is therefore number 1 there.
            const int number = single ? 0 : element + 1; // as RecordBuilder numbers them
            if (IsNameBlock(row.block) || row.field == "Description") {
                ASSERT_EQ(row.access.kind, FieldKind::Text);
                SettingsRecord r = DefaultRecord();
                SetText(r, row.block, number, "Name" == row.field ? "Name" : "Description", "Probe");
                EXPECT_EQ(row.access.get(r, element).text, "Probe");
                continue;
            }
            std::string field(row.field);
            // A row of bytes is compared by the place of its first byte only; there is no single
            // value to write and read back.
            if (row.access.kind == FieldKind::Bytes) field += "[0]";
            EXPECT_EQ(row.access.offset(element), FieldByteOffset(row.block, number, field));
            if (row.access.kind == FieldKind::Bytes) continue;
            // -1 shows the width and the sign: 255 in a byte, -1 in a signed field.
            SettingsRecord r = DefaultRecord();
            // -1.5 is exact in a single, so it can be compared for equality after the round trip.
            SetField(r, row.block, number, field, row.access.kind == FieldKind::Real ? -1.5 : -1.0);
            const FieldValue value = row.access.get(r, element);
            if (row.access.kind == FieldKind::Real) {
                EXPECT_EQ(value.real, -1.5f);
            } else {
                // Both sides read the same stored bytes. If the row took an unsigned byte for a
                // signed one, it would give -1 where GetField gives 255.
                EXPECT_EQ(static_cast<double>(value.integer), GetField(r, row.block, number, field));
            }
        }
    }
}

TEST(RulesKeyTableTest, FormsStoreTheKindOfValueTheirFieldHolds) {
    for (const RulesKeyRow& row : RulesKeyTable()) {
        SCOPED_TRACE(std::string(row.block) + " " + std::string(row.field));
        switch (row.form) {
        case RulesForm::None:
            EXPECT_EQ(row.keyClass, RulesKeyClass::None);
            break;
        case RulesForm::Fixed:
        case RulesForm::PercentReal:
        case RulesForm::PowerupValue:
            EXPECT_EQ(row.access.kind, FieldKind::Real);
            break;
        case RulesForm::Name:
            EXPECT_EQ(row.access.kind, FieldKind::Text);
            break;
        default:
            // Any form not named above must sit on an integer field. A new form that stores a real
            // or a text needs its own case, or its rows fail here.
            EXPECT_EQ(row.access.kind, FieldKind::Integer);
            break;
        }
    }
}

TEST(RulesKeyTableTest, NoSectionNameServesTwoKindsOfElement) {
    std::map<std::string, std::string> owner;
    const RulesElements all[] = {RulesElements::Difficulty,  RulesElements::Countries, RulesElements::Weapons,
                                 RulesElements::Projectiles, RulesElements::Warheads,  RulesElements::LandTypes,
                                 RulesElements::Structures,  RulesElements::Vehicles,  RulesElements::Infantry};
    // Single and Powerups are not in the list, as their sections have fixed names, which are
    // checked after the loop.
    for (RulesElements elements : all) {
        for (std::string_view id : RulesElementIds(elements)) {
            std::string lower(id);
            // Section names are matched in any case by the reader, so two ids that differ only in
            // case would clash as well.
            for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
            // emplace leaves an existing entry alone, so on a clash `it` still holds the id that
            // came first and the message can name both.
            const auto [it, added] = owner.emplace(lower, std::string(id));
            EXPECT_TRUE(added) << id << " also names " << it->second;
        }
    }
    // Written in lower case because the keys of `owner` are.
    for (std::string_view fixed : {"general", "recharge", "ai", "iq", "multiplayerdefaults", "powerups"})
        EXPECT_EQ(owner.count(std::string(fixed)), 0u) << fixed;
}

TEST(RulesKeyTableTest, ElementCountsAreTheRecordsOwn) {
    EXPECT_EQ(RulesElementCount(RulesElements::Single), 1);
    EXPECT_EQ(RulesElementCount(RulesElements::Structures), StructureCount);
    EXPECT_EQ(RulesElementCount(RulesElements::Vehicles), VehicleCount);
    EXPECT_EQ(RulesElementCount(RulesElements::Infantry), InfantryCount);
    EXPECT_EQ(RulesElementCount(RulesElements::Weapons), WeaponCount);
    EXPECT_EQ(RulesElementCount(RulesElements::Powerups), PowerupCount);
    // Ids are indexed from 0 while the codes in the record start at 1: C1 at index 14 is the image
    // code 15 that RulesTextReaderTest expects for Image=c1.
    EXPECT_EQ(RulesElementIds(RulesElements::Structures)[47], "QUEE");
    EXPECT_EQ(RulesElementIds(RulesElements::Infantry)[14], "C1");
    EXPECT_EQ(RulesElementIds(RulesElements::Weapons)[23], "TeslaZap");
}

} // namespace
} // namespace kestrune::testing
