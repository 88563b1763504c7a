/*
 * Finds and moves tasks in the planning grid through two sources: the task records themselves and
 * a matrix in Planning() built from them. The matrix answers by index but is a snapshot, and the
 * moves here write only the records, so it has to be rebuilt before its lookups see a new place.
 * Rows and columns count from 0, as stored in the records.
 */
#include "model/planning/grid_cells.h"

#include "app/shared_state.h"
#include "model/planning/planning_state.h"
#include "model/tasks/work_files.h"

namespace kv {

namespace {

// The first predecessor of the same subproject whose place next to the task (one column to
// its left in its row) matches `besideWanted` decides.
int16_t HasPredecessorWhere(int16_t task, bool besideWanted) {
    const WorkFileSet& current = Work().current;
    const TaskRecord record = current.tasks.Read(task);
    const PredecessorRecord links = current.predecessors.Read(task);
    // The loop answers at the first slot that fits, so a task can have both a predecessor beside
    // it and a distant one; each question needs its own call.
    for (const int16_t value : links.Slots()) {
        if (value < 1 || value > kSlotRecords) {
            continue;
        }
        const TaskRecord predecessor = current.tasks.Read(value);
        const bool beside = predecessor.Row == record.Row && predecessor.Col == record.Col - 1;
        if (beside == besideWanted) {
            return -1;
        }
    }
    return 0;
}

}  // namespace

void BuildCellTaskMatrix(int16_t rows, int16_t columns) {
    CellTaskMatrix& matrix = Planning().CellMatrix;
    // The bounds are inclusive, hence the + 1: rows 2 and columns 3 give 3 by 4 entries, and cell
    // (1, 2) lies at index 1 * 4 + 2 = 6. A negative bound gives an empty matrix, for which
    // TaskAtCell returns 0.
    matrix.rows = rows < 0 ? 0 : rows + 1;
    matrix.columns = columns < 0 ? 0 : columns + 1;
    matrix.entries.assign(static_cast<size_t>(matrix.rows) * matrix.columns, 0);
    const int16_t count = Shared().TaskCount;
    for (int16_t task = 1; task <= count; ++task) {
        const TaskRecord record = Work().current.tasks.Read(task);
        if (record.Row < 0 || record.Col < 0 || record.Row >= matrix.rows ||
            record.Col >= matrix.columns) {
            continue;
        }
        matrix.entries[static_cast<size_t>(record.Row) * matrix.columns + record.Col] = task;
    }
}

int16_t TaskAtCell(int16_t row, int16_t column) {
    const CellTaskMatrix& matrix = Planning().CellMatrix;
    if (row < 0 || column < 0 || row >= matrix.rows || column >= matrix.columns) {
        return 0;
    }
    return matrix.entries[static_cast<size_t>(row) * matrix.columns + column];
}

void PlaceTaskAtCell(int16_t task, int16_t row, int16_t column) {
    RecordStore<TaskRecord>& tasks = Work().current.tasks;
    TaskRecord record = tasks.Read(task);
    record.Row = row;
    record.Col = column;
    tasks.Write(task, record);
}

void MoveTaskBy(int16_t task, int16_t rows, int16_t columns) {
    const TaskRecord record = Work().current.tasks.Read(task);
    PlaceTaskAtCell(task, static_cast<int16_t>(record.Row + rows),
                    static_cast<int16_t>(record.Col + columns));
}

// Reading the records sees moves made since the last matrix build. Of two tasks in one cell this
// gives the lower number, where TaskAtCell gives the higher.
int16_t FindTaskAtCell(int16_t row, int16_t column) {
    const int16_t count = Shared().TaskCount;
    for (int16_t task = 1; task <= count; ++task) {
        const TaskRecord record = Work().current.tasks.Read(task);
        if (record.Row == row && record.Col == column) {
            return task;
        }
    }
    return 0;
}

int16_t HasPredecessorInPreviousCell(int16_t task) {
    return HasPredecessorWhere(task, true);
}

int16_t HasDistantPredecessor(int16_t task) {
    return HasPredecessorWhere(task, false);
}

}  // namespace kv
