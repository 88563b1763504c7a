// The timeline window's cost panel on the largest project with resources (see noted_project.h)
// on Qt (offscreen): from the command that opens it on the current task's resources to the
// painted window. Goal: under 16 ms.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <algorithm>
#include <exception>
#include <vector>

#include "bench/noted_project.h"
#include "bench/started_program.h"
#include "forms/f_timeline2.h"
#include "platform/platform.h"
#include "ui/costs/cost_panel.h"
#include "ui/timeline/timeline_opening.h"
#include "ui/timeline/timeline_task_openers.h"

namespace {

using namespace kv;

void BM_CostPanelOfTheLargestProjectPainted(benchmark::State& state) {
    try {
        bench::TemporaryFolder folder;
        bench::StartedProgram program(bench::WindowSystemKind::Qt, folder.Path(), {1600, 1200});
        if (Status shown = program.RunMain(); !shown) {
            state.SkipWithError(shown.error().c_str());
            return;
        }
        bench::MakeNotedProject();
        OpenTimelineView();
        QCoreApplication::processEvents();
        if (!F_Timeline2().Visible()) {
            state.SkipWithError("the timeline window is not shown");
            return;
        }
        for (auto _ : state) {
            state.PauseTiming();
            CloseCostPanel();
            QCoreApplication::processEvents();
            state.ResumeTiming();
            OpenTaskCosts();
            QCoreApplication::processEvents();
        }
        state.counters["rows"] = static_cast<double>(F_Timeline2().MSFlexGrid2.Rows());
    } catch (const std::exception& failure) {
        state.SkipWithError(failure.what());
    }
}
BENCHMARK(BM_CostPanelOfTheLargestProjectPainted)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ComputeStatistics("min", [](const std::vector<double>& times) {
        return *std::min_element(times.begin(), times.end());
    });

}  // namespace
