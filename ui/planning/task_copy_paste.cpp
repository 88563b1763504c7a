/*
 * Copies the current task's four records into one buffer, pastes that buffer as a new last task in
 * the selected cell, and turns a typed description into a task. Pasting runs its checks before it
 * writes, then raises the task count, makes the new number current, writes the records and
 * redraws. It leaves the buffer filled, so one copy serves several pastes.
 */
#include "ui/planning/task_copy_paste.h"

#include "app/message_box.h"
#include "app/shared_state.h"
#include "app/view_keys.h"
#include "base/fixed_text.h"
#include "forms/f_main1.h"
#include "model/planning/grid_cells.h"
#include "model/planning/label_rows.h"
#include "model/planning/task_slots.h"
#include "model/schedule/schedule_state.h"
#include "model/tasks/task_setters.h"
#include "model/tasks/task_store_state.h"
#include "model/tasks/work_files.h"
#include "ui/planning/asap_panel.h"
#include "ui/planning/board_painter.h"
#include "ui/planning/cell_selection.h"
#include "ui/planning/row_header.h"
#include "ui/planning/task_details.h"

namespace kv {

namespace {

// Returns true so that a check can show its message and refuse in one statement.
bool RefusePaste(const char* prompt) {
    ShowMessage(prompt, 0, "Note");
    return true;
}

// Checks in their order; true when the paste is refused (silently without a selected cell).
bool PasteRefused() {
    const SharedState& shared = Shared();
    if (shared.CopyBufferFilled == 0) {
        return RefusePaste("No Task Selected to Copy!");
    }
    if (ToLowerAscii(shared.ViewKey) != ViewKeys::Entry) {
        return RefusePaste("Can Only Paste Task in Outline View");
    }
    if (FindTaskAtCell(shared.SelectedRow, shared.SelectedColumn) != 0) {
        return RefusePaste("Cannot Write a Task Over Existing Task");
    }
    if (shared.SelectedRow < 0) {
        return true;
    }
    if (shared.TaskCount >= shared.MaxTasks) {
        return RefusePaste("Cannot Add More Tasks to this Project");
    }
    return false;
}

}  // namespace

void CopyTask() {
    SharedState& shared = Shared();
    if (shared.CurrentTask <= 0) {
        ShowMessage("No Task Selected!", 0, "Error");
        return;
    }
    const WorkFileSet& current = Work().current;
    TaskBundle& buffer = TaskStore().TaskCopyBuffer;
    buffer.Task = current.tasks.Read(shared.CurrentTask);
    buffer.Note = current.notes.Read(shared.CurrentTask);
    buffer.Predecessors = current.predecessors.Read(shared.CurrentTask);
    buffer.Resources = current.resources.Read(shared.CurrentTask);
    // Set after the four records are in the buffer; PasteRefused tests this flag first.
    shared.CopyBufferFilled = -1;
}

void PasteTask() {
    if (PasteRefused()) {
        return;
    }
    SharedState& shared = Shared();
    // The selected row becomes an outline row of level 1 unless something else uses it.
    PrepareLabelRow(static_cast<int16_t>(shared.SelectedRow + 1), 1);
    // The raised count is the new task's number: with 7 tasks stored the paste becomes task 8.
    // PasteRefused has already made sure that the count is below MaxTasks.
    ++shared.TaskCount;
    MakePlanningTaskCurrent(shared.TaskCount);
    const TaskBundle& buffer = TaskStore().TaskCopyBuffer;
    // Only the fields listed here come from the copy. The place and the two flags are set for the
    // new task.
    TaskRecord task;
    task.Description = buffer.Task.Description;
    task.Start = buffer.Task.Start;
    task.End = buffer.Task.End;
    task.Duration = buffer.Task.Duration;
    task.DurationUnits = buffer.Task.DurationUnits;
    task.StartUnit = buffer.Task.StartUnit;
    task.EndUnit = buffer.Task.EndUnit;
    task.Important = buffer.Task.Important;
    // With levelling on, the pasted task gets the flag set; otherwise it gets the one for new
    // tasks. The copied task's own flag plays no part.
    task.Asap = Schedule().LevellingEnabled == -1 ? -1 : NewTaskAsapFlag();
    task.Critical = NewTaskCriticalFlag();
    task.Row = shared.SelectedRow;
    task.Col = shared.SelectedColumn;
    // An empty predecessor record goes in beside the copied note and resources, so the new task
    // starts without links.
    WriteTaskBundle(shared.TaskCount, {task, buffer.Note, PredecessorRecord{}, buffer.Resources});
    UpdateUsedRowCount();
    NormalizeCellPositions();
    DrawLabelRows();
    RedrawPlanningGrid();
    ShowTaskDetails(shared.CurrentTask);
}

void CreateTaskFromDescription() {
    SharedState& shared = Shared();
    // Read before the insertion, so that nothing the insertion does to the box can change the
    // text.
    const std::string text = F_MAIN1().Text4.Text();
    const int16_t countBefore = shared.TaskCount;
    InsertNewTask();
    if (shared.TaskCount == countBefore) {
        return;
    }
    // Relies on InsertNewTask having made the new task current.
    WriteTaskDescription(shared.CurrentTask, text);
    // SelectCell takes a place relative to the first visible cell: with column 6 selected and
    // column 4 first in view, it gets 6 + 1 - 4 = 3.
    SelectCell(static_cast<int16_t>(shared.SelectedColumn + 1 - shared.FirstVisibleColumn),
               static_cast<int16_t>(shared.SelectedRow - shared.FirstVisibleRow));
}

}  // namespace kv
