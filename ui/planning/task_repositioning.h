#pragma once
// Automatic repositioning: while "Automatic Reposition of Tasks" is checked, every task of the
// current subproject goes one column right of the rightmost of its predecessors in the
// subproject and of the task before it in its row; rows never change. The caller rebuilds the
// map grid and redraws.

#include <cstdint>
#include <vector>

namespace kv {

// Shows the hourglass (the caller's ClearBusy puts the arrow back); mode 1 places the tasks
// while the option is checked, any other mode does nothing more.
void RepositionTasks(int16_t mode);

// Places every task it can and keeps the planning selection on the current task. False when a
// pass placed nothing more (tasks waiting on each other keep their columns, the others move),
// and when a task would go beyond the last planning column (then no task moves). Each task's
// mark word then holds its new column, or -1 where no column was given.
bool AssignDepthColumns();

// The other task of the task's row with the greatest column not beyond its own (a task of the
// same cell counts), the first in record order of equal columns; 0 for none.
int16_t FindLeftNeighbour(int16_t task);

// The task's column: its own when it has no predecessors and no left neighbour, else one more
// than the greatest depth of its predecessors of the subproject and its left neighbour. `depths`
// holds the depth of each placed task by record number.
int16_t ComputeDepth(int16_t task, bool noPredecessors, int16_t leftNeighbour,
                     const std::vector<int16_t>& depths);

}  // namespace kv
