// The planning board of the largest subproject redrawn at display level 4 (50 x 30 cells): 200
// tasks on 20 rows, each with up to five predecessors in earlier columns, a quarter of them in
// other rows, so routes detour and some are forced. The redraw builds the cell matrix and the
// map grid, paints every cell and selects again; the painted run also paints the board's
// display list into an image as the Qt window does.
#include <benchmark/benchmark.h>

#include <exception>

#include "app/shared_state.h"
#include "bench/linked_subproject.h"
#include "bench/started_program.h"
#include "forms/f_main1.h"
#include "platform/platform.h"
#include "platform/qt/canvas_painter.h"
#include "ui/main/view_switching.h"
#include "ui/planning/board_painter.h"

namespace {

using namespace kv;
using bench::WindowSystemKind;

void MakeSubprojectWithSelection() {
    bench::MakeLinkedSubproject();
    Shared().SelectedRow = 3;
    Shared().SelectedColumn = 4;
}

void RedrawBoard(benchmark::State& state, WindowSystemKind kind, bool painted) {
    try {
        bench::TemporaryFolder folder;
        // 1200 pixels high: the largest screens' level, 4.
        bench::StartedProgram program(kind, folder.Path(), {1600, 1200});
        if (Status shown = program.RunMain(); !shown) {
            state.SkipWithError(shown.error().c_str());
            return;
        }
        F_MAIN1Form& form = F_MAIN1();
        form.SetWindowState(WindowState::Maximized);
        ShowEntryView(-1);
        DoEvents();
        MakeSubprojectWithSelection();
        const SharedState& shared = Shared();
        if (shared.VisibleColumns != 50 || shared.VisibleRows != 30) {
            state.SkipWithError("the board is not 50 x 30 cells");
            return;
        }
        const TextMetrics& metrics = *Platform().textMetrics;
        int64_t pixels = 0;
        for (auto _ : state) {
            RedrawPlanningGrid();
            if (painted) {
                const QImage image = RenderCanvas(form.Picture3, metrics);
                pixels = image.width() * static_cast<int64_t>(image.height());
                benchmark::DoNotOptimize(image.constBits());
            }
        }
        state.counters["items"] = static_cast<double>(form.Picture3.Items().size());
        state.counters["pixels"] = static_cast<double>(pixels);
    } catch (const std::exception& failure) {
        state.SkipWithError(failure.what());
    }
}

void BM_PlanningRedraw(benchmark::State& state) {
    RedrawBoard(state, WindowSystemKind::Headless, false);
}
BENCHMARK(BM_PlanningRedraw)->Unit(benchmark::kMillisecond);

void BM_PlanningRedrawPainted(benchmark::State& state) {
    RedrawBoard(state, WindowSystemKind::Qt, true);
}
BENCHMARK(BM_PlanningRedrawPainted)->Unit(benchmark::kMillisecond);

}  // namespace
