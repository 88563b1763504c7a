/*
 * Moves the current row and the visible part of the Gantt chart in answer to keys and clicks.
 * FirstRow, CurrentRow and FirstColumn in the shared Gantt state hold the position. A handler
 * changes them first, redraws the chart if it scrolled, then selects the row if rows were
 * concerned, and brings the scroll bars up to date last.
 */
#include "ui/gantt/gantt_canvas_input.h"

#include <algorithm>
#include <cmath>

#include "app/shared_state.h"
#include "forms/f_main1.h"
#include "model/planning/planning_state.h"
#include "platform/keys.h"
#include "ui/gantt/gantt_frame.h"
#include "ui/gantt/gantt_state.h"
#include "ui/gantt/gantt_view.h"

namespace kv {

namespace {

// The first row can scroll until the screen ends on the multiple of the row count that
// follows the outline walk's end, empty rows past the table included.
int RowLimit(const GanttState& gantt) {
    // At least 1, since the next line divides by it. With 20 rows shown and an outline end of 45,
    // the limit is (45 / 20 + 1) * 20 = 60.
    const int rows = std::max<int16_t>(gantt.VisibleRows, 1);
    return (Planning().OutlineRowEnd / rows + 1) * rows;
}

// Both rows shift by the same amount, so the current row keeps its place on the screen.
void MoveRows(GanttState& gantt, int rows) {
    gantt.FirstRow = static_cast<int16_t>(gantt.FirstRow + rows);
    gantt.CurrentRow = static_cast<int16_t>(gantt.CurrentRow + rows);
}

void MoveDown(GanttState& gantt) {
    // With 20 rows shown from row 1, the current row steps freely up to row 20; a further press
    // scrolls the chart by one row instead, as long as the limit allows.
    if (gantt.CurrentRow - gantt.FirstRow + 1 < gantt.VisibleRows) {
        ++gantt.CurrentRow;
    } else if (gantt.FirstRow < RowLimit(gantt) - gantt.VisibleRows) {
        MoveRows(gantt, 1);
        RedrawGanttChart();
    }
    SelectGanttRow();
}

void MoveUp(GanttState& gantt) {
    if (gantt.CurrentRow - gantt.FirstRow > 0) {
        --gantt.CurrentRow;
    } else if (gantt.FirstRow > 1) {
        MoveRows(gantt, -1);
        RedrawGanttChart();
    }
    SelectGanttRow();
}

void PageUp(GanttState& gantt) {
    if (gantt.FirstRow >= gantt.VisibleRows + 1) {
        MoveRows(gantt, -gantt.VisibleRows);
    } else {
        // Less than a full page lies above, so the chart goes to its top and the current row keeps
        // its place on the screen: first row 5 and current row 8 become 1 and 4. This needs the
        // old FirstRow, so it comes before the reset.
        gantt.CurrentRow = static_cast<int16_t>(std::max(gantt.CurrentRow - gantt.FirstRow + 1, 1));
        gantt.FirstRow = 1;
    }
    RedrawGanttChart();
    SelectGanttRow();
}

void PageDown(GanttState& gantt) {
    if (gantt.FirstRow < RowLimit(gantt) - gantt.VisibleRows) {
        MoveRows(gantt, gantt.VisibleRows);
        RedrawGanttChart();
    }
    SelectGanttRow();
}

}  // namespace

void PressGanttKey(int keyCode) {
    GanttState& gantt = Gantt();
    switch (keyCode) {
        case Key::Right:
            if (gantt.VisibleColumns + gantt.FirstColumn < GanttSpanColumns()) {
                ++gantt.FirstColumn;
                RedrawGanttChart();
            }
            break;
        case Key::Left:
            if (gantt.FirstColumn > 1) {
                --gantt.FirstColumn;
                RedrawGanttChart();
            }
            break;
        case Key::Down:
            MoveDown(gantt);
            break;
        case Key::Up:
            MoveUp(gantt);
            break;
        case Key::PageUp:
            PageUp(gantt);
            break;
        case Key::PageDown:
            PageDown(gantt);
            break;
        default:
            break;
    }
    UpdateGanttScrollbars();
}

void PressGanttCanvas(double y) {
    GanttState& gantt = Gantt();
    SharedState& shared = Shared();
    const PictureBox& list = F_MAIN1().Picture5;
    if (y < list.Top() || y > list.Top() + list.Height()) {
        return;
    }
    // The list's bottom edge belongs to its last row.
    const int row = std::min(static_cast<int>(std::floor((y - list.Top()) / kGanttCell)),
                             std::max(gantt.VisibleRows - 1, 0));
    // The row found counts from 0 within the screen: the third row of a screen that starts at 21
    // gives 2 + 21 = 23.
    gantt.CurrentRow = static_cast<int16_t>(row + gantt.FirstRow);
    SelectGanttRow();
    UpdateGanttScrollbars();
    // SelectedRow counts from 0 and SelectedLabelRow from 1, so current row 23 is stored as 22 and
    // 23.
    shared.SelectedRow = static_cast<int16_t>(gantt.CurrentRow - 1);
    shared.SelectedLabelRow = gantt.CurrentRow;
}

}  // namespace kv
