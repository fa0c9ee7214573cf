// What one typed character in the window's filter field costs: the grid's
// rows filtered again, the view's model reset, and the visible rows painted,
// on the grid of a record whose every field changed.
//
// Run a Release build (it needs no display; it sets the offscreen platform):
// bench_window_filter --benchmark_repetitions=5 --benchmark_report_aggregates_only=true
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QHeaderView>
#include <QTableView>

#include <cstdlib>
#include <string>

#include "ChangeCellDelegate.h"
#include "ChangeGridModel.h"
#include "DisplayOptions.h"
#include "EverythingChanged.h"
#include "report/GenerateChanges.h"

namespace {

using namespace kestrune;

struct FilteredView {
    ChangeGrid grid;
    DisplayOptions options;
    ChangeGridModel model{grid};
    QTableView view;
    ChangeCellDelegate delegate{grid, options};

    FilteredView() {
        const SettingsRecord defaults = bench::Defaults();
        model.beginGridChange();
        GenerateChanges(defaults, bench::EverythingChanged(defaults), grid, true, nullptr);
        model.endGridChange();
        view.setModel(&model);
        view.setItemDelegate(&delegate);
        view.verticalHeader()->hide();
        view.verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
        view.verticalHeader()->setDefaultSectionSize(21);
        view.resize(1200, 900);
        view.show();
        QApplication::processEvents();
    }

    // One keystroke: the filter changes and the view shows the result.
    void type(const std::string& text) {
        model.setFilter(text);
        view.viewport()->repaint();
    }
};

// From no filter to one character and back: each iteration is one keystroke.
void BM_WindowFilter_OneCharacter(benchmark::State& state) {
    FilteredView window;
    bool typed = false;
    for (auto _ : state) {
        window.type(typed ? std::string() : std::string("a"));
        typed = !typed;
    }
    state.counters["rows"] = window.grid.rowCount();
    state.counters["changes"] = window.grid.changeRowCount();
}
BENCHMARK(BM_WindowFilter_OneCharacter)->Unit(benchmark::kMillisecond);

// A word typed further: each character narrows the rows shown.
void BM_WindowFilter_NarrowingWord(benchmark::State& state) {
    FilteredView window;
    const std::string word = "strength";
    std::size_t length = 0;
    for (auto _ : state) {
        length = length % word.size() + 1;
        window.type(word.substr(0, length));
    }
}
BENCHMARK(BM_WindowFilter_NarrowingWord)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    if (std::getenv("QT_QPA_PLATFORM") == nullptr) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
