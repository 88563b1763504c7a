#pragma once
// The load bars of the resource modes over the shown period, one painter a kind of scale:
// each run of equal values in a visible row's load record becomes one box, green within the
// row's limit, yellow beyond it, light blue or light red (narrower) for a task's span.

#include <cstdint>

#include "ui/timeline/timeline_metrics.h"

namespace kv {

// Week and month: the days from the first on, a day one column shared by its working
// quarter-hours.
void PaintTimelineLoadByDays(double firstDay, int16_t days);
// Year: 30 days a column.
void PaintTimelineLoadYear(double firstDay, int16_t days);
// Quarter: the quarter's days over 12 columns.
void PaintTimelineLoadQuarter(double firstDay, int16_t days);
// Day: the shown day's hours, one column an hour.
void PaintTimelineLoadDay(double date, const TimelineDayHours& hours);

}  // namespace kv
