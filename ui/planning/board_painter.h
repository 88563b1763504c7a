#pragma once
// The planning board F_MAIN1.Picture3: grey cell lines, a box per task and the routed links,
// one unit a cell.

#include <cstdint>

#include "model/planning/map_grid.h"
#include "platform/canvas.h"
#include "records/task_records.h"

namespace kv {

// Clears the board, rebuilds the cell matrix and the map grid for the visible window, paints
// every visible cell and selects the selected cell again.
void RedrawPlanningGrid();

// Rebuilds the cell matrix and the map grid for the visible window and paints every visible
// cell on the surface, scaled one unit a cell; the current task is kept.
void DrawVisibleCells(Canvas& surface);

// Paints the visible cell (column, row), counted from 1: its frame (blue when selected, the
// light grey unselect frame when highlight is -1), the task box when the map cell holds a
// task (task may be null for a cell without one) and the link segments of the map cell.
void DrawTaskBox(int16_t column, int16_t row, const TaskRecord* task, const MapCell& cell,
                 int16_t highlight);
// The same on any surface scaled one unit a cell: the outline's printed and pictured pages.
void DrawTaskBoxOn(Canvas& surface, int16_t column, int16_t row, const TaskRecord* task,
                   const MapCell& cell, int16_t highlight);

// -1 when the map cell holds a task or a link segment that the painter draws, else 0.
int16_t HasAnyAssignment(const MapCell& cell);

}  // namespace kv
