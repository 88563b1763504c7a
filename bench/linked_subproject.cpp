/*
 * Fills the current subproject's task and predecessor records with a made-up network from a fixed
 * seed, then recounts the used columns and rows. Each link points to a lower column, so the
 * network has no cycles.
 */
#include "bench/linked_subproject.h"

#include <random>
#include <string>

#include "app/shared_state.h"
#include "model/planning/label_rows.h"
#include "model/tasks/work_files.h"

namespace kv::bench {

void MakeLinkedSubproject() {
    std::mt19937 random(20);
    SharedState& shared = Shared();
    shared.TaskCount = kLinkedRows * kLinkedColumns;
    for (int16_t task = 1; task <= shared.TaskCount; ++task) {
        TaskRecord record;
        record.ID = task;
        record.Description = "Task " + std::to_string(task);
        record.Row = static_cast<int16_t>((task - 1) / kLinkedColumns);
        record.Col = static_cast<int16_t>((task - 1) % kLinkedColumns);
        record.Duration = 1;
        record.Critical = task % 7 == 0 ? -1 : 0;
        Work().current.tasks.Write(task, record);
        PredecessorRecord links;
        // Column 0 has no earlier column to link to, and a zero count also keeps the modulo by
        // record.Col from dividing by zero.
        const int count =
            record.Col == 0 ? 0 : static_cast<int>(random() % (PredecessorRecord::kSlots + 1));
        for (int slot = 1; slot <= count; ++slot) {
            const bool otherRow = random() % 4 == 0;
            const int row = otherRow ? static_cast<int>(random() % kLinkedRows) : record.Row;
            const int column = static_cast<int>(random() % record.Col);
            // The inverse of the Row and Col split above: row 2, column 3 is task 2 * 10 + 3 + 1 =
            // 24.
            links.words[slot] = static_cast<int16_t>(row * kLinkedColumns + column + 1);
        }
        Work().current.predecessors.Write(task, links);
    }
    shared.UsedColumnCount = MaxTaskColumn();
    UpdateUsedRowCount();
}

}  // namespace kv::bench
