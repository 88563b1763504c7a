#pragma once
// What the cost panel's four grids share: the panel's tabs and the grid of each, their headers
// and widths, the quiet moves of a grid's cursor, and what the editor laid over a cell (the text
// box Text2 or the drop-down Combo1) shows. Only CostPanelEditor places or hides the editor.

#include <cstdint>
#include <string>

#include "platform/flex_grid.h"
#include "platform/text_controls.h"

namespace kv {

// The panel's tabs.
namespace CostTab {
inline constexpr int16_t TaskResources = 0;
inline constexpr int16_t TaskExpenditures = 1;
inline constexpr int16_t ProjectResources = 2;
inline constexpr int16_t CommonExpenditures = 3;
}  // namespace CostTab

FlexGrid& CostGridOfTab(int tab);
int CostTabOfGrid(const FlexGrid& grid);
int OpenCostTab();
bool IsOpenCostGrid(const FlexGrid& grid);

// The header row of the tab's grid, and its column widths: fixed ones in twips, the name
// column taking the rest of the grid's width.
void WriteCostGridHeaders(int tab);
void SetCostGridColumnWidths(int tab);

// The cell's text and its alignment.
inline void WriteGridCell(FlexGrid& grid, int row, int col, const std::string& text,
                          GridAlignment alignment) {
    grid.SetTextMatrix(row, col, text);
    grid.SetCellAlignment(row, col, alignment);
}

// Moves the grid's cursor to the cell with the cell-entry steps quiet, and gives the update
// flag back; a step that puts the cursor where it already stands must not store the cell again.
void SelectCellQuietly(FlexGrid& grid, int row, int col);

// The text of the editor that shows, trimmed: Combo1's, else Text2's, else empty.
std::string ShownEditorText();

}  // namespace kv
