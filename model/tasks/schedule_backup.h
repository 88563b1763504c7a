#pragma once
// Copies of every subproject's task and predecessor records, taken before a change whose
// reschedule may have to be undone. They use the slot numbers of the all-subproject files and
// cover tasks 1 to each subproject's task count in the table at the moment of the copy.

#include "base/result.h"

namespace kv {

// Copies the all-subproject task records into the task backup file; a step that fails is
// skipped.
void BackupTasks();
// Copies the backed-up task records back into the all-subproject task file. A slot the backup
// never held is left as it is, and without a backup file nothing changes.
[[nodiscard]] Status RestoreTasks();

[[nodiscard]] Status BackupPredecessors();
// Restores the all-subproject predecessor records only; the current set is not touched.
[[nodiscard]] Status RestorePredecessors();

}  // namespace kv
