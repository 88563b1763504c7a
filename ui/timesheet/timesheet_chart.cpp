/*
 * Puts the time-line's foreground on the screen for a start date. DrawTimeSheetChart settles the
 * date for the scale, turns it into a period (first day, number of days, legend width, columns),
 * and prints the caption and the header from that one period so that they agree. It then branches
 * on the row mode: tasks get bars and a new current task, the resource modes get loads and stop
 * there. The period is partly read from the shared state, so values stored there must be up to
 * date before it is built.
 */
#include "ui/timesheet/timesheet_chart.h"

#include <array>

#include "app/shared_state.h"
#include "base/day_number.h"
#include "forms/f_main1.h"
#include "model/calendar/timescale_dates.h"
#include "model/planning/outline_rows.h"
#include "ui/planning/task_details.h"
#include "ui/timesheet/timesheet_load_bars.h"
#include "ui/timesheet/timesheet_row_names.h"
#include "ui/timesheet/timesheet_rows.h"

namespace kv {

namespace {

// The row under the cursor becomes the current task, or none on a label row or past the
// outline's rows.
void SelectCursorTask() {
    SharedState& shared = Shared();
    const RowOrderEntry entry = TimeSheetOutlineEntry(CursorRowIndex());
    // The entry's value is used as a task number only for this kind; everywhere else 0 stands for
    // no current task, and the details are cleared to match.
    if (entry.Kind == RowOrderEntry::kTask) {
        MakeTimeSheetTaskCurrent(entry.Value);
        ShowTaskDetails(shared.CurrentTask);
    } else {
        MakeTimeSheetTaskCurrent(0);
        ClearTaskDetails();
    }
}

Status PaintLoads(const TimeSheetPeriod& period) {
    // Local copies, because the load painters take their arguments by non-const reference and the
    // period is const.
    double first = period.first;
    auto days = static_cast<int16_t>(period.days);
    switch (period.scale) {
        case TimelineScale::Day: {
            TimelineDayHours hours = period.hours;
            return PaintTimeSheetLoadDay(first, hours.firstShown, hours.lastShown,
                                         hours.firstWorking, hours.lastWorking);
        }
        case TimelineScale::Quarter:
            return PaintTimeSheetLoadQuarter(first, days);
        case TimelineScale::Year:
            return PaintTimeSheetLoadYear(first, days);
        // Week and month leave the switch for the by-days painter, which differs between them only
        // in the day count, 7 or 31.
        case TimelineScale::Week:
        case TimelineScale::Month:
            break;
    }
    return PaintTimeSheetLoadByDays(first, days);
}

}  // namespace

TimeSheetPeriod TimeSheetPeriodFrom(double startDate) {
    return TimeSheetPeriodFrom(startDate, ChartScaleOf(Shared().ViewKey));
}

TimeSheetPeriod TimeSheetPeriodFrom(double startDate, TimelineScale scale) {
    const SharedState& shared = Shared();
    TimeSheetPeriod period;
    period.scale = scale;
    period.legend = shared.TimeSheetLegendWidth;
    period.timeColumns = shared.TimeSheetColumns;
    const double whole = DayOfDateValue(startDate);
    switch (period.scale) {
        case TimelineScale::Month:
            period.first = whole;
            // The columns run on from the start date whatever the month's length: from 10 March
            // they reach 9 April.
            period.days = 31;
            break;
        case TimelineScale::Week:
            period.first = whole;
            period.days = 7;
            break;
        case TimelineScale::Day:
            period.first = whole;
            period.days = 1;
            // Only the day scale fills the hours; readers of the period must not rely on them at
            // other scales.
            period.hours = GetTimelineDayHours(startDate);
            break;
        case TimelineScale::Quarter: {
            period.first = DayOfDateValue(FirstDayOfMonth(startDate));
            // Counted here when no quarter background has been drawn yet.
            int32_t days = shared.TimeSheetQuarterDayCount;
            if (days <= 0) {
                // The sum of three month lengths, for example 31 + 28 + 31 = 90 for January to
                // March of a common year.
                const std::array<int16_t, 3> months = QuarterMonthDays(period.first);
                days = months[0] + months[1] + months[2];
            }
            period.days = days;
            break;
        }
        case TimelineScale::Year:
            period.first = DayOfDateValue(FirstDayOfMonth(startDate));
            // A year count that converts to no value falls back to a single 365-day year.
            period.days = YearsToDays(shared.YearsShown).value_or(365);
            break;
    }
    return period;
}

std::vector<HeaderText> TimeSheetHeaderTexts(const TimeSheetPeriod& period,
                                             const TimeScaleHeaderLayout& layout) {
    return TimeScaleHeaderTexts(TimeScalePeriodOf(period), period.legend, layout);
}

void DrawTimeSheetChart(double& startDate) {
    SharedState& shared = Shared();
    F_MAIN1Form& main = F_MAIN1();
    const TimelineScale scale = ChartScaleOf(shared.ViewKey);
    startDate = ChartStartDate(scale, startDate);
    if (scale == TimelineScale::Day) {
        // Stored before the period is built, since TimeSheetPeriodFrom copies the column count
        // from the shared state.
        shared.TimeSheetColumns = GetTimelineDayHours(startDate).count;
    }
    const TimeSheetPeriod period = TimeSheetPeriodFrom(startDate);
    main.LabelT1.SetCaption(TimeScaleCaption(TimeScalePeriodOf(period)));
    PictureBox& grid = main.PictureGrid1;
    PrintHeaderTexts(grid, TimeSheetHeaderTexts(period));
    if (shared.Rows != RowMode::Tasks) {
        // A load file that cannot be read leaves the rows without bars; the chart is complete
        // without them.
        (void)PaintLoads(period);
        return;
    }
    DrawTimeSheetBars(grid, period);
    SelectCursorTask();
}

}  // namespace kv
