// Speed of reading the shipped rules.ini over the defaults, and of writing
// a fragment.
//
// Run a Release build from the source folder (the rules text is read from
// tests/fixtures/rules): bench_rules --benchmark_repetitions=5
// --benchmark_report_aggregates_only=true and read the medians. The reading
// of rules.ini should stay under a millisecond.
#include <benchmark/benchmark.h>

#include <cstring>
#include <fstream>
#include <iterator>
#include <span>
#include <stdexcept>
#include <string>

#include "rules/RulesFragmentWriter.h"
#include "rules/RulesTextReader.h"
#include "settings/SettingsRecord.h"

namespace {

using namespace kestrune;

std::string ReadText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("cannot open " + path + " (run from the source folder)");
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

SettingsRecord Defaults() {
    SettingsRecord record;
    std::memset(&record, 0, sizeof record);
    SetDefaultSettings(record);
    return record;
}

void BM_ReadShippedRules(benchmark::State& state) {
    const std::string rules = ReadText("tests/fixtures/rules/rules.ini");
    const SettingsRecord defaults = Defaults();
    const RulesSource source{"rules.ini", rules};
    for (auto _ : state) {
        RulesReadResult result = ReadRulesTexts(defaults, std::span<const RulesSource>(&source, 1));
        benchmark::DoNotOptimize(result.record);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(rules.size()));
}
BENCHMARK(BM_ReadShippedRules)->Unit(benchmark::kMicrosecond);

// A fragment of the shipped rules and the ant missions against the
// defaults: a few keys among many equal fields.
void BM_WriteFragment_ShippedRules(benchmark::State& state) {
    const std::string rules = ReadText("tests/fixtures/rules/rules.ini");
    const std::string ants = ReadText("tests/fixtures/rules/ants.ini");
    const SettingsRecord defaults = Defaults();
    const RulesSource sources[] = {{"rules.ini", rules}, {"ants.ini", ants}};
    const SettingsRecord record = ReadRulesTexts(defaults, sources).record;
    for (auto _ : state) {
        RulesFragment fragment = WriteRulesFragment(record, defaults);
        benchmark::DoNotOptimize(fragment.text.data());
    }
}
BENCHMARK(BM_WriteFragment_ShippedRules)->Unit(benchmark::kMicrosecond);

// Every tech level and every weapon's damage changed: a fragment with a
// key in most element sections.
void BM_WriteFragment_ManyKeys(benchmark::State& state) {
    const SettingsRecord defaults = Defaults();
    SettingsRecord record = defaults;
    for (I8& level : record.StructureTechLevels) level = static_cast<std::int8_t>(level + 1);
    for (I8& level : record.VehicleTechLevels) level = static_cast<std::int8_t>(level + 1);
    for (I8& level : record.InfantryTechLevels) level = static_cast<std::int8_t>(level + 1);
    for (WeaponRecord& weapon : record.Weapons) weapon.Damage = static_cast<std::int16_t>(weapon.Damage + 1);
    for (WeaponRecord& weapon : record.Weapons) weapon.Range = weapon.Range + 0.25f;
    std::size_t bytes = 0;
    for (auto _ : state) {
        RulesFragment fragment = WriteRulesFragment(record, defaults);
        bytes = fragment.text.size();
        benchmark::DoNotOptimize(fragment.text.data());
    }
    state.counters["bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_WriteFragment_ManyKeys)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
