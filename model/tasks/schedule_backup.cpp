#include "model/tasks/schedule_backup.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "app/shared_state.h"
#include "base/record_file.h"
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
Status Backup(const RecordStore<Record>& from, const char* fileName) {
    RecordFile backup;
    if (Status opened = backup.Open(Work().folder() / fileName, Record::kSize); !opened) {
        return opened;
    }
    ForEachTaskSlot([&](int32_t record) { backup.Put(record, from.ReadBytes(record)); });
    return backup.Close();
}

template <class Record>
Status Restore(RecordStore<Record>& to, const char* fileName) {
    std::filesystem::path path = Work().folder() / fileName;
    std::error_code ec;
    if (!std::filesystem::exists(path, ec)) {
        return Error{"There is no schedule backup " + path.string() + " to restore."};
    }
    RecordFile backup;
    if (Status opened = backup.Open(path, Record::kSize); !opened) {
        return opened;
    }
    ForEachTaskSlot([&](int32_t record) {
        if (record <= backup.RecordCount()) {
            to.WriteBytes(record, backup.Get(record));
        }
    });
    return backup.Close();
}

}  // namespace

Status BackupTasks() {
    return Backup(Work().all.tasks, kTaskBackupFile);
}

Status RestoreTasks() {
    return Restore(Work().all.tasks, kTaskBackupFile);
}

Status BackupPredecessors() {
    return Backup(Work().all.predecessors, kPredecessorBackupFile);
}

Status RestorePredecessors() {
    return Restore(Work().all.predecessors, kPredecessorBackupFile);
}

}  // namespace kv
