#pragma once
// The Gantt branch of the chart canvas's keys and mouse: the arrows and page keys move the
// current row and scroll the chart, a click in the task list selects its row. The caller holds
// the busy flag.

namespace kv {

void PressGanttKey(int keyCode);
// y in chart units; only a click within the task list's rows counts.
void PressGanttCanvas(double y);

}  // namespace kv
