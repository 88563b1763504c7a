/*
 * Redraws the time-line in two depths. RefreshTimeSheet may refit the legend, then draws the
 * background, the row editor with the legend, and the chart, and also renews the scroll range and
 * takes the focus. RedrawTimeSheet does the three drawing steps alone, for when neither the row
 * count nor the layout has changed.
 */
#include "ui/timesheet/timesheet_refresh.h"

#include <algorithm>

#include "app/busy.h"
#include "app/shared_state.h"
#include "base/numbers.h"
#include "forms/f_main1.h"
#include "ui/timesheet/timesheet_background.h"
#include "ui/timesheet/timesheet_chart.h"
#include "ui/timesheet/timesheet_panel.h"
#include "ui/timesheet/timesheet_row_editor.h"
#include "ui/timesheet/timesheet_state.h"

namespace kv {

void RefreshTimeSheet() {
    const SharedState& shared = Shared();
    F_MAIN1Form& main = F_MAIN1();
    // Fitting comes before any drawing because it changes the legend width and the grid's scale.
    // The week's base width of 2.5 is rounded to 2, so its legend stays between 1 and 4 columns.
    if (main.m1_AutoFitTimeSheetLegend.Checked()) {
        AutoFitLegend(static_cast<int16_t>(RoundHalfEven(TimeSheet().LegendBaseWidth)));
    }
    DrawTimeSheetGrid();
    ShowRowEditor();
    SetRowScrollRange();
    double start = shared.ViewStartDate;
    DrawTimeSheetChart(start);
    // While other work is running, the focus is left where it is.
    if (IsBusy()) {
        return;
    }
    if (main.PictureGrid1.Enabled()) {
        main.PictureGrid1.SetFocus();
    }
}

void RedrawTimeSheet() {
    DrawTimeSheetGrid();
    ShowRowEditor();
    double start = Shared().ViewStartDate;
    DrawTimeSheetChart(start);
}

void AutoFitLegend(int16_t p) {
    SharedState& shared = Shared();
    const TimeSheetState& sheet = TimeSheet();
    PictureBox& grid = F_MAIN1().PictureGrid1;
    double widest = 0;
    for (int r = 1; r <= sheet.TimeSheetRowCount && r < static_cast<int>(sheet.Rows.size()); ++r) {
        // The two extra letters leave a margin beside the longest name.
        widest = std::max(widest, grid.TextWidth("XX" + sheet.Rows[static_cast<size_t>(r)]));
    }
    // Measured as in a scale of p × 100 units across the picture, whole units counted.
    const double unitsPerColumn =
        p * 100.0 / (shared.TimeSheetLegendWidth + shared.TimeSheetColumns);
    // With p 10, a legend of 10 and 31 columns there are about 24.39 units to a column. A widest
    // name of 7.3 columns gives 178 whole units, which is 7 whole columns, and the legend becomes
    // 8. An empty list gives 1, raised to the minimum of 5.
    const double columns = Int(Int(widest * unitsPerColumn) / unitsPerColumn);
    double legend = columns + 1;
    legend = std::min<double>(legend, 2 * p);
    legend = std::max<double>(legend, Int(p / 2.0));
    shared.TimeSheetLegendWidth = static_cast<float>(legend);
    grid.Scale(0, 0, shared.TimeSheetColumns + legend,
               shared.TimeSheetHeaderRows + shared.TimeSheetRowsPerScreen);
}

}  // namespace kv
