/*
 * Changes task fields, in most setters by reading the stored record, altering it and writing it
 * back, so that its other fields keep their values. The functions differ in the work files they
 * touch: some change only the current set, which reaches the all-subproject files with the next
 * StoreSubproject, while others write the slot as well or the slot alone. A change made only in
 * the current subproject's slot lasts until the current set is stored over it, so the set has to
 * be loaded before that.
 */
#include "model/tasks/task_setters.h"

#include <algorithm>

#include "app/shared_state.h"
#include "app/text_helpers.h"
#include "base/fixed_text.h"
#include "model/calendar/working_days.h"
#include "model/tasks/schedule_backup.h"
#include "model/tasks/store_queries.h"
#include "model/tasks/subproject_slots.h"
#include "model/tasks/work_files.h"

namespace kv {

namespace {

constexpr size_t kDescriptionLength = 75;
constexpr size_t kNoteLength = 1000;

}  // namespace

void WriteTaskDescription(int16_t task, std::string_view text) {
    if (task < 1) {
        return;
    }
    RecordStore<TaskRecord>& tasks = Work().current.tasks;
    TaskRecord record = tasks.Read(task);
    record.Description = FixedLineText(text, kDescriptionLength);
    tasks.Write(task, record);
}

bool StoreTaskNote(int16_t task, std::string_view text) {
    if (task < 1 || task > Shared().TaskCount) {
        return false;
    }
    Work().current.notes.Write(task, NoteRecord{FixedText(TrimTrailingSpaces(text), kNoteLength)});
    return true;
}

void ToggleTaskImportant(int16_t task) {
    RecordStore<TaskRecord>& tasks = Work().current.tasks;
    TaskRecord record = tasks.Read(task);
    // Any nonzero flag counts as on: 1 or -1 becomes 0, and 0 becomes -1.
    record.Important = record.Important == 0 ? -1 : 0;
    tasks.Write(task, record);
}

void PutBackCurrentTask(const TaskRecord& kept) {
    // Without a current task the number is below 1, which the store ignores.
    Work().current.tasks.Write(Shared().CurrentTask, kept);
}

bool SetTaskAsapFlag(int16_t task, int16_t flag) {
    RecordStore<TaskRecord>& tasks = Work().current.tasks;
    TaskRecord record = tasks.Read(task);
    // The values are compared as they are, so a stored 1 differs from -1 and is rewritten.
    if (record.Asap == flag) {
        return false;
    }
    record.Asap = flag;
    tasks.Write(task, record);
    return true;
}

void MakeEveryTaskAsap() {
    const SharedState& shared = Shared();
    // The loop edits slots only and the final load replaces the current set, so edits not yet
    // stored would be lost without this.
    StoreSubproject(shared.CurrentSubproject);
    RecordStore<TaskRecord>& tasks = Work().all.tasks;
    for (int16_t subproject = 1; subproject <= shared.SubprojectCount; ++subproject) {
        const int16_t count = static_cast<size_t>(subproject) < shared.SubprojectTable.size()
                                  ? shared.SubprojectTable[subproject].NTasks
                                  : 0;
        // The second bound keeps a task count above 200 from reaching the next subproject: task
        // 201 of subproject 1 would be record 201, which is task 1 of subproject 2.
        for (int16_t t = 1; t <= count && t <= kSlotRecords; ++t) {
            const int32_t slot = SlotRecordNumber(subproject, t);
            TaskRecord record = tasks.Read(slot);
            record.Asap = -1;
            tasks.Write(slot, record);
        }
    }
    LoadSubproject(shared.CurrentSubproject);
}

bool WriteCurrentTask(const TaskRecord& record) {
    const int32_t slot = CurrentTaskSlot();
    if (slot == 0) {
        return false;
    }
    WorkFiles& work = Work();
    // With both copies equal, neither a later load nor a later store brings the old record back.
    work.current.tasks.Write(Shared().CurrentTask, record);
    work.all.tasks.Write(slot, record);
    return true;
}

void StartCurrentTaskOn(double date) {
    const SharedState& shared = Shared();
    if (CurrentTaskSlot() == 0) {
        return;
    }
    RecordStore<TaskRecord>& tasks = Work().current.tasks;
    TaskRecord task = tasks.Read(shared.CurrentTask);
    task.Start = date;
    tasks.Write(shared.CurrentTask, task);
    StoreSubproject(shared.CurrentSubproject);
}

bool WriteCurrentTaskDuration(int16_t days, int16_t units) {
    const int32_t slot = CurrentTaskSlot();
    if (slot == 0) {
        return false;
    }
    RecordStore<TaskRecord>& tasks = Work().all.tasks;
    // The record comes from the slot, so edits of the current set that are not stored yet are not
    // in it.
    TaskRecord record = tasks.Read(slot);
    record.Duration = days;
    record.DurationUnits = units;
    tasks.Write(slot, record);
    return true;
}

void SetPercentComplete(int16_t task, int16_t percent) {
    const int16_t clamped = std::clamp<int16_t>(percent, 0, 100);
    if (task < 1) {
        return;
    }
    RecordStore<TaskResourceRecord>& resources = Work().current.resources;
    TaskResourceRecord record = resources.Read(task);
    record.PercentComplete = clamped;
    resources.Write(task, record);
}

void ShiftProjectStart(double newStart, double referenceDate) {
    SharedState& shared = Shared();
    const size_t entry = static_cast<size_t>(shared.CurrentSubproject);
    if (shared.CurrentSubproject < 1 || entry >= shared.SubprojectTable.size()) {
        return;
    }
    const int16_t count = std::min<int16_t>(shared.SubprojectTable[entry].NTasks, kSlotRecords);
    // A failed backup only loses the undo of a later failed reschedule; the shift itself is
    // what the user asked for.
    static_cast<void>(BackupTasks());
    // One count serves the whole loop, so the free starts all move by the same number of working
    // days.
    const int16_t days = CountWorkingDays(newStart, referenceDate);
    WorkFileSet& current = Work().current;
    for (int16_t task = 1; task <= count; ++task) {
        // A single slot above 0 makes the task linked; zero and negative slots count as empty.
        const PredecessorRecord links = current.predecessors.Read(task);
        const bool linked =
            std::ranges::any_of(links.Slots(), [](int16_t value) { return value > 0; });
        if (linked) {
            continue;
        }
        TaskRecord record = current.tasks.Read(task);
        double start = AddWorkingDays(record.Start, days);
        record.Start = NextWorkingDay(start);
        current.tasks.Write(task, record);
    }
    StoreSubproject(shared.CurrentSubproject);
}

}  // namespace kv
