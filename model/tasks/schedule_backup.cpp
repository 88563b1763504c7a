/*
 * Copies the task and predecessor records of the subprojects to backup files and back, each record
 * keeping its number on both sides. The slots come from the shared subproject table as it stands
 * at the call, so a restore goes by the task counts of that moment, not those of the backup.
 * Predecessors are copied whole each time; tasks can be copied by changed ranges when the caller
 * keeps a mark between calls.
 */
#include "model/tasks/schedule_backup.h"

#include <algorithm>
#include <utility>

#include "app/shared_state.h"
#include "base/cp1252.h"
#include "model/tasks/work_files.h"

namespace kv {

namespace {

// Calls visit(firstRecord, taskCount) for the task slots of every subproject in turn.
template <class Visit>
void ForEachSubprojectSlots(Visit visit) {
    const SharedState& shared = Shared();
    // Entry 0 of the table is no subproject, so the highest usable number is the table size less
    // one.
    int32_t subprojects = std::clamp<int32_t>(
        shared.SubprojectCount, 0, static_cast<int32_t>(shared.SubprojectTable.size()) - 1);
    for (int32_t s = 1; s <= subprojects; ++s) {
        visit(SlotRecordNumber(s, 1),
              std::clamp<int32_t>(shared.SubprojectTable[s].NTasks, 0, kSlotRecords));
    }
}

template <class Record>
Status Backup(const RecordStore<Record>& from, RecordStore<Record>& backup, const char* fileName) {
    RecordFile& file = backup.file();
    if (!file.isOpen()) {
        if (Status opened = file.Open(Work().folder() / fileName, Record::kSize); !opened) {
            return opened;
        }
        // The layout of the work files, so that records are copied without a look inside.
        file.SetBlankRecord(Record{}.Encode());
    }
    // Overwritten in place rather than cleared, so the held records keep their buffers.
    int32_t copied = 0;
    ForEachSubprojectSlots([&](int32_t first, int32_t tasks) {
        if (tasks == 0) {
            return;
        }
        // Blanks what an earlier backup left between two covered stretches. With 200 records a
        // slot and subprojects of 3 and 5 tasks, records 1 to 3 are copied, 4 to 200 blanked and
        // 201 to 205 copied. A subproject without tasks leaves `copied` alone, so the next one
        // with tasks blanks its slot too.
        for (int32_t gap = copied + 1; gap < first; ++gap) {
            file.Put(gap, {});
        }
        file.CopyRecords(from.file(), first, first, tasks);
        copied = first + tasks - 1;
    });
    // Cuts off the tail of a longer earlier backup; without any tasks the file ends up with no
    // records.
    file.Resize(copied);
    return Status::Ok();
}

// The task counts of the subprojects the slots cover, from subproject 1.
std::vector<int32_t> CoveredTaskCounts() {
    std::vector<int32_t> counts;
    ForEachSubprojectSlots([&](int32_t, int32_t tasks) { counts.push_back(tasks); });
    return counts;
}

// Copies into the backup the records of the ranges that lie within the slots of a backup over
// those counts; the others it holds as empty ones whatever the file holds.
void CopyChangedRecords(const RecordFile& tasks, RecordFile& backup,
                        const std::vector<int32_t>& counts,
                        const std::vector<RecordFile::RecordRange>& changed) {
    for (const RecordFile::RecordRange& range : changed) {
        const int32_t last = range.first + range.count - 1;
        // Walks the range slot by slot, since one range may span several. With counts 3 and 5, a
        // range of records 2 to 251 copies 2 to 3, jumps to 201, copies 201 to 205 and ends at
        // 401.
        for (int32_t record = std::max(range.first, 1); record <= last;) {
            const auto slot = static_cast<size_t>((record - 1) / kSlotRecords);
            if (slot >= counts.size()) {
                break;
            }
            const int32_t slotFirst = SlotRecordNumber(static_cast<int16_t>(slot + 1), 1);
            const int32_t coveredLast = std::min(last, slotFirst + counts[slot] - 1);
            if (record <= coveredLast) {
                backup.CopyRecords(tasks, record, record, coveredLast - record + 1);
            }
            record = slotFirst + kSlotRecords;
        }
    }
}

template <class Record>
Status Restore(RecordStore<Record>& to, const RecordStore<Record>& backup, const char* fileName) {
    if (!backup.file().isOpen()) {
        return Error{"There is no schedule backup " + PathText(Work().folder() / fileName) +
                     " to restore."};
    }
    ForEachSubprojectSlots([&](int32_t first, int32_t tasks) {
        // Limits the copy to what the backup holds: if it ends at record 205 and the slot from 201
        // now has 7 tasks, 5 come back.
        const int32_t held = std::min(tasks, backup.RecordCount() - first + 1);
        to.file().CopyRecords(backup.file(), first, first, held);
    });
    return Status::Ok();
}

}  // namespace

Status BackupTasks(std::optional<TaskBackupMark>* last) {
    const RecordFile& tasks = Work().all.tasks.file();
    RecordFile& backup = Work().taskBackup.file();
    std::vector<int32_t> counts = last != nullptr ? CoveredTaskCounts() : std::vector<int32_t>{};
    std::vector<RecordFile::RecordRange> changed;
    // The counts must match because a task newly counted may have a record that did not change,
    // which the ranges would then miss. If any of these conditions fails, the whole backup is made
    // again.
    const bool sinceLast = last != nullptr && last->has_value() && (*last)->TaskCounts == counts &&
                           (*last)->Backup == backup.Stamp() &&
                           tasks.ChangedSince((*last)->Tasks, changed);
    if (sinceLast) {
        CopyChangedRecords(tasks, backup, counts, changed);
    } else if (Status copied = Backup(Work().all.tasks, Work().taskBackup, kTaskBackupFile);
               !copied) {
        if (last != nullptr) {
            // A failed copy drops the mark, so the next call cannot build on it.
            last->reset();
        }
        return copied;
    }
    // The stamps are taken after the copy, so its own writes to the backup do not outdate the
    // mark.
    if (last != nullptr) {
        *last = TaskBackupMark{std::move(counts), tasks.Stamp(), backup.Stamp()};
    }
    return Status::Ok();
}

Status RestoreTasks() {
    return Restore(Work().all.tasks, Work().taskBackup, kTaskBackupFile);
}

Status BackupPredecessors() {
    return Backup(Work().all.predecessors, Work().predecessorBackup, kPredecessorBackupFile);
}

Status RestorePredecessors() {
    return Restore(Work().all.predecessors, Work().predecessorBackup, kPredecessorBackupFile);
}

}  // namespace kv
