// Damaged fields of a record compared with the defaults, one way or the
// other, in either relation form: every comparer row meets damaged codes,
// flags, counted strings and reals.
//
// The input is a first byte of choices (bit 0 the word relations, bit 1
// the defaults as the new record, so damaged values reach the old column
// too) and then patches of three bytes: a record offset (little-endian,
// modulo the record size) and the byte to put there. A few changed fields
// per input keep the comparison, and so the target, fast; whole damaged
// records are fuzz_settings' part. run.sh makes the seeds from the bundled
// examples and the cli tests' damaged files (cmp -l against the defaults).
#include <cstddef>
#include <cstdint>

#include "fuzz/FuzzSupport.h"
#include "report/GenerateChanges.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace kestrune;
    static SettingsRecord current, defaults;
    current = fuzzing::StartRecord();
    unsigned char* bytes = RecordBytes(current);
    for (std::size_t i = 1; i + 3 <= size; i += 3) {
        const std::size_t offset = (data[i] | (std::size_t{data[i + 1]} << 8)) % SettingsRecordSize;
        bytes[offset] = data[i + 2];
    }
    MakeDefaultSettings(defaults, current);
    // One grid for the whole run, as the window keeps one: rows of an
    // earlier input must never leak into a later comparison.
    static ChangeGrid grid;
    grid.writeTitles();
    fuzzing::CountingMessages messages;
    const unsigned choice = size > 0 ? data[0] : 0;
    if (choice & 2)
        GenerateChanges(current, defaults, grid, (choice & 1) != 0 ? RelationForm::Words : RelationForm::Arrows,
                        &messages);
    else
        GenerateChanges(defaults, current, grid, (choice & 1) != 0 ? RelationForm::Words : RelationForm::Arrows,
                        &messages);
    return 0;
}
