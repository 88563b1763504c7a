/*
 * Deletes the current task from the time-line after asking the user, then reschedules and redraws.
 * The questions come first and may already blank a label row; only then are the task's references
 * removed, the project marked changed and the schedule worked out again. Refusing the first task
 * or backing out of a question returns at once without a redraw, while a row without a task shows
 * its message and still redraws.
 */
#include "ui/timesheet/timesheet_deletion.h"

#include "app/message_box.h"
#include "app/shared_state.h"
#include "base/numbers.h"
#include "forms/f_main1.h"
#include "model/planning/label_rows.h"
#include "model/planning/predecessor_queries.h"
#include "model/planning/task_slots.h"
#include "model/schedule/rescheduled_edits.h"
#include "model/tasks/work_files.h"
#include "platform/message_box.h"
#include "ui/timesheet/timesheet_loads.h"
#include "ui/timesheet/timesheet_refresh.h"
#include "ui/timesheet/timesheet_row_editor.h"
#include "ui/timesheet/timesheet_row_names.h"
#include "ui/timesheet/timesheet_rows.h"
#include "ui/timesheet/timesheet_state.h"

namespace kv {

namespace {

// Reads the task records from 1 to TaskCount and stops at the first other task with the same Row.
bool AloneInItsRow(int16_t task) {
    const WorkFileSet& current = Work().current;
    const int16_t row = current.tasks.Read(task).Row;
    for (int16_t other = 1; other <= Shared().TaskCount; ++other) {
        if (other != task && current.tasks.Read(other).Row == row) {
            return false;
        }
    }
    return true;
}

// False when the user keeps the task.
bool ConfirmDeletion(int16_t task) {
    if (IsLinkedFromOtherSubproject(task) != 0 || IsAnyonesPredecessor(task) != 0) {
        // Every answer but OK keeps the task.
        if (ShowMessage("Task is Predecessor to Other Tasks.\rContinue with Deletion?", 1,
                        "Warning") != answer::kOk) {
            return false;
        }
    }
    // A row that still holds another task keeps its label, so the second question is skipped.
    if (!AloneInItsRow(task)) {
        return true;
    }
    const int16_t row = Work().current.tasks.Read(task).Row;
    const int16_t choice = ShowMessage("Remove Label Info?", 3, "");
    if (choice == answer::kYes) {
        // Label rows are numbered one above the task's Row: a task with Row 4 clears label row 5.
        ClearLabelRow(static_cast<int16_t>(row + 1));
    }
    // No deletes the task but keeps the label; an answer other than Yes or No calls off the whole
    // deletion.
    return choice == answer::kYes || choice == answer::kNo;
}

ScheduleOutcome DeleteTask(int16_t task) {
    SharedState& shared = Shared();
    RemoveTaskReferences(task);
    NormalizeCellPositions();
    // Set before the reschedule, so the project counts as changed whatever outcome that returns.
    shared.ProjectChanged = -1;
    return RescheduleWithChange();
}

void RedrawAfterDeletion() {
    // Dropped first, so that the steps below do not work with the number of a task that is gone.
    MakeTimeSheetTaskCurrent(0);
    if (F_MAIN1().m1_AutoFitTimeSheetLegend.Checked()) {
        AutoFitLegend(static_cast<int16_t>(RoundHalfEven(TimeSheet().LegendBaseWidth)));
    }
    int16_t allSubprojects = TimeSheetSubprojectsFlag();
    BuildTimeSheetRows(allSubprojects);
    // Without load bars when their file cannot be rebuilt; the rows are drawn all the same.
    RebuildTimeSheetLoads();
    PlaceRowEditor();
    RedrawTimeSheet();
}

}  // namespace

std::optional<ScheduleOutcome> DeleteTaskFromTimeSheet() {
    // Copied up front, because the redraw resets the current task to 0.
    const int16_t task = Shared().CurrentTask;
    if (task == 1) {
        ShowMessage("Cannot Delete First Task", 0, "Error");
        return std::nullopt;
    }
    std::optional<ScheduleOutcome> outcome;
    if (task <= 0) {
        ShowMessage("No Task At This Location", 0, "Error");
    } else {
        if (!ConfirmDeletion(task)) {
            return std::nullopt;
        }
        outcome = DeleteTask(task);
    }
    RedrawAfterDeletion();
    return outcome;
}

}  // namespace kv
