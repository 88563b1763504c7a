/*
 * Moves a block of label rows by parking it in a scratch file, sliding the rows between its old
 * and new place over the gap and writing it back. FindRangeEnd finds where a block ends;
 * MoveRowRange then moves the labels, the rows of the tasks and finally the levels. Label rows
 * count from 1 but a task's Row from 0, so a task on label row 3 has Row 2.
 */
#include "model/planning/row_range_moves.h"

#include <algorithm>
#include <string>

#include "app/shared_state.h"
#include "base/fixed_text.h"
#include "base/record_file.h"
#include "model/planning/label_rows.h"
#include "model/tasks/work_files.h"

namespace kv {

namespace {

constexpr int16_t kDeepestLevel = 5;

// A row beyond LabelRowCount moves as a blank row: level 0 and no title, its parts as read.
LabelRecord RowToMove(int16_t row) {
    LabelRecord record = ReadLabelRecord(row);
    if (row > Shared().LabelRowCount) {
        record.level = 0;
        record.label = std::string(record.label.size(), ' ');
    }
    return record;
}

void CopyRow(int16_t from, int16_t to) {
    Work().current.labels.Write(to, RowToMove(from));
}

void MoveTasks(int16_t start, int16_t end, int16_t target) {
    const int16_t count = static_cast<int16_t>(end - start + 1);
    RecordStore<TaskRecord>& tasks = Work().current.tasks;
    for (int16_t task = 1; task <= Shared().TaskCount; ++task) {
        TaskRecord record = tasks.Read(task);
        const int row = record.Row + 1;
        int by = 0;
        // Moving rows 3 to 4 before row 7 adds 7 - 4 - 1 = 2 to their tasks and takes 2 from those
        // on rows 5 and 6; row 7 stays.
        if (start <= row && row <= end) {
            by = target < start ? target - start : target - end - 1;
        } else if (target < start && target <= row && row < start) {
            by = count;
        } else if (target > end && end < row && row < target) {
            by = -count;
        }
        if (by != 0) {
            record.Row = static_cast<int16_t>(record.Row + by);
            tasks.Write(task, record);
        }
    }
}

// The first row gets one level below the row above it; the others keep their depth below it.
void FitLevels(int16_t first, int16_t last) {
    RecordStore<LabelRecord>& labels = Work().current.labels;
    const int above = ReadLabelRecord(static_cast<int16_t>(first - 1)).level;
    // With level 2 above and a first row of level 4 the shift is -1, so a level 5 row below it
    // becomes 4.
    const int shift = above + 1 - ReadLabelRecord(first).level;
    for (int16_t row = first; row <= last; ++row) {
        LabelRecord record = ReadLabelRecord(row);
        const int lowest = IsRowUsed(row) != 0 ? 1 : 0;
        record.level =
            static_cast<int16_t>(std::clamp(record.level + shift, lowest, int{kDeepestLevel}));
        labels.Write(row, record);
    }
}

}  // namespace

bool IsLabelledRow(int16_t row) {
    return !TrimBlanks(ReadLabelRecord(row).label).empty();
}

int16_t FindRangeEnd(int16_t start) {
    const int16_t level = ReadLabelRecord(start).level;
    const int16_t count = Shared().LabelRowCount;
    int16_t end = start;
    // If row 5 has level 2, row 6 level 3, row 7 no title and row 8 a title at level 2, the range
    // of row 5 ends at 7.
    for (int16_t row = static_cast<int16_t>(start + 1); row <= count; ++row) {
        const LabelRecord record = ReadLabelRecord(row);
        if (!TrimBlanks(record.label).empty() && record.level <= level) {
            break;
        }
        end = row;
    }
    return end;
}

void MoveRowRange(int16_t start, int16_t end, int16_t target, RecordFile& scratch) {
    const int16_t count = static_cast<int16_t>(end - start + 1);
    for (int16_t k = 1; k <= count; ++k) {
        scratch.Put(k, RowToMove(static_cast<int16_t>(start + k - 1)).Encode());
    }
    int16_t first = target;
    if (target < start) {
        // Goes from the bottom up, so that no row is overwritten before it has been copied; the
        // loop for a move downwards runs the other way for the same reason.
        for (int16_t row = static_cast<int16_t>(start - 1); row >= target; --row) {
            CopyRow(row, static_cast<int16_t>(row + count));
        }
    } else {
        for (int16_t row = static_cast<int16_t>(end + 1); row < target; ++row) {
            CopyRow(row, static_cast<int16_t>(row - count));
        }
        first = static_cast<int16_t>(target - count);
    }
    for (int16_t k = 1; k <= count; ++k) {
        Work().current.labels.Write(first + k - 1, LabelRecord::Decode(scratch.View(k)));
    }
    MoveTasks(start, end, target);
    const int16_t last = static_cast<int16_t>(first + count - 1);
    SharedState& shared = Shared();
    // Raised only after the copying, because RowToMove blanks rows beyond the old count.
    shared.LabelRowCount = std::max(shared.LabelRowCount, last);
    FitLevels(first, last);
}

}  // namespace kv
