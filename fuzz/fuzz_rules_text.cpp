// Any bytes as rules text: read over the defaults, then the fragment of
// what was read written and read back. Besides crashes, hangs and memory
// errors, this stops at the first input whose fragment does not read back
// cleanly: reading it must leave nothing aside, and the record read back
// must differ from the first in exactly the fields the fragment named as
// not expressible. The map name a read finds on the way must be the one
// FindMapName finds, and the read the same with it as without.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <tuple>

#include "rules/RulesKeyTable.h"

#include "rules/RulesFragmentWriter.h"
#include "rules/RulesTextReader.h"
#include "settings/SettingsRecord.h"

namespace {

const kestrune::SettingsRecord& Defaults() {
    static const kestrune::SettingsRecord defaults = [] {
        kestrune::SettingsRecord record{};
        kestrune::SetDefaultSettings(record);
        return record;
    }();
    return defaults;
}

void Check(bool condition, const char* what) {
    if (!condition) {
        std::fprintf(stderr, "fuzz_rules_text: %s\n", what);
        std::abort();
    }
}

kestrune::RulesReadResult Read(std::string_view text) {
    const kestrune::RulesSource source{"fuzz.ini", text};
    return kestrune::ReadRulesTexts(Defaults(), std::span<const kestrune::RulesSource>(&source, 1));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    (void)kestrune::LooksLikeRulesText(text);
    const std::optional<std::string> mapName = kestrune::FindMapName(text);

    const kestrune::RulesReadResult read = Read(text);
    Check(read.notes.listed.size() <= kestrune::RulesNotes::MaxListedNotes, "too many notes kept");
    Check(read.notes.listed.size() <= read.notes.count, "notes kept beyond their count");

    kestrune::SettingsRecord withName = Defaults();
    kestrune::RulesNotes withNameNotes;
    std::optional<std::string> foundName;
    kestrune::LayRulesText(withName, kestrune::RulesSource{"fuzz.ini", text}, withNameNotes, &foundName);
    Check(foundName == mapName, "the map name found on the way differs from FindMapName's");
    Check(std::memcmp(&withName, &read.record, sizeof withName) == 0 && withNameNotes.count == read.notes.count,
          "a read asked for the map name read otherwise");

    const kestrune::RulesFragment fragment = kestrune::WriteRulesFragment(read.record, Defaults());
    const kestrune::RulesReadResult back = Read(fragment.text);
    Check(back.notes.count == 0, "a fragment left keys aside");

    using Field = std::tuple<std::string_view, std::string_view, int>;
    std::set<Field> listed;
    for (const kestrune::InexpressibleField& field : fragment.notExpressible)
        listed.insert({field.block, field.field, field.element});
    std::set<Field> differing;
    for (const kestrune::RulesKeyRow& row : kestrune::RulesKeyTable()) {
        const int count = kestrune::RulesElementCount(row.access.elements);
        const bool single = row.access.elements == kestrune::RulesElements::Single;
        for (int element = 0; element < count; ++element) {
            bool differs;
            if (row.access.kind == kestrune::FieldKind::Text) {
                differs = row.access.get(read.record, element).text != row.access.get(back.record, element).text;
            } else {
                const std::size_t offset = row.access.offset(element);
                differs = std::memcmp(kestrune::RecordBytes(read.record) + offset,
                                      kestrune::RecordBytes(back.record) + offset, row.access.size) != 0;
            }
            if (differs) differing.insert({row.block, row.field, single ? 0 : element + 1});
        }
    }
    Check(differing == listed, "the fragment read back differs elsewhere than in the fields it could not write");
    return 0;
}
