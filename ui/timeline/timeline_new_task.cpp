/*
 * Adds a task to the current subproject in steps that callers put together: find the place, take a
 * slot, fill the record, write it and settle the project. TakeNewTaskSlot must have given true
 * before WriteNewTask, which writes to slot TaskCount; without it the last existing task would be
 * overwritten.
 */
#include "ui/timeline/timeline_new_task.h"

#include "app/message_box.h"
#include "app/shared_state.h"
#include "base/fixed_text.h"
#include "base/numbers.h"
#include "forms/f_timeline2.h"
#include "model/planning/label_rows.h"
#include "model/planning/task_slots.h"
#include "model/tasks/subproject_slots.h"
#include "ui/planning/asap_panel.h"
#include "ui/planning/cell_selection.h"
#include "ui/planning/row_header.h"
#include "ui/planning/task_details.h"
#include "ui/planning/task_repositioning.h"
#include "ui/timeline/timeline_state.h"

namespace kv {

namespace {

constexpr int16_t kRepositionByPredecessors = 1;
// Normalising the cells renumbers every task by its place; this only holds the field.
constexpr int16_t kPlaceholderId = 2;

}  // namespace

TaskPlace PlaceAfterTimelineRow(int row) {
    TaskPlace place;
    if (row < 1) {
        return place;
    }
    // The row is not checked against the list's size, so callers must pass a row that has been
    // built.
    const TimelineRow& shown = Timeline().TimelineRows[static_cast<size_t>(row)];
    place.row = static_cast<int16_t>(shown.PlanRow);
    if (shown.Kind == TimelineRowKind::Task) {
        // A task in planning row 3, column 2 gives row 3, column 3; other kinds of row keep column
        // 0.
        place.column = static_cast<int16_t>(shown.PlanColumn + 1);
    }
    return place;
}

bool TakeNewTaskSlot() {
    SharedState& shared = Shared();
    // With a limit of 500, the 500th task is accepted and the next refused, leaving the count
    // unchanged.
    if (shared.TaskCount >= shared.MaxTasks) {
        ShowMessage(
            "Cannot Add More Tasks.\r\n" + NumberText(shared.MaxTasks) + " is Max Supported.", 0,
            "Notice");
        return false;
    }
    // The count goes up first, so the slot cleared is the new last one and not an existing task's.
    ++shared.TaskCount;
    ClearTaskSlot(shared.TaskCount);
    return true;
}

TaskRecord NewTaskRecord(const TaskPlace& place) {
    TaskRecord task;
    task.ID = kPlaceholderId;
    task.Description = FixedText("New Task", 75);
    task.Row = place.row;
    task.Col = place.column;
    task.Critical = NewTaskCriticalFlag();
    task.Important = 0;
    task.Asap = NewTaskAsapFlag();
    task.Late = 0;
    return task;
}

void WriteNewTask(const TaskRecord& task) {
    WriteNewTaskSlot(Shared().TaskCount, task);
}

void SettleNewTask() {
    SharedState& shared = Shared();
    shared.ProjectChanged = -1;
    shared.DurationEditPending = 0;
    UpdateUsedRowCount();
    DrawLabelRows();
    // Comes before the subproject is stored, so the stored copy has the tasks' new numbers and not
    // the placeholder.
    NormalizeCellPositions();
    StoreSubproject(shared.CurrentSubproject);
    RepositionTasks(kRepositionByPredecessors);
}

void ShowNewTaskInEveryView() {
    ShowTaskDetails(Shared().CurrentTask);
    SelectCurrentTaskCell();
}

void SelectCellEditorText() {
    TextBox& editor = F_Timeline2().Text1;
    editor.SetSelStart(0);
    // Empty text gives length 0, which leaves just the caret at the start.
    editor.SetSelLength(static_cast<int>(editor.Text().size()));
}

}  // namespace kv
