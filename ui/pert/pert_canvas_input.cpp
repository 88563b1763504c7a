/*
 * Turns keys and mouse events on the PERT canvas into a selected map cell, a current task and
 * changes to links and positions. A press picks the cell under the pointer and may start a drag by
 * setting DragSourceTask and showing Line1; moves stretch the line and carry the selected cell
 * along; the release acts on that cell, not on its own coordinates. Line1 being visible tells a
 * release that a drag is on. Map columns and rows count from 1, SelectedRow and SelectedColumn
 * from 0.
 */
#include "ui/pert/pert_canvas_input.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <string_view>

#include "app/shared_state.h"
#include "base/fixed_text.h"
#include "forms/f_main1.h"
#include "model/planning/grid_cells.h"
#include "model/planning/label_rows.h"
#include "model/planning/map_grid.h"
#include "model/planning/task_slots.h"
#include "model/tasks/work_files.h"
#include "platform/keys.h"
#include "platform/pending_events.h"
#include "ui/pert/pert_redraw.h"
#include "ui/planning/command_states.h"
#include "ui/planning/hint_bar.h"
#include "ui/planning/link_changes.h"
#include "ui/planning/task_buttons.h"
#include "ui/planning/task_details.h"
#include "ui/planning/task_repositioning.h"
#include "ui/planning/view_layouts.h"

