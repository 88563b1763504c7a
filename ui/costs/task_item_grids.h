#pragma once
// The current task's resource assignments (tab 0, MSFlexGrid2) and expenditures (tab 1,
// MSFlexGrid4) in the cost panel. A grid shows the task's items and a new-entry row after the
// last; CostPanelEditor stores each cell it leaves in the task's resource record at once.

#include <cstdint>

namespace kv {

// The task's items in its grid; the cursor ends on row 1's first column quietly. A task that
// is none leaves the grid without rows.
void FillTaskResourceGrid(int16_t task);
void FillTaskExpenditureGrid(int16_t task);

// The editor a column takes: the drop-down for names and usage units, else the text box,
// locked on the rate column.
bool TaskColumnTakesList(int tab, int col);
bool TaskColumnLocked(int tab, int col);
// The drop-down's entries for the grid's current cell, the cell's own selected: the list's
// names in the name column, the usage units in the resource grid's usage column.
void FillResourceDropDown();
void FillExpenditureDropDown();
void FillTaskDropDown(int tab);

// Stores or deletes what the editor holds for (row, col) of the task, then selects (newRow,
// newCol). A task that is none stores nothing; a resource's store also recomputes the task's
// usage factors.
void CommitTaskResourceCell(int16_t task, int32_t row, int32_t col, int32_t newRow, int32_t newCol);
void CommitTaskExpenditureCell(int16_t task, int32_t row, int32_t col, int32_t newRow,
                               int32_t newCol);

// A choice in the drop-down of the name column: a new item on an empty row, or another list
// entry for an existing one.
void AssignResourceFromDropDown(int16_t task);
void AssignExpenditureFromDropDown(int16_t task);

// The item's row removed from the task's record and the record written; a row past the task's
// items removes nothing.
void DeleteTaskResourceRow(int16_t task, int16_t row);
void DeleteTaskExpenditureRow(int16_t task, int16_t row);

// A right-click on an item's row offers to remove it from the task; true when it was removed.
bool OfferTaskItemRemoval(int tab, int16_t task, int button, int16_t row);

}  // namespace kv
