/*
 * Turns a view key and a start date into the positions the chart's painters share. The key is
 * looked up in one table of scales, ChartStartDate settles where the chart begins, and ChartPeriod
 * derives the first day and the day count from that. DayX, ClockQuarterX and GridRowTop then give
 * positions in chart units. On the week scale ChartStartDate has to come first, as ChartPeriod
 * takes the date it is given as the Sunday.
 */
#include "ui/timeline/timeline_coordinates.h"

#include <string>

#include "app/shared_state.h"
#include "app/text_helpers.h"
#include "app/view_keys.h"
#include "base/day_number.h"
#include "forms/f_timeline2.h"
#include "model/calendar/timescale_dates.h"
#include "ui/timeline/timeline_state.h"

namespace kv {

namespace {

constexpr std::array<std::pair<std::string_view, TimelineScale>, 5> kScaleKeys = {{
    {ViewKeys::TimeSheetDay, TimelineScale::Day},
    {ViewKeys::TimeSheetWeek, TimelineScale::Week},
    {ViewKeys::TimeSheetMonth, TimelineScale::Month},
    {ViewKeys::TimeSheetQuarter, TimelineScale::Quarter},
    {ViewKeys::TimeSheetYear, TimelineScale::Year},
}};

}  // namespace

std::optional<TimelineScale> ScaleNamedExactly(std::string_view viewKey) {
    for (const auto& [key, scale] : kScaleKeys) {
        if (viewKey == key) {
            return scale;
        }
    }
    return std::nullopt;
}

TimelineScale ChartScaleOf(std::string_view viewKey) {
    return ScaleNamedExactly(viewKey).value_or(TimelineScale::Month);
}

std::optional<TimelineScale> ScaleNamedInAnyCase(std::string_view viewKey) {
    // The table's keys are lowered as well, so capitals on either side make no difference.
    const std::string lower = ToLowerCp1252(viewKey);
    for (const auto& [key, scale] : kScaleKeys) {
        if (lower == ToLowerCp1252(key)) {
            return scale;
        }
    }
    return std::nullopt;
}

std::optional<TimelinePeriod> ChartPeriod(TimelineScale scale, double start) {
    TimelinePeriod period;
    period.scale = scale;
    switch (scale) {
        case TimelineScale::Day: {
            period.first = DayOfDateValue(start);
            period.days = 1;
            period.dayHours = GetTimelineDayHours(start);
            break;
        }
        case TimelineScale::Week:
            period.first = DayOfDateValue(start);
            period.days = 7;
            break;
        case TimelineScale::Month:
            period.first = DayOfDateValue(start);
            period.days = 31;
            break;
        case TimelineScale::Quarter: {
            // The period opens on the first of the start date's month, whichever month that is: 17
            // May opens on 1 May.
            period.first = DayOfDateValue(FirstDayOfMonth(start));
            const std::array<int16_t, 3> months = QuarterMonthDays(period.first);
            period.days = months[0] + months[1] + months[2];
            break;
        }
        case TimelineScale::Year: {
            // The count must fit an int16_t: at 365 days a year, 89 years make 32485 days, while
            // 90 would make 32850, past the limit of 32767.
            const std::optional<int16_t> days = YearsToDays(Shared().YearsShown);
            if (!days) {
                return std::nullopt;
            }
            period.first = DayOfDateValue(FirstDayOfMonth(start));
            period.days = *days;
            break;
        }
    }
    return period;
}

double ColumnsPerDay(const TimelinePeriod& period) {
    switch (period.scale) {
        case TimelineScale::Year:
            return 1 / kDaysPerYearColumn;
        case TimelineScale::Quarter:
            // The period fills the 12 columns whatever its length: in a quarter of 92 days, day 46
            // lies at 6.
            return kQuarterColumns / period.days;
        case TimelineScale::Day:
        case TimelineScale::Week:
        case TimelineScale::Month:
            break;
    }
    return 1;
}

double ChartStartDate(TimelineScale scale, double date) {
    switch (scale) {
        case TimelineScale::Week:
            return SundayOnOrBefore(date);
        case TimelineScale::Day:
            return Shared().ViewStartDate;
        case TimelineScale::Month:
        case TimelineScale::Quarter:
        case TimelineScale::Year:
            break;
    }
    return date;
}

double DayX(const TimelinePeriod& period, double k) {
    return k * ColumnsPerDay(period);
}

double ClockQuarterX(const TimelinePeriod& period, int quarter) {
    // Dividing by 4.0 keeps the part of the hour. With firstShown at 9, quarter 32 (8:00) lies at
    // 8 - 9 + 1 = 0, the chart's left edge, and quarter 34 (8:30) at 0.5.
    return quarter / 4.0 - period.dayHours.firstShown + 1;
}

std::optional<double> GridRowTop(int32_t gridRow) {
    const TimelineState& timeline = Timeline();
    // Counts from 1 at the grid's top row: with top row 5 and 2 header rows, grid row 7 is visible
    // row 3 and its top lies at 4.
    const int32_t visibleRow = gridRow - F_Timeline2().MSFlexGrid1.TopRow() + 1;
    if (visibleRow < 1 || visibleRow > timeline.TimelineRowsPerScreen) {
        return std::nullopt;
    }
    return timeline.TimelineHeaderRows + visibleRow - 1;
}

}  // namespace kv
