// A resize of the maximized main window lays out the current view again. One screen height
// for each display size level, the planning and the PERT view, on the headless window system
// and on Qt's offscreen platform; a resize there counts until Qt has handled what it caused.
#include <benchmark/benchmark.h>

#include <exception>
#include <optional>

#include "app/shared_state.h"
#include "app/view_keys.h"
#include "bench/started_program.h"
#include "forms/f_main1.h"
#include "platform/platform.h"
#include "ui/main/size_levels.h"
#include "ui/main/view_switching.h"

namespace {

using namespace kv;
using bench::WindowSystemKind;

// Screen heights in pixels at 15 twips a pixel, one inside each level's band, smallest first.
constexpr int kScreenHeights[] = {480, 600, 720, 768, 900, 960, 1200};

enum View : int64_t { kPlanning = 0, kPert = 1 };

void ShowView(int64_t view) {
    if (view == kPert) {
        ShowPertView();
    } else {
        ShowEntryView(-1);
    }
}

// Every run reports the same counters, so that this program's CSV has one header.
void ResizeMaximized(benchmark::State& state, WindowSystemKind kind) {
    const int height = static_cast<int>(state.range(0));
    const int64_t view = state.range(1);
    state.counters["level"] = 0;
    state.counters["controls"] = 0;
    try {
        bench::TemporaryFolder folder;
        bench::StartedProgram program(kind, folder.Path(), {height * 4 / 3, height});
        if (Status shown = program.RunMain(); !shown) {
            state.SkipWithError(shown.error().c_str());
            return;
        }
        F_MAIN1Form& form = F_MAIN1();
        ShowView(view);
        form.SetWindowState(WindowState::Maximized);
        DoEvents();
        // A resize that lays nothing out would leave the level unset.
        SharedState& shared = Shared();
        shared.DisplaySizeLevel = 0;
        for (auto _ : state) {
            form.onResize();
            DoEvents();
        }
        const int16_t expected = SizeLevelOfScreenHeight(Platform().screen->Height());
        if (shared.DisplaySizeLevel != expected ||
            expected != SizeLevelOfScreenHeight(height * 15)) {
            state.SkipWithError("the resize did not take the screen's level");
        }
        if ((view == kPert) != (shared.ViewKey == ViewKeys::Pert)) {
            state.SkipWithError("the resize left the view");
        }
        state.counters["level"] = shared.DisplaySizeLevel;
        state.counters["controls"] = static_cast<double>(form.Controls().size());
    } catch (const std::exception& failure) {
        state.SkipWithError(failure.what());
    }
}

void BM_ResizeMaximizedHeadless(benchmark::State& state) {
    ResizeMaximized(state, WindowSystemKind::Headless);
}
void BM_ResizeMaximizedQt(benchmark::State& state) {
    ResizeMaximized(state, WindowSystemKind::Qt);
}

void EveryLevelAndView(benchmark::internal::Benchmark* bench) {
    bench->ArgNames({"screen_px", "pert"});
    for (int height : kScreenHeights) {
        for (int64_t view : {kPlanning, kPert}) {
            bench->Args({height, view});
        }
    }
    bench->Unit(benchmark::kMillisecond);
}
BENCHMARK(BM_ResizeMaximizedHeadless)->Apply(EveryLevelAndView);
BENCHMARK(BM_ResizeMaximizedQt)->Apply(EveryLevelAndView);

}  // namespace
