/*
 * Maintains the task slots of the current subproject: new tasks are appended, cells made unique,
 * links redirected and slots closed up after a removal. A slot number is the task's identity in
 * predecessor links, while its ID is only its display position and is recomputed by
 * NormalizeCellPositions. Links inside the subproject use plain slot numbers, links from other
 * subprojects interlock values in the all-subproject file, so changes to links go through both.
 * InsertNewTask and NormalizeCellPositions store the subproject themselves; the other functions
 * change the current set and leave storing to their caller.
 */
#include "model/planning/task_slots.h"

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "app/message_box.h"
#include "app/shared_state.h"
#include "app/upward_services.h"
#include "base/day_number.h"
#include "base/fixed_text.h"
#include "base/numbers.h"
#include "forms/f_main1.h"
#include "model/calendar/calendar_model.h"
#include "model/calendar/working_days.h"
#include "model/planning/label_rows.h"
#include "model/tasks/current_subproject.h"
#include "model/tasks/predecessor_value.h"
#include "model/tasks/subproject_slots.h"
#include "model/tasks/work_files.h"
#include "records/cost_records.h"

namespace kv {

namespace {

constexpr int kNamedCostItems = 20;

// ReferenceDate moved off a weekend by fixed weekdays, not by the working calendar.
double ReferenceWeekday() {
    const double date = Shared().ReferenceDate;
    // Weekday 7 moves two days and weekday 1 one day, so both land on weekday 2. Whole days are
    // added, which keeps any fraction of the date.
    switch (WeekdayOfDayNumber(DayOfDateValue(date))) {
        case 7:
            return date + 2;
        case 1:
            return date + 1;
        default:
            return date;
    }
}

TaskResourceRecord BlankResourceRecord() {
    TaskResourceRecord record;
    const std::string unnamed(CostItem::kNameWidth, '\0');
    for (int slot = 0; slot < TaskResourceRecord::kSlots; ++slot) {
        // Slots 1 to 20 keep the names a default record gives them; slot 0 and those above 20 get
        // names made of NUL characters.
        if (slot == 0 || slot > kNamedCostItems) {
            record.Resources[slot].Name = unnamed;
            record.Expenditures[slot].Name = unnamed;
        }
    }
    return record;
}

struct SlotCell {
    int16_t row = 0;
    int16_t column = 0;
};

bool CellTaken(const std::vector<TaskRecord>& tasks, int16_t row, int16_t column) {
    return std::any_of(tasks.begin(), tasks.end(), [&](const TaskRecord& task) {
        return task.Row == row && task.Col == column;
    });
}

// The free cell nearest to (row, column) in that row, then in each row below; on equal
// distance the right-hand cell wins, as the shift would have moved it right.
bool NearestFreeCell(const std::vector<TaskRecord>& tasks, int16_t row, int16_t column,
                     SlotCell& found) {
    const SharedState& shared = Shared();
    // Rows above the starting row are never tried, and the search fails once the last row is full.
    for (int16_t r = row; r < shared.MaxRows; ++r) {
        for (int16_t distance = 0; distance < shared.MaxColumns; ++distance) {
            // From column 3 the order is 3, 4, 2, 5, 1 and so on, with columns outside the grid
            // skipped. The distance runs far enough to reach the whole row from either edge.
            for (const int16_t c : {static_cast<int16_t>(column + distance),
                                    static_cast<int16_t>(column - distance)}) {
                if (c >= 0 && c < shared.MaxColumns && !CellTaken(tasks, r, c)) {
                    found = {r, c};
                    return true;
                }
            }
        }
    }
    return false;
}

// Index pair (i < j) of the first two tasks sharing a cell, in the order of the record scan.
bool FirstSharedCell(const std::vector<TaskRecord>& tasks, size_t& first, size_t& second) {
    for (size_t i = 0; i < tasks.size(); ++i) {
        for (size_t j = i + 1; j < tasks.size(); ++j) {
            if (tasks[i].Row == tasks[j].Row && tasks[i].Col == tasks[j].Col) {
                first = i;
                second = j;
                return true;
            }
        }
    }
    return false;
}

// Returns the records whose cell changed.
std::vector<bool> MakeCellsUnique(std::vector<TaskRecord>& tasks) {
    std::vector<bool> changed(tasks.size(), false);
    const int16_t lastColumn = static_cast<int16_t>(Shared().MaxColumns - 1);
    // Each pass takes one task out of a shared cell and creates no new sharing, because a shift
    // leaves the keeper alone in its column. Fewer passes than there are tasks therefore suffice,
    // and the bound only guarantees an end.
    for (size_t pass = 0; pass <= tasks.size(); ++pass) {
        size_t keeper = 0;
        size_t sharer = 0;
        if (!FirstSharedCell(tasks, keeper, sharer)) {
            break;
        }
        const int16_t column = tasks[keeper].Col;
        bool shiftFits = true;
        // Checked for all tasks before the first one moves, so a shift happens completely or not
        // at all. One task to be moved that already stands in the last column is enough to rule it
        // out.
        for (size_t k = 0; k < tasks.size(); ++k) {
            if (k != keeper && tasks[k].Col >= column && tasks[k].Col >= lastColumn) {
                shiftFits = false;
            }
        }
        if (shiftFits) {
            for (size_t k = 0; k < tasks.size(); ++k) {
                if (k != keeper && tasks[k].Col >= column) {
                    ++tasks[k].Col;
                    changed[k] = true;
                }
            }
            continue;
        }
        SlotCell free;
        // Without a free cell the work stops and the remaining tasks keep the cells they have.
        if (!NearestFreeCell(tasks, tasks[sharer].Row, tasks[sharer].Col, free)) {
            break;
        }
        tasks[sharer].Row = free.row;
        tasks[sharer].Col = free.column;
        changed[sharer] = true;
    }
    return changed;
}

// Sorted by row, then column; a record goes before the first entry at or after its cell.
void BuildDisplayOrder(const std::vector<TaskRecord>& tasks) {
    std::vector<DisplayOrderEntry> order;
    order.reserve(tasks.size());
    for (size_t k = 0; k < tasks.size(); ++k) {
        const DisplayOrderEntry entry{static_cast<int16_t>(k + 1), tasks[k].Row, tasks[k].Col};
        const auto place = std::find_if(order.begin(), order.end(), [&](const auto& e) {
            return entry.Row < e.Row || (entry.Row == e.Row && entry.Column <= e.Column);
        });
        order.insert(place, entry);
    }
    std::vector<DisplayOrderEntry>& display = Shared().TaskDisplayOrder;
    // The table grows but never shrinks, so entries beyond the number of tasks may be left from
    // earlier; readers must stop at TaskCount. Index 0 is unused.
    if (display.size() < order.size() + 1) {
        display.resize(order.size() + 1);
    }
    std::copy(order.begin(), order.end(), display.begin() + 1);
}

// Predecessor value adjusted for the removal of value `removed`: it goes, and the values of
// `removed` + 1 .. `last` move down by one.
int16_t ShiftedLink(int16_t value, int32_t removed, int32_t last) {
    // With removed 5 and last 200, a link to 4 stays, 5 becomes 0, 6 becomes 5, and 201 stays
    // because it lies outside the range being closed up.
    if (value == removed) {
        return 0;
    }
    if (value > removed && value <= last) {
        return static_cast<int16_t>(value - 1);
    }
    return value;
}

}  // namespace

int16_t NewTaskCriticalFlag() {
    F_MAIN1Form& form = F_MAIN1();
    // Asked first, so the normal setting wins over the other option.
    if (form.m1_CP_Normal.Checked()) {
        return 0;
    }
    return form.m1_CP_AllCritical.Checked() ? -1 : 0;
}

void InsertNewTask() {
    SharedState& shared = Shared();
    // A negative row means that no cell is selected; nothing is added and no notice appears.
    if (shared.SelectedRow < 0) {
        return;
    }
    if (shared.TaskCount >= shared.MaxTasks) {
        ShowMessage(
            "Cannot Add More Tasks.\r\n" + NumberText(shared.MaxTasks) + " is Max Supported.", 0,
            "Notice");
        // At the limit the last possible slot becomes the current task instead of a new one.
        MakeStoredTaskCurrent(shared.MaxTasks);
        return;
    }
    // The selected row counts from 0, label rows from 1.
    const int16_t labelRow = static_cast<int16_t>(shared.SelectedRow + 1);
    PrepareLabelRow(labelRow, FindLevelAbove(labelRow));

    ++shared.TaskCount;
    MakeStoredTaskCurrent(shared.TaskCount);
    const int16_t slot = shared.TaskCount;
    // Needed although the task is written below: WriteNewTaskSlot does not touch the resource
    // record, so old costs in the slot would otherwise pass to the new task.
    ClearTaskSlot(slot);

    TaskRecord task;
    task.Description = FixedText("New Task", 75);
    task.Row = shared.SelectedRow;
    task.Col = shared.SelectedColumn;
    double start = shared.ReferenceDate;
    task.Start = NextWorkingDay(start);
    double end = task.Start;
    task.End = NextWorkingDay(end);
    task.StartUnit = 0;
    // Units count from 0, so a day of 32 units ends at unit 31. The new task thus fills its first
    // working day, matching the duration of 1.
    task.EndUnit = static_cast<int16_t>(GetDayWorkUnits(Calendar(), task.Start) - 1);
    task.Duration = 1;
    task.Critical = NewTaskCriticalFlag();
    // Only list index 1 gives 0; any other index, also when nothing is chosen, gives -1.
    task.Asap = F_MAIN1().Combo1.ListIndex() == 1 ? 0 : -1;
    WriteNewTaskSlot(slot, task);

    UpdateUsedRowCount();
    Upward().DrawLabelRows();
    // The new task has the highest record number, so on an occupied cell the older task stays and
    // the new one gives way. The details are shown afterwards, when the cell and ID are final.
    NormalizeCellPositions();
    Upward().ShowTaskDetails(shared.CurrentTask);
    StoreSubproject(shared.CurrentSubproject);
}

void NormalizeCellPositions() {
    SharedState& shared = Shared();
    WorkFileSet& current = Work().current;
    std::vector<TaskRecord> tasks;
    tasks.reserve(shared.TaskCount > 0 ? shared.TaskCount : 0);
    for (int16_t task = 1; task <= shared.TaskCount; ++task) {
        tasks.push_back(current.tasks.Read(task));
    }
    // The list of changed records is not needed, since every record gets a new ID and is written
    // back below.
    MakeCellsUnique(tasks);
    BuildDisplayOrder(tasks);
    for (size_t position = 1; position <= tasks.size(); ++position) {
        // Tasks 1, 2 and 3 at (row 1, column 0), (0, 2) and (0, 1) are displayed as 3, 2, 1, so
        // task 3 gets ID 1 and task 1 gets ID 3. The records stay in their slots, which keeps
        // links to them valid.
        const int16_t task = shared.TaskDisplayOrder[position].Task;
        tasks[task - 1].ID = static_cast<int16_t>(position);
    }
    for (size_t k = 0; k < tasks.size(); ++k) {
        current.tasks.Write(static_cast<int32_t>(k + 1), tasks[k]);
    }
    StoreSubproject(shared.CurrentSubproject);
}

void WriteNewTaskSlot(int16_t slot, const TaskRecord& task) {
    WorkFileSet& current = Work().current;
    current.tasks.Write(slot, task);
    current.notes.Write(slot, NoteRecord{});
    current.predecessors.Write(slot, PredecessorRecord{});
}

void WriteTaskBundle(int16_t slot, const TaskBundle& bundle) {
    WorkFileSet& current = Work().current;
    current.tasks.Write(slot, bundle.Task);
    current.notes.Write(slot, bundle.Note);
    current.predecessors.Write(slot, bundle.Predecessors);
    current.resources.Write(slot, bundle.Resources);
}

void ClearTaskSlot(int16_t slot) {
    WorkFileSet& current = Work().current;
    // Read first because only some fields are reset; the others, such as StartUnit and Asap, keep
    // their stored values.
    TaskRecord task = current.tasks.Read(slot);
    task.ID = 0;
    task.Row = 0;
    task.Col = 0;
    task.Description = std::string(75, ' ');
    task.Start = ReferenceWeekday();
    task.End = task.Start;
    task.Duration = 0;
    task.Critical = 0;
    task.Important = 0;
    current.tasks.Write(slot, task);
    current.notes.Write(slot, NoteRecord{});
    current.predecessors.Write(slot, PredecessorRecord{});
    current.resources.Write(slot, BlankResourceRecord());
}

void InsertBetweenTaskAndSuccessors(int16_t task, int16_t inserted) {
    const SharedState& shared = Shared();
    WorkFiles& work = Work();
    for (int16_t successor = 1; successor <= shared.TaskCount; ++successor) {
        PredecessorRecord links = work.current.predecessors.Read(successor);
        std::ranges::replace(links.Slots(), task, inserted);
        work.current.predecessors.Write(successor, links);
    }
    const int16_t oldInterlock = InterlockValue(shared.CurrentSubproject, task);
    const int16_t newInterlock = InterlockValue(shared.CurrentSubproject, inserted);
    for (int16_t subproject = 1; subproject <= shared.SubprojectCount; ++subproject) {
        if (static_cast<size_t>(subproject) >= shared.SubprojectTable.size()) {
            break;
        }
        // Capped at the size of a subproject's slot, so that the record number cannot run into the
        // next subproject.
        const int16_t count = std::min<int16_t>(shared.SubprojectTable[subproject].NTasks,
                                                static_cast<int16_t>(kSlotRecords));
        for (int16_t k = 1; k <= count; ++k) {
            const int32_t record = SlotRecordNumber(subproject, k);
            PredecessorRecord links = work.all.predecessors.Read(record);
            std::ranges::replace(links.Slots(), oldInterlock, newInterlock);
            work.all.predecessors.Write(record, links);
        }
    }
    // Done last: the first loop also visits the inserted task if it is already counted, and would
    // turn a link to its predecessor into a link to itself.
    PredecessorRecord links = work.current.predecessors.Read(inserted);
    links.Slots()[0] = task;
    work.current.predecessors.Write(inserted, links);
}

void RemoveTaskReferences(int16_t task) {
    SharedState& shared = Shared();
    WorkFiles& work = Work();
    for (int16_t slot = 1; slot <= shared.TaskCount; ++slot) {
        PredecessorRecord links = work.current.predecessors.Read(slot);
        for (int16_t& value : links.Slots()) {
            // The upper bound limits this to links within the subproject. Larger values are
            // interlocks to other subprojects, whose tasks keep their numbers.
            value = ShiftedLink(value, task, kSlotRecords);
        }
        work.current.predecessors.Write(slot, links);
    }

    // Tasks of one subproject occupy a run of kSlotRecords values, so the shift stops at the end
    // of that run and leaves interlocks to later subprojects alone.
    const int32_t interlock = kSlotRecords * shared.CurrentSubproject + task;
    const int32_t lastInterlock = kSlotRecords * shared.CurrentSubproject + kSlotRecords;
    for (int16_t subproject = 1; subproject <= shared.SubprojectCount; ++subproject) {
        const int16_t count = shared.SubprojectTable[subproject].NTasks;
        for (int16_t k = 1; k <= count; ++k) {
            const int32_t record = SlotRecordNumber(subproject, k);
            PredecessorRecord links = work.all.predecessors.Read(record);
            for (int16_t& value : links.Slots()) {
                value = ShiftedLink(value, interlock, lastInterlock);
            }
            work.all.predecessors.Write(record, links);
        }
    }

    // Runs upwards, so each slot is read before it is overwritten. The links were corrected above
    // and move along with their tasks. For the last task nothing is copied.
    for (int16_t slot = task; slot < shared.TaskCount; ++slot) {
        const int32_t from = slot + 1;
        work.current.tasks.WriteBytes(slot, work.current.tasks.ReadBytes(from));
        work.current.notes.WriteBytes(slot, work.current.notes.ReadBytes(from));
        work.current.predecessors.WriteBytes(slot, work.current.predecessors.ReadBytes(from));
        work.current.resources.WriteBytes(slot, work.current.resources.ReadBytes(from));
    }
    // After the move the last slot still holds a copy of its old task. It is blanked while
    // TaskCount still points to it.
    ClearTaskSlot(shared.TaskCount);
    --shared.TaskCount;
}

}  // namespace kv
