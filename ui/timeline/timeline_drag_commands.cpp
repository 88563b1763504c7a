/*
 * Turns a finished drag into plan data. A new task takes its dates and units from the drag fields
 * of Timeline(), which must be filled before the call. A link is written first, then tested for a
 * loop, and taken back if it closes one; only a link that stays leads to a reschedule. Both paths
 * refresh the timeline once the data is stored.
 */
#include "ui/timeline/timeline_drag_commands.h"

#include "app/message_box.h"
#include "app/shared_state.h"
#include "forms/f_timeline2.h"
#include "model/calendar/duration_text.h"
#include "model/calendar/working_days.h"
#include "model/schedule/rescheduled_edits.h"
#include "model/schedule/schedule_operations.h"
#include "model/tasks/schedule_backup.h"
#include "model/tasks/subproject_slots.h"
#include "model/tasks/work_files.h"
#include "ui/planning/task_details.h"
#include "ui/timeline/current_task_display.h"
#include "ui/timeline/timeline_new_task.h"
#include "ui/timeline/timeline_opening.h"
#include "ui/timeline/timeline_state.h"

namespace kv {

namespace {

constexpr int16_t kDaysForm = -1;

TaskRecord DraggedTask(const TaskPlace& place) {
    const TimelineState& timeline = Timeline();
    TaskRecord task = NewTaskRecord(place);
    double start = timeline.DragStartDate;
    task.Start = NextWorkingDay(start);
    task.StartUnit = timeline.DragStartUnit;
    double end = timeline.DragEndDate;
    task.End = NextWorkingDay(end);
    task.EndUnit = timeline.DragEndUnit;
    // The duration is not dragged but worked out from the start and end just set, so this call has
    // to follow them.
    static_cast<void>(ComputeWorkDurationText(Calendar(), task.Start, task.StartUnit, task.End,
                                              task.EndUnit, 0, kDaysForm, task.DurationUnits,
                                              task.Duration));
    return task;
}

void ShowLoopRefusal() {
    ShowMessage("Cannot Add Predecessor\r This Would Create A\rCircular Dependency Loop", 0,
                "Error");
}

}  // namespace

void CreateTaskFromDrag() {
    // After the last row; on a timeline without rows, in the first cell.
    const TaskPlace place = PlaceAfterTimelineRow(Timeline().TimelineRowCount);
    // Without a slot nothing is written, yet the refresh and the cursor move below still run.
    const bool added = TakeNewTaskSlot();
    if (added) {
        WriteNewTask(DraggedTask(place));
        SettleNewTask();
    }
    RefreshTimeline();
    // The row count is read again because the refresh may have added the new task's row.
    PutGridCursorOn(Timeline().TimelineRowCount);
    F_Timeline2().MSFlexGrid1.SetCol(1);
    if (added) {
        ShowNewTaskInEveryView();
    }
    SelectCellEditorText();
}

std::optional<ScheduleOutcome> AddPredecessorByDrag(int16_t source, int16_t target) {
    SharedState& shared = Shared();
    StoreSubproject(shared.CurrentSubproject);
    if (source == 0 || target == 0 || source == target) {
        return std::nullopt;
    }
    // The reschedule undoes a failed pass from this copy; without it no link is made.
    if (const Status backup = BackupPredecessors(); !backup) {
        ShowMessage(backup.error(), 0, "Error");
        return std::nullopt;
    }
    RecordStore<PredecessorRecord>& links = Work().current.predecessors;
    // This copy of the target's links is what a refused loop puts back.
    const PredecessorRecord kept = links.Read(target);
    // Slots count from 1 and 0 means full: with slots 1 and 2 taken this gives 3, which is index 2
    // below.
    const int slot = kept.LowestEmptySlot();
    if (slot == 0) {
        ShowMessage("A Task Cannot Have More Than 5 Predecessors", 0, "Warning");
        return std::nullopt;
    }
    PredecessorRecord linked = kept;
    linked.Slots()[static_cast<size_t>(slot - 1)] = source;
    links.Write(target, linked);
    // The loop test takes no arguments, so the new link has to be stored before it; the undo
    // therefore writes and stores again.
    StoreSubproject(shared.CurrentSubproject);
    if (HasNoDependencyCycle() == 0) {
        ShowLoopRefusal();
        links.Write(target, kept);
        StoreSubproject(shared.CurrentSubproject);
        return std::nullopt;
    }
    const ScheduleOutcome outcome = RescheduleWithChange();
    ShowTaskDetails(shared.CurrentTask);
    shared.ProjectChanged = -1;
    // With 0 here, CellEditorHoldsAnEdit no longer counts text in the duration column as an edit
    // to store.
    shared.DurationEditPending = 0;
    RefreshTimeline();
    return outcome;
}

}  // namespace kv
