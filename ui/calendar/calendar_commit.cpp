/*
 * Carries out the buttons that end a visit to the calendar window, whether it edits working time
 * or picks a date. A Command2 click is sent by its index to one of the public functions, which
 * runs its step through RunButton. The steps share their state through Calendar() and Shared(),
 * and hand the window back by asking the opener first and falling back on the main window.
 */
#include "ui/calendar/calendar_commit.h"

#include <cmath>
#include <optional>
#include <string>

#include "app/message_box.h"
#include "app/shared_state.h"
#include "app/text_helpers.h"
#include "base/result.h"
#include "forms/f_calendar.h"
#include "forms/f_main1.h"
#include "forms/f_summary.h"
#include "model/calendar/calendar_file.h"
#include "model/calendar/calendar_model.h"
#include "model/calendar/calendar_state.h"
#include "model/calendar/default_time_unit.h"
#include "model/calendar/working_time.h"
#include "model/tasks/align_tasks.h"
#include "platform/keys.h"
#include "platform/platform.h"
#include "ui/calendar/calendar_dialog.h"
#include "ui/calendar/date_picking.h"
#include "ui/calendar/day_kinds.h"
#include "ui/calendar/main_window_return.h"
#include "ui/calendar/shift_boxes.h"
#include "ui/planning/chart_views.h"
#include "ui/planning/task_field_commits.h"

namespace kv {

namespace {

std::string CallerTag() {
    return ToLowerCp1252(Shared().CallingFormName);
}

// Clamped before the cast, because converting a double outside the range of int16_t is undefined:
// 40000 becomes 32767.
int16_t ToInt16Twips(double twips) {
    return static_cast<int16_t>(std::clamp(std::nearbyint(twips), -32768.0, 32767.0));
}

// What the window showed when a button was pressed.
struct PressedState {
    bool customArrowShown;
    bool daySelected;
};

// Runs a button's own step between the steps every button shares.
template <class Step>
void RunButton(Step step) {
    F_CalendarForm& form = F_Calendar();
    // Taken before the arrows are hidden and the selection is cleared, as the step could no longer
    // read either from the window.
    const PressedState pressed{form.Label6(1).Visible(), Calendar().Window.DaySelected == -1};
    HideKindArrows();
    Calendar().Window.DaySelected = 0;
    step(pressed);
    DoEvents();
    SharedState& shared = Shared();
    // PlaceDialog opens the next picker at this place, unless both values are 0.
    shared.CalendarPickerLeft = ToInt16Twips(form.Left());
    shared.CalendarPickerTop = ToInt16Twips(form.Top());
    // Runs after any button, even when the step left the calendar open, as Select Date does with
    // no day selected.
    if (const CalendarOpener& opener = CurrentCalendarOpener(); opener.closed) {
        opener.closed();
    }
}

void Done(const PressedState& pressed) {
    CalendarState& calendar = Calendar();
    SharedState& shared = Shared();
    // -1 means that no shift box is being edited. The pending edit is committed before the file is
    // written, so that the file includes it.
    if (calendar.EditedShiftBox >= 0 && calendar.EditedShiftBox <= 11) {
        CommitShiftEdit(pressed.customArrowShown);
    }
    calendar.EditedShiftBox = -1;
    if (Status written = WriteCalendarFile(Calendar(), CalendarFilePath(shared.ProgramFolder));
        !written) {
        // A failed write is only reported; the calendar in memory is still applied to the tasks
        // below.
        ShowMessage(written.error(), 0, "Error");
    }
    AlignTasksToWorkingDays();
    if (const CalendarOpener& opener = CurrentCalendarOpener(); opener.durationChanged) {
        opener.durationChanged();
    }
    SetTaskDuration();
    F_MAIN1().SetMousePointer(MousePointer::Arrow);
    shared.ProjectChanged = -1;
    const bool days = F_Calendar().Option1(0).Value();
    RedrawPertOrGanttChart();
    // The parameter is true for hours, hence the negated Days option.
    SelectDefaultTimeUnit(!days);
    ComputeStandardDayUnits(Calendar());
    BuildWorkUnitTable(Calendar(), Calendar().WorkUnitTableBase);
    if (!CalendarOpenerTookItsWindowBack(CalendarExit::Done)) {
        GiveMainWindowBack();
    }
    F_Calendar().Hide();
}

void CancelEditor() {
    if (std::optional<std::string> problem =
            InitializeCalendar(CalendarFilePath(Shared().ProgramFolder))) {
        // A failed read only warns; the window is still given back and the calendar hidden.
        ShowMessage(*problem, 0, "Warning");
    }
    if (!CalendarOpenerTookItsWindowBack(CalendarExit::Cancelled)) {
        GiveMainWindowBack();
    }
    F_Calendar().Hide();
}

void CancelPicker() {
    // Has to come before the calling-form name is changed below, because that name tells whether
    // the field is a task's start.
    PutStoredStartBack();
    const std::string tag = CallerTag();
    SharedState& shared = Shared();
    // The time-line's summary rows give the main window back whoever opened the picker.
    if (tag == "f_summarytimelinestartdate" || tag == "f_summarytimelineenddate") {
        GiveMainWindowBack();
        shared.CallingFormName = "F_Summary";
    } else if (!CalendarOpenerTookItsWindowBack(CalendarExit::Cancelled)) {
        GiveMainWindowBack();
        // Not reached when the opener took its window back; the calling-form name is then left
        // alone here.
        shared.CallingFormName = "F_Main1";
    }
    F_Calendar().Hide();
    DoEvents();
}

}  // namespace

void CommitCalendarEditor() {
    RunButton(Done);
}

void CancelCalendarEditor() {
    RunButton([](const PressedState&) { CancelEditor(); });
}

void CancelDatePicker() {
    RunButton([](const PressedState&) { CancelPicker(); });
}

void SelectPickedDate() {
    RunButton([](const PressedState& pressed) {
        // The window's own flag is already cleared by now, so the pressed state is asked. Without
        // a selected day nothing is applied.
        if (pressed.daySelected) {
            ApplyPickedDate();
        }
    });
}

void InstallCalendarButtons() {
    Forms().Instance<F_CalendarForm>().Command2.Wire([](CommandButton& button) {
        button.onClick = [&button] {
            switch (button.Index()) {
                case 0:
                    CommitCalendarEditor();
                    break;
                case 1:
                    CancelDatePicker();
                    break;
                case 2:
                    SelectPickedDate();
                    break;
                default:
                    CancelCalendarEditor();
                    break;
            }
        };
    });
}

}  // namespace kv
