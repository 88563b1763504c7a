#pragma once
// What the cost panel's four grids share: the grid of each tab, the two editors laid over the
// cell being edited (the text box Text2 and the drop-down Combo1), and the quiet moves of a
// grid's cursor.

#include <cstdint>
#include <string>

#include "platform/flex_grid.h"
#include "platform/text_controls.h"

namespace kv {

FlexGrid& CostGridOfTab(int tab);
int CostTabOfGrid(const FlexGrid& grid);
int OpenCostTab();
bool IsOpenCostGrid(const FlexGrid& grid);

// The cell the editor stands on, with its grid's tab. A fill of the open tab's grid puts it on
// row 0 of that grid, which no store acts on.
void RecordEditedCell(const FlexGrid& grid);
void ResetEditedCell(const FlexGrid& grid, int col);
bool IsEditedCell(const FlexGrid& grid);
// The row of the edited cell when the editor stands on this grid, else 0: an editor placed on
// another grid holds nothing of this one.
int32_t EditedRowOf(const FlexGrid& grid);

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

// Text2 over the grid's current cell with the cell's text, trimmed and selected, and the focus;
// Combo1 hidden.
void PlaceTextEditor(FlexGrid& grid, Alignment alignment, bool locked);
// Combo1 over the grid's current cell with the cell's text; Text2 hidden. The caller fills its
// list, then shows it with ShowListEditor.
void PlaceListEditor(FlexGrid& grid);
void ShowListEditor();
// Both editors hidden: no cell is edited.
void HideCostEditors();
// The shown editor over the grid's current cell with the cell's text, selected as placing puts
// it, the focus left where it is: after an edit was stored without a move to another cell.
void KeepEditorOnCell(FlexGrid& grid);
// The text of the editor that shows, trimmed: Combo1's, else Text2's, else empty.
std::string ShownEditorText();

}  // namespace kv
