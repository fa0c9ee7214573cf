// What one typed character in the window's filter field costs: the grid's
// rows filtered again, the view's model reset, and the visible rows painted,
// on the grid of a record whose every field changed. Measured on the model
// and its view alone, and on the whole window (which also counts the
// changes shown and lists the categories again).
//
// Run a Release build (it needs no display; it sets the offscreen platform):
// bench_window_filter --benchmark_repetitions=5 --benchmark_report_aggregates_only=true
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QFile>
#include <QHeaderView>
#include <QTableView>
#include <QTemporaryDir>

#include <cstdlib>
#include <string>

#include "report/GenerateChanges.h"
#include "tests/support/EverythingChanged.h"
#include "tests/support/RecordBuilder.h"
#include "ui/ChangeCellDelegate.h"
#include "ui/ChangeGridModel.h"
#include "ui/DisplayOptions.h"
#include "ui/MainWindow.h"

namespace {

using namespace kestrune;

struct FilteredView {
    ChangeGrid grid;
    DisplayOptions options;
    ChangeGridModel model{grid};
    QTableView view;
    ChangeCellDelegate delegate{grid, options};

    FilteredView() {
        const SettingsRecord defaults = testing::DefaultRecord();
        model.beginGridChange();
        GenerateChanges(defaults, testing::EverythingChanged(defaults, testing::InfantryChange::InsideTables), grid,
                        RelationForm::Words, nullptr);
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

// The same keystrokes through the window's own filter field.
void BM_WindowFilter_WholeWindow(benchmark::State& state) {
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("Everything.vnt"));
    {
        const SettingsRecord record =
            testing::EverythingChanged(testing::DefaultRecord(), testing::InfantryChange::InsideTables);
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) ||
            file.write(reinterpret_cast<const char*>(&record), sizeof record) != qint64(sizeof record)) {
            state.SkipWithError("cannot write the settings file");
            return;
        }
    }
    MainWindow window({path});
    window.resize(1200, 900);
    window.show();
    QApplication::processEvents();
    auto* view = window.findChild<QTableView*>(QStringLiteral("changesView"));
    if (view == nullptr || window.changeGrid().changeRowCount() < 1000) {
        state.SkipWithError("the window did not list the changes");
        return;
    }
    window.showFilter();
    bool typed = false;
    for (auto _ : state) {
        window.filterChanges(typed ? QString() : QStringLiteral("a"));
        view->viewport()->repaint();
        typed = !typed;
    }
    state.counters["changes"] = window.changeGrid().changeRowCount();
}
BENCHMARK(BM_WindowFilter_WholeWindow)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    if (std::getenv("QT_QPA_PLATFORM") == nullptr) qputenv("QT_QPA_PLATFORM", "offscreen");
    // The window keeps its options and place; a private folder keeps the
    // user's own store out of the run.
    QTemporaryDir config;
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(config.path()));
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
