/*
 * Inserts tasks and outline items at the grid's cursor: the stored records are changed first, then
 * RefreshTimeline brings the shown rows up to date. The row model in Timeline() is the map from
 * grid rows to task numbers and plan rows, so shifts that rely on the old rows must come before
 * that refresh. An outline item gets its first task by moving the cursor and running the ordinary
 * task insertion, so the cursor's place is an input to that second step.
 */
#include "ui/timeline/timeline_insertion.h"

#include <algorithm>

#include "app/message_box.h"
#include "app/shared_state.h"
#include "base/fixed_text.h"
#include "forms/f_timeline2.h"
#include "model/calendar/working_days.h"
#include "model/planning/grid_cells.h"
#include "model/planning/label_rows.h"
#include "model/planning/task_slots.h"
#include "model/schedule/rescheduled_edits.h"
#include "model/tasks/work_files.h"
#include "platform/platform.h"
#include "ui/planning/row_header.h"
#include "ui/timeline/current_task_display.h"
#include "ui/timeline/timeline_grid.h"
#include "ui/timeline/timeline_new_task.h"
#include "ui/timeline/timeline_opening.h"
#include "ui/timeline/timeline_state.h"
#include "ui/timeline/timeline_update_guard.h"

namespace kv {

namespace {

// Does no range check: the row must lie within 1 to TimelineRowCount, which callers settle through
// IsKind or their own row limits.
const TimelineRow& RowAt(int row) {
    return Timeline().TimelineRows[static_cast<size_t>(row)];
}

// A row outside the model is of no kind, so loops may run past the last row without reading beyond
// it.
bool IsKind(int row, const char* kind) {
    const TimelineState& timeline = Timeline();
    return row >= 1 && row <= timeline.TimelineRowCount && RowAt(row).Kind == kind;
}

// The end is looked for from the day after the start, so start and end both come from
// NextWorkingDay and the task begins with a duration of 1.
TaskRecord InsertedTask(const TaskPlace& place) {
    const SharedState& shared = Shared();
    TaskRecord task = NewTaskRecord(place);
    double start = shared.ReferenceDate;
    task.Start = NextWorkingDay(start);
    double end = task.Start + 1;
    task.End = NextWorkingDay(end);
    task.Duration = 1;
    return task;
}

// The tasks of the same run of task rows from the insertion on move one column right.
void MakeRoom(int row, int16_t tasksFromRow) {
    // With row 5 and three tasks from there on, rows 5, 6 and 7 each move one column, which frees
    // the displaced task's old column.
    for (int i = 1; i <= tasksFromRow; ++i) {
        const int shown = row + i - 1;
        if (IsKind(shown, TimelineRowKind::Task)) {
            MoveTaskBy(static_cast<int16_t>(RowAt(shown).TaskNumber), 0, 1);
        }
    }
}

// The new task takes the displaced task's predecessors and becomes its only one; a displaced
// task without predecessors keeps none and gives none.
void TakeOverPredecessors(int16_t displaced, int16_t inserted) {
    // If task 4 has predecessors 2 and 3 and task 9 is inserted before it, 9 gets 2 and 3, and 4
    // keeps only 9. Both records are read before either is written.
    RecordStore<PredecessorRecord>& links = Work().current.predecessors;
    PredecessorRecord old = links.Read(displaced);
    PredecessorRecord taken = links.Read(inserted);
    std::ranges::copy(old.Slots(), taken.Slots().begin());
    if (std::ranges::any_of(old.Slots(), [](int16_t value) { return value > 0; })) {
        std::ranges::fill(old.Slots(), int16_t{0});
        old.Slots()[0] = inserted;
    }
    links.Write(inserted, taken);
    links.Write(displaced, old);
}

LabelRecord NewOutlineItem(int16_t row) {
    LabelRecord label;
    label.level = OutlineLevelAbove(row);
    label.label = FixedText("New Outline Item", 60);
    return label;
}

// Moves the grid to a row the refresh left and lets its own cell handling run first.
void MoveGridTo(int row) {
    FlexGrid& grid = F_Timeline2().MSFlexGrid1;
    grid.SetRow(std::min(row, grid.Rows() - 1));
    DoEvents();
}

// Here row is the first one below the model. The target row + 2 may overshoot, but InsertTaskAtRow
// pulls it back to the row right after the last.
ScheduleOutcome AppendOutlineItem(int16_t row) {
    SharedState& shared = Shared();
    const LabelRecord label = NewOutlineItem(row);
    ++shared.LabelRowCount;
    Work().current.labels.Write(shared.LabelRowCount, label);
    RefreshTimeline();
    MoveGridTo(row + 2);
    InsertTaskAtRow();
    // A task after the last row is not scheduled by its insertion; under a new outline item it
    // would show its raw dates until the next reschedule.
    return RescheduleWithChange();
}

std::optional<ScheduleOutcome> InsertOutlineItemBefore(int16_t row) {
    SharedState& shared = Shared();
    RecordStore<LabelRecord>& labels = Work().current.labels;
    const int16_t first = static_cast<int16_t>(RowAt(row).PlanRow + 1);
    // Runs from the last record down so that none is overwritten before it is copied: with 5
    // labels and first at 3, 5 goes to 6, 4 to 5 and 3 to 4, then 3 takes the new item.
    for (int16_t r = shared.LabelRowCount; r >= first; --r) {
        labels.Write(r + 1, labels.Read(r));
    }
    labels.Write(first, NewOutlineItem(row));
    ++shared.LabelRowCount;
    // Tasks below the displaced item follow their labels one plan row down. This reads the old row
    // model, so it must precede the refresh.
    for (int shown = row + 1; shown <= Timeline().TimelineRowCount; ++shown) {
        if (IsKind(shown, TimelineRowKind::Task)) {
            MoveTaskBy(static_cast<int16_t>(RowAt(shown).TaskNumber), 1, 0);
        }
    }
    RefreshTimeline();
    // The displaced item now stands at row + 1. Inserting a task there places it after the new
    // item's row, ending the new group.
    MoveGridTo(row + 1);
    return InsertTaskAtRow();
}

}  // namespace

void FindTaskInsertPosition(int16_t row, int16_t& tasksFromRow, std::string& message) {
    if (row == 1) {
        message = "Cannot Insert Task at Top Row";
        return;
    }
    message.clear();
    tasksFromRow = 0;
    const int16_t count = Timeline().TimelineRowCount;
    // With tasks on rows 3 to 5 and an outline item on row 6, row 4 gives 2 and row 6 gives 0.
    for (int shown = row; shown <= count && IsKind(shown, TimelineRowKind::Task); ++shown) {
        ++tasksFromRow;
    }
}

int16_t OutlineLevelAbove(int16_t row) {
    // The search starts above the given row, so an item put before an outline row takes its level
    // from the item preceding it, not from the one it displaces.
    for (int above = row - 1; above >= 1; --above) {
        if (IsKind(above, TimelineRowKind::OutlineItem)) {
            return ReadLabelRecord(static_cast<int16_t>(RowAt(above).PlanRow + 1)).level;
        }
    }
    return 1;
}

std::optional<ScheduleOutcome> InsertTaskAtRow() {
    SharedState& shared = Shared();
    const int16_t count = Timeline().TimelineRowCount;
    // A cursor further down the empty rows counts as the first of them: with 8 rows shown, a
    // cursor on 15 gives 9.
    const int16_t row = std::min<int16_t>(static_cast<int16_t>(F_Timeline2().MSFlexGrid1.Row()),
                                          static_cast<int16_t>(count + 1));
    int16_t tasksFromRow = 0;
    std::string refusal;
    std::optional<ScheduleOutcome> outcome;
    bool added = false;
    FindTaskInsertPosition(row, tasksFromRow, refusal);
    if (!refusal.empty()) {
        ShowMessage(refusal, 0, "Note");
    } else if (TakeNewTaskSlot()) {
        added = true;
        // Read only after the slot is taken, when the count is also the new task's number.
        const int16_t inserted = shared.TaskCount;
        const TaskRecord task = InsertedTask(PlaceAfterTimelineRow(row - 1));
        MakeRoom(row, tasksFromRow);
        WriteNewTask(task);
        if (tasksFromRow != 0) {
            // RowAt(row) must still name the displaced task here, so this cannot move below
            // RefreshTimeline.
            TakeOverPredecessors(static_cast<int16_t>(RowAt(row).TaskNumber), inserted);
        }
        // In front of shown rows the links changed; the dates follow them. No duration is
        // typed here, so none is applied.
        if (row <= count) {
            outcome = RescheduleWithChange();
        }
        SettleNewTask();
    }
    RefreshTimeline();
    if (added) {
        // A task added below the rows takes the first empty row: the cursor goes with it.
        if (F_Timeline2().MSFlexGrid1.Row() != row) {
            PutGridCursorOn(row);
        }
        ShowNewTaskInEveryView();
    }
    SelectCellEditorText();
    return outcome;
}

void InsertTaskFromPopUp() {
    {
        // The scope covers only the column change and ends before the insertion, which moves the
        // cursor itself.
        const TimelineUpdateScope update;
        F_Timeline2().MSFlexGrid1.SetCol(kDescriptionColumn);
    }
    InsertTaskAtRow();
}

std::optional<ScheduleOutcome> InsertOutlineItemAtRow() {
    const TimelineState& timeline = Timeline();
    const int16_t row = static_cast<int16_t>(F_Timeline2().MSFlexGrid1.Row());
    const bool roomForRow = Shared().LabelRowCount < Shared().MaxRows;
    std::optional<ScheduleOutcome> outcome;
    if (row != 1 && roomForRow) {
        if (row > timeline.TimelineRowCount) {
            outcome = AppendOutlineItem(static_cast<int16_t>(timeline.TimelineRowCount + 1));
        } else if (IsKind(row, TimelineRowKind::OutlineItem)) {
            outcome = InsertOutlineItemBefore(row);
        }
    }
    // These steps also run when nothing was inserted; the outcome is then empty.
    UpdateUsedRowCount();
    DrawLabelRows();
    NormalizeCellPositions();
    RefreshTimeline();
    SelectCellEditorText();
    return outcome;
}

}  // namespace kv
