/*
 * Walks the visible cells and, for each one, finds its task, reads the task's records and passes
 * them with the routed map cell to a set of drawing functions. The canvas and the printer share
 * that walk and differ in the functions they supply. For the canvas, DrawPertCanvas first clears
 * and scales it and builds the matrix in which TaskAtCell looks tasks up. The map grid must
 * already be routed for the present visible counts, since nothing here routes it.
 */
#include "ui/pert/pert_redraw.h"

#include "app/shared_state.h"
#include "base/fixed_text.h"
#include "forms/f_main1.h"
#include "model/planning/grid_cells.h"
#include "model/planning/label_rows.h"
#include "model/planning/outline_numbers.h"
#include "model/planning/planning_state.h"
#include "model/tasks/work_files.h"
#include "platform/pending_events.h"
#include "ui/pert/pert_cell_painter.h"

namespace kv {

namespace {

// A label starts level with the task boxes, clear of the frame that a selected cell gets after
// the label is drawn.
constexpr double kRowLabelInset = 5;

// The last cell of the routed area along one axis.
int16_t RoutedEnd(int16_t used, int16_t visible) {
    // With 3 used columns and 5 visible the area ends at 5; with 12 used it ends at 17, which
    // leaves one empty screen beyond the last task.
    return static_cast<int16_t>(used < visible ? visible : used + visible);
}

// Pulls a first cell that lies too far out back until the last visible cell is the last routed
// one. With 12 used columns and 5 visible the end is 17, so a first column of 15 would show up to
// 19 and becomes 13. The selection moves to the new first cell on that axis; an axis that already
// fits keeps both values.
void KeepInsideRoutedArea(SharedState& shared) {
    const int16_t maxColumn = RoutedEnd(shared.UsedColumnCount, shared.MapVisibleColumns);
    const int16_t maxRow = RoutedEnd(shared.LabelRowCount, shared.MapVisibleRows);
    if (shared.MapFirstColumn - 1 + shared.MapVisibleColumns > maxColumn) {
        shared.MapFirstColumn = static_cast<int16_t>(maxColumn - shared.MapVisibleColumns + 1);
        shared.MapSelectedColumn = shared.MapFirstColumn;
    }
    if (shared.MapFirstRow - 1 + shared.MapVisibleRows > maxRow) {
        shared.MapFirstRow = static_cast<int16_t>(maxRow - shared.MapVisibleRows + 1);
        shared.MapSelectedRow = shared.MapFirstRow;
    }
}

void DrawLabelOfRow(const PertCellDrawing& drawing, int16_t column, int16_t row, int16_t labelRow) {
    const LabelRecord label = ReadLabelRecord(labelRow);
    // Rows without a number or a level get no label.
    if (label.d1 >= 1 && label.level >= 1) {
        drawing.drawLabel(column, row, FormatOutlineNumber(label) + "  " + TrimBlanks(label.label));
    }
}

}  // namespace

void DrawPertCells(const PertCellDrawing& drawing) {
    // The numbers of the rows and boxes follow the levels as they are now.
    RenumberLabelRows();
    const SharedState& shared = Shared();
    WorkFiles& work = Work();
    const MapGrid& map = Planning().Map;
    TaskRecord task;
    PredecessorRecord predecessors;
    for (int16_t i = 1; i <= shared.MapVisibleRows; ++i) {
        for (int16_t j = 1; j <= shared.MapVisibleColumns; ++j) {
            // Planning rows and columns count from 0 while the map, the screen places and the
            // label records count from 1. With the first column at 6, the second visible column is
            // planning column 6 and map column 7.
            const int16_t planningRow = static_cast<int16_t>(shared.MapFirstRow - 2 + i);
            const int16_t planningColumn = static_cast<int16_t>(shared.MapFirstColumn - 2 + j);
            const int16_t taskNumber = drawing.taskAt(planningRow, planningColumn);
            // Labels belong to planning column 0, so they show just while the map's first column
            // is 1. Planning row 0 takes label record 1, and rows past the last label are skipped.
            if (planningColumn == 0 && planningRow < shared.LabelRowCount) {
                DrawLabelOfRow(drawing, j, i, static_cast<int16_t>(planningRow + 1));
            }
            // A cell without a task leaves the records of an earlier cell in place, so drawCell
            // has to tell from the map cell whether a task sits there before it uses them.
            if (taskNumber > 0) {
                task = work.current.tasks.Read(taskNumber);
                predecessors = work.current.predecessors.Read(taskNumber);
            }
            drawing.drawCell(j, i, task, predecessors,
                             map.At(shared.MapFirstColumn - 1 + j, shared.MapFirstRow - 1 + i));
        }
    }
}

void DrawPertCanvas(float scale, bool keepInsideRoutedArea) {
    SharedState& shared = Shared();
    PictureBox& canvas = F_MAIN1().Picture1;
    canvas.Cls();
    DoEvents();
    const int16_t columns = shared.MapVisibleColumns;
    const int16_t rows = shared.MapVisibleRows;
    // Must precede the drawing, which places cells at 100 units each; 5 by 7 visible cells span
    // -10 to 510 across and -10 to 710 down.
    canvas.Scale(-kPertChartMargin, -kPertChartMargin, columns * 100 + kPertChartMargin,
                 rows * 100 + kPertChartMargin);
    if (keepInsideRoutedArea) {
        // Comes before the matrix is built, because it can change the first and selected cells
        // that the matrix bounds are taken from.
        KeepInsideRoutedArea(shared);
        BuildCellTaskMatrix(
            static_cast<int16_t>(shared.MapFirstRow + shared.MapSelectedRow + 2 * rows),
            static_cast<int16_t>(shared.MapFirstColumn + shared.MapSelectedColumn + 2 * columns));
    } else {
        // The bounds reach past the page's last cell: with 7 rows and a first row of 8 the matrix
        // goes to 22, while the page ends at row 14.
        BuildCellTaskMatrix(static_cast<int16_t>(2 * rows + shared.MapFirstRow),
                            static_cast<int16_t>(2 * columns + shared.MapFirstColumn));
    }
    // TaskAtCell reads the matrix just built, so this call cannot move above it.
    DrawPertCells({TaskAtCell, DrawRowLabel,
                   [scale](int16_t column, int16_t row, const TaskRecord& task,
                           const PredecessorRecord& predecessors, const MapCell& cell) {
                       PaintTaskBoxes(column, row, task, predecessors, cell, scale);
                   }});
}

void RedrawPertChart() {
    DrawPertCanvas(1, true);
}

void DrawRowLabel(int16_t column, int16_t row, const std::string& text) {
    PictureBox& canvas = F_MAIN1().Picture1;
    // The whole font is kept because both its name and its size may change below; it is put back
    // just under Large Fonts, as otherwise nothing has changed it. Without a recorded font name
    // the label prints in the canvas's present font.
    const Font font = canvas.GetFont();
    const std::string& pertFont = Shared().PertFontName;
    const bool large = F_MAIN1().m1_PertLargeFonts.Checked();
    if (large && !pertFont.empty()) {
        canvas.SetFontName(pertFont);
        canvas.SetFontSize(kPertLargeFontSize);
    }
    canvas.SetCurrentX((column - 1) * 100.0 + kRowLabelInset);
    canvas.SetCurrentY((row - 1) * 100.0);
    canvas.Print(text);
    if (large) {
        canvas.SetFont(font);
    }
}

}  // namespace kv
