#pragma once
// Copies of every subproject's task and predecessor records, taken before a change whose
// reschedule may have to be undone. They use the slot numbers of the all-subproject files and
// cover tasks 1 to each subproject's task count in the table at the moment of the copy. They
// are held in the work files (written to disk only at their flush points), so the backup taken
// before every reschedule costs memory copies, not a file write.

#include <cstdint>
#include <optional>
#include <vector>

#include "base/record_file.h"
#include "base/result.h"

namespace kv {

// What a backup of the task records left: the task counts it covered, from subproject 1, and
// the stamps of the task file and of the backup right after it.
struct TaskBackupMark {
    std::vector<int32_t> TaskCounts;
    RecordFileStamp Tasks;
    RecordFileStamp Backup;
};

// Copies the all-subproject task records into the task backup file. A failure means the
// file does not hold them: a caller that would undo a change with it must not make the change.
// Given the mark of an earlier backup, it copies only the records the task file names as
// changed since, while the table's counts and the backup are as that one left them, and the
// mark becomes this backup's.
[[nodiscard]] Status BackupTasks(std::optional<TaskBackupMark>* last = nullptr);
// Copies the backed-up task records back into the all-subproject task file. A slot the backup
// never held is left as it is, and without a backup taken since the work files opened nothing
// changes.
[[nodiscard]] Status RestoreTasks();

[[nodiscard]] Status BackupPredecessors();
// Restores the all-subproject predecessor records only; the current set is not touched.
[[nodiscard]] Status RestorePredecessors();

}  // namespace kv
