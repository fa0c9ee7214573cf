/*
 * Checks ExtractFileName against a table of paths: backslash and forward slash both separate,
 * whichever comes last wins, a path without either comes back whole, and a trailing separator or
 * an empty path gives an empty name.
 */
#include <gtest/gtest.h>

#include "common/FileName.h"

namespace kestrune {
namespace {

TEST(ExtractFileName, TakesThePartAfterTheLastSeparator) {
    const struct {
        const char* path;
        const char* name;
    } cases[] = {
        {"C:\\Games\\Tanks.vnt", "Tanks.vnt"},
        {"C:\\Mods\\Big.Tanks.vnt", "Big.Tanks.vnt"},
        {"/home/player/mods/Fast.vnt", "Fast.vnt"},
        {"mixed/dir\\file.vnt", "file.vnt"},
        {"mixed\\dir/file.vnt", "file.vnt"},
        {"Plain.vnt", "Plain.vnt"},
        {"folder/", ""},
        {"", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(ExtractFileName(c.path), c.name);
    }
}

} // namespace
} // namespace kestrune
