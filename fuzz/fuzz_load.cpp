// Any bytes as the start of a settings file, loaded in memory: the version
// decision, the version-5 conversion, a short version-6 file and every
// refusal, without a file system in the way.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

#include "files/SettingsFile.h"
#include "fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace kestrune;
    static SettingsRecord current = fuzzing::StartRecord();
    std::string fileName = "previous.vnt";
    fuzzing::CountingMessages messages;
    // The record of the previous input stays, as the window's does, so a
    // short file over damaged contents is explored too.
    const LoadOutcome outcome =
        LoadSettingsBytes(current, fileName, std::span<const unsigned char>(data, size), "fuzz.vnt", messages);
    // Every outcome but a clean load or conversion says something.
    if (outcome != LoadOutcome::Loaded && outcome != LoadOutcome::Converted && messages.count == 0) __builtin_trap();
    return 0;
}
