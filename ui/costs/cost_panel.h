#pragma once
// The task cost panel that lies over the timeline window's chart area.

namespace kv {

// Fits the panel and its grids to the chart area, shown or not.
void ArrangeCostPanel();
// Shows the current task's costs again while the panel is open.
void RefreshCostPanel();

}  // namespace kv
