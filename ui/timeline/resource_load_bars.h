#pragma once
// The load bars of the resource rows over the shown period, one painter a scale.

#include <cstdint>

#include "ui/timeline/timeline_metrics.h"

namespace kv {

// Week and month: the days from the first on.
void PaintTimelineLoadByDays(double firstDay, int16_t days);
void PaintTimelineLoadYear(double firstDay, int16_t days);
void PaintTimelineLoadQuarter(double firstDay, int16_t days);
// The shown day's hours.
void PaintTimelineLoadDay(double date, const TimelineDayHours& hours);

}  // namespace kv
