/*
 * Answers clicks and keys in the summary window's editors for the selected subproject. Field
 * names, values and comments are stored into the summary records as keys are released, while the
 * percent and the Important mark go to a task. The schedule boxes look at the number of tasks or
 * at the predecessors of task 1 first, and then open a picker or explain why the value is not set
 * there. The pickers get their start value and the caller's tag through shared state, and their
 * callbacks refresh the window. The EditingFieldNames flag, -1 while the name editors are open,
 * keeps the editing from starting twice.
 */
#include "ui/summary/summary_field_editors.h"

#include <optional>
#include <string>

#include "app/busy.h"
#include "app/message_box.h"
#include "app/shared_state.h"
#include "base/fixed_text.h"
#include "base/numbers.h"
#include "forms/f_hours.h"
#include "forms/f_main1.h"
#include "forms/f_summary.h"
#include "model/calendar/calendar_state.h"
#include "model/tasks/store_queries.h"
#include "model/tasks/subproject_slots.h"
#include "model/tasks/task_setters.h"
#include "model/tasks/work_files.h"
#include "platform/keys.h"
#include "platform/message_box.h"
#include "platform/platform.h"
#include "ui/calendar/calendar_dialog.h"
#include "ui/calendar/time_picker.h"
#include "ui/planning/current_view_redraw.h"
#include "ui/planning/percent_box.h"
#include "ui/summary/summary_fields.h"
#include "ui/summary/summary_list.h"
#include "ui/summary/summary_refresh.h"
#include "ui/summary/summary_schedule_edits.h"

