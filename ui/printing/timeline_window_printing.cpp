/*
 * Opens the print dialog, then scales the legend's base width by the grid's name column and stores
 * it for the chart and the time sheet alike.
 */
#include "ui/printing/timeline_window_printing.h"

#include "app/shared_state.h"
#include "base/numbers.h"
#include "forms/f_timeline2.h"
#include "ui/printing/printer_dialog.h"
#include "ui/timeline/timeline_state.h"

namespace kv {

namespace {

// The legend base width belongs to a name column of this width.
constexpr double kLegendColumnWidth = 1500;

}  // namespace

void PrintTimelineWindow() {
    OpenPrinterDialog();
    const FlexGrid& grid = F_Timeline2().MSFlexGrid1;
    const int nameColumn = grid.Cols() > 1 ? 1 : 0;
    TimelineState& timeline = Timeline();
    // A base of 2000 with a column 3000 wide gives 2000 * 3000 / 1500 = 4000.
    const double width = RoundHalfEven(static_cast<double>(timeline.LegendBaseWidth) *
                                       grid.ColWidth(nameColumn) / kLegendColumnWidth);
    const int16_t legend = ToInt16Clamped(width);
    timeline.ChartLeftOffset = legend;
    Shared().TimeSheetLegendWidth = legend;
}

}  // namespace kv
