#pragma once
// The resource load of the shown period, in the resource row modes: the load file of the
// scale rebuilt from the tasks for the rows the window shows.

#include <cstdint>

namespace kv {

// Rebuilds the load file for the scale and the view start date: the day file for the day,
// week (from its Sunday) and month scales, the year file for the quarter and year scales;
// nothing in the task mode or for another scale word.
void ComputeResourceUsage();
// The day file for the days start .. start + days - 1.
void BuildTimelineDayLoadFile(double start, int16_t days);
// The year file for the years shown from the first day of the view start date's month; from
// the summary window the subprojects before the current one count, else the current one.
void BuildTimelineYearLoadFile();

}  // namespace kv
