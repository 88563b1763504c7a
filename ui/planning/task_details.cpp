/*
 * Fills the task field bar, the notes dialog and the timeline window's cells from one task, or
 * empties them when there is none. ShowTaskDetails is the usual way in and passes a number outside
 * the project's tasks on to ClearTaskDetails. Both write back the open note before the dialog gets
 * other text, and both put the timeline pane's width back after writing its cells. The shared
 * NotesTask records whose note the dialog holds, with 0 for nobody's.
 */
#include "ui/planning/task_details.h"

#include <array>
#include <string>

#include "app/shared_state.h"
#include "app/text_helpers.h"
#include "app/timeline_task_view.h"
#include "base/fixed_text.h"
#include "base/numbers.h"
#include "forms/f_main1.h"
#include "forms/f_notes.h"
#include "forms/f_timeline2.h"
#include "model/calendar/duration_text.h"
#include "model/costs/money_text.h"
#include "model/planning/outline_numbers.h"
#include "model/tasks/predecessor_value.h"
#include "model/tasks/store_queries.h"
#include "model/tasks/task_costs.h"
#include "model/tasks/work_files.h"
#include "ui/dialogs/notes_buttons.h"
#include "ui/dialogs/notes_dialog.h"
#include "ui/dialogs/task_date_text.h"
#include "ui/planning/cell_selection.h"
#include "ui/planning/planning_views.h"
#include "ui/planning/timeline_window_hooks.h"

