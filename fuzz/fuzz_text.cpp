// The text report of any change grid: headings, boxed rows of any width and
// the header and footer lines.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "fuzz/FuzzSupport.h"
#include "report/TextReport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace kestrune;
    static ChangeGrid grid;
    const unsigned flags = fuzzing::GridReader(std::span<const std::uint8_t>(data, size)).read(grid);
    std::vector<std::string> lines;
    BuildReportLines(lines, grid, "dir/fuzz.vnt", (flags & 1) ? CompareMode::LastSaved : CompareMode::Defaults,
                     "A description");
    return 0;
}
