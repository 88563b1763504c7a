/*
 * Brings everything around the timeline grid into line with the row under its cursor.
 * ShowCurrentTask places the cell editor, makes the row's task current through MakeTaskCurrent,
 * then lets the notes window follow that task or go blank. MakeTaskCurrent stores the number
 * first, then updates the percent box and the Important marker and passes the change on. The
 * percent, the marker and the notes treat a number outside 1 to TaskCount as no task, so they read
 * no record for it.
 */
#include "ui/timeline/current_task_display.h"

#include <string>

#include "app/shared_state.h"
#include "base/numbers.h"
#include "forms/f_main1.h"
#include "forms/f_notes.h"
#include "forms/f_timeline2.h"
#include "model/calendar/duration_text.h"
#include "model/tasks/work_files.h"
#include "ui/costs/cost_panel.h"
#include "ui/dialogs/notes_buttons.h"
#include "ui/dialogs/notes_dialog.h"
#include "ui/timeline/timeline_cell_editor.h"
#include "ui/timeline/timeline_row_entries.h"

namespace kv {

namespace {

// The outline buttons that promote and demote; the other two have no action.
constexpr int kPromoteButton = 0;
constexpr int kDemoteButton = 1;
constexpr int kOutlineButtonCount = 4;

void EnableOutlineButtons(F_Timeline2Form& form, bool promoteAndDemote) {
    for (int index = 0; index < kOutlineButtonCount; ++index) {
        const bool on = promoteAndDemote && (index == kPromoteButton || index == kDemoteButton);
        form.Command4(index).SetEnabled(on);
    }
}

// MakeTaskCurrent has to run first, since the test reads the number it sets. In the task mode the
// buttons go on only for a row without a task under the indented outline style; in the other modes
// they stay as they were.
void TakeTaskFromRow(F_Timeline2Form& form) {
    const SharedState& shared = Shared();
    MakeTaskCurrent();
    if (shared.Rows == RowMode::Tasks) {
        EnableOutlineButtons(form, shared.CurrentTask == 0 &&
                                       shared.Options.TaskNumberingStyle == kIndentedOutlineStyle);
    }
}

void NotesFollowTask(int16_t task) {
    SharedState& shared = Shared();
    // The old note must be stored before the window's text and NotesTask change, or its edits
    // would be lost. Reading the new note afterwards also means that selecting the same task again
    // shows the text just stored.
    WriteBackOpenNote();
    WorkFiles& work = Work();
    const std::string note = EditableNoteText(work.current.notes.Read(task).NoteText);
    F_NOTESForm& notes = Forms().Instance<F_NOTESForm>();
    if (notes.Visible()) {
        notes.SetEnabled(true);
        notes.SetCaption(NotesCaption(work.current.tasks.Read(task).Description));
        notes.Text1.SetText(note);
        notes.Text1.SetSelStart(static_cast<int>(note.size()));
        shared.NotesTask = task;
    } else {
        // A hidden window shows no task's note, so none is recorded as its owner.
        shared.NotesTask = 0;
    }
    // The second value is 1 for an empty note and 2 for one with text; without a task the call
    // passes 0 and 1 instead.
    SetNotesButtonState(-1, note.empty() ? 1 : 2);
}

void NotesWithoutTask() {
    // Stored while NotesTask still names the note's task; only then are the number cleared and the
    // text blanked.
    WriteBackOpenNote();
    Shared().NotesTask = 0;
    SetNotesButtonState(0, 1);
    F_NOTESForm& notes = Forms().Instance<F_NOTESForm>();
    if (notes.Visible()) {
        notes.SetCaption("Task: (None Selected)");
        notes.Text1.SetText("");
        notes.SetEnabled(false);
    }
}

// A word of the large resource record, not the whole record decoded: this runs on every move.
void ShowPercent(F_Timeline2Form& form, int16_t task) {
    ComboBox& percent = form.Combo2;
    if (task > 0) {
        percent.SetEnabled(true);
        percent.SetText(
            NumberTextTrimmed(Work().current.resources.file().Word(task, kPercentCompleteOffset)));
    } else {
        percent.SetText("");
        percent.SetEnabled(false);
    }
}

// The main window's swatches whose back colours the Important marker takes.
constexpr int kPlainSwatch = 1;
constexpr int kImportantSwatch = 4;

void ColourImportantMarker(F_Timeline2Form& form, int16_t task) {
    // The test on the number comes first, so no record is read for task 0. The field marks an
    // important task with -1.
    const bool important = task > 0 && Work().current.tasks.Read(task).Important == -1;
    form.Label2.SetBackColor(
        F_MAIN1().PicturePattern1(important ? kImportantSwatch : kPlainSwatch).BackColor());
}

// With a TaskCount of 12, task 12 stays 12, while 13, 0 and negative numbers become 0.
int16_t TaskOfCurrentSet(int16_t task) {
    return task >= 1 && task <= Shared().TaskCount ? task : 0;
}

}  // namespace

int16_t TaskUnderGridCursor() {
    const SharedState& shared = Shared();
    return shared.Rows == RowMode::Tasks ? TaskOfGridRow(F_Timeline2().MSFlexGrid1.Row())
                                         : shared.CurrentTask;
}

void MakeTaskCurrent() {
    // Outside the task mode this returns CurrentTask itself, so the Set below writes back the same
    // number and the display is still refreshed.
    const int16_t task = TaskUnderGridCursor();
    Shared().CurrentTask.Set(task, CurrentTaskKey{});
    F_Timeline2Form& form = F_Timeline2();
    ShowPercent(form, TaskOfCurrentSet(task));
    ColourImportantMarker(form, TaskOfCurrentSet(task));
    // Gets the number as the grid gave it, unlike the percent box and the marker, which get the
    // range-checked one.
    FollowTaskChange(TaskChange::CurrentTask, task);
}

// The row is set first because MakeTaskCurrent reads it from the grid. The notes window and the
// cell editor are not moved from here; ShowCurrentTask does that.
void PutGridCursorOn(int row) {
    F_Timeline2().MSFlexGrid1.SetRow(row);
    MakeTaskCurrent();
}

void ShowCurrentTask() {
    F_Timeline2Form& form = F_Timeline2();
    PlaceCellEditor();
    TakeTaskFromRow(form);
    // Read only after TakeTaskFromRow, which may have changed the current task.
    const int16_t task = TaskOfCurrentSet(Shared().CurrentTask);
    if (task > 0) {
        NotesFollowTask(task);
    } else {
        NotesWithoutTask();
    }
}

void ShowCurrentTaskDuration() {
    const SharedState& shared = Shared();
    std::string text = "0";
    if (shared.CurrentTask != 0) {
        const TaskRecord record = Work().current.tasks.Read(shared.CurrentTask);
        // Formatted with the units held in the task's own record.
        text = FormatDuration(record.Duration, record.DurationUnits);
    }
    F_Timeline2().Text1.SetText(text);
}

}  // namespace kv
