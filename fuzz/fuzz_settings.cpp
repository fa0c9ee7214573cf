// The whole way of one settings file, as kestrune-report takes it: any
// bytes written to a file and loaded from it (version probe, version-5
// conversion, refusal), compared with the defaults and written as the text
// report, CSV and JSON. The parts have targets of their own (fuzz_load,
// fuzz_compare, fuzz_text, fuzz_csv, fuzz_json), which run much faster.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>
#include <unistd.h>
#include <vector>

#include "files/SettingsFile.h"
#include "fuzz/FuzzSupport.h"
#include "report/CsvReport.h"
#include "report/GenerateChanges.h"
#include "report/JsonReport.h"
#include "report/TextReport.h"

namespace {

const std::string& ScratchPath() {
    static const std::string path = [] {
        const char* dir = std::getenv("TMPDIR");
        return std::string(dir && *dir ? dir : "/tmp") + "/kestrune-fuzz-" + std::to_string(getpid()) + ".vnt";
    }();
    return path;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace kestrune;
    const std::string& path = ScratchPath();
    if (std::FILE* f = std::fopen(path.c_str(), "wb")) {
        if (size) std::fwrite(data, 1, size, f);
        std::fclose(f);
    } else {
        return 0;
    }

    static SettingsRecord current = fuzzing::StartRecord();
    static SettingsRecord defaults;
    std::string fileName;
    fuzzing::CountingMessages messages;
    LoadFile(current, fileName, path, messages);
    MakeDefaultSettings(defaults, current);

    // One grid for the whole run, as the window keeps one: rows of an earlier
    // input must never leak into a later report.
    static ChangeGrid grid;
    grid.writeTitles();
    const bool verbose = size > 2 && (data[2] & 1);
    GenerateChanges(defaults, current, grid, verbose ? RelationForm::Words : RelationForm::Arrows, &messages);

    std::vector<std::string> lines;
    BuildReportLines(lines, grid, fileName, CompareMode::Defaults, current.FileDescription.view());
    std::string out;
    CsvReport(CsvOptions{.batch = !verbose}).append(out, grid, fileName);
    JsonReport json(std::nullopt, verbose);
    json.append(out, grid, fileName);
    json.finish(out);
    return 0;
}
