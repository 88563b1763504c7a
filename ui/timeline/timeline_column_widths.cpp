/*
 * Stores the grid's column widths in the options of the current row mode, and sets the chart's
 * units so that one unit down matches one grid row.
 */
#include "ui/timeline/timeline_column_widths.h"

#include <span>

#include "app/shared_state.h"
#include "files/save_settings.h"
#include "forms/f_timeline2.h"
#include "ui/timeline/timeline_metrics.h"
#include "ui/timeline/timeline_state.h"

namespace kv {

namespace {

// The length of the span, not the grid's column count, decides how many columns are read.
void CopyWidths(const FlexGrid& grid, std::span<int32_t> widths) {
    for (size_t col = 0; col < widths.size(); ++col) {
        widths[col] = grid.ColWidth(static_cast<int>(col));
    }
}

}  // namespace

void SaveTimelineColumnWidths() {
    const FlexGrid& grid = F_Timeline2().MSFlexGrid1;
    SharedState& shared = Shared();
    OptionState& options = shared.Options;
    if (shared.Rows == RowMode::Tasks) {
        CopyWidths(grid, options.TimelineTaskColumnWidths);
    } else if (shared.Rows == RowMode::Resources) {
        options.TimelineResourceColumnWidth = grid.ColWidth(0);
    } else {
        CopyWidths(grid, options.TimelineResourceTaskColumnWidths);
    }
    SaveSettings();
}

void ScaleTimelineChartToGrid() {
    MeasureVisibleGridRows();
    TimelineState& timeline = Timeline();
    // Only whole rows count here; the cut-off last row just adds height. With 2 header rows, 20
    // whole rows and a fraction of 0.5, the chart is 22.5 units high.
    timeline.TimelineRowsPerScreen = static_cast<float>(timeline.VisibleGridRows);
    F_Timeline2().Picture4.Scale(
        0, 0, timeline.TimelineColumns,
        timeline.TimelineHeaderRows + timeline.TimelineRowsPerScreen + timeline.LastRowFraction);
}

}  // namespace kv
