// What the libFuzzer targets share: a message sink that only counts, the
// defaults record built once, and a change grid spelled by the input.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>
#include <string>
#include <string_view>

#include "common/MessageSink.h"
#include "report/ChangeGrid.h"
#include "settings/SettingsRecord.h"

namespace kestrune::fuzzing {

class CountingMessages : public MessageSink {
public:
    void plain(std::string_view text) override { count += text.size(); }
    void information(std::string_view text, int) override { count += text.size(); }
    void warning(std::string_view text, int) override { count += text.size(); }
    std::size_t count = 0;
};

// The defaults the loader starts from, built once per process.
inline const SettingsRecord& StartRecord() {
    static const SettingsRecord start = [] {
        SettingsRecord r{};
        SetDefaultSettings(r);
        return r;
    }();
    return start;
}

// Reads the input as a change grid, so the writers can be fuzzed without
// the comparison in front of them. Layout:
//   byte 0      bit 0: word relations (else arrows); bits 1-7 go to `flags`
//   then rows, each a kind byte followed by counted texts (a length byte
//   and that many bytes; a text cut short by the end of the input ends
//   there):
//     kind % 4 == 0: a category heading, one text
//     kind % 4 == 1: an object heading, one text
//     kind % 4 == 2: a value row: label, new value, old value, and a
//                    relation byte (0 up, 1 down, 2 changed, else a
//                    counted text of its own)
//     kind % 4 == 3: an empty heading dropped again (DropEmptyHeading)
// Rows are written through the grid's row writers, as a comparison would.
class GridReader {
public:
    explicit GridReader(std::span<const std::uint8_t> data) : data_(data) {}

    // Fills `grid` with the rows; returns the flag bits of byte 0.
    unsigned read(ChangeGrid& grid) {
        grid.writeTitles();
        grid.setChangeRowCount(0);
        unsigned flags = 0;
        if (!data_.empty()) {
            flags = data_[0];
            data_ = data_.subspan(1);
        }
        grid.useRelations((flags & 1) != 0 ? RelationForm::Words : RelationForm::Arrows);
        while (!data_.empty()) {
            const unsigned kind = next();
            switch (kind % 4) {
            case 0: {
                // Category titles are fixed; the text picks one, and a
                // damaged number picks none.
                const std::string_view t = text();
                AddCategoryHeading(static_cast<ReportCategory>(t.empty() ? 0 : static_cast<unsigned char>(t[0]) % 25),
                                   grid);
                break;
            }
            case 1:
                AddObjectHeading(text(), grid);
                break;
            case 2: {
                const std::string label(text());
                const std::string newValue(text());
                const std::string oldValue(text());
                const unsigned relation = data_.empty() ? 2 : next();
                const int row = grid.appendChangeRow();
                grid.setText(row, 0, "    " + label);
                grid.setText(row, 1, newValue);
                grid.setText(row, 2,
                             relation == 0   ? std::string_view(grid.upRelation())
                             : relation == 1 ? std::string_view(grid.downRelation())
                             : relation == 2 ? std::string_view(grid.changedRelation())
                                             : text());
                grid.setText(row, 3, oldValue);
                break;
            }
            default:
                AddObjectHeading(text(), grid);
                DropEmptyHeading(grid);
                break;
            }
        }
        grid.setRowCount(grid.changeRowCount() + 1);
        return flags >> 1;
    }

private:
    unsigned next() {
        const unsigned b = data_.empty() ? 0 : data_[0];
        if (!data_.empty()) data_ = data_.subspan(1);
        return b;
    }
    std::string_view text() {
        const std::size_t length = std::min<std::size_t>(next(), data_.size());
        const std::string_view t(reinterpret_cast<const char*>(data_.data()), length);
        data_ = data_.subspan(length);
        return t;
    }

    std::span<const std::uint8_t> data_;
};

} // namespace kestrune::fuzzing
