/*
 * Paints the planning board from the task records and the routed map grid. DrawVisibleCells
 * rebuilds the cell matrix, the map and the box geometry for the visible window, then hands each
 * cell to DrawTaskBoxOn, which draws the frame, the box and the links in that order.
 * RedrawPlanningGrid wraps this with clearing, grid lines and selecting again. SelectCell calls
 * back through DrawTaskBox to repaint single cells, and those repaints use the map and geometry
 * left by the last full build.
 */
#include "ui/planning/board_painter.h"

#include <array>

#include "app/shared_state.h"
#include "forms/f_main1.h"
#include "model/planning/box_geometry.h"
#include "model/planning/grid_cells.h"
#include "model/planning/planning_state.h"
#include "model/tasks/store_queries.h"
#include "model/tasks/work_files.h"
#include "platform/color.h"
#include "platform/pending_events.h"
#include "ui/planning/cell_selection.h"

namespace kv {

namespace {

// Both ends are fractions of a cell, measured from its top left corner.
struct Segment {
    double x1, y1, x2, y2;
};

void DrawFrame(Canvas& board, double x0, double y0, const BoxGeometry& g, int colour) {
    board.LineStep(x0, y0, g.CellWidth, g.CellHeight, QBColor(colour), LineShape::Box);
}

// The menu item decides whether red stands for important or for critical tasks. A flag counts as
// set at -1, and a box without a record is blue.
int BoxColour(const TaskRecord* task) {
    if (task == nullptr) {
        return Palette::Blue;
    }
    const bool importantShown = F_MAIN1().m1_IndicateImportant.Checked();
    const int16_t flag = importantShown ? task->Important : task->Critical;
    return flag == -1 ? Palette::Red : Palette::Blue;
}

void DrawCompletionMarks(Canvas& board, const TaskRecord& task, double left, double top,
                         const BoxGeometry& g) {
    // The percentage is kept in the resources file under the record number found by the task's ID;
    // with no such record the box stays unmarked.
    const int16_t record = FindTaskById(task.ID);
    if (record <= 0) {
        return;
    }
    const int16_t percent = Work().current.resources.Read(record).PercentComplete;
    const double right = left + g.BoxWidth * g.CellWidth;
    const double bottom = top + g.BoxHeight * g.CellHeight;
    // One diagonal marks a started task and the second completes a cross: 0 draws none, 60 one,
    // 100 both.
    if (percent > 0) {
        board.Line(left, top, right, bottom, QBColor(Palette::Green));
    }
    if (percent == 100) {
        board.Line(left, bottom, right, top, QBColor(Palette::Green));
    }
}

void DrawBox(Canvas& board, const TaskRecord* task, double x0, double y0, const BoxGeometry& g) {
    const double left = x0 + g.BoxLeft * g.CellWidth;
    const double top = y0 + g.BoxTop * g.CellHeight;
    const double width = g.BoxWidth * g.CellWidth;
    const double height = g.BoxHeight * g.CellHeight;
    board.LineStep(left, top, width, height, QBColor(BoxColour(task)), LineShape::FilledBox);
    // A task without duration gets a white diamond. The first line runs from the left corner to
    // the top, and each LineTo goes on from the last end through right and bottom back to the
    // left.
    if (task != nullptr && task->Duration == 0 && task->DurationUnits <= 0) {
        const double midX = left + width / 2;
        const double midY = top + height / 2;
        board.Line(left, midY, midX, top, QBColor(Palette::White));
        board.LineTo(left + width, midY, QBColor(Palette::White));
        board.LineTo(midX, top + height, QBColor(Palette::White));
        board.LineTo(left, midY, QBColor(Palette::White));
    }
    // Marks come after the filled box, which would otherwise cover them.
    if (task != nullptr && F_MAIN1().m1_MarkEntryCompletion.Checked()) {
        DrawCompletionMarks(board, *task, left, top, g);
    }
    board.SetDrawWidth(1);
}

void DrawLinkSegments(Canvas& board, const MapCell& cell, double x0, double y0,
                      const BoxGeometry& g) {
    // The four turns are diagonals that meet an edge of the junction halfway, so they need half
    // its width and half its height.
    const double halfStep = g.ChannelStep / 2;
    const double halfGap = g.JunctionGap / 2;
    // Word, then the segment's ends in cell fractions, in the order they are drawn.
    const std::array<std::pair<MapWord, Segment>, 11> segments = {{
        {kLeftIn, {g.InStubLeft, g.LinkY, g.InStubLeft + g.InStubLength, g.LinkY}},
        {kBoxOut, {g.OutStubLeft, g.OutStubY, g.OutStubLeft + g.OutStubLength, g.OutStubY}},
        {kAcrossJunction, {g.ChannelLeft, g.ChannelY, g.ChannelLeft + g.ChannelStep, g.ChannelY}},
        {kRightOut, {g.ExitLeft, g.ExitY, g.ExitLeft + g.ExitLength, g.ExitY}},
        {kThroughJunction,
         {g.JunctionX, g.JunctionTop, g.JunctionX, g.JunctionTop + g.JunctionGap}},
        {kTurnLeftUp, {g.ChannelLeft, g.ChannelY, g.ChannelLeft + halfStep, g.ChannelY - halfGap}},
        {kTurnTopRight,
         {g.JunctionX, g.JunctionTop, g.JunctionX + halfStep, g.JunctionTop + halfGap}},
        {kTurnLeftDown,
         {g.ChannelLeft, g.ChannelY, g.ChannelLeft + halfStep, g.ChannelY + halfGap}},
        {kTurnBottomRight,
         {g.JunctionX, g.JunctionTop + g.JunctionGap, g.JunctionX + halfStep,
          g.JunctionTop + halfGap}},
        {kLaneBottom, {g.DropX, g.DropTop, g.DropX, g.DropTop + g.DropLength}},
        {kLaneTop, {g.RiseX, g.RiseTop, g.RiseX, g.RiseTop + g.RiseLength}},
    }};
    auto draw = [&](const Segment& s) {
        board.Line(x0 + s.x1 * g.CellWidth, y0 + s.y1 * g.CellHeight, x0 + s.x2 * g.CellWidth,
                   y0 + s.y2 * g.CellHeight);
    };
    // A negative task word gives no box, since DrawTaskBoxOn asks for 1 or more; the link runs
    // straight across the width the box would take.
    if (cell[kCellTask] < 0) {
        draw({g.BoxLeft, g.LinkY, g.BoxLeft + g.BoxWidth, g.LinkY});
    }
    for (const auto& [word, segment] : segments) {
        // Zero and negative words draw nothing.
        if (cell[word] > 0) {
            draw(segment);
        }
    }
}

}  // namespace

int16_t HasAnyAssignment(const MapCell& cell) {
    for (MapWord word : {kCellTask, kLaneBottom, kLaneTop, kLeftIn, kRightOut, kBoxOut}) {
        if (cell[word] > 0) {
            return -1;
        }
    }
    return 0;
}

void DrawTaskBox(int16_t column, int16_t row, const TaskRecord* task, const MapCell& cell,
                 int16_t highlight) {
    DrawTaskBoxOn(F_MAIN1().Picture3, column, row, task, cell, highlight);
}

void DrawTaskBoxOn(Canvas& board, int16_t column, int16_t row, const TaskRecord* task,
                   const MapCell& cell, int16_t highlight) {
    const SharedState& shared = Shared();
    const BoxGeometry& g = Planning().Geometry;
    // Cells count from 1 here, so with a cell width of 1 column 3 starts at 2.
    const double x0 = (column - 1) * g.CellWidth;
    const double y0 = (row - 1) * g.CellHeight;
    // The selection is kept in grid cells from 0: selected column 14 with first visible column 10
    // is column 5 here.
    const bool selected = column == shared.SelectedColumn - shared.FirstVisibleColumn + 1 &&
                          row == shared.SelectedRow - shared.FirstVisibleRow + 1;
    if (selected) {
        board.SetDrawWidth(2);
        DrawFrame(board, x0, y0, g, Palette::Blue);
        board.SetDrawWidth(1);
    } else if (highlight == -1) {
        // The wide light grey frame covers a blue frame of the same width left by an earlier
        // selection; the thin dark grey one then restores the grid line.
        board.SetDrawWidth(2);
        DrawFrame(board, x0, y0, g, Palette::LightGrey);
        board.SetDrawWidth(1);
        DrawFrame(board, x0, y0, g, Palette::DarkGrey);
    }
    // Tested after the frame, because an empty cell needs its frame too.
    if (HasAnyAssignment(cell) == 0) {
        return;
    }
    if (cell[kCellTask] >= 1) {
        DrawBox(board, task, x0, y0, g);
    }
    DrawLinkSegments(board, cell, x0, y0, g);
}

void DrawVisibleCells(Canvas& surface) {
    SharedState& shared = Shared();
    const int16_t columns = shared.VisibleColumns;
    const int16_t rows = shared.VisibleRows;
    const int16_t firstColumn = shared.FirstVisibleColumn;
    const int16_t firstRow = shared.FirstVisibleRow;
    // The matrix reaches further than the window: first row 5 with 10 visible rows gives 25.
    BuildCellTaskMatrix(static_cast<int16_t>(firstRow + 2 * rows),
                        static_cast<int16_t>(firstColumn + 2 * columns));
    // The loop makes each cell's task current in turn, so the caller's task is saved here and put
    // back at the end.
    const int16_t current = shared.CurrentTask;
    // BuildMapGrid takes no arguments, so these four are set before it. First column 4 with 10
    // visible gives 4 + 10 + 1 = 15 here and 8 + 10 + 2 = 20 for MapFirstColumn.
    shared.MapVisibleColumns = static_cast<int16_t>(firstColumn + columns + 1);
    shared.MapVisibleRows = static_cast<int16_t>(firstRow + rows + 1);
    shared.MapFirstColumn = static_cast<int16_t>(2 * firstColumn + columns + 2);
    shared.MapFirstRow = static_cast<int16_t>(2 * firstRow + rows + 2);
    BuildMapGrid();
    // DrawTaskBoxOn reads the geometry, so it must be set before the loop.
    SetBoxGeometry();
    const MapGrid& map = Planning().Map;
    for (int16_t vr = 0; vr < rows; ++vr) {
        for (int16_t vc = 0; vc < columns; ++vc) {
            // Mind the order of arguments: TaskAtCell takes the row first and counts from 0, while
            // the map's At below takes the column first and counts from 1.
            MakePlanningTaskCurrent(TaskAtCell(static_cast<int16_t>(firstRow + vr),
                                               static_cast<int16_t>(firstColumn + vc)));
            TaskRecord record;
            const bool hasTask = shared.CurrentTask > 0;
            if (hasTask) {
                record = Work().current.tasks.Read(shared.CurrentTask);
            }
            DrawTaskBoxOn(surface, static_cast<int16_t>(vc + 1), static_cast<int16_t>(vr + 1),
                          hasTask ? &record : nullptr,
                          map.At(firstColumn + vc + 1, firstRow + vr + 1), 0);
        }
    }
    MakePlanningTaskCurrent(current);
}

void RedrawPlanningGrid() {
    SharedState& shared = Shared();
    PictureBox& board = F_MAIN1().Picture3;
    board.Cls();
    const int16_t columns = shared.VisibleColumns;
    const int16_t rows = shared.VisibleRows;
    // Inner lines only: four columns give lines at 1, 2 and 3.
    for (int x = 1; x < columns; ++x) {
        board.Line(x, 0, x, rows, QBColor(Palette::DarkGrey));
    }
    for (int y = 1; y < rows; ++y) {
        board.Line(0, y, columns, y, QBColor(Palette::DarkGrey));
    }
    // Shows the cleared grid before the longer work of building the map and painting the cells.
    DoEvents();
    DrawVisibleCells(board);
    shared.MapSelectedColumn = shared.MapFirstColumn;
    shared.MapSelectedRow = shared.MapFirstRow;
    // -1 stands for no selection. A selection left of the window moves into it: column 3 with
    // first visible column 5 gives -2, which SelectCell turns into window column 0, grid column 5.
    if (shared.SelectedColumn > -1 && shared.SelectedRow > -1) {
        SelectCell(static_cast<int16_t>(shared.SelectedColumn - shared.FirstVisibleColumn),
                   static_cast<int16_t>(shared.SelectedRow - shared.FirstVisibleRow));
    }
}

}  // namespace kv
