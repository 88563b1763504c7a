/*
 * Draws one window of planning cells on a canvas, the ruled lines first and then the cell contents
 * over them. The cell matrix and the map grid are rebuilt for the window before the cell loop,
 * which takes its map entries from the result. The shared current task serves as the loop's
 * cursor, so its value is kept beforehand and put back at the end.
 */
#include "app/shared_state.h"
#include "model/planning/box_geometry.h"
#include "model/planning/grid_cells.h"
#include "model/planning/planning_state.h"
#include "model/tasks/work_files.h"
#include "platform/platform.h"
#include "ui/planning/board_painter.h"
#include "ui/printing/outline_page.h"

namespace kv {

void DrawOutlineGrid(Canvas& surface) {
    SharedState& shared = Shared();
    const int16_t columns = shared.VisibleColumns;
    const int16_t rows = shared.VisibleRows;
    for (int i = 0; i <= columns; ++i) {
        surface.LineStep(i, 0, 0, rows);
    }
    for (int j = 0; j <= rows; ++j) {
        surface.LineStep(0, j, columns, 0);
    }
    DoEvents();
    const int16_t firstColumn = shared.FirstVisibleColumn;
    const int16_t firstRow = shared.FirstVisibleRow;
    BuildCellTaskMatrix(static_cast<int16_t>(firstRow + 2 * rows),
                        static_cast<int16_t>(firstColumn + 2 * columns));
    const int16_t current = shared.CurrentTask;
    shared.MapVisibleColumns = static_cast<int16_t>(firstColumn + columns + 1);
    shared.MapVisibleRows = static_cast<int16_t>(firstRow + rows + 1);
    shared.MapFirstColumn = static_cast<int16_t>(firstColumn + shared.MapVisibleColumns + 1);
    shared.MapFirstRow = static_cast<int16_t>(firstRow + shared.MapVisibleRows + 1);
    BuildMapGrid();
    SetBoxGeometry();
    const MapGrid& map = Planning().Map;
    for (int16_t r = 1; r <= rows; ++r) {
        for (int16_t c = 1; c <= columns; ++c) {
            // The task lookup counts rows and columns from 0, while the map entry below is taken
            // one higher: with the window at 0, 0 the first pass asks for cell (0, 0) and map
            // entry (1, 1).
            shared.CurrentTask = TaskAtCell(static_cast<int16_t>(firstRow + r - 1),
                                            static_cast<int16_t>(firstColumn + c - 1));
            TaskRecord task;
            const bool hasTask = shared.CurrentTask > 0;
            if (hasTask) {
                task = Work().current.tasks.Read(shared.CurrentTask);
            }
            DrawTaskBoxOn(surface, c, r, hasTask ? &task : nullptr,
                          map.At(firstColumn + c, firstRow + r), 0);
        }
    }
    shared.CurrentTask = current;
}

}  // namespace kv
