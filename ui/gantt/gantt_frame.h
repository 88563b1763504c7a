#pragma once
// The frame around the Gantt chart's painters: the redraw of the whole view, the chart's
// length, the row marker beside the task list and the return to the chart's start.

namespace kv {

// Clears the canvas, records the panes' places and draws the task list and the chosen scale.
void RedrawGanttChart();
// The chart's length: the fewest whole screens of days from task 1's start that pass the
// subproject's latest end.
void ComputeGanttOffset();
// Shows Label21 one row high just left of the task list, at the current row; above or below
// the list when that row is not shown.
void PositionGanttRowMarker();
// The first column, the first row and the current row back to 1.
void ResetGanttPosition();

}  // namespace kv
