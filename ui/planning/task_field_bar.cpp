/*
 * Routes key, mouse and focus events of the task field bar's boxes to the setters that change the
 * current task. InstallTaskFieldBarHandlers does the wiring; the handlers read the boxes through
 * F_MAIN1 and the current task through Shared, store, set ProjectChanged to -1 and redraw. Summary
 * mode and the planning views take different paths through the same boxes. Leaving a box is what
 * stores or warns, so a command that keeps the focus in place has to go through
 * StoreFieldBarEditsBeforeSave or LeaveFieldBarBeforeCommand first. The picker hooks must be
 * filled before a date or time box is pressed.
 */
#include "ui/planning/task_field_bar.h"

#include <string>

#include "app/busy.h"
#include "app/message_box.h"
#include "app/shared_state.h"
#include "app/view_keys.h"
#include "base/fixed_text.h"
#include "base/unfilled_hook.h"
#include "forms/f_hours.h"
#include "forms/f_main1.h"
#include "model/calendar/calendar_state.h"
#include "model/planning/map_grid.h"
#include "model/schedule/rescheduled_edits.h"
#include "model/tasks/store_queries.h"
#include "model/tasks/task_setters.h"
#include "model/tasks/work_files.h"
#include "platform/keys.h"
#include "platform/platform.h"
#include "ui/dialogs/notes_dialog.h"
#include "ui/planning/board_painter.h"
#include "ui/planning/chart_views.h"
#include "ui/planning/command_states.h"
#include "ui/planning/current_view_redraw.h"
#include "ui/planning/field_bar_hints.h"
#include "ui/planning/field_bar_state.h"
#include "ui/planning/percent_box.h"
#include "ui/planning/row_titles.h"
#include "ui/planning/task_button_clicks.h"
#include "ui/planning/task_copy_paste.h"
#include "ui/planning/task_date_setters.h"
#include "ui/planning/task_details.h"
#include "ui/planning/task_field_commits.h"
#include "ui/planning/time_sheet_view.h"

