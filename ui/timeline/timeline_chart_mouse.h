#pragma once
// The timeline chart's mouse: a press below the last task row drags the new-task band, a press
// on a task's bar drags a link to another bar, and a release elsewhere moves the grid's
// current row to the row under the pointer; the keyboard stays on the chart. Points in chart
// units.

namespace kv {

void PressTimelineChart(double x, double y);
void MoveOverTimelineChart(double x, double y);
void ReleaseTimelineChart(double x, double y);

}  // namespace kv
