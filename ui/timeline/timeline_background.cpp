// The timeline window's chart background, painted by the time-scale core in the window's style.
#include "app/shared_state.h"
#include "base/day_number.h"
#include "forms/f_timeline2.h"
#include "model/calendar/timescale_dates.h"
#include "ui/timeline/time_scale_background.h"
#include "ui/timeline/timeline_chart.h"
#include "ui/timeline/timeline_coordinates.h"
#include "ui/timeline/timeline_state.h"

namespace kv {

void DrawTimelineGrid() {
    SharedState& shared = Shared();
    TimelineState& timeline = Timeline();
    PictureBox& chart = F_Timeline2().Picture4;
    chart.Cls();
    timeline.ChartLeftOffset = 0;
    const int drawWidth = chart.DrawWidth();
    const FillStyle fillStyle = chart.GetFillStyle();
    chart.SetDrawWidth(1);
    const double start = DayOfDateValue(shared.ViewStartDate);
    const TimelineScale scale = ChartScaleOf(shared.ViewKey);
    if (scale == TimelineScale::Day) {
        // The shown day's hours may differ from those the window was scaled for.
        chart.SetScaleWidth(GetTimelineDayHours(start).count);
    }
    const TimeScaleBackground drawn = PaintTimeScaleBackground(
        chart, {0, timeline.TimelineHeaderRows, timeline.TimelineRowsPerScreen},
        kTimelineWindowBackground, scale, start, timeline.TimelineColumns, shared.YearsShown);
    timeline.TimelineColumns = static_cast<float>(drawn.columns);
    if (drawn.quarterDays) {
        timeline.QuarterDayCount = *drawn.quarterDays;
        shared.TimeSheetQuarterDayCount = *drawn.quarterDays;
    }
    chart.SetDrawWidth(drawWidth);
    chart.SetFillStyle(fillStyle);
}

}  // namespace kv
