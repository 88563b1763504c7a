#pragma once
// The chart beside the timeline grid.

namespace kv {

// The background of the shown period: period lines, non-working days, month labels.
void DrawTimelineGrid();
// The time-scale header and the bars of the visible rows; may change CurrentTask.
void DrawTimelineChart(double& viewStartDate);

}  // namespace kv
