// Any bytes as a settings file: loading (version probe, version-5
// conversion, refusal), then the report in both relation forms and the
// text report.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <unistd.h>
#include <vector>

#include "files/SettingsFile.h"
#include "report/GenerateChanges.h"
#include "common/MessageSink.h"
#include "report/TextReport.h"
#include "settings/SettingsRecord.h"

namespace {

class CountingMessages : public kestrune::MessageSink {
public:
    void plain(std::string_view text) override { count += text.size(); }
    void information(std::string_view text, int) override { count += text.size(); }
    void warning(std::string_view text, int) override { count += text.size(); }
    std::size_t count = 0;
};

const std::string& ScratchPath() {
    static const std::string path = [] {
        const char* dir = std::getenv("TMPDIR");
        return std::string(dir && *dir ? dir : "/tmp") + "/kestrune-fuzz-" + std::to_string(getpid()) + ".vnt";
    }();
    return path;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string& path = ScratchPath();
    if (std::FILE* f = std::fopen(path.c_str(), "wb")) {
        if (size) std::fwrite(data, 1, size, f);
        std::fclose(f);
    } else {
        return 0;
    }

    static kestrune::SettingsRecord current;
    static bool initialised = false;
    if (!initialised) {
        kestrune::SetDefaultSettings(current);
        initialised = true;
    }
    std::string fileName;
    CountingMessages messages;
    kestrune::LoadFile(current, fileName, path, messages);

    kestrune::SettingsRecord defaults;
    kestrune::MakeDefaultSettings(defaults, current);

    // One grid for the whole run, as the window keeps one: rows of an earlier
    // input must never leak into a later report.
    static kestrune::ChangeGrid grid;
    grid.writeTitles();
    for (const bool verbose : {true, false}) {
        // Loaded against defaults, and the other way round, so that damaged
        // values reach both the new and the old column.
        kestrune::GenerateChanges(defaults, current, grid, verbose, &messages);
        std::vector<std::string> lines;
        kestrune::BuildReportLines(lines, grid, fileName, kestrune::CompareMode::Defaults,
                                 current.FileDescription.view());
        kestrune::GenerateChanges(current, defaults, grid, verbose, &messages);
        lines.clear();
        kestrune::BuildReportLines(lines, grid, fileName, kestrune::CompareMode::LastSaved,
                                 current.FileDescription.view());
    }
    return 0;
}
