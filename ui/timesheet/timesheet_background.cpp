/*
 * Draws the time-line's grid from the sizes, scale and start date in the shared state, and writes
 * back the column count that the painting arrives at. The screen's version clears its picture
 * first; the other draws over what its canvas holds.
 */
#include "ui/timesheet/timesheet_background.h"

#include "app/shared_state.h"
#include "forms/f_main1.h"
#include "ui/timeline/time_scale_background.h"
#include "ui/timeline/timeline_coordinates.h"

namespace kv {

void DrawTimeSheetGrid() {
    PictureBox& grid = F_MAIN1().PictureGrid1;
    grid.Cls();
    grid.SetDrawWidth(1);
    DrawTimeSheetGridOn(grid, {});
}

void DrawTimeSheetGridOn(Canvas& canvas, const TimeSheetGridStyle& style) {
    SharedState& shared = Shared();
    const TimeScaleBackground drawn = PaintTimeScaleBackground(
        canvas,
        {shared.TimeSheetLegendWidth, shared.TimeSheetHeaderRows, shared.TimeSheetRowsPerScreen},
        {.headerLines = Rgb(0, 0, 0),
         .bodyColumnLines = style.bodyColumnLines.value_or(kTimeScaleGrey),
         .rowLines = style.rowLines,
         .holidaysAsCustomDays = style.holidaysAsCustomDays},
        ChartScaleOf(shared.ViewKey), shared.ViewStartDate, shared.TimeSheetColumns,
        shared.YearsShown);
    shared.TimeSheetColumns = static_cast<float>(drawn.columns);
    // The quarter's day count comes back only from some paintings; otherwise the stored count
    // stays as it was.
    if (drawn.quarterDays) {
        shared.TimeSheetQuarterDayCount = *drawn.quarterDays;
    }
}

}  // namespace kv