namespace kv {

namespace {

// The two names a date or time box can pass in CallingFormName: one for the planning views, one
// for summary mode. They are compared as text elsewhere, so their uneven spelling has to stay as
// it is.
struct BoxTags {
    const char* planning;
    const char* summary;
};

BoxTags TagsOf(TaskDateBox box) {
    switch (box) {
        case TaskDateBox::StartDate:
            return {"F_Main1startdate", "F_SummaryTimeLineStartDate"};
        case TaskDateBox::StartTime:
            return {"F_Main1starthours", "F_SummaryTimeLineStartHours"};
        case TaskDateBox::EndDate:
            return {"F_Main1enddate", "F_SummaryTimeLineEndDate"};
        // EndTime leaves the switch and shares the final return, which gives the function a result
        // on every path.
        case TaskDateBox::EndTime:
            break;
    }
    return {"F_Main1endhours", "F_SummaryTimelineEndHours"};
}

bool IsStartBox(TaskDateBox box) {
    return box == TaskDateBox::StartDate || box == TaskDateBox::StartTime;
}

// The picker opens on the current task's value, with the main window disabled until it closes.
void OpenPicker(TaskDateBox box, const char* tag) {
    SharedState& shared = Shared();
    F_MAIN1().SetEnabled(false);
    // The tag must be in place before a picker opens, because the picker works on the field it
    // names. It also overwrites the name IsSummaryMode tests, so callers settle the mode before
    // coming here.
    shared.CallingFormName = tag;
    const TaskRecord task = Work().current.tasks.Read(shared.CurrentTask);
    CalendarWindowState& picker = Calendar().Window;
    switch (box) {
        case TaskDateBox::StartDate:
        case TaskDateBox::EndDate:
            picker.PickerDate = box == TaskDateBox::StartDate ? task.Start : task.End;
            DateBoxPickers().pickDate();
            return;
        case TaskDateBox::StartTime:
        case TaskDateBox::EndTime:
            // The time picker gets its starting value as a time unit, not as a date. The hook runs
            // first and the hours form is shown after it; for dates the hook alone opens the
            // picker.
            picker.PickerTimeUnit = box == TaskDateBox::StartTime ? task.StartUnit : task.EndUnit;
            DateBoxPickers().pickTime();
            Forms().Instance<F_HoursForm>().Show();
            return;
    }
}

// In summary mode the flag is copied from the task into the subproject's summary record before the
// redraw, so both hold the same value. Subproject 0, which stands for a row without one, fails the
// range test and copies nothing.
void RedrawAfterImportantToggle() {
    SharedState& shared = Shared();
    if (IsSummaryMode() && shared.CurrentTask > 0) {
        const int16_t subproject = SummaryRowSubproject();
        if (subproject >= 1 && static_cast<size_t>(subproject) < shared.SummaryRecords.size()) {
            shared.SummaryRecords[subproject].Important =
                Work().current.tasks.Read(shared.CurrentTask).Important;
        }
    }
    RedrawCurrentView(FieldBarDuringRedraw::Refillable);
    F_MAIN1Form& main = F_MAIN1();
    if (shared.ViewKey == ViewKeys::Pert) {
        FocusNewTaskDescriptionOr(main.Picture1);
    } else if (shared.ViewKey == ViewKeys::Entry) {
        FocusNewTaskDescriptionOr(main.Picture3);
    }
}

// A mouse press in the duration or description box applies the duration box.
void ApplyDurationBox() {
    SetTaskDuration();
    Shared().ProjectChanged = -1;
}

// Warns when the duration box is left while DurationEditPending is -1, the mark CommitDurationEdit
// sets for any key but Enter. Nothing is stored here. Clearing the mark afterwards keeps the same
// edit from warning a second time.
void LeaveDurationBox() {
    SharedState& shared = Shared();
    if (shared.DurationEditPending != -1) {
        return;
    }
    static_cast<void>(ShowMessage(
        "Enter key must be pressed to change duration.\r\nNew duration entry for may have been "
        "lost.",
        1, "Warning"));
    shared.DurationEditPending = 0;
    shared.DragSourceTask = 0;
    F_MAIN1Form& main = F_MAIN1();
    if (main.Picture1.Enabled()) {
        main.Line1.SetVisible(false);
        main.Line2.SetVisible(false);
    }
}

// Remembers which task the box belonged to and the text it showed on entry, for the two checks
// below.
void EnterStartBox() {
    FieldBar().StartBox = {TaskOfBox::Current(), F_MAIN1().Text6.Text()};
}

// If the current task changed while the box had the focus, the text belongs to the earlier task
// and is dropped instead of being stored on the new one.
void LeaveStartBox() {
    if (FieldBar().StartBox.entered.IsCurrent()) {
        SetTaskStartDate();
    }
}

// Does the work of leaving the start date box while the focus stays in it. It acts when the box is
// the active control and its text differs from the one last shown, so an untouched date causes no
// reschedule.
void StoreStartBoxBeforeCommand() {
    TextBox& box = F_MAIN1().Text6;
    StartBoxEdit& entered = FieldBar().StartBox;
    if (F_MAIN1().ActiveControl() != &box || box.Text() == entered.shownText) {
        return;
    }
    RunUnlessBusy(LeaveStartBox);
    // The text now in the box becomes the new basis for comparison. Without this, a second command
    // would store the same edit again.
    entered.shownText = box.Text();
}

}  // namespace

bool StoreFieldBarEditsBeforeSave() {
    StoreStartBoxBeforeCommand();
    return StorePercentBoxEdit(kProjectNotSaved);
}

void LeaveFieldBarBeforeCommand(const Control* command) {
    F_MAIN1Form& main = F_MAIN1();
    StoreStartBoxBeforeCommand();
    // A save stores the percent box itself, and says so when the box keeps it from saving.
    if (command != &main.M1_Save && command != &main.Picture10(F_MAIN1Form::kSaveIcon)) {
        StorePercentBoxEdit();
    }
    // The focus is read again here, after the stores above, and the duration box only warns; its
    // text is not applied.
    if (main.ActiveControl() == &main.Text5) {
        LeaveDurationBox();
    }
}

TaskDateBoxPickers::TaskDateBoxPickers() {
    FailUntilFilled(pickDate, "date box picker", "pickDate");
    FailUntilFilled(pickTime, "date box picker", "pickTime");
}

TaskDateBoxPickers& DateBoxPickers() {
    return DateBoxPickersScope::Installed("date box", "pickers");
}

// End boxes mark the project changed at once, in either mode; start boxes do so further down, in
// the planning views alone. In summary mode a row with a detailed schedule gets the notice in
// place of the picker.
void PressTaskDateBox(TaskDateBox box) {
    SharedState& shared = Shared();
    const BoxTags tags = TagsOf(box);
    if (!IsStartBox(box)) {
        shared.ProjectChanged = -1;
    }
    if (IsSummaryMode()) {
        const int16_t subproject = SummaryRowSubproject();
        if (HasDetailedSchedule(subproject)) {
            ShowDetailedScheduleNotice(subproject);
        } else {
            OpenPicker(box, tags.summary);
        }
        return;
    }
    F_MAIN1Form& main = F_MAIN1();
    if (IsStartBox(box)) {
        // Applies the text of the duration box before the picker reads the task, so the picker
        // opens on rescheduled dates. DoEvents then lets waiting events run, and the current task
        // is looked up afresh after it.
        SetTaskDuration();
        main.SetMousePointer(MousePointer::Default);
        shared.ProjectChanged = -1;
        DoEvents();
        // A start that follows from predecessors is not picked by hand, so the press ends here.
        if (TaskHasPredecessors(shared.CurrentTask) != 0) {
            return;
        }
    }
    if (main.m1_DatePicker.Checked() && shared.CurrentTask > 0) {
        OpenPicker(box, tags.planning);
    }
}

// Handles one key release in the description box. Without a task, Escape empties the box and Enter
// creates a task from it; other keys just leave the text standing. With a task, every release
// stores the whole text, so no Enter is needed.
void ReleaseKeyInDescription(int keyCode) {
    SharedState& shared = Shared();
    F_MAIN1Form& main = F_MAIN1();
    if (keyCode == Key::Escape && shared.CurrentTask < 1) {
        main.Text4.SetText("");
        main.SetFocus();
        return;
    }
    // This test comes before the one for a missing task, so in summary mode Enter retitles the row
    // and does not create a task.
    if (IsSummaryMode()) {
        TimeSheetView().retitleSummaryRow();
        return;
    }
    if (shared.CurrentTask < 1) {
        if (keyCode != Key::Return) {
            return;
        }
        CreateTaskFromDescription();
        // The new task has to appear in the shown view: the entry grid is redrawn and its commands
        // updated, while the Pert chart needs its map grid rebuilt before it is drawn.
        if (shared.ViewKey == ViewKeys::Entry) {
            RedrawPlanningGrid();
            int16_t enabled = -1;
            UpdateCommandStates(enabled);
        } else if (shared.ViewKey == ViewKeys::Pert) {
            BuildMapGrid();
            ChartViewOf(MainView::Pert).redraw();
        }
        main.Command3(0).SetEnabled(true);
        main.Command3(0).SetCaption("-T");
        main.Command3(1).SetEnabled(true);
        return;
    }
    // The project's first task never gets an empty description.
    if (keyCode == Key::Return && shared.CurrentTask == 1 &&
        TrimBlanks(main.Text4.Text()).empty()) {
        main.Text4.SetText(".");
    }
    SetTaskDescription();
    shared.ProjectChanged = -1;
}

// Inverts the flag, reschedules, then refills the panel and rebuilds the map grid, so the redraw
// that follows works from the new schedule. Without a current task the outcome stays empty.
std::optional<ScheduleOutcome> ToggleImportant() {
    SharedState& shared = Shared();
    std::optional<ScheduleOutcome> outcome;
    if (shared.CurrentTask > 0) {
        ToggleTaskImportant(shared.CurrentTask);
        outcome = RescheduleWithChange();
        ShowTaskDetails(shared.CurrentTask);
        BuildMapGrid();
    }
    shared.ProjectChanged = -1;
    RedrawAfterImportantToggle();
    return outcome;
}

void FocusNewTaskDescriptionOr(Control& canvas) {
    TextBox& description = F_MAIN1().Text4;
    if (TrimBlanks(description.Text()) == "New") {
        description.SetFocus();
        description.SetSelStart(0);
        // Selects the three letters of "New", so the first key typed replaces them.
        description.SetSelLength(3);
    } else if (canvas.Enabled()) {
        canvas.SetFocus();
    }
}

// Needs the main form to exist, since each handler is assigned to one of its controls. Handlers
// wrapped in RunUnlessBusy are skipped during a running operation; CommitDurationEdit makes that
// check itself.
void InstallTaskFieldBarHandlers() {
    F_MAIN1Form& main = Forms().Instance<F_MAIN1Form>();
    main.Combo2.onClick = ChoosePercent;
    main.Combo2.onKeyUp = [](int& keyCode, int) { CommitTypedPercent(keyCode); };
    main.Combo2.onGotFocus = EnterPercentBox;
    main.Combo2.onLostFocus = [] { static_cast<void>(StorePercentBoxEdit()); };

    main.Text5.onKeyDown = [](int& keyCode, int) {
        CommitDurationEdit(static_cast<int16_t>(keyCode));
    };
    main.Text5.onMouseDown = [](int, int, double, double) {
        RunUnlessBusy([] {
            // A press applies the duration when the time sheet shows task rows or another view is
            // open, but not in summary mode, where the row stands for a whole subproject.
            if ((Shared().Rows == RowMode::Tasks || !IsTimeSheetView()) && !IsSummaryMode()) {
                ApplyDurationBox();
            }
        });
    };
    main.Text5.onLostFocus = LeaveDurationBox;

    main.Text6.onKeyDown = [](int& keyCode, int) {
        CommitStartDateEdit(static_cast<int16_t>(keyCode));
    };
    main.Text6.onGotFocus = EnterStartBox;
    main.Text6.onLostFocus = LeaveStartBox;
    main.onInputElsewhere = LeaveFieldBarBeforeCommand;
    main.Text6.onClick = [] {
        TextBox& box = F_MAIN1().Text6;
        if (IsTimeSheetView() && box.Enabled()) {
            box.SetFocus();
        }
    };
    main.Text6.onMouseDown = [](int, int, double, double) {
        PressTaskDateBox(TaskDateBox::StartDate);
    };
    main.Text3.onKeyDown = [](int& keyCode, int) {
        CommitStartTimeEdit(static_cast<int16_t>(keyCode));
    };
    main.Text3.onMouseDown = [](int, int, double, double) {
        PressTaskDateBox(TaskDateBox::StartTime);
    };
    main.Text7.onKeyDown = [](int& keyCode, int) {
        CommitEndEdit(static_cast<int16_t>(keyCode), "d");
    };
    main.Text7.onMouseDown = [](int, int, double, double) {
        PressTaskDateBox(TaskDateBox::EndDate);
    };
    main.Text8.onKeyDown = [](int& keyCode, int) {
        CommitEndEdit(static_cast<int16_t>(keyCode), "h");
    };
    main.Text8.onMouseDown = [](int, int, double, double) {
        PressTaskDateBox(TaskDateBox::EndTime);
    };

    main.Text4.onKeyUp = [](int& keyCode, int) {
        // The key code arrives by reference; the inner function takes its own copy.
        const int key = keyCode;
        RunUnlessBusy([key] { ReleaseKeyInDescription(key); });
    };
    main.Text4.onMouseDown = [](int, int, double, double) { RunUnlessBusy(ApplyDurationBox); };
    main.Text4.onDblClick = OpenTaskNotes;
    main.Label34.onClick = [] { RunUnlessBusy(ToggleImportant); };

    InstallTaskButtonHandlers();
    InstallFieldBarHints();
    InstallRowTitleHandlers();
}

}  // namespace kv
