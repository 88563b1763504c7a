/*
 * Builds the Gantt's row list by walking label rows and tasks together: each label row is followed
 * by the tasks lying in it, in TaskDisplayOrder. The full list goes into the shared planning state
 * first, and the labels are taken out afterwards when OutlineRowsShown is false. TaskDisplayOrder
 * must be current and ascending by task row before the call.
 */
#include "model/planning/outline_rows.h"

#include <algorithm>

#include "app/shared_state.h"
#include "model/planning/label_rows.h"
#include "model/planning/planning_state.h"
#include "model/tasks/work_files.h"

namespace kv {

namespace {

// Ends the walk when a task's row never matches and the position cannot reach the count.
constexpr int16_t kLastWalkedRow = 10000;

// Keeps the task entries of positions 1 .. OutlineRowCount, in order, and empties the rest.
void DropLabelRows(PlanningState& planning) {
    OutlineRowArray& table = planning.OutlineRowTable;
    const auto first = table.begin() + 1;
    const auto last = first + planning.OutlineRowCount;
    // Stable, because the tasks must keep their display order.
    const auto kept = std::stable_partition(
        first, last, [](const RowOrderEntry& entry) { return entry.Kind == RowOrderEntry::kTask; });
    std::fill(kept, last, RowOrderEntry{});
    planning.OutlineRowCount = static_cast<int16_t>(kept - first);
}

}  // namespace

bool OutlineRowsShown() {
    const SharedState& shared = Shared();
    // Here -1 means on for the option, while a SummaryRowsMode of -1 hides the rows whatever the
    // option says.
    return shared.SummaryRowsMode != -1 && shared.Options.DisplaySummaryInformation == -1;
}

void BuildGanttRowOrder() {
    const SharedState& shared = Shared();
    PlanningState& planning = Planning();
    OutlineRowArray& table = planning.OutlineRowTable;
    table.fill(RowOrderEntry{});

    const int16_t labels = shared.Options.TaskNumberingStyle == 1 ? 0 : LastLabelRow();
    const int16_t taskCount = shared.TaskCount;
    planning.OutlineRowCount = static_cast<int16_t>(taskCount + labels);

    const RecordStore<TaskRecord>& tasks = Work().current.tasks;
    int16_t position = 1;
    int16_t nextLabel = 1;
    int16_t order = 1;
    for (int16_t row = 1; row <= kLastWalkedRow && position <= planning.OutlineRowCount; ++row) {
        if (nextLabel <= labels) {
            table[position++] = {RowOrderEntry::kLabelRow, nextLabel++};
        }
        // Once the last task is placed, `order` stays on it and it is compared again, without
        // effect, in every later row.
        for (int16_t task = shared.TaskDisplayOrder[order].Task; task != 0;
             task = shared.TaskDisplayOrder[order].Task) {
            // A task of a later row waits for its label. Two labels with one task each give label,
            // task, label, task: count 4, end 5.
            if (tasks.Read(task).Row + 1 != row) {
                break;
            }
            table[position++] = {RowOrderEntry::kTask, task};
            if (order >= taskCount) {
                break;
            }
            ++order;
        }
    }
    // Set before labels are dropped, so it stays one past the full list even when OutlineRowCount
    // shrinks.
    planning.OutlineRowEnd = position;

    if (!OutlineRowsShown()) {
        DropLabelRows(planning);
    }
}

}  // namespace kv
