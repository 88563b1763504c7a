/*
 * Handles the pointer over the drawing surface. Motion is answered with a hint chosen from the
 * region, the row mode and the completion option, and changes nothing. A release in the task mode
 * moves the cursor row, makes the task under the pointer current, brings the task panel and
 * buttons in line with it and redraws. In the resource modes a release just focuses the row editor
 * and clears the task panel.
 */
#include "ui/timesheet/timesheet_pointer.h"

#include <algorithm>
#include <cmath>

#include "app/busy.h"
#include "app/shared_state.h"
#include "forms/f_main1.h"
#include "ui/planning/task_details.h"
#include "ui/timesheet/timesheet_hit_test.h"
#include "ui/timesheet/timesheet_refresh.h"
#include "ui/timesheet/timesheet_row_editor.h"
#include "ui/timesheet/timesheet_row_names.h"
#include "ui/timesheet/timesheet_rows.h"
#include "ui/timesheet/timesheet_state.h"

namespace kv {

namespace {

void FocusRowEditor() {
    TextBox& editor = F_MAIN1().TextT1;
    if (editor.Enabled()) {
        editor.SetFocus();
    }
}

void SetAddRemoveButton(bool removes) {
    CommandButton& button = F_MAIN1().Command3(0);
    button.SetEnabled(removes);
    button.SetCaption(removes ? "-T" : "+-T");
}

void DeselectTask() {
    ClearTaskDetails();
    SetTimeSheetTaskButtons(false);
    SetAddRemoveButton(false);
}

// The whole row under y, the header band giving the top shown row and the bottom edge the
// last shown one.
int16_t CursorRowAt(double y) {
    // With 2 header rows and 15 body rows the result lies between 2 and 16: a y of 0.7 gives 2,
    // 5.9 gives 5, and the bottom edge at 17 gives 16.
    const SharedState& shared = Shared();
    const double header = shared.TimeSheetHeaderRows;
    const double last = header + std::round(shared.TimeSheetRowsPerScreen) - 1;
    return static_cast<int16_t>(std::clamp(std::floor(y), header, last));
}

}  // namespace

std::string TimeSheetPointerHint(double x, double y) {
    const SharedState& shared = Shared();
    const bool legend = x <= shared.TimeSheetLegendWidth;
    // The header is tested before the legend, so the corner where they meet gives the blank hint.
    if (y <= shared.TimeSheetHeaderRows) {
        return legend ? " " : "Day/Time.";
    }
    if (legend) {
        return "Edit/Display task names here.";
    }
    if (shared.Rows != RowMode::Tasks) {
        return "YELLOW=Resource Is Over-Allocated.  GREEN = OK";
    }
    return F_MAIN1().m1_TimeSheetMarkCompletion.Checked()
               ? "RED=Critical, BLUE=NonCritical. GREEN=Completed. YELLOW=Late"
               : "Task durations shown here. Use OPTIONS+TIMELINE+MARK_COMPLETEION to view "
                 "%Complete.";
}

void ReleaseOnTimeSheet(double x, double y) {
    if (IsBusy()) {
        return;
    }
    // Held until the function returns, so a release that arrives while this one is being handled
    // is dropped by the test above.
    const BusyScope busy;
    SharedState& shared = Shared();
    if (shared.Rows != RowMode::Tasks) {
        FocusRowEditor();
        DeselectTask();
        return;
    }
    TimeSheet().CursorRow = CursorRowAt(y);
    shared.SelectedRow = static_cast<int16_t>(CountRowsBefore(CursorRowIndex()) - 1);
    shared.SelectedLabelRow = static_cast<int16_t>(shared.SelectedRow + 1);
    MakeTimeSheetTaskCurrent(HitTestTimeSheet(x, y));
    // Read after the hit has been applied, so this is the task now current. Task 1 shows its
    // details but leaves the add/remove button disabled; with no task the panel is cleared.
    if (shared.CurrentTask > 0) {
        ShowTaskDetails(shared.CurrentTask);
        SetTimeSheetTaskButtons(true);
        SetAddRemoveButton(shared.CurrentTask > 1);
    } else {
        FocusRowEditor();
        DeselectTask();
    }
    RedrawTimeSheet();
}

}  // namespace kv
