/*
 * Translates grid rows into entries of the outline row table, whose rows count from 1. The task
 * lookup rests on the checked entry lookup, while the index lookup also allows for a grid that
 * shows tasks alone.
 */
#include "ui/timeline/timeline_row_entries.h"

#include "app/shared_state.h"
#include "model/planning/planning_state.h"

namespace kv {

std::optional<RowOrderEntry> OutlineEntryOfGridRow(int row) {
    const PlanningState& planning = Planning();
    if (row < 1 || row > planning.OutlineRowCount || row > kOutlineRowCapacity) {
        return std::nullopt;
    }
    const RowOrderEntry& entry = planning.OutlineRowTable[row];
    // Only a task entry has its value checked; other kinds are returned as they stand.
    if (entry.Kind == RowOrderEntry::kTask &&
        (entry.Value < 1 || entry.Value > Shared().TaskCount)) {
        return std::nullopt;
    }
    return entry;
}

int16_t TaskOfGridRow(int row) {
    const std::optional<RowOrderEntry> entry = OutlineEntryOfGridRow(row);
    return entry && entry->Kind == RowOrderEntry::kTask ? entry->Value : 0;
}

int16_t GridRowToOutlineIndex(int row) {
    if (Shared().Options.DisplaySummaryInformation == -1) {
        return row >= 1 && row <= kOutlineRowCapacity ? static_cast<int16_t>(row) : 0;
    }
    const PlanningState& planning = Planning();
    int tasksSeen = 0;
    for (int16_t index = 1; index <= planning.OutlineRowCount && index <= kOutlineRowCapacity;
         ++index) {
        // The count moves on task entries only: with label, task, task, grid row 2 gives index 3.
        if (planning.OutlineRowTable[index].Kind == RowOrderEntry::kTask && ++tasksSeen == row) {
            return index;
        }
    }
    return 0;
}

}  // namespace kv
