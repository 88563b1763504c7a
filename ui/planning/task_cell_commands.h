#pragma once
// The task commands of the selected cell: a new task in an empty cell and the deletion of the
// cell's task with its checks and questions. In the PERT view they act on its selected cell;
// in a time-line view they hand over to its own commands.

#include <cstdint>

namespace kv {

// The argument is the one the PERT view's redraw takes; it is not used.
void AddTaskAtCell(int16_t argument);
void DeleteTaskAtCell(int16_t argument);

}  // namespace kv
