#pragma once
// The steps that the grid's insertion and the chart's drag share to add a "New Task" to the
// current subproject.

#include <cstdint>

#include "records/task_records.h"

namespace kv {

struct TaskPlace {
    int16_t row = 0;
    int16_t column = 0;
};
// Right after the task of the timeline row, or first in the planning row of an outline or
// blank row; the first cell for row 0.
TaskPlace PlaceAfterTimelineRow(int row);

// Takes the next task slot, blanked. At the task limit shows the notice and gives false.
bool TakeNewTaskSlot();
// A "New Task" at that place, with the critical and ASAP flags new tasks take now; dates and
// duration are left to the caller.
TaskRecord NewTaskRecord(const TaskPlace& place);
// Writes the task into slot TaskCount with a blank note and no predecessors.
void WriteNewTask(const TaskRecord& task);
// Marks the project changed, brings the outline, the cells and the stored subproject up to
// date, and repositions the tasks while that option is on.
void SettleNewTask();
// Once the grid's cursor made the new task current, the other views show it too: the planning
// view's selection, the task field bar and the notes window.
void ShowNewTaskInEveryView();
// Typing in the cell editor then replaces its whole text.
void SelectCellEditorText();

}  // namespace kv
