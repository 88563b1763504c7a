#pragma once
// The task bars of the chart in the task mode.

#include "ui/timeline/timeline_coordinates.h"

namespace kv {

// A bar for each task of the current subproject whose row is shown and which falls in the
// period, red for an important or critical task as the options choose; with Mark Completion a
// strip over its completed part and one over its overdue part; and its bar text cut to the room
// on its right. The canvas's colours and fill style are left as they were, its line width 1.
void DrawTimelineTaskBars(const TimelinePeriod& period);

}  // namespace kv
