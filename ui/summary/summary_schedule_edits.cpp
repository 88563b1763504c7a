/*
 * Applies what is typed in the summary's schedule boxes by way of the main window. The box texts
 * are copied into F_MAIN1's boxes, the task setters run on them, and a refresh of kind 1 shows the
 * resulting schedule, whether or not the edit was accepted. The caret then goes back to the edited
 * box.
 */
#include "ui/summary/summary_schedule_edits.h"

#include <string>

#include "app/message_box.h"
#include "app/shared_state.h"
#include "forms/f_main1.h"
#include "forms/f_summary.h"
#include "model/calendar/time_text.h"
#include "model/tasks/task_setters.h"
#include "model/tasks/work_files.h"
#include "platform/keys.h"
#include "platform/message_box.h"
#include "platform/platform.h"
#include "ui/planning/task_date_setters.h"
#include "ui/planning/task_field_commits.h"
#include "ui/summary/summary_refresh.h"

namespace kv {

namespace {

// A caret that is already inside the text stays where it is; only one at 0 moves to the end.
void FocusWithCaretAtEnd(TextBox& box) {
    if (!box.Enabled()) {
        return;
    }
    box.SetFocus();
    if (box.SelStart() == 0) {
        box.SetSelStart(static_cast<int>(box.Text().size()));
    }
}

// All four boxes go over together, whichever was edited, so the setters see one matching set. The
// names cross: the start time in Text9 goes to Text3, the end date in Text8 to Text7.
void CopyBoxesToFieldBar() {
    const F_SummaryForm& summary = F_Summary();
    F_MAIN1Form& main = F_MAIN1();
    main.Text6.SetText(summary.Text6.Text());
    main.Text3.SetText(summary.Text9.Text());
    main.Text7.SetText(summary.Text8.Text());
    main.Text8.SetText(summary.Text10.Text());
}

// The end setter derives the duration, which the duration setter applies and reschedules; a
// refused end puts the task back as it was.
void CommitEnd(TextBox& box, const char* boxLetter) {
    CopyBoxesToFieldBar();
    CommitEndEdit(Key::Return, boxLetter);
    RefreshSummaryView(1);
    FocusWithCaretAtEnd(box);
}

}  // namespace

bool SelectedHasDetailedSchedule() {
    const SharedState& shared = Shared();
    return shared.SubprojectTable[static_cast<size_t>(shared.CurrentSubproject)].NTasks != 1;
}

void ShowSummaryScheduleNotice() {
    ShowMessage(
        "This Project has a detailed schedule.\n\r"
        "The End Date shown here is based on the tasks \n\r"
        "in the detail schedule.\n\r"
        "\n\r"
        "Please make all edits in the detailled schedule.",
        buttons::kOkOnly, "Notice");
}

void CommitSummaryDurationEdit(int16_t keyCode) {
    SharedState& shared = Shared();
    if (SelectedHasDetailedSchedule()) {
        ShowSummaryScheduleNotice();
        return;
    }
    // Until Enter, a key only marks the duration as pending; the commit below clears the mark once
    // the setter has run.
    if (keyCode != Key::Return) {
        shared.DurationEditPending = -1;
        return;
    }
    F_SummaryForm& summary = F_Summary();
    F_MAIN1Form& main = F_MAIN1();
    main.Text5.SetText(summary.Text7.Text());
    DoEvents();
    SetTaskDuration();
    summary.Text7.SetText(main.Text5.Text());
    RefreshSummaryView(1);
    shared.ProjectChanged = -1;
    shared.DurationEditPending = 0;
    FocusWithCaretAtEnd(summary.Text7);
}

void CommitSummaryStartDateEdit(int16_t keyCode) {
    if (keyCode != Key::Return) {
        return;
    }
    CopyBoxesToFieldBar();
    // Without a value from the setter the project is not marked changed, and the refresh replaces
    // the typed date with the task's own.
    if (SetTaskStartDate()) {
        Shared().ProjectChanged = -1;
    }
    RefreshSummaryView(1);
    FocusWithCaretAtEnd(F_Summary().Text6);
}

void CommitSummaryStartTimeEdit(int16_t keyCode) {
    if (SelectedHasDetailedSchedule()) {
        ShowSummaryScheduleNotice();
        return;
    }
    if (keyCode != Key::Return) {
        return;
    }
    SharedState& shared = Shared();
    F_MAIN1Form& main = F_MAIN1();
    CopyBoxesToFieldBar();
    // Read before the setter runs, so that a refused edit can put this record back.
    const TaskRecord kept = Work().current.tasks.Read(shared.CurrentTask);
    // A task without length is formatted as a point: 0 and 0 give -1, while 0 days and 4 units
    // give 0.
    const int16_t point = kept.Duration + kept.DurationUnits <= 0 ? -1 : 0;
    const std::string startTime = FormatTimeUnit(Calendar(), kept.StartUnit, kept.Start, 0, point);
    const std::string endTime = FormatTimeUnit(Calendar(), kept.EndUnit, kept.End, -1, point);
    const bool applied = SetTaskStartDate().has_value();
    // A refusal shows in two ways, a missing result or the word "error" left in the start time
    // box, and both have to undo the edit.
    if (!applied || main.Text3.Text() == "error") {
        main.Text3.SetText(startTime);
        main.Text8.SetText(endTime);
        PutBackCurrentTask(kept);
    } else {
        shared.ProjectChanged = -1;
    }
    RefreshSummaryView(1);
    FocusWithCaretAtEnd(F_Summary().Text9);
}

void CommitSummaryEndDateEdit(int16_t keyCode) {
    if (SelectedHasDetailedSchedule()) {
        ShowSummaryScheduleNotice();
        return;
    }
    if (keyCode == Key::Return) {
        CommitEnd(F_Summary().Text8, "d");
    }
}

void CommitSummaryEndTimeEdit(int16_t keyCode) {
    if (SelectedHasDetailedSchedule()) {
        ShowSummaryScheduleNotice();
        return;
    }
    if (keyCode == Key::Return) {
        CommitEnd(F_Summary().Text10, "h");
    }
}

}  // namespace kv
