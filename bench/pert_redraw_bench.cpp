// The PERT view of the largest subproject at display level 4 (10 x 10 cells), scrolled to its
// middle rows where the detours of links across rows crowd: the map grid built and the chart
// redrawn into the canvas's display list; the painted run also paints the display list into an
// image as the Qt window does. The switch on Qt runs from the View menu's PERT item, chosen in
// the planning view, to the painted window.
#include <benchmark/benchmark.h>

#include <QAction>
#include <QCoreApplication>

#include <algorithm>
#include <exception>
#include <string>
#include <vector>

#include "app/shared_state.h"
#include "bench/linked_subproject.h"
#include "bench/started_program.h"
#include "forms/f_main1.h"
#include "model/planning/map_grid.h"
#include "platform/platform.h"
#include "platform/qt/canvas_painter.h"
#include "platform/qt/qt_backend.h"
#include "platform/qt/qt_window_system.h"
#include "ui/main/view_switching.h"
#include "ui/pert/pert_redraw.h"

namespace {

using namespace kv;
using bench::WindowSystemKind;

// The main window maximized with the linked subproject, or the reason it is not.
std::string StartWithSubproject(bench::StartedProgram& program) {
    if (Status shown = program.RunMain(); !shown) {
        return shown.error();
    }
    F_MAIN1().SetWindowState(WindowState::Maximized);
    bench::MakeLinkedSubproject();
    return {};
}

void RedrawPert(benchmark::State& state, WindowSystemKind kind, bool painted) {
    try {
        bench::TemporaryFolder folder;
        // 1200 pixels high: the largest screens' level, 4.
        bench::StartedProgram program(kind, folder.Path(), {1600, 1200});
        if (const std::string failure = StartWithSubproject(program); !failure.empty()) {
            state.SkipWithError(failure.c_str());
            return;
        }
        F_MAIN1Form& form = F_MAIN1();
        ShowPertView();
        DoEvents();
        SharedState& shared = Shared();
        if (shared.MapVisibleColumns != 10 || shared.MapVisibleRows != 10) {
            state.SkipWithError("the PERT view is not 10 x 10 cells");
            return;
        }
        shared.MapFirstRow = 6;
        shared.MapSelectedRow = 8;
        shared.MapSelectedColumn = 5;
        const TextMetrics& metrics = *Platform().textMetrics;
        int64_t pixels = 0;
        for (auto _ : state) {
            BuildMapGrid();
            RedrawPertChart();
            if (painted) {
                const QImage image = RenderCanvas(form.Picture1, metrics);
                pixels = image.width() * static_cast<int64_t>(image.height());
                benchmark::DoNotOptimize(image.constBits());
            }
        }
        state.counters["items"] = static_cast<double>(form.Picture1.Items().size());
        state.counters["pixels"] = static_cast<double>(pixels);
    } catch (const std::exception& failure) {
        state.SkipWithError(failure.what());
    }
}

void BM_PertRedraw(benchmark::State& state) {
    RedrawPert(state, WindowSystemKind::Headless, false);
}
BENCHMARK(BM_PertRedraw)->Unit(benchmark::kMillisecond);

void BM_PertRedrawPainted(benchmark::State& state) {
    RedrawPert(state, WindowSystemKind::Qt, true);
}
BENCHMARK(BM_PertRedrawPainted)->Unit(benchmark::kMillisecond);

void BM_PertSwitchPainted(benchmark::State& state) {
    try {
        bench::TemporaryFolder folder;
        bench::StartedProgram program(WindowSystemKind::Qt, folder.Path(), {1600, 1200});
        if (const std::string failure = StartWithSubproject(program); !failure.empty()) {
            state.SkipWithError(failure.c_str());
            return;
        }
        F_MAIN1Form& form = F_MAIN1();
        auto& windows = dynamic_cast<QtWindowSystem&>(program.GetProgram().Windows());
        QAction* pert = windows.Backend().ActionOf(form.m1_Pert);
        if (pert == nullptr) {
            state.SkipWithError("no PERT menu item");
            return;
        }
        for (auto _ : state) {
            state.PauseTiming();
            ShowEntryView(-1);
            QCoreApplication::processEvents();
            state.ResumeTiming();
            pert->trigger();
            QCoreApplication::processEvents();
        }
        state.counters["items"] = static_cast<double>(form.Picture1.Items().size());
    } catch (const std::exception& failure) {
        state.SkipWithError(failure.what());
    }
}
BENCHMARK(BM_PertSwitchPainted)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ComputeStatistics("min", [](const std::vector<double>& times) {
        return *std::min_element(times.begin(), times.end());
    });

}  // namespace
