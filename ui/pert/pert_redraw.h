#pragma once
// The PERT view drawn on the main window's canvas from the current map grid: the visible cells
// row by row, the row labels of the map's first column before them.

#include <cstdint>
#include <functional>
#include <string>

#include "model/planning/map_grid.h"
#include "records/task_records.h"

namespace kv {

// How the cells of a screen or a page find their tasks (by 0-based planning row and column)
// and draw the row labels and the cells (by their place from 1).
struct PertCellDrawing {
    std::function<int16_t(int16_t row, int16_t column)> taskAt;
    std::function<void(int16_t column, int16_t row, const std::string& text)> drawLabel;
    std::function<void(int16_t column, int16_t row, const TaskRecord& task,
                       const PredecessorRecord& predecessors, const MapCell& cell)>
        drawCell;
};

// The map's visible columns and rows from its first cell, row by row, each row's label in the
// map's first column before its cell; the task of each cell read from the work files.
void DrawPertCells(const PertCellDrawing& drawing);

// Clears the PERT canvas, scales it to the visible cells and draws them from the cell matrix
// at the scale; a page picture takes the first cell as it stands, the view keeps it inside the
// routed area. CurrentTask is not touched: the cells find their tasks themselves.
void DrawPertCanvas(float scale, bool keepInsideRoutedArea);

// Keeps the view inside the routed area (the first and selected column or row pulled back
// together) and draws every visible cell; CurrentTask is the same afterwards.
void RedrawPertChart();

// Prints a row label at the top of the visible cell (both from 1), level with its task box, in the
// view's font at 8 points while "Large Fonts" is checked and a font was recorded.
void DrawRowLabel(int16_t column, int16_t row, const std::string& text);

}  // namespace kv
