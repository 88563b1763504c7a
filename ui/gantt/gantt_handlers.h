#pragma once
// What ui/gantt gives a run: the Gantt view's own controls and menu items of the main window
// (its View item, its time-scale item and its list-width bar) and the chart view the folders
// below ask for. The chart canvas's keys and mouse are bound with the PERT view's, since both
// views share the canvas.

namespace kv {

// Once a run, before the main window loads.
void InstallGanttHandlers();
void InstallGanttChartView();

}  // namespace kv
