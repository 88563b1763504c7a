#include "model/tasks/schedule_backup.h"

#include <algorithm>

#include "app/shared_state.h"
#include "model/tasks/work_files.h"

namespace kv {

namespace {

// Calls visit(recordNumber) for task 1 to the task count of every subproject.
template <class Visit>
void ForEachTaskSlot(Visit visit) {
    const SharedState& shared = Shared();
    int32_t subprojects = std::clamp<int32_t>(
        shared.SubprojectCount, 0, static_cast<int32_t>(shared.SubprojectTable.size()) - 1);
    for (int32_t s = 1; s <= subprojects; ++s) {
        int32_t tasks = std::clamp<int32_t>(shared.SubprojectTable[s].NTasks, 0, kSlotRecords);
        for (int32_t t = 1; t <= tasks; ++t) {
            visit(SlotRecordNumber(s, t));
        }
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
    ForEachTaskSlot([&](int32_t record) {
        for (int32_t gap = copied + 1; gap < record; ++gap) {
            file.CopyFrom(from.file(), 0, gap);
        }
        file.CopyFrom(from.file(), record, record);
        copied = record;
    });
    file.Resize(copied);
    return Status::Ok();
}

template <class Record>
Status Restore(RecordStore<Record>& to, const RecordStore<Record>& backup, const char* fileName) {
    if (!backup.file().isOpen()) {
        return Error{"There is no schedule backup " + (Work().folder() / fileName).string() +
                     " to restore."};
    }
    ForEachTaskSlot([&](int32_t record) {
        if (record <= backup.RecordCount()) {
            to.file().CopyFrom(backup.file(), record, record);
        }
    });
    return Status::Ok();
}

}  // namespace

Status BackupTasks() {
    return Backup(Work().all.tasks, Work().taskBackup, kTaskBackupFile);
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
