#pragma once
// Copies of every subproject's task and predecessor records, taken before a change whose
// reschedule may have to be undone. They use the slot numbers of the all-subproject files and
// cover tasks 1 to each subproject's task count in the table at the moment of the copy. They
// are held in the work files (written to disk only at their flush points), so the backup taken
// before every reschedule costs memory copies, not a file write.

#include "base/result.h"

namespace kv {

// Copies the all-subproject task records into the task backup file. A failure means the
// file does not hold them: a caller that would undo a change with it must not make the change.
[[nodiscard]] Status BackupTasks();
// Copies the backed-up task records back into the all-subproject task file. A slot the backup
// never held is left as it is, and without a backup taken since the work files opened nothing
// changes.
[[nodiscard]] Status RestoreTasks();

[[nodiscard]] Status BackupPredecessors();
// Restores the all-subproject predecessor records only; the current set is not touched.
[[nodiscard]] Status RestorePredecessors();

}  // namespace kv
