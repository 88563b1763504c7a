#include "ui/calendar/date_picking.h"

#include "app/message_box.h"
#include "app/shared_state.h"
#include "app/text_helpers.h"
#include "app/upward_services.h"
#include "base/fixed_text.h"
#include "forms/f_calendar.h"
#include "forms/f_main1.h"
#include "forms/f_summary.h"
#include "forms/f_timeline2.h"
#include "model/calendar/calendar_model.h"
#include "model/calendar/calendar_state.h"
#include "model/calendar/working_days.h"
#include "model/schedule/reschedule.h"
#include "model/schedule/schedule_operations.h"
#include "model/tasks/store_queries.h"
#include "model/tasks/subproject_slots.h"
#include "model/tasks/task_setters.h"
#include "model/tasks/work_files.h"
#include "ui/calendar/main_window_return.h"
#include "ui/dialogs/task_date_text.h"
#include "ui/planning/task_date_setters.h"
#include "ui/planning/task_details.h"

namespace kv {

namespace {

// The caret goes after the box's text without its surrounding blanks.
void FocusAtEnd(TextBox& box) {
    box.SetFocus();
    box.SetSelStart(static_cast<int>(TrimBlanks(box.Text()).size()));
}

// A start date must have working time; the picker stays open for another choice.
bool RefusedAsNonWorking(double picked) {
    if (GetDayWorkUnits(picked) != 0) {
        return false;
    }
    ShowMessage("Selected Date is not a scheduled work day\n\rPlease select another date.", 0,
                "Warning");
    return true;
}

// The current task starting on the picked date, in both sets of work files.
void WriteCurrentStart(double picked) {
    const SharedState& shared = Shared();
    if (CurrentTaskSlot() == 0) {
        return;
    }
    TaskRecord task = Work().current.tasks.Read(shared.CurrentTask);
    task.Start = picked;
    Work().current.tasks.Write(shared.CurrentTask, task);
    StoreSubproject(shared.CurrentSubproject);
}

// The summary window's boxes of the subproject's start and end, with the picked end date.
void CopySummaryBoxes(const std::string& endDate) {
    F_MAIN1Form& main = F_MAIN1();
    const F_SummaryForm& summary = F_Summary();
    main.Text6.SetText(summary.Text6.Text());
    main.Text3.SetText(summary.Text9.Text());
    main.Text7.SetText(endDate);
    main.Text8.SetText(summary.Text10.Text());
}

// The time-line in summary mode shows the subproject rows again after a change of one.
void ReturnFromCalendarToSummaryTimeLine(TextBox& box) {
    SharedState& shared = Shared();
    Upward().SyncSubprojectFromSummaryRow(shared.CurrentTask);
    Upward().RollUpSubprojectSchedules();
    GiveMainWindowBack();
    F_Calendar().Hide();
    Upward().ComputeTimeSheetResourceUsage();
    Upward().RefreshTimeSheet();
    FocusAtEnd(box);
    shared.ProjectChanged = -1;
    shared.DurationEditPending = 0;
    shared.CallingFormName = "F_Summary";
}

void PickSummaryEnd(const std::string& dateText) {
    CopySummaryBoxes(dateText);
    if (!ApplyPickedEndDate().empty()) {
        return;
    }
    F_Summary().SetEnabled(true);
    F_Summary().Show();
    F_Calendar().Hide();
    Upward().RefreshSummaryView(1);
    FocusAtEnd(F_Summary().Text8);
}

void PickSummaryTimeLineEnd(const std::string& dateText) {
    CopySummaryBoxes(dateText);
    if (!ApplyPickedEndDate().empty()) {
        return;
    }
    ReturnFromCalendarToSummaryTimeLine(F_MAIN1().Text7);
}

// Moves the subproject's free starts by the working days from the start its summary box
// showed; a failed run puts every record back.
void PickSummaryStart(double picked) {
    if (RefusedAsNonWorking(picked)) {
        return;
    }
    SharedState& shared = Shared();
    // The shift stores the subproject itself, after the backup.
    static_cast<void>(
        RescheduleAfter([&] { ShiftProjectStart(picked, shared.ShiftReferenceDate); }));
    LoadSubproject(shared.CurrentSubproject);
    F_Summary().SetEnabled(true);
    F_Summary().Show();
    Upward().RefreshSummaryView(1);
    FocusAtEnd(F_Summary().Text6);
    F_Calendar().Hide();
}

void PickTaskEnd(const std::string& dateText) {
    F_MAIN1().Text7.SetText(dateText);
    if (!ApplyPickedEndDate().empty()) {
        return;
    }
    if (Upward().IsTimelineTaskViewActive() == -1) {
        Upward().RefreshTimelineInPlace();
        F_Calendar().Hide();
    } else {
        GiveMainWindowBack();
        F_Calendar().Hide();
        FocusAtEnd(F_MAIN1().Text7);
    }
}

// The one task of the summary row is computed from its new start alone.
void PickSummaryTimeLineStart(double picked) {
    if (RefusedAsNonWorking(picked)) {
        return;
    }
    const SharedState& shared = Shared();
    WriteCurrentStart(picked);
    if (const int32_t slot = CurrentTaskSlot(); slot != 0) {
        ComputeTaskDates(static_cast<int16_t>(slot), -1);
    }
    LoadSubproject(shared.CurrentSubproject);
    ReturnFromCalendarToSummaryTimeLine(F_MAIN1().Text6);
}

// The current task starts on the picked date and the whole project is rescheduled; a failed
// run puts every record back.
void PickTaskStart(double picked, const std::string& dateText) {
    F_MAIN1Form& main = F_MAIN1();
    main.Text6.SetText(dateText);
    if (RefusedAsNonWorking(picked)) {
        return;
    }
    const SharedState& shared = Shared();
    // The change stores the subproject itself, after the backup.
    static_cast<void>(RescheduleAfter([&] { WriteCurrentStart(picked); }));
    LoadSubproject(shared.CurrentSubproject);
    if (Upward().IsTimelineTaskViewActive() == -1) {
        Upward().RefreshTimelineInPlace();
        Upward().RestoreSavedTimelineColumn();
    } else {
        GiveMainWindowBack();
        FocusAtEnd(main.Text6);
        F_Timeline2().Hide();
    }
    ShowTaskDetails(shared.CurrentTask);
    F_Timeline2().Text1.SetVisible(false);
    F_Calendar().Hide();
}

}  // namespace

EndDateError ApplyPickedEndDate() {
    return SetTaskEndDate();
}

void ApplyPickedDate() {
    CalendarWindowState& window = Calendar().Window;
    const double picked = window.SelectedDate();
    if (picked == 0) {
        return;
    }
    window.ShownDate = picked;
    window.PickerDate = picked;
    double next = picked;
    Shared().ReferenceDate = NextWorkingDay(next);
    const std::string tag = ToLowerCp1252(Shared().CallingFormName);
    const std::string dateText = ShortDateText(picked);
    if (tag == "f_summaryenddate") {
        PickSummaryEnd(dateText);
    } else if (tag == "f_summarytimelineenddate") {
        PickSummaryTimeLineEnd(dateText);
    } else if (tag == "f_summarystartdate") {
        PickSummaryStart(picked);
    } else if (tag == "f_main1enddate") {
        PickTaskEnd(dateText);
    } else if (tag == "f_summarytimelinestartdate") {
        PickSummaryTimeLineStart(picked);
    } else {
        PickTaskStart(picked, dateText);
    }
}

}  // namespace kv
