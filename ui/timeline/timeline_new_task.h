#pragma once
// The steps that the grid's insertion and the chart's drag share to add a "New Task" to the
// current subproject.

#include <cstdint>

#include "records/task_records.h"

namespace kv {

// Takes the next task slot, blanked, as the current task. At the task limit shows the notice,
// makes the last task current and gives false.
bool TakeNewTaskSlot();
// A "New Task" in that planning row and column, with the critical and ASAP flags new tasks take
// now; dates and duration are left to the caller.
TaskRecord NewTaskRecord(int16_t row, int16_t column);
// Writes the task into slot TaskCount with a blank note and no predecessors.
void WriteNewTask(const TaskRecord& task);
// Marks the project changed, brings the outline, the cells, the panel and the stored
// subproject up to date, and repositions the tasks while that option is on.
void SettleNewTask();
// Typing in the cell editor then replaces its whole text.
void SelectCellEditorText();

}  // namespace kv
