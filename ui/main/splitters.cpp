/*
 * Handles the mouse on two splitters. A press stores the drag flag and the grab point in the
 * shared state, each move shifts the splitter by its distance from that point, and the release
 * clears the flag and turns the final position into a new layout. Both splitters use the same flag
 * and grab point, so one drag runs at a time.
 */
#include "ui/main/splitters.h"

#include <cmath>

#include "app/busy.h"
#include "app/shared_state.h"
#include "app/view_keys.h"
#include "forms/f_main1.h"
#include "platform/pending_events.h"
#include "ui/main/main_window_layout.h"
#include "ui/planning/board_painter.h"
#include "ui/planning/chart_views.h"
#include "ui/planning/row_header.h"

namespace kv {

namespace {

constexpr double kLeftmostSplitter = 2000;

void GrabSplitter(double x) {
    SharedState& shared = Shared();
    shared.SplitterDragging = -1;
    // The grab point lies within the splitter itself: grabbed at 40, a move reporting 55 shifts it
    // right by 15.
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
    // Cleared ahead of the busy test, so the drag ends even when the new layout is skipped.
    Shared().SplitterDragging = 0;
    if (IsBusy()) {
        return;
    }
    const BusyScope busy;
    if (Shared().ViewKey == ViewKeys::Entry) {
        F_MAIN1Form& form = F_MAIN1();
        PictureBox& splitter = form.Picture21;
        // Limits apply at the release, not during the drag. In a window 9600 wide, a drop at 1500
        // goes to 2000 and one at 7000 to 6400. The right limit is tested last and so wins in a
        // very narrow window.
        if (splitter.Left() < kLeftmostSplitter) {
            splitter.SetLeft(kLeftmostSplitter);
        }
        const double rightmost = form.Width() * 2.0 / 3.0;
        if (splitter.Left() > rightmost) {
            splitter.SetLeft(rightmost);
        }
        // Zero leaves the splitter where it was dropped, and the layout must precede the redraws
        // that build on it.
        LayoutMainWindow(0);
        BuildLabelRowControls();
        DrawLabelRows();
        RedrawPlanningGrid();
    }
}

// Keeps the splitter's top level with the time-line's first chart row.
void DragTimeLineSplitter(double x) {
    const SharedState& shared = Shared();
    if (shared.SplitterDragging != -1) {
        return;
    }
    F_MAIN1Form& form = F_MAIN1();
    PictureBox& splitter = form.Picture22;
    const PictureBox& panel = form.PictureHolder2;
    splitter.SetLeft(splitter.Left() + x - shared.SplitterGrabX);
    // The panel's full height counted in rows. With 2 header rows, 17 chart rows and 1 for the
    // scroll bar, a panel 6000 high puts the header's end at 600, and the splitter's top at 465
    // below the panel's.
    const double rows =
        shared.TimeSheetHeaderRows + shared.TimeSheetRowsPerScreen + shared.TimeSheetHScrollHeight;
    if (rows > 0) {
        splitter.SetTop(panel.Height() * shared.TimeSheetHeaderRows / rows + panel.Top() - 135);
    }
    DoEvents();
}

// The legend takes the share of the panel left of the splitter's centre, between a fifth and
// two thirds of it, and the splitter moves onto the legend's new edge.
void ReleaseTimeLineSplitter() {
    SharedState& shared = Shared();
    shared.SplitterDragging = 0;
    if (IsBusy()) {
        return;
    }
    const BusyScope busy;
    F_MAIN1Form& form = F_MAIN1();
    PictureBox& splitter = form.Picture22;
    const PictureBox& panel = form.PictureHolder2;
    const double panelWidth = panel.Width();
    // A panel with no width has no share to give.
    if (panelWidth > 0) {
        // Measured from the panel's left edge. The upper clamp also keeps panelWidth - centre
        // above zero for the division below.
        double centre = splitter.Left() + splitter.Width() / 2 - panel.Left();
        if (centre > 0.67 * panelWidth) {
            centre = 0.67 * panelWidth;
        }
        if (centre < 0.2 * panelWidth) {
            centre = 0.2 * panelWidth;
        }
        const double columns = shared.TimeSheetColumns;
        const double scrollWidth = shared.TimeSheetVScrollWidth;
        // Solves legend / (legend + columns + scrollWidth) = centre / panelWidth for the legend.
        // With a panel of 9000, the centre at 3000, 38 columns and a scroll width of 2, it is 3000
        // * 40 / 6000 = 20, a third of the 60 units.
        shared.TimeSheetLegendWidth = static_cast<float>(
            std::floor(centre * (columns + scrollWidth) / (panelWidth - centre)));
        const double legend = shared.TimeSheetLegendWidth;
        form.PictureGrid1.Scale(0, 0, legend + columns,
                                shared.TimeSheetHeaderRows + shared.TimeSheetRowsPerScreen);
        if (legend + columns + scrollWidth > 0) {
            // Computed from the rounded-down legend, so the splitter may settle a little away from
            // where it was dropped.
            splitter.SetLeft(panel.Left() +
                             legend / (legend + columns + scrollWidth) * (panelWidth - 200) -
                             splitter.Width() / 2);
        }
        ChartViewOf(MainView::TimeLine).redraw();
    }
}

}  // namespace

void InstallSplitterHandlers() {
    // Installing must not load the window.
    PictureBox& splitter = Forms().Instance<F_MAIN1Form>().Picture21;
    splitter.onMouseDown = [](int, int, double x, double) { GrabSplitter(x); };
    splitter.onMouseMove = [](int, int, double x, double) { DragPlanningSplitter(x); };
    splitter.onMouseUp = [](int, int, double, double) { ReleasePlanningSplitter(); };
    PictureBox& timeLineSplitter = Forms().Instance<F_MAIN1Form>().Picture22;
    timeLineSplitter.onMouseDown = [](int, int, double x, double) { GrabSplitter(x); };
    timeLineSplitter.onMouseMove = [](int, int, double x, double) { DragTimeLineSplitter(x); };
    timeLineSplitter.onMouseUp = [](int, int, double, double) { ReleaseTimeLineSplitter(); };
}

}  // namespace kv
