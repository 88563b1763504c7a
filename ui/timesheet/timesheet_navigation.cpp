/*
 * Answers the time-line's navigation buttons, scale menu items and row scroll bar. A zoom goes
 * through one of the scale setters, which check the menu item, store the view key and show the
 * view afresh. A time step moves the shared view start date, rebuilds the loads for the new dates
 * and then redraws. Row scrolling changes just the first shown row and the cursor row before
 * redrawing, so the load files stay as they are.
 */
#include "ui/timesheet/timesheet_navigation.h"

#include <string_view>

#include "app/shared_state.h"
#include "app/view_keys.h"
#include "forms/f_main1.h"
#include "ui/main/view_switching.h"
#include "ui/timeline/timeline_coordinates.h"
#include "ui/timesheet/timesheet_background.h"
#include "ui/timesheet/timesheet_chart.h"
#include "ui/timesheet/timesheet_loads.h"
#include "ui/timesheet/timesheet_refresh.h"
#include "ui/timesheet/timesheet_row_editor.h"
#include "ui/timesheet/timesheet_state.h"

namespace kv {

namespace {

// The key is stored before the view is shown because SetTimeSheetMetrics and the panel's step
// buttons are both chosen by it.
void ShowScale(const MenuItem& checked, std::string_view viewKey) {
    CheckTimeScaleItem(checked);
    Shared().ViewKey = viewKey;
    ShowTimeSheetView();
}

}  // namespace

void StepTimeSheetView(int16_t& button) {
    // The setter picked here shows the view itself, so the zoom path returns without the redraw
    // below.
    if (button == kZoomIn || button == kZoomOut) {
        ZoomTimeScale(ScaleNamedInAnyCase(Shared().ViewKey), button == kZoomIn,
                      {SetTimeSheetScaleDay, SetTimeSheetScaleWeek, SetTimeSheetScaleMonth,
                       SetTimeSheetScaleQuarter, SetTimeSheetScaleYear});
        return;
    }
    if (button >= 0 && button <= 9) {
        // "<<", ">>", "<" and ">" read the scale word exactly.
        StepViewStart(Shared().ViewStartDate,
                      ScaleStepButton(button, ScaleNamedExactly(Shared().ViewKey)));
    }
    TimeSheetState& sheet = TimeSheet();
    F_MAIN1().LabelTT3.SetVisible(false);
    sheet.NewTaskBandActive = 0;
    // A load file that cannot be rebuilt leaves the rows without bars; the view moves all the same.
    RebuildTimeSheetLoads();
    // The order matters: the background comes first, then the row editor with the legend names
    // over it, then the chart.
    DrawTimeSheetGrid();
    ShowRowEditor();
    DrawTimeSheetChart(Shared().ViewStartDate);
}

void SetTimeSheetScaleDay() {
    ShowScale(F_MAIN1().m1_TimeSheetDay, ViewKeys::TimeSheetDay);
    EnableZoomButtons(F_MAIN1().CommandT2, false);
}

void SetTimeSheetScaleWeek() {
    ShowScale(F_MAIN1().m1_TimeSheetWeek, ViewKeys::TimeSheetWeek);
    EnableZoomButtons(F_MAIN1().CommandT2, true);
}

void SetTimeSheetScaleMonth() {
    ShowScale(F_MAIN1().m1_TimeSheetMonth, ViewKeys::TimeSheetMonth);
    EnableZoomButtons(F_MAIN1().CommandT2, true);
}

void SetTimeSheetScaleQuarter() {
    ShowScale(F_MAIN1().m1_TimeSheetQuarter, ViewKeys::TimeSheetQuarter);
    EnableZoomButtons(F_MAIN1().CommandT2, true);
}

void SetTimeSheetScaleYear() {
    ShowScale(YearScaleItem(), ViewKeys::TimeSheetYear);
}

void ScrollTimeSheetRows(bool settled) {
    const SharedState& shared = Shared();
    TimeSheetState& sheet = TimeSheet();
    const int oldTop = sheet.FirstShownRow;
    const int rows = static_cast<int>(shared.TimeSheetRowsPerScreen);
    int top = F_MAIN1().VScrollT1.Value();
    // With 40 rows and 15 on screen, a settled scroll stops at 26, which shows rows 26 to 40, and
    // a drag stops at 25. A list shorter than the screen gives a limit below 1, and the top then
    // becomes row 1.
    const int limit = sheet.TimeSheetRowCount - rows + (settled ? 1 : 0);
    if (top > limit) {
        top = limit < 1 ? 1 : limit;
    }
    sheet.FirstShownRow = static_cast<int16_t>(top);
    // The cursor stays on its list row while that row is in view: scrolling down by 3 moves it
    // from 8 to 5. Once the row leaves the screen, the cursor stops at the first body row or, with
    // 15 rows shown, at 16.
    int cursor = sheet.CursorRow - (top - oldTop);
    if (cursor - 1 < 1) {
        cursor = static_cast<int>(shared.TimeSheetHeaderRows);
    } else if (cursor - 1 > rows) {
        cursor = rows + 1;
    }
    sheet.CursorRow = static_cast<int16_t>(cursor);
    RedrawTimeSheet();
}

std::string TimeSheetButtonHint(int button) {
    switch (button) {
        case 0:
            return "Go Back One Year";
        case 1:
            return "Go Forwards One Year";
        case 2:
            return "Go Back One Quarter (3 Months)";
        case 3:
            return "Go Forwards Quarter (3 Months)";
        case kZoomIn:
            return "Zoom In - Year/Quarter/Month/Week/Day";
        case kZoomOut:
            return "Zoom Out - Year/Quarter/Month/Week/Day";
        // Buttons 4 to 9 end here; PlaceButtons hides them.
        default:
            return {};
    }
}

}  // namespace kv
