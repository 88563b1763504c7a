#pragma once
// The resource loads of the time-line's resource modes: the load file of the shown scale
// rebuilt for the row list, one record a row, with each task's span marked on the
// resources-by-task rows that stand for it.

#include <cstdint>

#include "base/result.h"

namespace kv {

// The day file at the day, week (from its Sunday) and month scales, the year file at the
// quarter and year scales, for the view key compared exactly and the row mode; nothing in the
// task mode or for another key.
[[nodiscard]] Status ComputeTimeSheetResourceUsage();

// The same for the view's steps: a build that fails is told in a message, once until a build of
// that file succeeds again, and its file draws no bars meanwhile.
void RebuildTimeSheetLoads();

// The day file for the days first .. first + days - 1 (days 1 to 31): the working quarter-hours.
[[nodiscard]] Status BuildTimeSheetDayLoadFile(double& first, int16_t& days);
// The year file for the years shown from the first day of the view start date's month: every
// calendar day of a task's span.
[[nodiscard]] Status BuildTimeSheetYearLoadFile();

}  // namespace kv
