/*
 * Keeps the label rows of the grid in step with the tasks lying in them: tells which rows are
 * used, gives rows their titles and levels, and sets LabelRowCount. Row numbers here start at 1,
 * while a task's Row starts at 0. LabelRowCount bounds the label rows that count; StoreRowTitle
 * and PrepareLabelRow blank the rows between before they write one beyond it. Questions about
 * tasks scan the task records afresh on each call.
 */
#include "model/planning/label_rows.h"

#include <string>

#include "app/shared_state.h"
#include "app/text_helpers.h"
#include "base/fixed_text.h"
#include "model/planning/outline_numbers.h"
#include "model/planning/planning_state.h"
#include "model/tasks/work_files.h"

namespace kv {

namespace {

constexpr size_t kLabelLength = 60;

// Any task (but `skipped`) lies in the row.
bool RowHoldsTask(int16_t row, int16_t skipped) {
    const int16_t count = Shared().TaskCount;
    for (int16_t task = 1; task <= count; ++task) {
        if (task != skipped && Work().current.tasks.Read(task).Row + 1 == row) {
            return true;
        }
    }
    return false;
}

int16_t RowUsed(int16_t row, int16_t skipped) {
    // The title takes one record to read, so it is tested before the scan over the tasks. A
    // `skipped` of 0 leaves out no task, since task numbers start at 1.
    if (!TrimBlanks(ReadLabelRecord(row).label).empty()) {
        return -1;
    }
    return RowHoldsTask(row, skipped) ? -1 : 0;
}

}  // namespace

int16_t MaxTaskRow() {
    int16_t highest = 0;
    const int16_t count = Shared().TaskCount;
    for (int16_t task = 1; task <= count; ++task) {
        const int16_t row = Work().current.tasks.Read(task).Row;
        if (row + 1 > highest) {
            highest = static_cast<int16_t>(row + 1);
        }
    }
    return highest;
}

int16_t MaxTaskColumn() {
    int16_t highest = 1;
    const int16_t count = Shared().TaskCount;
    for (int16_t task = 1; task <= count; ++task) {
        const int16_t column = Work().current.tasks.Read(task).Col;
        if (column + 1 > highest) {
            highest = static_cast<int16_t>(column + 1);
        }
    }
    return highest;
}

int16_t LastLabelRow() {
    for (int16_t row = Shared().LabelRowCount; row >= 1; --row) {
        if (ReadLabelRecord(row).label.find_first_not_of(' ') != std::string::npos) {
            return row;
        }
    }
    return 0;
}

void UpdateUsedRowCount() {
    const int16_t tasks = MaxTaskRow();
    // LastLabelRow searches only up to the old LabelRowCount, so titles can hold the count but
    // only a task can raise it. With a task in row 4 and the last title in row 6 the count becomes
    // 6; trailing rows without title or task drop off.
    const int16_t titled = LastLabelRow();
    Shared().LabelRowCount = tasks > titled ? tasks : titled;
}

int16_t IsRowUsed(int16_t row) {
    return RowUsed(row, 0);
}

int16_t IsRowUsedExceptCurrent(int16_t row) {
    return RowUsed(row, Shared().CurrentTask);
}

bool RowHasTask(int16_t row) {
    return RowHoldsTask(row, 0);
}

int16_t FirstTaskInRow(int16_t row) {
    int16_t first = 0;
    int16_t firstColumn = 0;
    const int16_t count = Shared().TaskCount;
    for (int16_t task = 1; task <= count; ++task) {
        const TaskRecord record = Work().current.tasks.Read(task);
        if (record.Row + 1 == row && (first == 0 || record.Col < firstColumn)) {
            first = task;
            firstColumn = record.Col;
        }
    }
    return first;
}

int16_t IsSummaryRow(int16_t row) {
    // The scan does not stop at a match, since a second task in the row rules it out. A blank
    // title matches a blank description. When the answer is 0, SummaryTaskNumber keeps its earlier
    // value.
    const std::string key = ToLowerCp1252(TrimBlanks(ReadLabelRecord(row).label));
    int tasksInRow = 0;
    int16_t candidate = 0;
    const int16_t count = Shared().TaskCount;
    for (int16_t task = 1; task <= count; ++task) {
        const TaskRecord record = Work().current.tasks.Read(task);
        if (record.Row + 1 != row) {
            continue;
        }
        ++tasksInRow;
        if (ToLowerCp1252(TrimBlanks(record.Description)) == key) {
            candidate = task;
        }
    }
    if (tasksInRow != 1 || candidate == 0) {
        return 0;
    }
    Planning().SummaryTaskNumber = candidate;
    return -1;
}

LabelRecord ReadLabelRecord(int16_t row) {
    return Work().current.labels.Read(row);
}

int16_t FindLevelAbove(int16_t row) {
    // A title for row 1 asks about row 0; answering here keeps the search from reading a record
    // before the first.
    if (row < 2) {
        return 1;
    }
    for (int16_t above = row; above >= 1; --above) {
        const int16_t level = ReadLabelRecord(above).level;
        if (level > 0) {
            return level;
        }
    }
    return 1;
}

void ClearLabelRow(int16_t row) {
    Work().current.labels.Write(row, LabelRecord{});
}

void StoreRowTitle(int16_t row, std::string_view title) {
    SharedState& shared = Shared();
    const int16_t above = static_cast<int16_t>(row - 1);
    LabelRecord record;
    if (row > shared.LabelRowCount) {
        if (title.empty()) {
            return;
        }
        // The gap is blanked first because FindLevelAbove then reads those rows, and an old level
        // there would be taken over. With LabelRowCount 3 and a title for row 6, rows 4 and 5 are
        // blanked and the count becomes 6.
        for (int16_t blank = static_cast<int16_t>(shared.LabelRowCount + 1); blank < row; ++blank) {
            ClearLabelRow(blank);
        }
        record.level = FindLevelAbove(above);
        shared.LabelRowCount = row;
    } else {
        record = ReadLabelRecord(row);
    }
    record.label = FixedLineText(title, kLabelLength);
    if (!title.empty() && record.level == 0) {
        record.level = FindLevelAbove(above);
    }
    Work().current.labels.Write(row, record);
}

void PrepareLabelRow(int16_t row, int16_t levelForUnused) {
    SharedState& shared = Shared();
    // LabelRowCount is left alone here. AppendLabelRow updates it afterwards, and then the new
    // blank row counts only if a task lies in it or below it.
    if (row > shared.LabelRowCount) {
        for (int16_t blank = static_cast<int16_t>(shared.LabelRowCount + 1); blank < row; ++blank) {
            ClearLabelRow(blank);
        }
        LabelRecord created;
        created.level = 1;
        Work().current.labels.Write(row, created);
        return;
    }
    if (IsRowUsedExceptCurrent(row) == 0) {
        LabelRecord record = ReadLabelRecord(row);
        record.label = std::string(kLabelLength, ' ');
        record.level = levelForUnused;
        Work().current.labels.Write(row, record);
    }
}

void AppendLabelRow() {
    PrepareLabelRow(static_cast<int16_t>(Shared().SelectedRow + 1), 1);
    UpdateUsedRowCount();
    // The task that made the row is numbered by it at once, in every view.
    RenumberLabelRows();
}

}  // namespace kv
