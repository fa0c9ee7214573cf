// The CSV of any change grid, single and batch, guarded and raw. The output
// must stay valid UTF-8 whatever bytes the cells hold.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

#include "fuzz/FuzzSupport.h"
#include "report/Cp1252.h"
#include "report/CsvReport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace kestrune;
    static ChangeGrid grid;
    const unsigned flags = fuzzing::GridReader(std::span<const std::uint8_t>(data, size)).read(grid);
    const CsvOptions options{.batch = (flags & 1) != 0, .raw = (flags & 2) != 0};
    std::string out;
    CsvReport csv(options);
    csv.append(out, grid, "=fuzz,\"\xE9\".vnt");
    csv.append(out, grid, "second.vnt");
    if (!IsValidUtf8(out)) __builtin_trap();
    return 0;
}
