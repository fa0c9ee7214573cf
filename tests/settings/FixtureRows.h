// Reading the small delimited fixture tables of the settings tests.
#pragma once

#include <cstring>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "tests/support/RecordBuilder.h"

namespace kestrune::testing {

// The rows of a fixture table after its heading line, each split into
// exactly `columns` cells at `separator`; the last cell keeps any further
// separators.
inline std::vector<std::vector<std::string>> FixtureRows(std::string_view name, char separator, std::size_t columns) {
    std::istringstream in(Fixture(name));
    std::vector<std::vector<std::string>> rows;
    std::string line;
    std::getline(in, line); // heading
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty()) continue;
        std::vector<std::string> cells;
        std::size_t start = 0;
        while (cells.size() + 1 < columns) {
            const std::size_t end = line.find(separator, start);
            if (end == std::string::npos) break;
            cells.push_back(line.substr(start, end - start));
            start = end + 1;
        }
        cells.push_back(line.substr(start));
        if (cells.size() != columns) throw std::runtime_error("malformed fixture line: " + line);
        rows.push_back(std::move(cells));
    }
    return rows;
}

// A record whose every byte is `fill`.
inline SettingsRecord FilledRecord(unsigned char fill) {
    SettingsRecord r;
    std::memset(RecordBytes(r), fill, sizeof r);
    return r;
}

} // namespace kestrune::testing
