#include "ui/main/splitters.h"

#include <cmath>

#include "app/busy.h"
#include "app/shared_state.h"
#include "forms/f_main1.h"
#include "platform/pending_events.h"
#include "ui/main/board_painter.h"
#include "ui/main/main_window_layout.h"
#include "ui/main/row_header.h"

namespace kv {

namespace {

constexpr double kLeftmostSplitter = 2000;

void GrabSplitter(double x) {
    SharedState& shared = Shared();
    shared.SplitterDragging = -1;
    shared.SplitterGrabX = static_cast<int32_t>(std::nearbyint(x));
}

void DragPlanningSplitter(double x) {
    const SharedState& shared = Shared();
    F_MAIN1Form& form = F_MAIN1();
    if (shared.SplitterDragging == -1 && x != shared.SplitterGrabX) {
        form.Picture21.SetLeft(form.Picture21.Left() + x - shared.SplitterGrabX);
        form.Picture21.SetTop(form.Picture4.Top());
    }
    DoEvents();
}

void ReleasePlanningSplitter() {
    Shared().SplitterDragging = 0;
    if (IsBusy()) {
        return;
    }
    SetBusy();
    if (Shared().ViewKey == "entry") {
        F_MAIN1Form& form = F_MAIN1();
        PictureBox& splitter = form.Picture21;
        if (splitter.Left() < kLeftmostSplitter) {
            splitter.SetLeft(kLeftmostSplitter);
        }
        const double rightmost = form.Width() * 2.0 / 3.0;
        if (splitter.Left() > rightmost) {
            splitter.SetLeft(rightmost);
        }
        LayoutMainWindow(0);
        BuildLabelRowControls();
        DrawLabelRows();
        RedrawPlanningGrid();
    }
    ClearBusy();
}

}  // namespace

void InstallSplitterHandlers() {
    // Installing must not load the window.
    PictureBox& splitter = Forms().Instance<F_MAIN1Form>().Picture21;
    splitter.onMouseDown = [](int, int, double x, double) { GrabSplitter(x); };
    splitter.onMouseMove = [](int, int, double x, double) { DragPlanningSplitter(x); };
    splitter.onMouseUp = [](int, int, double, double) { ReleasePlanningSplitter(); };
}

}  // namespace kv
