#pragma once
// The current task's resource assignments (tab 0, MSFlexGrid2) and expenditures (tab 1,
// MSFlexGrid4) in the cost panel. A grid shows the task's items and a new-entry row after the
// last; CostPanelEditor stores each cell it leaves in the task's resource record at once.

#include <cstdint>

namespace kv {

// The task's items in the tab's grid; the cursor ends on row 1's first column quietly.
void FillTaskItemGrid(int tab, int16_t task);

// The editor a column takes: the drop-down for names and usage units, else the text box,
// locked on the rate column.
bool TaskColumnTakesList(int tab, int col);
bool TaskColumnLocked(int tab, int col);
// The drop-down's entries for the grid's current cell, the cell's own selected.
void FillTaskDropDown(int tab);

// Stores or deletes what the editor holds for (row, col) of the task, then selects (newRow,
// newCol). A task that is none stores nothing.
void CommitTaskItemCell(int tab, int16_t task, int32_t row, int32_t col, int32_t newRow,
                        int32_t newCol);

// A choice in the drop-down of the name column: a new item on an empty row, or another list
// entry for an existing one.
void AssignTaskItemFromDropDown(int tab, int16_t task);

// A right-click on an item's row offers to remove it from the task; true when it was removed.
bool OfferTaskItemRemoval(int tab, int16_t task, int button, int16_t row);

}  // namespace kv