namespace kv {

namespace {

constexpr const char* kBreak = "\n\r";

// Counts the text without the blanks TrimBlanks takes off, so the caret does not land behind the
// padding of a fixed-width text.
void PutCaretAfterTrimmedText(TextBox& box) {
    box.SetSelStart(static_cast<int>(TrimBlanks(box.Text()).size()));
}

int16_t SelectedTaskCount() {
    const SharedState& shared = Shared();
    return shared.SubprojectTable[static_cast<size_t>(shared.CurrentSubproject)].NTasks;
}

// Returns a record by value, so a change to it reaches the work file only when it is written back,
// as ToggleSummaryImportant does.
TaskRecord FirstTask() {
    return Work().current.tasks.Read(1);
}

void ShowNotice(const std::string& text) {
    ShowMessage(text, buttons::kOkOnly, "Notice");
}

void ShowPredecessorNotice(bool inOtherProjects) {
    std::string text = std::string("This Project has one or more predecessors.") + kBreak + kBreak +
                       "The Start Date cannot be manually entered here." + kBreak;
    if (inOtherProjects) {
        text += std::string("This project has predecessors in other projects.") + kBreak;
    }
    ShowNotice(text + kBreak + "The Start Date is calculated from the" + kBreak +
               "End Dates of the predecessors.");
}

bool PickerOptionOn() {
    return F_MAIN1().m1_DatePicker.Checked();
}

// The project marked changed and task 1 current; true when the picker may open.
bool PrepareFirstTaskPicker() {
    SharedState& shared = Shared();
    shared.ProjectChanged = -1;
    DoEvents();
    MakeSummaryTaskCurrent(1);
    return PickerOptionOn();
}

// The window takes itself back from the date picker, refreshed after a picked date with the
// caret in that date's box.
CalendarOpener SummaryCalendarOpener() {
    // Every exit enables the window again, which OpenDatePicker had disabled, and does so before
    // showing it and setting the focus. Exits without a picked date skip the refresh and leave the
    // caret alone.
    CalendarOpener opener;
    opener.takeBack = [](CalendarExit exit) {
        F_SummaryForm& summary = F_Summary();
        summary.SetEnabled(true);
        summary.Show();
        if (exit == CalendarExit::StartPicked || exit == CalendarExit::EndPicked) {
            RefreshSummaryView(1);
            TextBox& box = exit == CalendarExit::StartPicked ? summary.Text6 : summary.Text8;
            box.SetFocus();
            PutCaretAfterTrimmedText(box);
        }
        return true;
    };
    return opener;
}

// The date and the tag travel through shared state, so both are set before the picker is shown.
void OpenDatePicker(const char* tag, double date) {
    F_Summary().SetEnabled(false);
    Calendar().Window.PickerDate = date;
    Shared().CallingFormName = tag;
    ShowCalendarPicker(0, SummaryCalendarOpener());
}

void OpenTimePicker(const char* tag, int16_t unit) {
    F_Summary().SetEnabled(false);
    Shared().CallingFormName = tag;
    Calendar().Window.PickerTimeUnit = unit;
    TimePickerOpener opener;
    opener.timeSet = [] { RefreshSummaryView(1); };
    ShowTimePicker(opener);
    F_Hours().Show();
}

// Applies the percent to the current task, unless a change is running.
bool ApplyPercent(int16_t percent) {
    // The test has to come before the scope below, which marks the program busy itself and ends
    // when the function returns. The result tells the caller whether the percent was applied.
    if (IsBusy()) {
        return false;
    }
    const BusyScope busy;
    SetPercentComplete(Shared().CurrentTask, percent);
    Shared().ProjectChanged = -1;
    return true;
}

}  // namespace

void StartFieldNameEditing(int index) {
    F_SummaryForm& form = F_Summary();
    // A second click during the editing must not copy the old captions over names already typed.
    if (form.EditingFieldNames != 0) {
        return;
    }
    form.EditingFieldNames = -1;
    for (int i = 0; i < 4; ++i) {
        form.Text4(i).SetVisible(true);
        form.Text4(i).SetText(form.Label9(i).Caption());
    }
    DoEvents();
    form.Text4(index).SetFocus();
}

// The store on each key takes the names from the captions, so a name being typed is not stored
// yet; it gets there when Enter or Tab ends the editing. An editor that has been emptied is filled
// with ":" by the same store.
void HandleFieldNameKey(int index, int keyCode) {
    StoreSummaryFields();
    if (keyCode == Key::Return || keyCode == Key::Tab) {
        EndFieldNameEditing();
        TextBox& value = F_Summary().Text3(index);
        value.SetFocus();
        PutCaretAfterTrimmedText(value);
    }
    Shared().ProjectChanged = -1;
}

void EndFieldNameEditing() {
    F_SummaryForm& form = F_Summary();
    // Hiding the editor that holds the focus ends the editing a second time.
    form.EditingFieldNames = 0;
    for (int i = 0; i < 4; ++i) {
        form.Text4(i).SetVisible(false);
        form.Label9(i).SetCaption(form.Text4(i).Text());
    }
    // Comes after the loop because the store reads the captions, which have just taken the
    // editors' texts.
    StoreSummaryFields();
    DoEvents();
}

void EnterFieldValue(int index) {
    PutCaretAfterTrimmedText(F_Summary().Text3(index));
}

void HandleFieldValueKey(int index, int keyCode) {
    StoreSummaryFields();
    if (keyCode == Key::Return) {
        // The boxes are numbered from 0, so index 2 leads to 3 and index 3 back to 0.
        F_Summary().Text3((index + 1) % 4).SetFocus();
    }
    Shared().ProjectChanged = -1;
}

void HandleCommentsKey() {
    SharedState& shared = Shared();
    // A copy of the stored text, needed because the store overwrites the record. Comparing stored
    // texts means that a key which changes nothing, such as an arrow, does not mark the project
    // changed.
    const std::string before =
        shared.SummaryRecords[static_cast<size_t>(shared.CurrentSubproject)].Comments;
    StoreSummaryFields();
    if (shared.SummaryRecords[static_cast<size_t>(shared.CurrentSubproject)].Comments != before) {
        shared.ProjectChanged = -1;
    }
}

// Does not ask how many tasks there are, unlike the other schedule boxes; predecessors of task 1
// are what block it. The start before the change is kept in ShiftReferenceDate before the picker
// opens.
void PressSummaryStartDate() {
    if (TaskHasPredecessors(1) != 0) {
        ShowPredecessorNotice(true);
        return;
    }
    if (!PrepareFirstTaskPicker()) {
        return;
    }
    const double start = FirstTask().Start;
    Shared().ShiftReferenceDate = start;
    OpenDatePicker("F_SummaryStartDate", start);
}

void PressSummaryEndDate() {
    // With several tasks the end follows from the detailed schedule, so it can be picked here for
    // a single task only. A count of 0 gets the notice as well.
    if (SelectedTaskCount() != 1) {
        ShowSummaryScheduleNotice();
        return;
    }
    if (PrepareFirstTaskPicker()) {
        OpenDatePicker("F_SummaryEndDate", FirstTask().End);
    }
}

void PressSummaryStartTime() {
    const SharedState& shared = Shared();
    if (SelectedTaskCount() != 1) {
        ShowNotice(std::string("This Project has a detailed schedule.") + kBreak + kBreak +
                   "Please make all edits in the detailled schedule.");
        return;
    }
    if (TaskHasPredecessors(1) != 0) {
        ShowPredecessorNotice(false);
        return;
    }
    // The current task's number is used to read its record, so it must be above 0.
    if (shared.CurrentTask > 0 && PickerOptionOn()) {
        OpenTimePicker("f_summarystarthours",
                       Work().current.tasks.Read(shared.CurrentTask).StartUnit);
    }
}

void PressSummaryEndTime() {
    if (SelectedTaskCount() != 1) {
        ShowNotice(std::string("This Project has a detailed schedule.") + kBreak +
                   "The End Time shown here is based on the tasks " + kBreak +
                   "in the detail schedule." + kBreak + kBreak +
                   "Please make all edits in the detailled schedule.");
        return;
    }
    if (PrepareFirstTaskPicker()) {
        OpenTimePicker("F_Summaryendhours", FirstTask().EndUnit);
    }
}

// Opens no picker: with a single task the press does nothing and the duration is typed into the
// box.
void PressSummaryDuration() {
    if (SelectedTaskCount() != 1) {
        ShowNotice(std::string("This project has a detailed schedule.") + kBreak + kBreak +
                   "Use the detail schedule to make changes.");
    }
}

void ChooseSummaryPercent() {
    const std::optional<int16_t> percent = PercentFromTypedText(F_Summary().Combo1.Text());
    if (percent) {
        ApplyPercent(*percent);
    }
}

void EnterSummaryPercentBox() {
    ComboBox& box = F_Summary().Combo1;
    // Takes the highlight off, so that typing adds to the text instead of replacing it.
    box.SetSelLength(0);
    box.SetSelStart(static_cast<int>(TrimBlanks(box.Text()).size()));
}

void CommitSummaryPercentKey(int keyCode) {
    if (keyCode != Key::Return) {
        return;
    }
    // A text that is no number changes nothing.
    const std::optional<int16_t> percent = PercentFromTypedText(F_Summary().Combo1.Text());
    // When the program is busy ApplyPercent returns false, and the view is not redrawn for a
    // percent that was not set.
    if (percent && ApplyPercent(*percent)) {
        RedrawCurrentView();
    }
}

void LeavePercentCaption() {
    F_SummaryForm& form = F_Summary();
    // The caption is itself a text box, so the released key may have changed its text; it is
    // written anew before the focus moves on.
    form.Text11.SetText("% Complete");
    form.Combo1.SetFocus();
}

void ToggleSummaryImportant() {
    SharedState& shared = Shared();
    if (shared.CurrentTask != 1 || IsBusy()) {
        return;
    }
    TaskRecord task = FirstTask();
    // The flag is 0 or -1, and inverting all bits swaps the two: ~0 is -1 and ~(-1) is 0.
    task.Important = static_cast<int16_t>(~task.Important);
    Work().current.tasks.Write(1, task);
    shared.SummaryRecords[static_cast<size_t>(shared.CurrentSubproject)].Important = task.Important;
    // The slot is stored after the task and the record are both written, so that it is not filled
    // from the old mark.
    StoreSubproject(shared.CurrentSubproject);
    shared.ProjectChanged = -1;
    RefreshSummaryView(0);
}

}  // namespace kv
