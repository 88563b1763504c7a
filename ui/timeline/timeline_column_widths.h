#pragma once
// The grid's column widths kept per row mode in the settings, and the chart's scale kept level
// with the grid's rows.

namespace kv {

void SaveTimelineColumnWidths();
// One unit of the chart's height is one grid row; the header takes the first two.
void ScaleTimelineChartToGrid();

}  // namespace kv