namespace kv {

namespace {

constexpr std::array<const char*, 5> kPercentChoices = {"100", "75", "50", "25", "0"};
// PicturePattern1 swatches that colour the important marker.
constexpr int kPlainSwatch = 1;
constexpr int kImportantSwatch = 4;

// The task field bar's boxes and labels that follow the selection.
std::array<Control*, 11> TaskFields(F_MAIN1Form& form) {
    // ShowTaskDetails enables this whole set and ClearTaskDetails disables it. Combo2 is not among
    // them, as its state also depends on the summary row.
    return {&form.Label9,  &form.Text3,   &form.Text4,   &form.Text5,   &form.Text6, &form.Text7,
            &form.Label12, &form.Label13, &form.Label15, &form.Label16, &form.Text8};
}

void FillPercentChoices(ComboBox& box) {
    box.Clear();
    for (const char* choice : kPercentChoices) {
        box.AddItem(choice);
    }
}

// The scroll strip repaints only after its thumb was hidden and shown again.
void RedrawScrollStrip(F_MAIN1Form& form) {
    if (!form.Picture16.Visible()) {
        return;
    }
    form.Command10(2).SetVisible(false);
    // Events are run between hiding and showing, so that the two changes take effect one after the
    // other and do not cancel out.
    DoEvents();
    form.Command10(2).SetVisible(true);
    form.Picture17(0).Refresh();
    DoEvents();
}

// A subproject row of the summary outline whose subproject has its own detailed schedule.
bool IsDetailedSummaryRow(const SharedState& shared) {
    // In the summary the current subproject number lies beyond SubprojectCount, and the current
    // task is then a row of the subproject table. The range tests must come before the index.
    const int16_t row = shared.CurrentTask;
    return shared.CurrentSubproject > shared.SubprojectCount && row >= 0 &&
           row < static_cast<int>(shared.SubprojectTable.size()) &&
           shared.SubprojectTable[row].NTasks > 1;
}

void ShowPercentComplete(F_MAIN1Form& form, const SharedState& shared, int16_t percent) {
    const std::string text = NumberTextTrimmed(percent);
    // The percentage of such a row can be read here but not picked, so the list is emptied and the
    // box disabled.
    if (IsDetailedSummaryRow(shared)) {
        form.Combo2.Clear();
        form.Combo2.SetText(text);
        form.Combo2.SetEnabled(false);
        return;
    }
    form.Combo2.SetEnabled(true);
    FillPercentChoices(form.Combo2);
    form.Combo2.SetText(text);
}

void ShowNoteInDialog(SharedState& shared) {
    F_NOTESForm& notes = Forms().Instance<F_NOTESForm>();
    // With the dialog closed no task owns its text, and NotesTask says so.
    if (!notes.Visible()) {
        shared.NotesTask = 0;
        return;
    }
    WorkFileSet& current = Work().current;
    notes.SetEnabled(true);
    notes.SetCaption(NotesCaption(current.tasks.Read(shared.CurrentTask).Description));
    const std::string text = EditableNoteText(current.notes.Read(shared.CurrentTask).NoteText);
    notes.Text1.SetText(text);
    // Puts the caret behind the existing text, so that typing continues the note.
    notes.Text1.SetSelStart(static_cast<int>(text.size()));
    shared.NotesTask = shared.CurrentTask;
}

// "1.2, [L],1.4": the numbers of the tasks of this subproject and "[L]" for one of another.
std::string PredecessorListText(int16_t task) {
    const SharedState& shared = Shared();
    const WorkFileSet& current = Work().current;
    const PredecessorRecord predecessors = current.predecessors.Read(task);
    std::string list;
    // A value that is neither an interlock nor a task number from 1 to TaskCount is passed over,
    // so it leaves no gap in the list.
    for (const int16_t value : predecessors.Slots()) {
        if (IsInterlock(value)) {
            list += "[L],";
        } else if (value >= 1 && value <= shared.TaskCount) {
            const int16_t id = current.tasks.Read(value).ID;
            list += GetOutlineNumber(FindTaskById(id)) + ", ";
        }
    }
    // A number ends in a comma and a blank, an interlock in a comma alone, so both endings are
    // trimmed: "1.2, [L]," becomes "1.2, [L]" and "[L],1.4, " becomes "[L],1.4".
    if (list.ends_with(", ")) {
        list.resize(list.size() - 2);
    } else if (list.ends_with(',')) {
        list.pop_back();
    }
    return list;
}

}  // namespace

void ShowTaskDetails(int16_t task) {
    SharedState& shared = Shared();
    // While the details are switched off nothing is touched, not even the open note.
    if (shared.TaskDetailsEnabled == 0) {
        return;
    }
    if (task < 1 || task > shared.TaskCount) {
        ClearTaskDetails();
        return;
    }
    TimelineWindowHooks& timelineWindow = TimelineWindow();
    F_MAIN1Form& form = F_MAIN1();
    F_Timeline2Form& timeline = Forms().Instance<F_Timeline2Form>();
    // Visibility and width are noted before any cell is written, for the restoring step at the
    // end.
    const bool timelineShown = timeline.Visible();
    const auto timelinePaneWidth = timeline.Picture5.Width();

    const WorkFileSet& current = Work().current;
    const TaskRecord record = current.tasks.Read(task);
    // A word of the large resource record, not the whole record decoded.
    const int16_t percentComplete = current.resources.file().Word(task, kPercentCompleteOffset);
    // The order matters: the old note must be written back before ShowNoteInDialog replaces the
    // text and NotesTask.
    WriteBackOpenNote();
    ShowNoteInDialog(shared);

    form.Label34.SetBackColor(
        form.PicturePattern1(record.Important != 0 ? kImportantSwatch : kPlainSwatch).BackColor());
    ShowPercentComplete(form, shared, percentComplete);
    form.Label9.SetCaption(std::to_string(record.ID));
    form.Text4.SetText(TrimBlanks(record.Description));
    form.Text5.SetText(FormatDuration(record.Duration, record.DurationUnits));
    // Enables all fields first; the start boxes may be disabled again further down, so this loop
    // must not move below that step.
    for (Control* field : TaskFields(form)) {
        field->SetEnabled(true);
    }

    const DateTimeText start = TaskStartText(record);
    if (shared.Rows == RowMode::Tasks && TimelineVisible()) {
        timelineWindow.setTaskCell(3, start.date);
        timelineWindow.setTaskCell(4, start.time);
    }
    if (form.Visible()) {
        form.Text6.SetText(start.date);
        form.Text3.SetText(start.time);
    }
    // Predecessors decide the start of a linked task, so its two start boxes show the values but
    // take no typing. The commit steps make the same check.
    const bool startTyped = TaskHasPredecessors(shared.CurrentTask) == 0;
    form.Text6.SetEnabled(startTyped);
    form.Text3.SetEnabled(startTyped);

    const DateTimeText end = TaskEndText(record);
    if (IsTimelineTaskViewActive()) {
        timelineWindow.setTaskCell(6, end.time);
        timelineWindow.setTaskCell(5, end.date);
    }
    if (form.Visible()) {
        form.Text8.SetText(end.time);
        form.Text7.SetText(end.date);
    }
    form.Label7.SetCaption(record.Asap != 0 ? "Start:" : "LateStart:");
    form.Label12.SetCaption(PredecessorListText(task));

    const std::string preview = NotePreviewText(current.notes.Read(task).NoteText);
    form.Label13.SetCaption(preview);
    // The second argument is 2 when the note gives a preview text and 1 when it gives none.
    SetNotesButtonState(-1, preview.empty() ? 1 : 2);
    form.Label15.SetCaption(GetOutlineNumber(task));
    form.Label16.SetCaption(
        " " + FormatCurrencyAmount(ComputeTaskLaborCost(task) + ComputeTaskExpenseCost(task), 0,
                                   shared.Options.Currency));
    RedrawScrollStrip(form);

    // Tested again, because events run in between and the window may have been closed since.
    if (timelineShown && timeline.Visible()) {
        timeline.Picture5.SetWidth(timelinePaneWidth);
        // The current task is noted before arranging and made current again afterwards, so the
        // layout step cannot leave another one selected.
        const int16_t selected = shared.CurrentTask;
        timelineWindow.arrange();
        MakePlanningTaskCurrent(selected);
    }
}

void ClearTaskDetails() {
    SharedState& shared = Shared();
    // Must come before NotesTask is reset and the text emptied, or the edited note would be lost.
    WriteBackOpenNote();
    shared.NotesTask = 0;
    F_NOTESForm& notes = Forms().Instance<F_NOTESForm>();
    if (notes.Visible()) {
        notes.SetCaption("Task: (None Selected)");
        notes.Text1.SetText("");
        notes.SetEnabled(false);
    }
    F_MAIN1Form& form = F_MAIN1();
    form.Label34.SetBackColor(form.PicturePattern1(kPlainSwatch).BackColor());
    FillPercentChoices(form.Combo2);
    form.Combo2.SetText("");
    form.Combo2.SetEnabled(false);
    for (Label* label :
         {&form.Label9, &form.Label12, &form.Label13, &form.Label15, &form.Label16}) {
        label->SetCaption("");
    }
    for (TextBox* box :
         {&form.Text3, &form.Text4, &form.Text5, &form.Text6, &form.Text7, &form.Text8}) {
        box->SetText("");
    }
    form.Label7.SetCaption("Start:");
    // Runs after the texts are emptied and leaves the bar without an editable field, as Combo2 was
    // disabled above.
    for (Control* field : TaskFields(form)) {
        field->SetEnabled(false);
    }
    RedrawScrollStrip(form);

    F_Timeline2Form& timeline = Forms().Instance<F_Timeline2Form>();
    if (timeline.Visible()) {
        const auto paneWidth = timeline.Picture5.Width();
        // These are the four cells ShowTaskDetails fills: start date, start time, end date and end
        // time.
        for (int16_t column = 3; column <= 6; ++column) {
            TimelineWindow().setTaskCell(column, "");
        }
        timeline.Picture5.SetWidth(paneWidth);
    }
}

}  // namespace kv
