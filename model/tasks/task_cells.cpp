/*
 * Each function here passes its own name to pending and does nothing else.
 */
#include "model/tasks/task_cells.h"

#include "base/pending.h"

namespace kv {

void UpdateUsedRowCount() {
    pending("UpdateUsedRowCount");
}

void NormalizeCellPositions() {
    pending("NormalizeCellPositions");
}

}  // namespace kv
