// The JSON of any change grid, single and batch. The output must stay
// valid UTF-8 with no raw control character whatever bytes the cells hold.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "fuzz/FuzzSupport.h"
#include "report/Cp1252.h"
#include "report/JsonReport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace kestrune;
    static ChangeGrid grid;
    const unsigned flags = fuzzing::GridReader(std::span<const std::uint8_t>(data, size)).read(grid);
    const bool batch = (flags & 1) != 0;
    std::string out;
    JsonReport json((flags & 2) ? std::optional<std::string_view>("old\\\x01.vnt") : std::nullopt, batch);
    json.append(out, grid, "fuzz\"\xE9.vnt");
    if (batch) json.append(out, grid, "second.vnt");
    json.finish(out);
    if (!IsValidUtf8(out)) __builtin_trap();
    // Line feeds come only from the layout; every other control byte is escaped.
    for (const char c : out)
        if (static_cast<unsigned char>(c) < 0x20 && c != '\n') __builtin_trap();
    return 0;
}
