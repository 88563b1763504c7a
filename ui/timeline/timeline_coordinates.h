#pragma once
// The chart's coordinates, which every painter of the chart shares: one unit a time column
// across and one unit a grid row down, the header taking the first TimelineHeaderRows. Which
// scale the view key names, the period a scale shows from its start date, where a day or a
// quarter-hour of it falls across, and where a grid row lies down.

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

#include "model/calendar/timescale_dates.h"
#include "ui/timeline/timeline_metrics.h"

namespace kv {

enum class TimelineScale { Day, Week, Month, Quarter, Year };

// The quarter scale spreads the quarter's days over this many columns; a year-scale column
// stands for this many days.
inline constexpr double kQuarterColumns = 12;
inline constexpr double kDaysPerYearColumn = 30;

// The scale a chart and its background are drawn in: the view key read exactly, another word
// (a planning view's key, which the timeline window may meet while it is shown) as the month
// scale. One reading for both, so the shaded days stay under their dates.
TimelineScale ChartScaleOf(std::string_view viewKey);
// The scale the key names exactly; none for another word.
std::optional<TimelineScale> ScaleNamedExactly(std::string_view viewKey);
// The scale the key names in any letter case; none for another word.
std::optional<TimelineScale> ScaleNamedInAnyCase(std::string_view viewKey);

struct TimelinePeriod {
    TimelineScale scale = TimelineScale::Month;
    // The first day shown, a whole day; on the day scale the day itself.
    double first = 0;
    // 7, 31, 365 a year shown, the quarter's days; 1 on the day scale.
    int32_t days = 0;
    // The hours the day scale shows.
    TimelineDayHours dayHours;
};

// Where a chart at the scale begins when drawn from `date`: the week scale on its Sunday, the
// day scale on the view start date, another at the date itself.
double ChartStartDate(TimelineScale scale, double date);

// What the chart shows from the start date, which on the week scale is already its Sunday.
// None when the years shown overflow the year scale's day count.
std::optional<TimelinePeriod> ChartPeriod(TimelineScale scale, double start);

// Where day k of the period begins (k = 0 for the first day; a fraction of k lies inside the
// day): one column a day on the week and month scales, 30 days a column on the year scale, the
// quarter's days over 12 columns.
double DayX(const TimelinePeriod& period, double k);
// The columns one day takes.
double ColumnsPerDay(const TimelinePeriod& period);
// The day scale's x of the clock quarter-hour (0 to 95) of the shown day.
double ClockQuarterX(const TimelinePeriod& period, int quarter);

// The top of the grid row's band; none for a row above the grid's top row or below the rows
// the chart shows.
std::optional<double> GridRowTop(int32_t gridRow);

}  // namespace kv
