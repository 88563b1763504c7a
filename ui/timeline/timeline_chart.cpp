/*
 * Draws the chart's caption, time-scale header and bars for the period that the view key and start
 * date give. All three take the same period, so they agree on the days shown. In the task mode the
 * bars are the tasks'; the other row modes get load bars, painted per scale.
 */
#include "ui/timeline/timeline_chart.h"

#include "app/shared_state.h"
#include "forms/f_timeline2.h"
#include "platform/platform.h"
#include "ui/timeline/resource_load_bars.h"
#include "ui/timeline/time_scale_header.h"
#include "ui/timeline/timeline_bars.h"
#include "ui/timeline/timeline_state.h"

namespace kv {

namespace {

void PaintLoadBars(const TimelinePeriod& period) {
    // The narrowing is harmless: the year scale's count was an int16_t already, and the other
    // scales cover three months at most.
    const auto days = static_cast<int16_t>(period.days);
    switch (period.scale) {
        case TimelineScale::Day:
            PaintTimelineLoadDay(period.first, period.dayHours);
            return;
        case TimelineScale::Year:
            PaintTimelineLoadYear(period.first, days);
            return;
        case TimelineScale::Quarter:
            PaintTimelineLoadQuarter(period.first, days);
            return;
        case TimelineScale::Week:
        case TimelineScale::Month:
            break;
    }
    PaintTimelineLoadByDays(period.first, days);
}

}  // namespace

void DrawTimelineChart(double& viewStartDate) {
    SharedState& shared = Shared();
    F_Timeline2Form& form = F_Timeline2();
    const TimelineScale scale = ChartScaleOf(shared.ViewKey);
    // The caller's date is overwritten, even when no period follows and nothing is drawn.
    viewStartDate = ChartStartDate(scale, viewStartDate);
    const std::optional<TimelinePeriod> period = ChartPeriod(scale, viewStartDate);
    if (!period) {
        return;
    }
    if (scale == TimelineScale::Day) {
        Timeline().TimelineColumns = period->dayHours.count;
    }
    form.Label1.SetCaption(TimeScaleCaption(*period));
    PrintHeaderTexts(form.Picture4, TimeScaleHeaderTexts(*period, 0, kTimelineWindowHeader));
    if (shared.Rows == RowMode::Tasks) {
        DrawTimelineTaskBars(*period);
    } else {
        PaintLoadBars(*period);
    }
    DoEvents();
}

}  // namespace kv
