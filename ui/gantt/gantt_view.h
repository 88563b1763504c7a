#pragma once
// The main window in its Gantt view: opening it with its layout, the shared scroll bars, the
// row selection that keeps the task panel in step, and the commands that move the view or
// change its scale and list width.

#include <cstdint>

namespace kv {

struct GanttCounts {
    int16_t rows;
    int16_t columns;
};
// The rows and time columns of a display size level; levels 5 to 7 take those of the level
// whose row marker they share (2, 3, 3), any other level those of level 1.
GanttCounts GanttCountsOfLevel(int16_t level);

// Lays the view out, counts its rows and columns (the list's width taking columns from the
// chart), builds the outline row table and draws the chart from its start.
void ShowGanttView();
void UpdateGanttScrollbars();
// The current row's entry: a task becomes the current task with the field bar enabled; a label
// or an empty row disables the field bar and clears the panel. Then the row marker.
void SelectGanttRow();

// The horizontal scroll bar moved to a column.
void ScrollGanttToColumn(int16_t column);
// The list-width bar changed: the view opens again, unless busy.
void ChangeGanttListWidth();
// "Gantt TimeScale": days and weeks swapped, saved, and the shown view redrawn from its start.
void ToggleGanttTimeScale();

// The Gantt view's writer of the current task: the task of the current row, or 0.
void MakeGanttTaskCurrent(int16_t task);

}  // namespace kv
