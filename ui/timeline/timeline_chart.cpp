#include "ui/timeline/timeline_chart.h"

#include "app/shared_state.h"
#include "forms/f_timeline2.h"
#include "model/planning/planning_state.h"
#include "platform/platform.h"
#include "ui/timeline/current_task_display.h"
#include "ui/timeline/resource_load_bars.h"
#include "ui/timeline/time_scale_header.h"
#include "ui/timeline/timeline_bars.h"
#include "ui/timeline/timeline_state.h"

namespace kv {

namespace {

void PaintLoadBars(const TimelinePeriod& period) {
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

// In the task mode the task on the grid's top row becomes the current task; none on another row.
void SelectTopRowTask() {
    const int32_t topRow = F_Timeline2().MSFlexGrid1.TopRow();
    RowOrderEntry entry;
    if (topRow >= 1 && topRow <= kOutlineRowCapacity) {
        entry = Planning().OutlineRowTable[static_cast<size_t>(topRow)];
    }
    MakeTaskCurrent(entry.Kind == RowOrderEntry::kTask ? entry.Value : 0);
}

}  // namespace

void DrawTimelineChart(double& viewStartDate) {
    SharedState& shared = Shared();
    F_Timeline2Form& form = F_Timeline2();
    const TimelineScale scale = ChartScaleOf(shared.ViewKey);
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
    const bool taskMode = shared.Rows == RowMode::Tasks;
    if (taskMode) {
        DrawTimelineTaskBars(*period);
    } else {
        PaintLoadBars(*period);
    }
    DoEvents();
    if (taskMode) {
        SelectTopRowTask();
    }
}

}  // namespace kv
