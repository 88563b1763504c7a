#pragma once
// The current task's resource assignments (tab 0, MSFlexGrid2) and expenditures (tab 1,
// MSFlexGrid4) in the cost panel. A grid shows the task's items and a new-entry row after the
// last; the editor follows the cursor, and each move stores the cell it leaves in the task's
// resource record at once.

#include <cstdint>
#include <string>

namespace kv {

void FillTaskResourceGrid(int16_t task);
void FillTaskExpenditureGrid(int16_t task);

// The cell-entry steps: store the cell the editor leaves, show the costs, place the editor.
void EnterTaskResourceCell();
void EnterTaskExpenditureCell();

// The cell-entry step's store, the cursor staying on the edited cell.
void StoreTaskResourceEdit();
void StoreTaskExpenditureEdit();

void PlaceTaskResourceEditor();
void PlaceTaskExpenditureEditor();
void FillResourceDropDown();
void FillExpenditureDropDown();
void FillUsageUnitDropDown(const std::string& cellText);

// Stores or deletes what the editor holds for (row, col), then selects (newRow, newCol).
void CommitTaskResourceCell(int16_t task, int32_t row, int32_t col, int32_t newRow, int32_t newCol);
void CommitTaskExpenditureCell(int16_t task, int32_t row, int32_t col, int32_t newRow,
                               int32_t newCol);

// A choice in the drop-down of the name column: a new item on an empty row, or another list
// entry for an existing one.
void AssignResourceFromDropDown();
void AssignExpenditureFromDropDown();

void DeleteTaskResourceRow(int16_t row);
void DeleteTaskExpenditureRow(int16_t row);

// A right-click on an item's row offers to remove it from the task.
void OfferTaskResourceRemoval(int button, int16_t row);
void OfferTaskExpenditureRemoval(int button, int16_t row);

}  // namespace kv
