#pragma once
// The project resource list (tab 2, MSFlexGrid3) and the common expenditure list (tab 3,
// MSFlexGrid5) edited in place in the cost panel. A name typed below the last entry adds one,
// an emptied cell deletes its entry, and every change reaches every task of every subproject;
// each commit leaves the list in name order. CostPanelEditor commits the cells it leaves.

#include <cstdint>

#include "platform/text_controls.h"

namespace kv {

// The list in its grid, in name order; the cursor ends on row 1's name quietly. Only a list out
// of order is sorted, and its tasks' items are brought up to it.
void FillProjectResourceGrid();
void FillProjectExpenditureGrid();

// Where the text box puts a cell's text of the column.
Alignment ListColumnAlignment(int col);

// Stores or deletes what the text box holds for (row, col), brings the tasks' items into the
// lists, selects (newRow, newCol) and sorts the list, the entry there followed through the sort.
// `key` is the editor's key that made the move, 0 for a click or a way out. A name added never
// takes what is typed next unless the user moves back onto it: Tab goes on to its cell in column
// newCol, Enter or Down to the first empty row's name, as Enter does on any cell of the entry
// just added. Row 0 stores nothing and walks no task.
void CommitProjectResourceCell(int32_t row, int32_t col, int32_t newRow, int32_t newCol, int key);
void CommitProjectExpenditureCell(int32_t row, int32_t col, int32_t newRow, int32_t newCol,
                                  int key);

// Stable sort by trimmed, lower-cased name; the grid is refilled only when an entry moved, and
// the cursor follows its entry.
void SortProjectResourceList();
void SortCommonExpenditureList();

// A right-click on an entry's row offers to delete it from the project; true when deleted.
bool OfferProjectListDeletion(int tab, int button, int16_t row);

}  // namespace kv
