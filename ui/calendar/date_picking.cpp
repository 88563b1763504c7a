#include "ui/calendar/date_picking.h"

#include <string_view>
#include <utility>

#include "app/message_box.h"
#include "app/shared_state.h"
#include "app/text_helpers.h"
#include "base/fixed_text.h"
#include "forms/f_calendar.h"
#include "forms/f_main1.h"
#include "forms/f_summary.h"
#include "forms/f_timeline2.h"
#include "model/calendar/calendar_model.h"
#include "model/calendar/calendar_state.h"
#include "model/calendar/working_days.h"
#include "model/planning/subproject_rollup.h"
#include "model/schedule/rescheduled_edits.h"
#include "model/schedule/schedule_operations.h"
#include "model/tasks/store_queries.h"
#include "model/tasks/subproject_slots.h"
#include "model/tasks/task_setters.h"
#include "model/tasks/work_files.h"
#include "ui/calendar/calendar_dialog.h"
#include "ui/calendar/main_window_return.h"
#include "ui/dialogs/task_date_text.h"
#include "ui/planning/chart_views.h"
#include "ui/planning/task_date_setters.h"
#include "ui/planning/task_details.h"
#include "ui/planning/time_sheet_view.h"

namespace kv {

namespace {

// The field a picked date goes to, named by the field tag in the calling-form name; a tag not
// named otherwise is the current task's start.
enum class PickedField {
    SummaryEnd,
    SummaryTimeLineEnd,
    SummaryStart,
    TaskEnd,
    SummaryTimeLineStart,
    TaskStart
};

PickedField FieldOfCallingForm() {
    static constexpr std::pair<std::string_view, PickedField> kTags[] = {
        {"f_summaryenddate", PickedField::SummaryEnd},
        {"f_summarytimelineenddate", PickedField::SummaryTimeLineEnd},
        {"f_summarystartdate", PickedField::SummaryStart},
        {"f_main1enddate", PickedField::TaskEnd},
        {"f_summarytimelinestartdate", PickedField::SummaryTimeLineStart}};
    const std::string tag = ToLowerCp1252(Shared().CallingFormName);
    for (const auto& [name, field] : kTags) {
        if (tag == name) {
            return field;
        }
    }
    return PickedField::TaskStart;
}

// The caret goes after the box's text without its surrounding blanks.
void FocusAtEnd(TextBox& box) {
    box.SetFocus();
    box.SetSelStart(static_cast<int>(TrimBlanks(box.Text()).size()));
}

// A start date must have working time; the picker stays open for another choice.
bool RefusedAsNonWorking(double picked) {
    if (GetDayWorkUnits(Calendar(), picked) != 0) {
        return false;
    }
    ShowMessage("Selected Date is not a scheduled work day\n\rPlease select another date.", 0,
                "Warning");
    return true;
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
    SyncSubprojectFromSummaryRow(shared.CurrentTask);
    RollUpSubprojectSchedules();
    GiveMainWindowBack();
    F_Calendar().Hide();
    ChartViewOf(MainView::TimeLine).recompute();
    ChartViewOf(MainView::TimeLine).redraw();
    FocusAtEnd(box);
    shared.ProjectChanged = -1;
    shared.DurationEditPending = 0;
    shared.CallingFormName = "F_Summary";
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
std::optional<ScheduleOutcome> PickSummaryStart(double picked) {
    if (RefusedAsNonWorking(picked)) {
        return std::nullopt;
    }
    SharedState& shared = Shared();
    // The shift stores the subproject itself, after the backup.
    const ScheduleOutcome outcome =
        RescheduleStored([&] { ShiftProjectStart(picked, shared.ShiftReferenceDate); });
    CalendarOpenerTookItsWindowBack(CalendarExit::StartPicked);
    F_Calendar().Hide();
    return outcome;
}

// The summary window's end box has the task's other boxes beside it; the main window's end
// box stands alone.
void PickEnd(const std::string& dateText, bool summaryBoxes) {
    if (summaryBoxes) {
        CopySummaryBoxes(dateText);
    } else {
        F_MAIN1().Text7.SetText(dateText);
    }
    if (!ApplyPickedEndDate().empty()) {
        return;
    }
    F_Calendar().Hide();
    if (!CalendarOpenerTookItsWindowBack(CalendarExit::EndPicked)) {
        GiveMainWindowBack();
        FocusAtEnd(F_MAIN1().Text7);
    }
}

// The one task of the summary row is computed from its new start alone.
void PickSummaryTimeLineStart(double picked) {
    if (RefusedAsNonWorking(picked)) {
        return;
    }
    const SharedState& shared = Shared();
    StartCurrentTaskOn(picked);
    if (const int32_t slot = CurrentTaskSlot(); slot != 0) {
        ComputeTaskDates(static_cast<int16_t>(slot), -1);
    }
    LoadSubproject(shared.CurrentSubproject);
    ReturnFromCalendarToSummaryTimeLine(F_MAIN1().Text6);
}

// The current task starts on the picked date and the whole project is rescheduled; a failed
// run puts every record back.
std::optional<ScheduleOutcome> PickTaskStart(double picked, const std::string& dateText) {
    F_MAIN1Form& main = F_MAIN1();
    main.Text6.SetText(dateText);
    if (RefusedAsNonWorking(picked)) {
        return std::nullopt;
    }
    const SharedState& shared = Shared();
    // The change stores the subproject itself, after the backup.
    const ScheduleOutcome outcome = RescheduleStored([&] { StartCurrentTaskOn(picked); });
    if (!CalendarOpenerTookItsWindowBack(CalendarExit::StartPicked)) {
        GiveMainWindowBack();
        FocusAtEnd(main.Text6);
        F_Timeline2().Hide();
    }
    ShowTaskDetails(shared.CurrentTask);
    F_Timeline2().Text1.SetVisible(false);
    F_Calendar().Hide();
    return outcome;
}

}  // namespace

void PutStoredStartBack() {
    const int16_t task = Shared().CurrentTask;
    if (task > 0 && FieldOfCallingForm() == PickedField::TaskStart) {
        F_MAIN1().Text6.SetText(TaskStartText(Work().current.tasks.Read(task)).date);
    }
}

EndDateError ApplyPickedEndDate() {
    return SetTaskEndDate();
}

std::optional<ScheduleOutcome> ApplyPickedDate() {
    CalendarWindowState& window = Calendar().Window;
    const double picked = window.SelectedDate();
    if (picked == 0) {
        return std::nullopt;
    }
    window.ShownDate = picked;
    window.PickerDate = picked;
    double next = picked;
    Shared().ReferenceDate = NextWorkingDay(next);
    const std::string dateText = ShortDateText(picked);
    switch (FieldOfCallingForm()) {
        case PickedField::SummaryEnd:
            PickEnd(dateText, true);
            break;
        case PickedField::SummaryTimeLineEnd:
            PickSummaryTimeLineEnd(dateText);
            break;
        case PickedField::SummaryStart:
            return PickSummaryStart(picked);
        case PickedField::TaskEnd:
            PickEnd(dateText, false);
            break;
        case PickedField::SummaryTimeLineStart:
            PickSummaryTimeLineStart(picked);
            break;
        case PickedField::TaskStart:
            return PickTaskStart(picked, dateText);
    }
    return std::nullopt;
}

}  // namespace kv
