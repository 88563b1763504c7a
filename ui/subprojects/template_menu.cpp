/*
 * Drives the template dialog, where a picked date moves the whole current subproject. Both shifts
 * take the current task's start as their base, arrive at a new start, and pass the two to
 * ShiftCurrentSubproject, which shifts and then reschedules. Afterwards the other picker and the
 * dates in the summary window are brought up to date. The picker handlers act on user changes
 * only, so the values a shift writes back do not start another one. The option buttons choose
 * between import and export, and closing the dialog enables the summary window again.
 */
#include "ui/subprojects/template_menu.h"

#include <cstdint>
#include <optional>
#include <string>

#include "app/message_box.h"
#include "app/shared_state.h"
#include "app/window_placement.h"
#include "forms/f_summary.h"
#include "forms/f_template_menu.h"
#include "model/calendar/calendar_model.h"
#include "model/calendar/working_days.h"
#include "model/schedule/rescheduled_edits.h"
#include "model/tasks/subproject_dates.h"
#include "model/tasks/task_setters.h"
#include "model/tasks/work_files.h"
#include "platform/clock.h"
#include "platform/date_format.h"
#include "platform/message_box.h"
#include "platform/platform.h"

namespace kv {

namespace {

std::string DateText(double date) {
    // The cast drops the time of day: 45000.75 is shown as day 45000.
    return Platform().dateFormat->Format(static_cast<int32_t>(date));
}

// The start of the current task, the base of a shift; nothing without a current task.
std::optional<double> ShiftBaseDate() {
    const SharedState& shared = Shared();
    // With 5 tasks, 0 and 6 both give nothing, and so does any number in an empty subproject.
    if (shared.CurrentTask < 1 || shared.CurrentTask > shared.TaskCount) {
        return std::nullopt;
    }
    return Work().current.tasks.Read(shared.CurrentTask).Start;
}

ScheduleOutcome ShiftCurrentSubproject(double newStart, double base) {
    // The shift stores the subproject itself.
    ShiftProjectStart(newStart, base);
    // The reschedule works on what is stored, so it has to follow the shift.
    return RescheduleStored();
}

void ShowSummaryDates(double start, double end) {
    F_SummaryForm& summary = F_Summary();
    summary.Text6.SetText(DateText(start));
    summary.Text8.SetText(DateText(end));
}

// The enabled states of the import mode (with the pickers off until a file is imported) or
// of the export mode.
void SetImportMode(bool import) {
    F_TemplateMenuForm& dialog = F_TemplateMenu();
    dialog.Command2.SetEnabled(import);
    // The pickers go off in both modes and only the import button turns them on. Going to export
    // and back therefore takes another import before a date can be picked.
    dialog.DTPicker1.SetEnabled(false);
    dialog.DTPicker2.SetEnabled(false);
    dialog.Command3.SetEnabled(import);
    dialog.Command4.SetEnabled(!import);
}

void ShowToday() {
    F_TemplateMenuForm& dialog = F_TemplateMenu();
    const double today = Platform().clock->Today();
    dialog.DTPicker1.SetValue(today);
    dialog.DTPicker2.SetValue(today);
}

void ReturnToSummary() {
    F_Summary().SetEnabled(true);
}

}  // namespace

std::optional<ScheduleOutcome> ShiftToPickedStart() {
    const std::optional<double> base = ShiftBaseDate();
    if (!base) {
        return std::nullopt;
    }
    F_TemplateMenuForm& dialog = F_TemplateMenu();
    const double newStart = dialog.DTPicker1.Value();
    // A day with 0 work units is a day off. The pick is refused before anything has been shifted,
    // so the schedule stays as it was.
    if (GetDayWorkUnits(Calendar(), newStart) == 0) {
        ShowMessage("Selected Date is not a scheduled work day\n\rPlease select another date.",
                    buttons::kOkOnly, "Warning");
        return std::nullopt;
    }
    const ScheduleOutcome outcome = ShiftCurrentSubproject(newStart, *base);
    // The end is read back from the schedule, because days off can make it move by a different
    // number of calendar days than the start.
    dialog.DTPicker2.SetValue(GetLatestTaskEnd());
    ShowSummaryDates(dialog.DTPicker1.Value(), dialog.DTPicker2.Value());
    return outcome;
}

std::optional<ScheduleOutcome> ShiftToPickedEnd() {
    const std::optional<double> base = ShiftBaseDate();
    if (!base) {
        return std::nullopt;
    }
    F_TemplateMenuForm& dialog = F_TemplateMenu();
    // An end at midnight counts as the following day, which need not be a working day; the
    // count runs to a working day so it ends.
    double latestEnd = GetLatestTaskEnd();
    NextWorkingDay(latestEnd);
    double newEnd = dialog.DTPicker2.Value();
    if (GetDayWorkUnits(Calendar(), newEnd) == 0) {
        ShowMessage("Selected End Date " + DateText(newEnd) +
                        " is a non-working day.\n\r\n\rThe End Date will be moved to the next "
                        "available working day\n\r",
                    buttons::kOkOnly, "Note");
        NextWorkingDay(newEnd);
    }
    // The distance between the two ends is counted in working days and applied to the base, so the
    // start moves as far as the end does: a count of 3 moves it by 3 working days, however many
    // days off lie between.
    const int16_t days = CountWorkingDays(newEnd, latestEnd);
    double newStart = AddWorkingDays(*base, days);
    // A start that still falls on a day off goes back to the working day before it.
    if (GetDayWorkUnits(Calendar(), newStart) == 0) {
        newStart = PreviousWorkingDay(newStart);
    }
    const ScheduleOutcome outcome = ShiftCurrentSubproject(newStart, *base);
    // The earliest start may belong to another task than the one that served as base, so the
    // picker takes it from the schedule.
    dialog.DTPicker1.SetValue(GetEarliestTaskStart());
    ShowSummaryDates(newStart, newEnd);
    // The picker is off while events run and its value changes to the end the schedule really
    // reached, which can differ from the date picked.
    dialog.DTPicker2.SetEnabled(false);
    DoEvents();
    dialog.DTPicker2.SetValue(GetLatestTaskEnd());
    dialog.DTPicker2.SetEnabled(true);
    DoEvents();
    return outcome;
}

// All three actions must be set, since calling an empty std::function throws
// std::bad_function_call. The handlers keep copies, so the caller's structure need not outlive
// this call.
void InstallTemplateMenuHandlers(const TemplateMenuActions& actions) {
    F_TemplateMenuForm& dialog = Forms().Instance<F_TemplateMenuForm>();
    dialog.onLoad = [] {
        CentreOnScreen(F_TemplateMenu());
        SetImportMode(true);
        ShowToday();
    };
    dialog.Option1(0).onClick = [] { SetImportMode(true); };
    dialog.Option1(1).onClick = [] {
        SetImportMode(false);
        // Puts today back in both pickers, so dates from an earlier import do not stay on show in
        // export mode.
        ShowToday();
    };
    dialog.Command2.onClick = [importProject = actions.importProject] {
        importProject();
        F_TemplateMenuForm& form = F_TemplateMenu();
        form.DTPicker1.SetEnabled(true);
        form.DTPicker2.SetEnabled(true);
    };
    dialog.DTPicker1.onChange = [](ChangeSource source) {
        if (source == ChangeSource::User) {
            ShiftToPickedStart();
        }
    };
    dialog.DTPicker2.onChange = [](ChangeSource source) {
        if (source == ChangeSource::User) {
            ShiftToPickedEnd();
        }
    };
    // The dialog is gone and the summary enabled before the refresh runs.
    dialog.Command3.onClick = [refreshOpener = actions.refreshOpener] {
        F_TemplateMenu().Unload();
        ReturnToSummary();
        refreshOpener();
    };
    // Here the action comes first, while the dialog is still loaded and the summary still
    // disabled.
    dialog.Command4.onClick = [exportSubproject = actions.exportSubproject] {
        exportSubproject();
        F_TemplateMenu().Unload();
        ReturnToSummary();
    };
    // Covers the close box. After the buttons it only repeats what they do, which changes nothing.
    dialog.onUnload = [](int&) { ReturnToSummary(); };
}

}  // namespace kv
