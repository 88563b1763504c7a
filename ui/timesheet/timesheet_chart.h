#pragma once
// The time-line's foreground over its background: the caption, the header of the scale, and
// the task bars (or, in the resource modes, the loads); in the task mode the task on the
// cursor row becomes the current task.

#include <string>
#include <vector>

#include "ui/timeline/time_scale_header.h"
#include "ui/timesheet/timesheet_bars.h"

namespace kv {

// startDate: the week scale moves it back to its Sunday, the day scale sets it to the view
// start date; callers other than the navigation steps pass a copy.
void DrawTimeSheetChart(double& startDate);

// What the chart shows from the start date (the week scale's Sunday already taken), at the
// scale the view key names exactly (another word as the month scale).
TimeSheetPeriod TimeSheetPeriodFrom(double startDate);
// The same at a given scale.
TimeSheetPeriod TimeSheetPeriodFrom(double startDate, TimelineScale scale);

// The timeline window's header at the time sheet's legend (the week's dates and the year's
// labels placed otherwise on a page).
std::vector<HeaderText> TimeSheetHeaderTexts(const TimeSheetPeriod& period,
                                             const TimeScaleHeaderLayout& layout = {});

}  // namespace kv