namespace kv {

namespace {

constexpr int16_t kFirstTask = 1;
// Counts the words and quotes too: "Link Task '" takes 11 characters, so a name of 19 still gets
// its closing quote and a longer one is cut.
constexpr size_t kCaptionLength = 31;
// Room round the caption's text inside its border, in canvas units.
constexpr double kCaptionMargin = 6;

// A cell is 100 canvas units each way. Rounding down, not toward zero, keeps a position just
// before the first cell out of it: -1 gives -1.
int16_t CellOffset(double position) {
    return static_cast<int16_t>(std::floor(position / 100));
}

int16_t MapColumnAt(double x) {
    return static_cast<int16_t>(CellOffset(x) + Shared().MapFirstColumn);
}

int16_t MapRowAt(double y) {
    return static_cast<int16_t>(CellOffset(y) + Shared().MapFirstRow);
}

// Takes map numbers, counted from 1, and looks up the cell counted from 0; callers take 0 as an
// empty cell.
int16_t TaskAtMapCell(int16_t column, int16_t row) {
    return TaskAtCell(static_cast<int16_t>(row - 1), static_cast<int16_t>(column - 1));
}

// Reaches past the visible part: 8 visible rows with row 5 on top give 2 * 8 + 5 = 21, though the
// last visible row is 12.
void RebuildVisibleCellMatrix() {
    const SharedState& shared = Shared();
    BuildCellTaskMatrix(static_cast<int16_t>(2 * shared.MapVisibleRows + shared.MapFirstRow),
                        static_cast<int16_t>(2 * shared.MapVisibleColumns + shared.MapFirstColumn));
}

std::string Description(int16_t task) {
    return TrimBlanks(Work().current.tasks.Read(task).Description);
}

void ShowOrClearTask(int16_t task) {
    if (task > 0) {
        ShowTaskDetails(task);
    } else {
        ClearTaskDetails();
    }
}

void UpdateStatesForTask(int16_t task) {
    int16_t selected = task > 0 ? -1 : 0;
    UpdateCommandStates(selected);
}

void RedrawAfterEdit() {
    RedrawPertChart();
    UpdateTaskButtons();
    UpdatePertScrollbars();
}

// The caption's box fits its lines in its own font.
void FitCaption(Label& caption) {
    // The canvas does the measuring, so it borrows the caption's font; its own is put back at the
    // end for the chart's texts.
    PictureBox& canvas = F_MAIN1().Picture1;
    const Font font = canvas.GetFont();
    canvas.SetFont(caption.GetFont());
    double width = 0;
    int lines = 0;
    std::string_view rest = caption.Caption();
    while (true) {
        const size_t end = rest.find('\n');
        std::string line(rest.substr(0, end));
        // The caption breaks its lines with \n\r, so splitting at \n leaves the \r at the head of
        // the next line, where it must not count.
        line.erase(std::remove(line.begin(), line.end(), '\r'), line.end());
        width = std::max(width, canvas.TextWidth(line));
        ++lines;
        if (end == std::string_view::npos) {
            break;
        }
        rest.remove_prefix(end + 1);
    }
    // A widest line of 80 and two lines of height 12 give a box of 86 by 30. An empty caption
    // counts as one line.
    caption.SetWidth(width + kCaptionMargin);
    caption.SetHeight(lines * canvas.TextHeight("A") + kCaptionMargin);
    canvas.SetFont(font);
}

// Both ends of the line start at one point, so it has no length until the mouse moves;
// ShowDragCaption uses that to keep the caption hidden for a plain click. The line is made visible
// even so, because the release looks for it.
void StartDrag(int button, double x, double y) {
    F_MAIN1Form& form = F_MAIN1();
    const double endX = std::floor(x) + 5;
    const double endY = std::floor(y) + 5;
    form.Line1.SetX1(endX);
    form.Line1.SetY1(endY);
    form.Line1.SetX2(endX);
    form.Line1.SetY2(endY);
    form.Line1.SetVisible(true);
    const std::string description = Work().current.tasks.Read(Shared().DragSourceTask).Description;
    form.Label1.SetLeft(endX);
    form.Label1.SetTop(std::floor(y));
    form.Label1.SetCaption((button == MouseButton::Left ? "Link Task '" : "Move Task '") +
                           description + "'");
}

void ShowDragCaption(int buttons, double x, double y) {
    SharedState& shared = Shared();
    F_MAIN1Form& form = F_MAIN1();
    Label& caption = form.Label1;
    const Line& line = form.Line1;
    if (line.X1() != line.X2() || line.Y1() != line.Y2()) {
        caption.SetVisible(true);
    }
    shared.MapSelectedColumn = MapColumnAt(x);
    shared.MapSelectedRow = MapRowAt(y);
    RebuildVisibleCellMatrix();
    const int16_t target = TaskAtMapCell(shared.MapSelectedColumn, shared.MapSelectedRow);
    const std::string source = Description(shared.DragSourceTask);
    std::string text;
    // A right drag over a task leaves the text empty, since a release there moves nothing. A left
    // drag gets a second line below, except over its own source task.
    if (buttons == MouseButton::Left) {
        text = ("Link Task '" + source + "'").substr(0, kCaptionLength);
    } else if (buttons == MouseButton::Right && target == 0) {
        text = "Move Task '" + source + "'";
    }
    caption.SetLeft(std::floor(x) + 0.5);
    caption.SetTop(std::floor(y));
    if (buttons == MouseButton::Left && target != shared.DragSourceTask) {
        text += "\n\r";
        text += target > 0 ? "to Task '" + Description(target) + "'" : " to New Task.";
    }
    caption.SetCaption(text);
    FitCaption(caption);
}

// Repositioning can move tasks right of the columns counted before, so the map is built for
// the rows and columns in use now.
void RebuildMap() {
    Shared().UsedColumnCount = MaxTaskColumn();
    UpdateUsedRowCount();
    BuildMapGrid();
}

void LinkTasks(int16_t source, int16_t target) {
    AddPredecessor(source, target);
    RebuildMap();
    MakePertTaskCurrent(target);
}

void CreateLinkedTask(int16_t source) {
    SharedState& shared = Shared();
    shared.SelectedRow = static_cast<int16_t>(shared.MapSelectedRow - 1);
    shared.SelectedColumn = static_cast<int16_t>(shared.MapSelectedColumn - 1);
    const int16_t before = shared.TaskCount;
    InsertNewTask();
    // The count tells whether a task was added. Without this test a failed insertion would link
    // the source to the last existing task.
    if (shared.TaskCount > before) {
        AddPredecessor(source, shared.TaskCount);
    }
    RebuildMap();
    MakePertTaskCurrent(shared.TaskCount);
    TextBox& description = F_MAIN1().Text4;
    if (TrimBlanks(description.Text()) == "New") {
        description.SetFocus();
        description.SetSelStart(0);
        description.SetSelLength(3);
    }
}

// Answers the task selected afterwards: the moved one.
int16_t MoveTask(int16_t source) {
    SharedState& shared = Shared();
    PlaceTaskAtCell(source, static_cast<int16_t>(shared.MapSelectedRow - 1),
                    static_cast<int16_t>(shared.MapSelectedColumn - 1));
    RepositionTasks(1);
    RebuildMap();
    shared.SelectedRow = static_cast<int16_t>(shared.MapSelectedRow - 1);
    shared.SelectedColumn = static_cast<int16_t>(shared.MapSelectedColumn - 1);
    AppendLabelRow();
    NormalizeCellPositions();
    ShowTaskDetails(shared.CurrentTask);
    return shared.CurrentTask;
}

// Ends the drag with what the release over the selected cell does; false when it has selected
// its task itself.
bool EndDrag(int button, int16_t& target) {
    SharedState& shared = Shared();
    F_MAIN1Form& form = F_MAIN1();
    const int16_t source = shared.DragSourceTask;
    // Cleared before DoEvents: a waiting mouse move that still found a source would show the
    // caption again and shift the selected cell the steps below use.
    shared.DragSourceTask = 0;
    form.Line1.SetVisible(false);
    form.Label1.SetVisible(false);
    DoEvents();
    // A left release on the source itself and a right release on a task change nothing; the caller
    // just selects that task.
    if (button == MouseButton::Left && target > 0 && target != source) {
        LinkTasks(source, target);
    } else if (button == MouseButton::Left && target == 0) {
        CreateLinkedTask(source);
        // The new task is current by now; going on with target, still 0, would deselect it.
        return false;
    } else if (button == MouseButton::Right && target == 0) {
        target = MoveTask(source);
    }
    return true;
}

}  // namespace

// The order of the tests matters: once an empty cell without a drag is dealt with, target 0 in the
// next two tests means a drag. Whatever matches no test gives null, and MovePertCanvas then leaves
// the hint bar alone.
const char* PertCanvasHint(int buttons, int16_t target, bool dragging) {
    if (target == 0 && !dragging) {
        return "Click any empty area then click '+Task' button to add a task";
    }
    if (buttons == MouseButton::Left && target == 0) {
        return "Releasing mouse button over an empty area will create a new task.";
    }
    if (buttons == MouseButton::Right && target == 0) {
        return "Releasing mouse button over an empty area will relocate the selected task.";
    }
    if (target > 0 && dragging) {
        return "Releasing mouse button over an existing task will link the tasks.";
    }
    if (target > 0) {
        return "Use Left Mouse button to link tasks. Right mouse button to relocate a task.";
    }
    return nullptr;
}

void PressPertKey(int keyCode) {
    SharedState& shared = Shared();
    const int16_t columns = shared.MapVisibleColumns;
    const int16_t rows = shared.MapVisibleRows;
    // The limits go up to whole screens past the used cells: 23 used columns at 10 a screen give
    // (2 + 1) * 10 = 30, so scrolling stops at first column 20. The visible counts must not be 0.
    const int columnLimit = (shared.UsedColumnCount / columns + 1) * columns;
    const int rowLimit = (shared.LabelRowCount / rows + 1) * rows;
    int16_t& firstColumn = shared.MapFirstColumn;
    int16_t& firstRow = shared.MapFirstRow;
    int16_t& column = shared.MapSelectedColumn;
    int16_t& row = shared.MapSelectedRow;
    switch (keyCode) {
        case Key::Right:
            // Inside the screen only the selection moves; at its edge the view goes along. With 10
            // columns shown from 1, column 9 goes to 10 without scrolling, then 10 goes to 11 and
            // the first column to 2.
            if (column - firstColumn + 1 < columns) {
                ++column;
            } else if (firstColumn < columnLimit - columns) {
                ++firstColumn;
                ++column;
            }
            break;
        case Key::Left:
            if (column - firstColumn > 0) {
                --column;
            } else if (firstColumn > 1) {
                --firstColumn;
                --column;
            }
            break;
        case Key::Down:
            if (row - firstRow + 1 < rows) {
                ++row;
            } else if (firstRow < rowLimit - rows) {
                ++firstRow;
                ++row;
            }
            break;
        case Key::Up:
            if (row - firstRow > 0) {
                --row;
            } else if (firstRow > 1) {
                --firstRow;
                --row;
            }
            break;
        case Key::PageUp:
            // A full page keeps the cell's place on the screen, and so does the shorter way to the
            // top: with 8 rows, row 5 on top and row 7 selected, the view goes to 1 and the
            // selection to 7 - 5 + 1 = 3.
            if (firstRow >= rows + 1) {
                firstRow = static_cast<int16_t>(firstRow - rows);
                row = static_cast<int16_t>(row - rows);
            } else {
                row = static_cast<int16_t>(std::max(1, row - firstRow + 1));
                firstRow = 1;
            }
            break;
        case Key::PageDown:
            // With 8 rows and a limit of 24 the first row goes from 1 to 9 to 17 and stops, as 17
            // is not below 16.
            if (firstRow < rowLimit - rows) {
                firstRow = static_cast<int16_t>(firstRow + rows);
                row = static_cast<int16_t>(row + rows);
            }
            break;
        default:
            break;
    }
    MakePertTaskCurrent(TaskAtMapCell(column, row));
    UpdateStatesForTask(shared.CurrentTask);
    ShowTaskDetails(shared.CurrentTask);
    RedrawAfterEdit();
}

void PressPertCanvas(int button, double x, double y) {
    SharedState& shared = Shared();
    if (x >= 0 && x <= shared.MapVisibleColumns * 100 && y >= 0 &&
        y <= shared.MapVisibleRows * 100) {
        shared.MapSelectedColumn = MapColumnAt(x);
        shared.MapSelectedRow = MapRowAt(y);
        RebuildVisibleCellMatrix();
        const int16_t task = TaskAtMapCell(shared.MapSelectedColumn, shared.MapSelectedRow);
        shared.DragSourceTask = task;
        if (task > 0 && button == MouseButton::Right && task == kFirstTask) {
            shared.DragSourceTask = 0;
        } else if (task > 0) {
            StartDrag(button, x, y);
        }
        MakePertTaskCurrent(task);
        ShowOrClearTask(task);
    } else {
        ClearTaskDetails();
    }
    UpdateTaskButtons();
    shared.SelectedColumn = static_cast<int16_t>(shared.MapSelectedColumn - 1);
    shared.SelectedRow = static_cast<int16_t>(shared.MapSelectedRow - 1);
    shared.SelectedLabelRow = shared.MapSelectedRow;
}

void MovePertCanvas(int buttons, double x, double y) {
    SharedState& shared = Shared();
    F_MAIN1Form& form = F_MAIN1();
    // The canvas keeps the mouse while a button is held: beyond the cells counts as the edge.
    x = std::clamp(x, 0.0, shared.MapVisibleColumns * 100.0 - 100);
    // With 10 rows the bound is 900, which still gives offset 9, the last row; 1000 would give a
    // row beyond it. At least one row must be visible, as clamp needs its bounds in order.
    y = std::clamp(y, 0.0, shared.MapVisibleRows * 100.0 - 100);
    const int16_t under = TaskAtMapCell(MapColumnAt(x), MapRowAt(y));
    if (const char* hint = PertCanvasHint(buttons, under, shared.DragSourceTask > 0)) {
        SetHintBar(hint, "");
    }
    form.Line1.SetX2(std::floor(x) + 5);
    form.Line1.SetY2(std::floor(y) + 5);
    if (shared.DragSourceTask > 0) {
        ShowDragCaption(buttons, x, y);
    }
}

void ReleasePertCanvas(int button, double, double) {
    SharedState& shared = Shared();
    int16_t target = TaskAtMapCell(shared.MapSelectedColumn, shared.MapSelectedRow);
    // EndDrag is skipped when no drag is on. After a move it puts the moved task in target, so
    // that task is the one selected.
    const bool selectTarget = !F_MAIN1().Line1.Visible() || EndDrag(button, target);
    if (selectTarget) {
        MakePertTaskCurrent(target);
        UpdateStatesForTask(target);
    }
    RedrawAfterEdit();
}

void MakePertTaskCurrent(int16_t task) {
    Shared().CurrentTask.Set(task, CurrentTaskKey{});
}

}  // namespace kv
