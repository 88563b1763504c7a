/*
 * Deletes the task or the outline item under the grid's cursor. Each command matches the current
 * grid row against the kind it handles and leaves silently on a mismatch, then refuses what must
 * stay, changes the plan, sets ProjectChanged and ends with RefreshTimeline. Two row counts meet
 * here: grid rows index TimelineRows from 1, while PlanRow and a task's Row are one less than the
 * number of their label record.
 */
#include "ui/timeline/timeline_deletion.h"

#include <algorithm>

#include "app/message_box.h"
#include "app/shared_state.h"
#include "forms/f_timeline2.h"
#include "model/planning/grid_shifts.h"
#include "model/planning/predecessor_queries.h"
#include "model/planning/task_slots.h"
#include "model/tasks/work_files.h"
#include "platform/message_box.h"
#include "ui/timeline/timeline_opening.h"
#include "ui/timeline/timeline_state.h"

namespace kv {

namespace {

// A null row means no match. The pointer leads into TimelineRows, so it is read only before
// RefreshTimeline.
struct CurrentRow {
    int16_t number = 0;
    const TimelineRow* row = nullptr;
};

// The grid's current row when it is one of the rows and of that kind.
CurrentRow CurrentRowOfKind(const char* kind) {
    const TimelineState& timeline = Timeline();
    const int row = F_Timeline2().MSFlexGrid1.Row();
    // The range is tested first because the cursor can stand on the header, row 0, or on the empty
    // row after the last one, and neither may index TimelineRows.
    if (row < 1 || row > timeline.TimelineRowCount ||
        timeline.TimelineRows[static_cast<size_t>(row)].Kind != kind) {
        return {};
    }
    return {static_cast<int16_t>(row), &timeline.TimelineRows[static_cast<size_t>(row)]};
}

bool TaskLiesInLabelRow(int16_t labelRow) {
    const RecordStore<TaskRecord>& tasks = Work().current.tasks;
    for (int16_t task = 1; task <= Shared().TaskCount; ++task) {
        // A task with Row 4 lies in label record 5.
        if (tasks.Read(task).Row + 1 == labelRow) {
            return true;
        }
    }
    return false;
}

// The outline rows after the deleted one that were nested under it move up a level; the walk
// ends at the first one that was not.
void PromoteNestedRows(int16_t row, int16_t labelRow) {
    const TimelineState& timeline = Timeline();
    RecordStore<LabelRecord>& labels = Work().current.labels;
    const int16_t level = labels.Read(labelRow).level;
    for (int shown = row + 1; shown <= timeline.TimelineRowCount; ++shown) {
        const TimelineRow& entry = timeline.TimelineRows[static_cast<size_t>(shown)];
        // Rows of another kind neither change nor end the walk.
        if (entry.Kind != TimelineRowKind::OutlineItem) {
            continue;
        }
        const int32_t nested = entry.PlanRow + 1;
        LabelRecord record = labels.Read(nested);
        // With a deleted row of level 1 followed by levels 2, 3 and 1, the first two become 1 and
        // 2 and the walk stops at the last.
        if (record.level <= level) {
            break;
        }
        --record.level;
        labels.Write(nested, record);
    }
}

}  // namespace

void DeleteTaskAtRow() {
    SharedState& shared = Shared();
    const CurrentRow current = CurrentRowOfKind(TimelineRowKind::Task);
    if (current.row == nullptr) {
        return;
    }
    // Tested before the number, so a lone task 1 gets this message and not the one about the first
    // task.
    if (shared.TaskCount < 2) {
        ShowMessage("Cannot Delete Only Task In Project", 0, "Error");
        return;
    }
    const auto task = static_cast<int16_t>(current.row->TaskNumber);
    if (task == 1) {
        ShowMessage("Cannot Delete 1st Task In Project", 0, "Error");
        return;
    }
    if (task == 0) {
        return;
    }
    // Both answers are taken before RemoveTaskReferences, and linkedHere is needed again after it
    // for the notice.
    const bool linkedElsewhere = IsLinkedFromOtherSubproject(task) != 0;
    const bool linkedHere = IsAnyonesPredecessor(task) != 0;
    if ((linkedElsewhere || linkedHere) &&
        ShowMessage("Task is Predecessor to Other Tasks.\rContinue with Deletion?",
                    buttons::kOkCancel, "Warning") != answer::kOk) {
        return;
    }
    RemoveTaskReferences(task);
    NormalizeCellPositions();
    // Leaving the project would otherwise drop the deletion unasked.
    shared.ProjectChanged = -1;
    if (linkedHere) {
        ShowMessage("Links have been deleted.", 0, "");
    }
    RefreshTimeline();
}

void DeleteOutlineItemAtRow() {
    const CurrentRow current = CurrentRowOfKind(TimelineRowKind::OutlineItem);
    if (current.row == nullptr) {
        return;
    }
    if (current.number == 1) {
        ShowMessage("Cannot Delete First Task Group In Project", 0, "Error");
        return;
    }
    const auto labelRow = static_cast<int16_t>(current.row->PlanRow + 1);
    if (TaskLiesInLabelRow(labelRow)) {
        ShowMessage(
            "All tasks in this Task Group must be deleted\r\nbefore the task group itself "
            "can be deleted.",
            0, "Notice");
        return;
    }
    if (current.number != Timeline().TimelineRowCount) {
        // Must come before CloseLabelRow: the walk finds label records through the PlanRow values
        // of the grid rows, which no longer fit once the later rows have moved up.
        PromoteNestedRows(current.number, labelRow);
    }
    CloseLabelRow(labelRow);
    Shared().ProjectChanged = -1;
    RefreshTimeline();
}

}  // namespace kv
