/*
 * Opens the Gantt view and answers its controls. ShowGanttView sets the counts for the display
 * size, lays out the canvas and pane holders, works out the span, draws the chart and then selects
 * a row and sets the scroll bars. The smaller handlers change one thing in the shared GanttState
 * and repeat only the steps that depend on it. Redraws rely on the holders that LayoutGanttView
 * has placed, so the layout must come before them.
 */
#include "ui/gantt/gantt_view.h"

#include <algorithm>
#include <cmath>

#include "app/busy.h"
#include "app/quiet_changes.h"
#include "app/shared_state.h"
#include "app/view_keys.h"
#include "files/save_settings.h"
#include "forms/f_main1.h"
#include "model/planning/outline_rows.h"
#include "model/planning/planning_state.h"
#include "model/tasks/store_queries.h"
#include "ui/gantt/gantt_frame.h"
#include "ui/gantt/gantt_state.h"
#include "ui/main/main_window_events.h"
#include "ui/planning/command_states.h"
#include "ui/planning/option_marks.h"
#include "ui/planning/scroll_overlays.h"
#include "ui/planning/task_details.h"
#include "ui/planning/view_layouts.h"
#include "ui/planning/view_states.h"

namespace kv {

namespace {

constexpr double kMargin = 10;
// Right of the last column and below the last row, in chart units.
constexpr double kRightMargin = 70;
constexpr double kBottomMargin = 40;
constexpr double kHeaderHeight = 20;

// Scales the canvas for the level's columns and places the pane holders, the list-width bar
// under the canvas's left quarter and the native horizontal bar under the rest.
void LayoutGanttView(int16_t levelColumns) {
    const GanttState& gantt = Gantt();
    F_MAIN1Form& form = F_MAIN1();
    Shared().ViewKey = ViewKeys::Gantt;
    ApplyControlStates(ViewControlStates(MainView::Gantt));
    PlaceChartCanvas();
    // The view scrolls by the native bars; the planning view's overlays would cover them.
    HideScrollOverlays();
    for (Control* bar :
         {static_cast<Control*>(&form.HScroll1), static_cast<Control*>(&form.VScroll1)}) {
        bar->SetVisible(true);
        bar->SetEnabled(true);
    }
    PictureBox& canvas = form.Picture1;
    // The scale follows the level's columns, not the visible ones, so a wider list does not shrink
    // the cells. A level of 20 columns and 12 rows gives 270 and 160 here.
    canvas.Scale(-kMargin, -kMargin, kGanttCell * levelColumns + kRightMargin,
                 kGanttCell * gantt.VisibleRows + kBottomMargin);
    const double listWidth = kGanttCell * form.HScroll3.Value();
    const double chartWidth = kGanttCell * gantt.VisibleColumns;
    const double rowsHeight = kGanttCell * gantt.VisibleRows;
    // The three panes meet at the list's right edge and the header's lower edge. RedrawGanttChart
    // reads these places back from the holders, then hides them.
    form.Picture5.Move(0, kHeaderHeight, listWidth, rowsHeight);
    form.Picture6.Move(listWidth, 0, chartWidth, kHeaderHeight);
    form.Picture7.Move(listWidth, kHeaderHeight, chartWidth, rowsHeight);
    for (PictureBox* holder : {&form.Picture5, &form.Picture6, &form.Picture7}) {
        holder->SetVisible(true);
    }
    // The list-width bar takes its top and height from HScroll1, which then gives up its left
    // quarter.
    const double quarter = canvas.Width() / 4;
    ScrollBar& listBar = form.HScroll3;
    listBar.Move(canvas.Left(), form.HScroll1.Top(), quarter, form.HScroll1.Height());
    listBar.SetVisible(true);
    form.HScroll1.SetLeft(canvas.Left() + quarter);
    form.HScroll1.SetWidth(canvas.Width() - quarter);
}

void SetQuietly(ScrollBar& bar, int min, int max, int value) {
    const QuietChanges quiet;
    // The limits go in before the value, so the value arrives within the range it was clamped to.
    quiet.Set(bar, &ScrollBar::SetMin, min);
    quiet.Set(bar, &ScrollBar::SetMax, max);
    quiet.Set(bar, &ScrollBar::SetValue, value);
}

}  // namespace

// Levels without a case of their own get 12 and 20, the same numbers a fresh GanttState starts
// with.
GanttCounts GanttCountsOfLevel(int16_t level) {
    switch (level) {
        case 2:
        case 5:
            return {15, 25};
        case 3:
        case 6:
        case 7:
            return {20, 32};
        case 4:
            return {25, 40};
        default:
            return {12, 20};
    }
}

void ShowGanttView() {
    GanttState& gantt = Gantt();
    SharedState& shared = Shared();
    F_MAIN1Form& form = F_MAIN1();
    gantt.FontName = GetMainFontName();
    const GanttCounts counts = GanttCountsOfLevel(shared.DisplaySizeLevel);
    gantt.VisibleRows = counts.rows;
    // Columns a wide list takes are lost to the chart: at 20 columns a list of 8 leaves 20 + 5 - 8
    // = 17. At least one column remains however wide the list is.
    gantt.VisibleColumns = static_cast<int16_t>(
        std::max(1, counts.columns + kGanttDefaultListWidth - form.HScroll3.Value()));
    LayoutGanttView(counts.columns);
    // SelectGanttRow leaves the current task alone on a row that is not a task, so without this an
    // earlier task would stay current when the first row is a label.
    MakeGanttTaskCurrent(0);
    ResetGanttPosition();
    FindLatestTaskEnd();
    // Needs the visible column count set above, and UpdateGanttScrollbars in turn needs the span
    // it stores.
    ComputeGanttOffset();
    BuildGanttRowOrder();
    RedrawGanttChart();
    SelectGanttRow();
    UpdateGanttScrollbars();
}

void UpdateGanttScrollbars() {
    const GanttState& gantt = Gantt();
    const PlanningState& planning = Planning();
    F_MAIN1Form& form = F_MAIN1();
    const double columns = GanttSpanColumns() - gantt.VisibleColumns;
    // A span of 60 days with 20 columns lets the bar run to 40. In the week scale the same span is
    // shorter than the screen, the difference is negative, and the bar stays at 1.
    const int lastColumn = std::max(1, static_cast<int>(std::nearbyint(columns)));
    SetQuietly(form.HScroll1, 1, lastColumn, std::clamp<int>(gantt.FirstColumn, 1, lastColumn));
    const int lastRow = std::max<int>(planning.OutlineRowCount, 1);
    // The vertical bar follows the current row, not the first row shown.
    SetQuietly(form.VScroll1, 1, lastRow, std::clamp<int>(gantt.CurrentRow, 1, lastRow));
}

// Brings the current task, the commands and the details panel in line with the current row. A
// label or empty row clears the details and disables Picture2 but does not change the current
// task.
void SelectGanttRow() {
    GanttState& gantt = Gantt();
    SharedState& shared = Shared();
    F_MAIN1Form& form = F_MAIN1();
    const RowOrderEntry entry = GanttRowEntry(gantt.CurrentRow);
    if (entry.Kind == RowOrderEntry::kTask) {
        MakeGanttTaskCurrent(entry.Value);
        int16_t selected = -1;
        UpdateCommandStates(selected);
        ShowTaskDetails(shared.CurrentTask);
        form.Picture2.SetEnabled(true);
    } else {
        form.Picture2.SetEnabled(false);
        int16_t selected = 0;
        UpdateCommandStates(selected);
        ClearTaskDetails();
    }
    PositionGanttRowMarker();
}

// Takes the column as given, without clamping it, and leaves the scroll bars alone.
void ScrollGanttToColumn(int16_t column) {
    Gantt().FirstColumn = column;
    RedrawGanttChart();
    PositionGanttRowMarker();
}

void ChangeGanttListWidth() {
    // The list's width sets the column count and that count sets the span, so the whole view is
    // opened again, back at its first row and column.
    RunUnlessBusy(ShowGanttView);
}

void ToggleGanttTimeScale() {
    SetGanttScale(!GanttShowsDays());
    SaveSettings();
    // The scale is changed and saved from any view, but only the Gantt view has something to
    // redraw.
    if (Shared().ViewKey != ViewKeys::Gantt) {
        return;
    }
    GanttState& gantt = Gantt();
    // A column number means a day in one scale and a week in the other, so the old one would point
    // at another date. The span is kept in days and needs no new computation.
    gantt.FirstColumn = 1;
    gantt.FirstRow = 1;
    RedrawGanttChart();
    PositionGanttRowMarker();
    UpdateGanttScrollbars();
}

void MakeGanttTaskCurrent(int16_t task) {
    Shared().CurrentTask.Set(task, CurrentTaskKey{});
}

}  // namespace kv
