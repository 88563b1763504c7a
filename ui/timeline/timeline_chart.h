#pragma once
// The chart beside the timeline grid.

#include "ui/timeline/timeline_coordinates.h"

namespace kv {

// The background of the shown period: period lines, non-working days, month labels.
void DrawTimelineGrid();
// The caption, the time-scale header and the bars (or the load) of the rows shown, over the
// background. The week scale moves the start back to its Sunday, the day scale takes the view
// start date for it. It leaves the current task to the grid's cursor, which a scroll does not
// move.
void DrawTimelineChart(double& viewStartDate);

}  // namespace kv
