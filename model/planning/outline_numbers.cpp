/*
 * Turns the levels of the label rows into numbers such as 2.1 and puts a task's place in its row
 * behind them. ComputeOutlineParts counts through the used rows into the shared part table,
 * RenumberLabelRows copies that table into the label records, and formatting reads the stored
 * records, not the table. A level change writes levels alone, so the numbers stay as they were
 * until RenumberLabelRows runs again. Tasks hold their row from 0 while label rows count from 1,
 * hence the + 1 wherever a task's label row is read.
 */
#include "model/planning/outline_numbers.h"

#include <algorithm>
#include <numeric>
#include <utility>
#include <vector>

#include "app/shared_state.h"
#include "model/planning/label_rows.h"
#include "model/planning/planning_state.h"
#include "model/tasks/work_files.h"

namespace kv {

namespace {

constexpr int kParts = 5;

// Independent of kParts: kParts bounds the counting, this one limits demotion and decides how many
// parts are printed.
int16_t MaxLevel() {
    return Shared().MaxOutlineLevels;
}

// A stored level as the numbering counts it: 0 (and below) as 1, beyond the deepest as it.
int16_t CountedLevel(int16_t level) {
    return static_cast<int16_t>(std::clamp<int>(level, 1, kParts));
}

int32_t NumberingStyle() {
    return Shared().Options.TaskNumberingStyle;
}

// Rows past kSlotRecords, the number of records one subproject has in the all-subproject files,
// are not numbered.
int16_t LastNumberedRow() {
    return std::min<int16_t>(Shared().LabelRowCount, kSlotRecords);
}

std::string RowAndPlace(const LabelRecord& row, int place) {
    return FormatOutlineNumber(row) + "." + std::to_string(place);
}

struct Cell {
    int16_t row = 0;
    int16_t col = 0;
};

// Each task's place in its row: 1 + the tasks of its row in columns left of it (index 0
// unused, as in `cells`). Tasks sharing a cell share a place. By sorting: a subproject's
// numbers are asked of every task at once.
std::vector<int> PlacesInRows(const std::vector<Cell>& cells) {
    // Index 0 is a placeholder, so the order lists 1 to size - 1; the check keeps an empty vector
    // from wrapping that size around to a huge count.
    std::vector<size_t> order(cells.empty() ? 0 : cells.size() - 1);
    std::iota(order.begin(), order.end(), size_t{1});
    const auto byCell = [&cells](size_t a, size_t b) {
        return std::pair(cells[a].row, cells[a].col) < std::pair(cells[b].row, cells[b].col);
    };
    std::ranges::sort(order, byCell);
    std::vector<int> places(cells.size(), 1);
    size_t rowStart = 0;
    size_t cellStart = 0;
    for (size_t i = 0; i < order.size(); ++i) {
        const Cell& cell = cells[order[i]];
        if (i > 0 && cells[order[i - 1]].row != cell.row) {
            rowStart = i;
        }
        // In sorted order this is true just where the cell changes, and a new row is also a new
        // cell, so both starts move together. Columns 2, 5, 5, 7 of one row get the places 1, 2,
        // 2, 4.
        if (i > 0 && byCell(order[i - 1], order[i])) {
            cellStart = i;
        }
        places[order[i]] = static_cast<int>(cellStart - rowStart + 1);
    }
    return places;
}

// The used rows after `row` whose counted level is above `level`, up to the first used row
// that is not; `deepest` gets the largest difference.
std::vector<int16_t> RowsThatGoWith(int16_t row, int16_t level, int& deepest) {
    std::vector<int16_t> group;
    deepest = 0;
    for (int16_t r = static_cast<int16_t>(row + 1); r <= Shared().LabelRowCount; ++r) {
        // Unused rows neither join the group nor end it.
        if (IsRowUsed(r) == 0) {
            continue;
        }
        const int16_t counted = CountedLevel(ReadLabelRecord(r).level);
        if (counted <= level) {
            break;
        }
        group.push_back(r);
        deepest = std::max(deepest, counted - level);
    }
    return group;
}

// Does not clamp. Promotion passes only rows counted deeper than a level of at least 1, and
// demotion checks the deepest row first.
void AddToLevel(int16_t row, int step) {
    LabelRecord record = ReadLabelRecord(row);
    record.level = static_cast<int16_t>(record.level + step);
    Work().current.labels.Write(row, record);
}

}  // namespace

void ComputeOutlineParts() {
    OutlinePartTable& table = Planning().OutlineParts;
    // Clearing the whole table leaves zeros for unused rows, which RenumberLabelRows then writes
    // to them.
    for (auto& parts : table) {
        parts.fill(0);
    }
    const int16_t last = LastNumberedRow();
    int16_t first = 1;
    while (first <= last && IsRowUsed(first) == 0) {
        ++first;
    }
    if (first > last) {
        return;
    }
    // The first used row becomes 1 at depth 1, whatever level it stores.
    std::array<int16_t, kParts> counters{1, 0, 0, 0, 0};
    int depth = 1;
    table[first] = counters;
    for (int16_t row = static_cast<int16_t>(first + 1); row <= last; ++row) {
        if (IsRowUsed(row) == 0) {
            continue;
        }
        const int level = CountedLevel(ReadLabelRecord(row).level);
        if (level == depth) {
            ++counters[depth - 1];
        } else if (level > depth) {
            // A jump over several levels goes down one step per row, so no part in between stays
            // 0: stored levels 1, 4, 4 give 1, 1.1, 1.1.1.
            ++depth;
            counters[depth - 1] = 1;
        } else {
            // Going back up continues the count of that level: after 1.2.3 a row of level 2
            // becomes 1.3. Without the clearing its record would keep deeper parts from the branch
            // just left.
            depth = level;
            ++counters[depth - 1];
            std::fill(counters.begin() + depth, counters.end(), 0);
        }
        table[row] = counters;
    }
}

void RenumberLabelRows() {
    if (NumberingStyle() == 1) {
        return;
    }
    ComputeOutlineParts();
    const OutlinePartTable& table = Planning().OutlineParts;
    for (int16_t row = 1; row <= LastNumberedRow(); ++row) {
        // Read before writing, so that the record's other fields survive.
        LabelRecord record = ReadLabelRecord(row);
        record.d1 = table[row][0];
        record.d2 = table[row][1];
        record.d3 = table[row][2];
        record.d4 = table[row][3];
        record.d5 = table[row][4];
        Work().current.labels.Write(row, record);
    }
}

std::string FormatOutlineNumber(const LabelRecord& record) {
    const int32_t style = NumberingStyle();
    if (style == 1 || record.level <= 0) {
        return {};
    }
    // From MaxLevel on, as many parts as the level; below it, one part in style 2 and one more
    // than the level in style 3. With MaxLevel 3, a level 2 row with parts 2, 1, 0 gives 2 in
    // style 2 and 2.1.0 in style 3.
    int count = record.level;
    if (record.level < MaxLevel()) {
        count = style == 2 ? 1 : record.level + 1;
    }
    count = std::min(count, kParts);
    const int16_t parts[kParts] = {record.d1, record.d2, record.d3, record.d4, record.d5};
    std::string text;
    for (int k = 0; k < count; ++k) {
        if (k > 0) {
            text += '.';
        }
        text += std::to_string(parts[k]);
    }
    return text;
}

std::string GetTaskRowOutlineNumber(int16_t task) {
    return FormatOutlineNumber(
        ReadLabelRecord(static_cast<int16_t>(Work().current.tasks.Read(task).Row + 1)));
}

std::string GetOutlineNumber(int16_t task) {
    const SharedState& shared = Shared();
    if (task < 1 || task > shared.TaskCount) {
        return {};
    }
    const TaskRecord record = Work().current.tasks.Read(task);
    if (NumberingStyle() == 1) {
        return std::to_string(record.ID);
    }
    // Only smaller columns count, so tasks sharing a cell get the same place. Each call reads all
    // tasks; for a whole list GetCurrentOutlineNumbers does it in one pass.
    int place = 1;
    for (int16_t other = 1; other <= shared.TaskCount; ++other) {
        const TaskRecord candidate = Work().current.tasks.Read(other);
        if (candidate.Row == record.Row && candidate.Col < record.Col) {
            ++place;
        }
    }
    return RowAndPlace(ReadLabelRecord(static_cast<int16_t>(record.Row + 1)), place);
}

std::string GetSlotTaskOutlineNumber(int32_t slot) {
    const WorkFileSet& all = Work().all;
    const TaskRecord record = all.tasks.Read(slot);
    // The - 1 keeps the last record of a block in its own subproject: slot kSlotRecords has base 0
    // and subproject 1, the next slot has base kSlotRecords and subproject 2.
    const int32_t base = kSlotRecords * ((slot - 1) / kSlotRecords);
    const int32_t subproject = base / kSlotRecords + 1;
    const LabelRecord row = all.labels.Read(base + record.Row + 1);
    int count = 0;
    const std::vector<SubprojectEntry>& table = Shared().SubprojectTable;
    if (subproject >= 1 && subproject < static_cast<int32_t>(table.size())) {
        count = table[subproject].NTasks;
    }
    int place = 1;
    // One record reused: the reports ask this of every predecessor of every task.
    TaskRecord candidate;
    for (int32_t other = base + 1; other <= base + count; ++other) {
        all.tasks.ReadInto(other, candidate);
        if (candidate.Row == record.Row && candidate.Col < record.Col) {
            ++place;
        }
    }
    return RowAndPlace(row, place);
}

std::vector<std::string> GetSubprojectOutlineNumbers(int16_t subproject) {
    const WorkFileSet& all = Work().all;
    const std::vector<SubprojectEntry>& table = Shared().SubprojectTable;
    const int count = subproject >= 1 && subproject < static_cast<int>(table.size())
                          ? table[subproject].NTasks
                          : 0;
    // A place depends on all tasks of the row, so the cells are gathered before any number is
    // made. A subproject outside the table yields just the unused entry.
    std::vector<Cell> cells(1);
    TaskRecord record;
    for (int t = 1; t <= count; ++t) {
        all.tasks.ReadInto(SlotRecordNumber(subproject, t), record);
        cells.push_back({record.Row, record.Col});
    }
    const std::vector<int> places = PlacesInRows(cells);
    std::vector<std::string> numbers(1);
    for (int t = 1; t <= count; ++t) {
        numbers.push_back(RowAndPlace(
            all.labels.Read(SlotRecordNumber(subproject, cells[t].row + 1)), places[t]));
    }
    return numbers;
}

std::vector<std::string> GetCurrentOutlineNumbers() {
    const WorkFileSet& current = Work().current;
    const int count = std::max<int>(Shared().TaskCount, 0);
    const bool byId = NumberingStyle() == 1;
    std::vector<Cell> cells(1);
    std::vector<std::string> numbers(1);
    TaskRecord record;
    for (int t = 1; t <= count; ++t) {
        current.tasks.ReadInto(t, record);
        cells.push_back({record.Row, record.Col});
        // In style 1 the list is complete after this pass; otherwise empty strings hold the
        // indices until the places are known.
        numbers.push_back(byId ? std::to_string(record.ID) : std::string());
    }
    if (byId) {
        return numbers;
    }
    const std::vector<int> places = PlacesInRows(cells);
    for (int t = 1; t <= count; ++t) {
        numbers[t] =
            RowAndPlace(ReadLabelRecord(static_cast<int16_t>(cells[t].row + 1)), places[t]);
    }
    return numbers;
}

std::string OutlineNumberOf(const std::vector<std::string>& numbers, int16_t task) {
    return task >= 1 && static_cast<size_t>(task) < numbers.size() ? numbers[task] : std::string();
}

bool ChangeRowLevel(LevelChange change) {
    return ChangeLabelRowLevel(static_cast<int16_t>(Shared().SelectedRow + 1), change);
}

bool ChangeLabelRowLevel(int16_t row, LevelChange change) {
    const SharedState& shared = Shared();
    // Row 1 is refused too, so its level cannot be changed here.
    if (shared.LabelRowCount < 1 || row <= 1 || row > shared.LabelRowCount || IsRowUsed(row) == 0) {
        return false;
    }
    // The nearest row above with a level over 0 sets the limit for demotion; without one the limit
    // is 1.
    int16_t levelAbove = 1;
    for (int16_t r = static_cast<int16_t>(row - 1); r >= 1; --r) {
        const int16_t level = ReadLabelRecord(r).level;
        if (level > 0) {
            levelAbove = level;
            break;
        }
    }
    LabelRecord record = ReadLabelRecord(row);
    if (record.level == 0) {
        record.level = 1;
    }
    int deepest = 0;
    if (change == LevelChange::Promote) {
        if (record.level > 1) {
            --record.level;
            // The group is taken against the level already lowered, so following rows at the old
            // level move along: promoting the first of 3, 3, 4, 2 gives 2, 2, 3, 2.
            for (const int16_t member : RowsThatGoWith(row, record.level, deepest)) {
                AddToLevel(member, -1);
            }
        }
    } else {
        // A row may end up at most one level below the row above: under a 2, a 2 can become 3, but
        // a 3 is refused.
        if (record.level > levelAbove) {
            return false;
        }
        // Measured against the unchanged level, so rows of the same level stay: 2, 3, 2 becomes 3,
        // 4, 2. The group moves whole or not at all; with MaxLevel 5, a 2 leading a 5 stays.
        const std::vector<int16_t> group = RowsThatGoWith(row, record.level, deepest);
        if (record.level + deepest < MaxLevel()) {
            ++record.level;
            for (const int16_t member : group) {
                AddToLevel(member, +1);
            }
        }
    }
    // Also reached when nothing could move, as for promotion at level 1; the result is still true,
    // and a stored level 0 is saved as 1.
    Work().current.labels.Write(row, record);
    return true;
}

}  // namespace kv
