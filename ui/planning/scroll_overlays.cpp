/*
 * Replaces the two native scroll bars with drawn ones and turns scroll values into the first
 * visible row or column. The layout puts a track with its arrows and thumb where the native bar
 * lies and hides that bar, whose Max still gives the scroll range. A moved thumb is converted by
 * ScrollValueOfThumb, a native bar passes its own value, and both end in the same two functions,
 * which act according to ViewKey. QuietChangeFlag at -1 makes a native change or a horizontal
 * thumb move pass without scrolling, and is back at 0 afterwards.
 */
#include "ui/planning/scroll_overlays.h"

#include <algorithm>
#include <cmath>

#include "app/shared_state.h"
#include "app/view_keys.h"
#include "forms/f_main1.h"
#include "model/planning/grid_cells.h"
#include "platform/platform.h"
#include "ui/planning/board_painter.h"
#include "ui/planning/cell_selection.h"
#include "ui/planning/chart_views.h"
#include "ui/planning/command_states.h"
#include "ui/planning/row_header.h"
#include "ui/planning/task_buttons.h"
#include "ui/planning/task_details.h"

namespace kv {

namespace {

// One overlay: its track, its two arrows and thumb, and the arrow images over the arrows.
struct Overlay {
    PictureBox& track;
    // Index 0 is the arrow at the start, 1 the arrow at the end, 2 the thumb; the arrow images use
    // the same 0 and 1.
    ControlArray<CommandButton>& buttons;
    ControlArray<PictureBox>& arrowImages;
};

Overlay VerticalOverlay(F_MAIN1Form& form) {
    return {form.Picture14, form.Command2, form.Picture15};
}

Overlay HorizontalOverlay(F_MAIN1Form& form) {
    return {form.Picture16, form.Command10, form.Picture17};
}

// Enabled follows visible for each control, so a hidden overlay takes no mouse input.
void SetOverlayShown(const Overlay& overlay, bool shown) {
    overlay.track.SetVisible(shown);
    overlay.track.SetEnabled(shown);
    for (int index = 0; index < 3; ++index) {
        overlay.buttons(index).SetVisible(shown);
        overlay.buttons(index).SetEnabled(shown);
    }
    for (int index = 0; index < 2; ++index) {
        overlay.arrowImages(index).SetVisible(shown);
        overlay.arrowImages(index).SetEnabled(shown);
    }
}

// Makes square buttons as wide as the bar is thick. A vertical bar 240 wide and 3000 high gets
// buttons of 240, the far arrow at 2760 and the thumb at 240, directly after the near arrow. The
// thumb thus returns to the start with each layout, whatever row or column is shown.
void LayoutOverlay(const Overlay& overlay, ScrollBar& native, bool vertical) {
    // Shows both overlays, although only one of them is laid out here.
    ShowScrollOverlays();
    overlay.track.Move(native.Left(), native.Top(), native.Width(), native.Height());
    // The inner scale is set to the outer size with its origin at 0, so thumb positions and the
    // track's width or height can be used in one calculation.
    overlay.track.Scale(0, 0, overlay.track.Width(), overlay.track.Height());
    // Pending events are handled before the inner sizes are read.
    DoEvents();
    const double side = vertical ? overlay.track.ScaleWidth() : overlay.track.ScaleHeight();
    CommandButton& nearArrow = overlay.buttons(0);
    CommandButton& farArrow = overlay.buttons(1);
    CommandButton& thumb = overlay.buttons(2);
    for (int index = 0; index < 3; ++index) {
        overlay.buttons(index).SetWidth(side);
        overlay.buttons(index).SetHeight(side);
    }
    nearArrow.SetLeft(0);
    nearArrow.SetTop(0);
    if (vertical) {
        farArrow.SetLeft(0);
        farArrow.SetTop(overlay.track.ScaleHeight() - farArrow.Height());
        thumb.SetLeft(0);
        thumb.SetTop(nearArrow.Top() + nearArrow.Height());
    } else {
        farArrow.SetTop(0);
        farArrow.SetLeft(overlay.track.ScaleWidth() - farArrow.Width());
        thumb.SetTop(0);
        thumb.SetLeft(nearArrow.Left() + nearArrow.Width());
    }
    for (int index = 0; index < 2; ++index) {
        const CommandButton& under = overlay.buttons(index);
        overlay.arrowImages(index).Move(under.Left(), under.Top(), nearArrow.Width(),
                                        nearArrow.Height());
    }
    // The native bar is hidden only after its place and size have been taken over.
    native.SetVisible(false);
    native.SetEnabled(false);
    DoEvents();
}

// The map's first and selected cells are brought to at least 1, then the view follows the
// task under the cursor.
void FinishPertScroll() {
    SharedState& shared = Shared();
    // A plan smaller than the view can bring in values below 1, and the code below subtracts 1
    // from the selected cell.
    for (int16_t* cell : {&shared.MapSelectedRow, &shared.MapSelectedColumn, &shared.MapFirstRow,
                          &shared.MapFirstColumn}) {
        *cell = std::max<int16_t>(*cell, 1);
    }
    // The matrix is built before a task is looked up, and reaches past the view: with first and
    // selected row 5 and 10 visible rows it covers 30 rows.
    BuildCellTaskMatrix(static_cast<int16_t>(shared.MapFirstRow + shared.MapSelectedRow +
                                             2 * shared.MapVisibleRows),
                        static_cast<int16_t>(shared.MapFirstColumn + shared.MapSelectedColumn +
                                             2 * shared.MapVisibleColumns));
    // The map's selection counts from 1, TaskAtCell from 0.
    MakePlanningTaskCurrent(TaskAtCell(static_cast<int16_t>(shared.MapSelectedRow - 1),
                                       static_cast<int16_t>(shared.MapSelectedColumn - 1)));
    int16_t taskSelected = shared.CurrentTask > 0 ? -1 : 0;
    UpdateCommandStates(taskSelected);
    ShowTaskDetails(shared.CurrentTask);
    ChartViewOf(MainView::Pert).redraw();
    UpdateTaskButtons();
}

// A change made while QuietChangeFlag is -1 uses the flag up and scrolls nothing, so the flag
// covers one change event only.
void OnNativeBarChange(const ScrollBar& bar, void (*apply)(int16_t)) {
    SharedState& shared = Shared();
    if (shared.QuietChangeFlag == -1) {
        shared.QuietChangeFlag = 0;
        return;
    }
    apply(static_cast<int16_t>(bar.Value()));
    // Cleared again after the scroll, so that a -1 set meanwhile does not swallow the user's next
    // change.
    shared.QuietChangeFlag = 0;
}

}  // namespace

void LayoutVerticalScrollOverlay() {
    F_MAIN1Form& form = F_MAIN1();
    LayoutOverlay(VerticalOverlay(form), form.VScroll1, true);
}

void LayoutHorizontalScrollOverlay() {
    F_MAIN1Form& form = F_MAIN1();
    LayoutOverlay(HorizontalOverlay(form), form.HScroll1, false);
}

void ShowScrollOverlays() {
    F_MAIN1Form& form = F_MAIN1();
    SetOverlayShown(VerticalOverlay(form), true);
    SetOverlayShown(HorizontalOverlay(form), true);
}

void HideScrollOverlays() {
    F_MAIN1Form& form = F_MAIN1();
    SetOverlayShown(VerticalOverlay(form), false);
    SetOverlayShown(HorizontalOverlay(form), false);
}

// Takes the thumb's distance from the near arrow as a share of the track less its two arrows,
// times the range. With side 240, track 3000 and max 50, a thumb at 1500 gives 1260 / 2520 * 50 =
// 25. A thumb at its start gives 0, which is raised to 1, the lowest scroll value.
int16_t ScrollValueOfThumb(double thumbStart, double side, double trackLength, int max) {
    const double travel = trackLength - 2 * side;
    // A track no longer than its two arrows has no room to scroll.
    if (travel <= 0) {
        return 1;
    }
    const double value = std::floor((thumbStart - side) / travel * max);
    // Limited while still a double, because a value above 32767 would not fit the cast.
    return static_cast<int16_t>(std::clamp(value, 1.0, 32767.0));
}

void ApplyVerticalScrollThumb() {
    F_MAIN1Form& form = F_MAIN1();
    const int16_t value = ScrollValueOfThumb(form.Command2(2).Top(), form.Command2(0).Height(),
                                             form.Picture14.Height(), form.VScroll1.Max());
    ApplyVerticalScrollValue(value);
    Shared().QuietChangeFlag = 0;
}

void ApplyHorizontalScrollThumb() {
    F_MAIN1Form& form = F_MAIN1();
    const int16_t value = ScrollValueOfThumb(form.Command10(2).Left(), form.Command10(0).Width(),
                                             form.Picture16.Width(), form.HScroll1.Max());
    // A flag of -1 drops this scroll; the thumb stays where it was moved.
    if (Shared().QuietChangeFlag != -1) {
        ApplyHorizontalScrollValue(value);
    }
    Shared().QuietChangeFlag = 0;
}

// Scroll values count from 1. Views other than the three named here ignore the call.
void ApplyHorizontalScrollValue(int16_t value) {
    SharedState& shared = Shared();
    if (shared.ViewKey == ViewKeys::Pert) {
        // The last used column stays at the edge of the view: with 30 used and 10 visible, the
        // first column is at most 21. With 3 used the limit is -6, which FinishPertScroll raises
        // to 1.
        const int16_t column = std::min<int16_t>(
            value, static_cast<int16_t>(shared.UsedColumnCount - shared.MapVisibleColumns + 1));
        shared.MapFirstColumn = column;
        shared.MapSelectedColumn = column;
        FinishPertScroll();
    } else if (shared.ViewKey == ViewKeys::Gantt) {
        ChartViewOf(MainView::Gantt).scrollToColumn(value);
    } else if (shared.ViewKey == ViewKeys::Entry) {
        const int16_t lastFirst = static_cast<int16_t>(shared.MaxColumns - shared.VisibleColumns);
        // Grid columns count from 0, so value 5 shows column 4 first. With 50 columns and 10
        // visible the last possible first column is 40: value 40 gives 39, and 41 or more gives
        // 40.
        const int16_t column = value > lastFirst ? lastFirst : static_cast<int16_t>(value - 1);
        shared.SelectedColumn = column;
        shared.FirstVisibleColumn = column;
        // Looked up after the selection has moved to the first visible column, so the details
        // shown belong to the new cell.
        MakePlanningTaskCurrent(FindTaskAtCell(shared.SelectedRow, shared.SelectedColumn));
        ShowTaskDetails(shared.CurrentTask);
        RedrawPlanningGrid();
    }
}

// In the entry view the value names the row to select, not the first row shown. The chart with
// columns only, served by the horizontal function, has no branch here.
void ApplyVerticalScrollValue(int16_t value) {
    SharedState& shared = Shared();
    if (shared.ViewKey == ViewKeys::Pert) {
        const int16_t row = std::min<int16_t>(
            value, static_cast<int16_t>(shared.LabelRowCount - shared.MapVisibleRows + 1));
        shared.MapFirstRow = row;
        shared.MapSelectedRow = row;
        FinishPertScroll();
    } else if (shared.ViewKey == ViewKeys::Entry) {
        const int16_t lastFirst = static_cast<int16_t>(shared.MaxRows - shared.VisibleRows);
        // Beyond the last full page the view stops there and the top visible row is selected.
        if (value > lastFirst) {
            shared.SelectedRow = lastFirst;
            shared.FirstVisibleRow = lastFirst;
        } else {
            // The selection keeps its place on the screen.
            const int screenRow =
                std::clamp<int>(shared.SelectedRow - shared.FirstVisibleRow, 0, shared.VisibleRows);
            // With FirstVisibleRow 10 and SelectedRow 13 the selection is 3 rows down the screen;
            // value 31 then selects row 30 and shows row 27 first. Near the top the first row is
            // held at 0, so value 2 selects row 1, higher up the screen than before.
            shared.SelectedRow = static_cast<int16_t>(value - 1);
            shared.FirstVisibleRow = static_cast<int16_t>(std::max(value - 1 - screenRow, 0));
        }
        MakePlanningTaskCurrent(FindTaskAtCell(shared.SelectedRow, shared.SelectedColumn));
        // The label row counts from 1, and has to follow the selection before the titles are
        // redrawn.
        shared.SelectedLabelRow = static_cast<int16_t>(shared.SelectedRow + 1);
        ShowTaskDetails(shared.CurrentTask);
        RedrawPlanningGrid();
        DrawLabelRows();
    }
}

// A native bar's value is passed on without the thumb's arithmetic.
void InstallScrollBarHandlers() {
    F_MAIN1Form& form = Forms().Instance<F_MAIN1Form>();
    form.HScroll1.onChange = [&form] {
        OnNativeBarChange(form.HScroll1, ApplyHorizontalScrollValue);
    };
    form.VScroll1.onChange = [&form] {
        OnNativeBarChange(form.VScroll1, ApplyVerticalScrollValue);
    };
}

}  // namespace kv
