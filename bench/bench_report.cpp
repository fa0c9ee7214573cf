// Speed of one report run and of the reports built from it.
//
// Run a Release build: bench_report --benchmark_repetitions=5
// --benchmark_report_aggregates_only=true and read the medians.
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <cstring>
#include <new>
#include <string>
#include <vector>

#include "report/ChangeFilter.h"
#include "report/GenerateChanges.h"
#include "report/HtmlReport.h"
#include "report/MarkdownReport.h"
#include "report/TextReport.h"
#include "settings/SettingsRecord.h"
#include "tests/support/EverythingChanged.h"
#include "tests/support/RecordBuilder.h"

// Every heap allocation of the process is counted, so a run can report how
// many it made: a run over equal records should make none once the grid's
// strings exist.
namespace {
// The count only ever grows, and frees do not lower it, so users take the difference of two
// readings. It is constant-initialised, so allocations made while other statics are set up, such
// as the benchmark registrations, already find it at zero.
std::atomic<long long> allocations{0};
}

// The replaced pair matches; GCC cannot see that through inlining.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
#endif

// The library's default array and nothrow forms forward here, so containers and strings are
// counted too; over-aligned allocations have their own operator and are not.
void* operator new(std::size_t size) {
    // Relaxed order is enough because the number guards no other data. An attempt that then fails
    // is counted as well.
    allocations.fetch_add(1, std::memory_order_relaxed);
    // malloc(0) may return null, which would look like exhausted memory here, so a request for
    // zero bytes asks for one.
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
// Memory from the operator above comes from malloc, so both delete forms must hand it to free.
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace {

using namespace kestrune;
using namespace kestrune::testing;

// Allocations per iteration, as a benchmark counter.
class AllocationCounter {
public:
    // The starting count is read here, so whatever was set up before construction stays out of the
    // result.
    explicit AllocationCounter(benchmark::State& state) : state_(state), start_(allocations.load()) {}
    ~AllocationCounter() {
        // The right side is evaluated first, so the map entry made for this name is not counted.
        // kAvgIterations divides by the iterations run: 3000 allocations over 1000 iterations show
        // as 3.
        state_.counters["allocs/iter"] =
            benchmark::Counter(static_cast<double>(allocations.load() - start_), benchmark::Counter::kAvgIterations);
    }

private:
    benchmark::State& state_;
    long long start_;
};

void BM_GenerateChanges_Equal(benchmark::State& state) {
    const SettingsRecord defaults = DefaultRecord();
    const SettingsRecord current = defaults;
    ChangeGrid grid;
    grid.writeTitles();
    GenerateChanges(defaults, current, grid, RelationForm::Words, nullptr); // the grid's strings exist from here on
    {
        AllocationCounter counter(state);
        for (auto _ : state) {
            GenerateChanges(defaults, current, grid, RelationForm::Words, nullptr);
            // Using the result keeps the optimiser from dropping the work that led to it.
            benchmark::DoNotOptimize(grid.changeRowCount());
        }
    }
}
BENCHMARK(BM_GenerateChanges_Equal);

void BM_GenerateChanges_AllChanged(benchmark::State& state) {
    const SettingsRecord defaults = DefaultRecord();
    const SettingsRecord current = EverythingChanged(defaults, InfantryChange::InsideTables);
    ChangeGrid grid;
    grid.writeTitles();
    GenerateChanges(defaults, current, grid, RelationForm::Words, nullptr);
    {
        // The inner block ends the counting before the "rows" entry below allocates its own place
        // in the map.
        AllocationCounter counter(state);
        for (auto _ : state) {
            GenerateChanges(defaults, current, grid, RelationForm::Words, nullptr);
            benchmark::DoNotOptimize(grid.changeRowCount());
        }
    }
    state.counters["rows"] = grid.changeRowCount();
}
BENCHMARK(BM_GenerateChanges_AllChanged);

void BM_BuildReportLines_AllChanged(benchmark::State& state) {
    const SettingsRecord defaults = DefaultRecord();
    const SettingsRecord current = EverythingChanged(defaults, InfantryChange::InsideTables);
    ChangeGrid grid;
    grid.writeTitles();
    // The grid is filled once, outside the loop, so only turning it into lines is timed.
    GenerateChanges(defaults, current, grid, RelationForm::Words, nullptr);
    std::size_t lineCount = 0;
    for (auto _ : state) {
        // A fresh vector for each iteration puts its growth, its strings and their release into
        // the measured time.
        std::vector<std::string> lines;
        BuildReportLines(lines, grid, "/mods/Everything.vnt", CompareMode::Defaults, current.FileDescription.view());
        lineCount = lines.size();
        benchmark::DoNotOptimize(lines.data());
    }
    state.counters["lines"] = static_cast<double>(lineCount);
}
BENCHMARK(BM_BuildReportLines_AllChanged);

void BM_MarkdownReport_AllChanged(benchmark::State& state) {
    const SettingsRecord defaults = DefaultRecord();
    const SettingsRecord current = EverythingChanged(defaults, InfantryChange::InsideTables);
    ChangeGrid grid;
    GenerateChanges(defaults, current, grid, RelationForm::Words, nullptr);
    // The subject holds a pointer to the grid, not a copy, so the grid has to outlive the loop.
    const ReportSubject subject{"/mods/Everything.vnt", "", current.FileDescription.view(), &grid};
    std::size_t bytes = 0;
    for (auto _ : state) {
        std::string out;
        // Pointer and count form a list of exactly one subject.
        AppendMarkdownReport(out, {&subject, 1}, RelationForm::Words);
        bytes = out.size();
        benchmark::DoNotOptimize(out.data());
    }
    state.counters["bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_MarkdownReport_AllChanged);

void BM_HtmlReport_AllChanged(benchmark::State& state) {
    const SettingsRecord defaults = DefaultRecord();
    const SettingsRecord current = EverythingChanged(defaults, InfantryChange::InsideTables);
    ChangeGrid grid;
    GenerateChanges(defaults, current, grid, RelationForm::Words, nullptr);
    const ReportSubject subject{"/mods/Everything.vnt", "", current.FileDescription.view(), &grid};
    std::size_t bytes = 0;
    for (auto _ : state) {
        std::string out;
        AppendHtmlReport(out, {&subject, 1}, ReportColours{}, RelationForm::Words);
        // The size is kept outside the loop because the string ends with each iteration.
        bytes = out.size();
        benchmark::DoNotOptimize(out.data());
    }
    state.counters["bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_HtmlReport_AllChanged);

// The window filters the whole grid again on every typed character.
void BM_FilterChangeRows_AllChanged(benchmark::State& state) {
    const SettingsRecord defaults = DefaultRecord();
    const SettingsRecord current = EverythingChanged(defaults, InfantryChange::InsideTables);
    ChangeGrid grid;
    GenerateChanges(defaults, current, grid, RelationForm::Words, nullptr);
    std::size_t shown = 0;
    for (auto _ : state) {
        // Each pass starts from the full grid, not from the rows an earlier pass kept.
        const FilteredRows rows = FilterChangeRows(grid, "a");
        shown = rows.rows.size();
        benchmark::DoNotOptimize(rows.rows.data());
    }
    // Read together, the two counters tell how much the filter lets through: 300 shown of 1200
    // rows would be a quarter.
    state.counters["rows"] = grid.changeRowCount();
    state.counters["shown"] = static_cast<double>(shown);
}
BENCHMARK(BM_FilterChangeRows_AllChanged);

} // namespace

BENCHMARK_MAIN();
