/*
 * Redraws the Gantt chart on Picture1 and keeps the numbers that the drawing depends on.
 * RedrawGanttChart copies the places of the three holder boxes into the shared GanttState before
 * it calls the painters, so the holders must be laid out first. ComputeGanttOffset works out the
 * span from the visible column count, and has to run again when that count changes.
 */
#include "ui/gantt/gantt_frame.h"

#include <algorithm>

#include "forms/f_main1.h"
#include "model/tasks/task_store_state.h"
#include "model/tasks/work_files.h"
#include "ui/gantt/gantt_day_scale.h"
#include "ui/gantt/gantt_state.h"
#include "ui/gantt/gantt_task_list.h"
#include "ui/gantt/gantt_week_scale.h"

namespace kv {

void RedrawGanttChart() {
    GanttState& gantt = Gantt();
    F_MAIN1Form& form = F_MAIN1();
    // The holders are hidden so that only the drawing shows, but their positions still say where
    // each pane goes.
    for (PictureBox* holder : {&form.Picture5, &form.Picture6, &form.Picture7}) {
        holder->SetVisible(false);
    }
    form.Picture1.Cls();
    gantt.ListLeft = RoundedGanttPlace(form.Picture5.Left());
    gantt.ListWidth = RoundedGanttPlace(form.Picture5.Width());
    gantt.ListTop = RoundedGanttPlace(form.Picture5.Top());
    gantt.ScaleLeft = RoundedGanttPlace(form.Picture6.Left());
    gantt.ScaleTop = RoundedGanttPlace(form.Picture6.Top());
    gantt.BarsLeft = RoundedGanttPlace(form.Picture7.Left());
    gantt.BarsTop = RoundedGanttPlace(form.Picture7.Top());
    DrawGanttTaskList();
    if (GanttShowsDays()) {
        DrawGanttDayScale();
        DrawGanttDayBars();
    } else {
        DrawGanttWeekScale();
        DrawGanttWeekBars();
    }
}

void ComputeGanttOffset() {
    GanttState& gantt = Gantt();
    // A column count below 1 would never pass the end.
    const int32_t step = std::max<int16_t>(gantt.VisibleColumns, 1);
    const double latestEnd = TaskStore().SubprojectLatestEnd;
    double day = Work().current.tasks.Read(1).Start;
    gantt.SpanDays = 0;
    // With 20 columns, a start on day 100 and a latest end on day 140, the loop passes 100, 120
    // and 140 and the span is 60: an end exactly on a screen's edge adds one more screen.
    while (day <= latestEnd) {
        day += step;
        gantt.SpanDays += step;
    }
}

void PositionGanttRowMarker() {
    const GanttState& gantt = Gantt();
    F_MAIN1Form& form = F_MAIN1();
    // Counting at least one row keeps the division defined.
    const double rowHeight = form.Picture5.Height() / std::max<int16_t>(gantt.VisibleRows, 1);
    Label& marker = form.Label21;
    marker.SetVisible(true);
    marker.Move(form.Picture5.Left() - rowHeight,
                form.Picture5.Top() + rowHeight * (gantt.CurrentRow - gantt.FirstRow), rowHeight,
                rowHeight);
}

void ResetGanttPosition() {
    GanttState& gantt = Gantt();
    gantt.FirstColumn = 1;
    gantt.FirstRow = 1;
    gantt.CurrentRow = 1;
}

}  // namespace kv
