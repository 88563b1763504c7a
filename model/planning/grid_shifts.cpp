/*
 * Opens, closes and shifts rows and columns of the grid by rewriting the label and task records in
 * place. Callers count from 1 while the records keep Row and Col from 0, which is why the
 * comparisons add 1. Opening and closing a row change LabelRowCount along with the records;
 * shifting columns leaves UsedColumnCount to ComputeUsedColumnCount.
 */
#include "model/planning/grid_shifts.h"

#include "app/shared_state.h"
#include "model/planning/label_rows.h"
#include "model/tasks/work_files.h"

namespace kv {

namespace {

// Moves every task in row `row` or below it by `by` rows.
void ShiftTaskRows(int16_t row, int16_t by) {
    RecordStore<TaskRecord>& tasks = Work().current.tasks;
    const int16_t count = Shared().TaskCount;
    for (int16_t task = 1; task <= count; ++task) {
        TaskRecord record = tasks.Read(task);
        if (record.Row + 1 >= row) {
            record.Row = static_cast<int16_t>(record.Row + by);
            tasks.Write(task, record);
        }
    }
}

}  // namespace

void ComputeUsedColumnCount() {
    SharedState& shared = Shared();
    int16_t used = 0;
    for (int16_t task = 1; task <= shared.TaskCount; ++task) {
        const int16_t column = Work().current.tasks.Read(task).Col;
        if (column + 1 > used) {
            used = static_cast<int16_t>(column + 1);
        }
    }
    shared.UsedColumnCount = used;
}

void OpenLabelRow(int16_t row) {
    SharedState& shared = Shared();
    RecordStore<LabelRecord>& labels = Work().current.labels;
    // Copying from the bottom up reads each row before it is overwritten. With LabelRowCount 5 and
    // row 3, row 5 goes to 6, 4 to 5 and 3 to 4; then 3 is blanked and the count becomes 6.
    for (int16_t from = shared.LabelRowCount; from >= row; --from) {
        labels.Write(from + 1, labels.Read(from));
    }
    ClearLabelRow(row);
    ++shared.LabelRowCount;
    ShiftTaskRows(row, 1);
}

void CloseLabelRow(int16_t row) {
    SharedState& shared = Shared();
    RecordStore<LabelRecord>& labels = Work().current.labels;
    // Here the copy runs from the top down, since each row takes the content of the one after it;
    // the last row is then left over and is blanked before the count drops.
    for (int16_t to = row; to < shared.LabelRowCount; ++to) {
        labels.Write(to, labels.Read(to + 1));
    }
    ClearLabelRow(shared.LabelRowCount);
    --shared.LabelRowCount;
    ShiftTaskRows(row, -1);
}

void ShiftTaskColumns(int16_t column, int16_t by) {
    RecordStore<TaskRecord>& tasks = Work().current.tasks;
    const int16_t count = Shared().TaskCount;
    for (int16_t task = 1; task <= count; ++task) {
        TaskRecord record = tasks.Read(task);
        if (record.Col + 1 >= column) {
            record.Col = static_cast<int16_t>(record.Col + by);
            tasks.Write(task, record);
        }
    }
}

bool ColumnHasTask(int16_t column) {
    const int16_t count = Shared().TaskCount;
    for (int16_t task = 1; task <= count; ++task) {
        if (Work().current.tasks.Read(task).Col + 1 == column) {
            return true;
        }
    }
    return false;
}

}  // namespace kv
