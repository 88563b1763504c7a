#pragma once
// The project resource list (tab 2, MSFlexGrid3) and the common expenditure list (tab 3,
// MSFlexGrid5) edited in place in the cost panel. A name typed below the last entry adds one,
// an emptied cell deletes its entry, and every change reaches every task of every subproject;
// each commit leaves the list in name order.

#include <cstdint>

namespace kv {

void FillProjectResourceGrid();
void FillProjectExpenditureGrid();

// The cell-change steps: store the cell the editor leaves, then place the editor.
void EnterProjectResourceCell();
void EnterCommonExpenditureCell();

void PlaceProjectResourceEditor();
void PlaceProjectExpenditureEditor();

void CommitProjectResourceCell(int32_t row, int32_t col, int32_t newRow, int32_t newCol);
void CommitProjectExpenditureCell(int32_t row, int32_t col, int32_t newRow, int32_t newCol);

// Stable sorts by trimmed, lower-cased name; the grid is refilled only when an entry moved,
// and the cursor follows its entry.
void SortProjectResourceList();
void SortCommonExpenditureList();

// A right-click on an entry's row offers to delete it from the project.
void OfferProjectResourceDeletion(int button, int16_t row);
void OfferProjectExpenditureDeletion(int button, int16_t row);

}  // namespace kv
