/*
 * Turns mouse and key events on the planning board into selecting, linking, creating, moving and
 * scrolling. A press on a task stores it in DragSourceTask and shows Line2, moves stretch that
 * line and update the label and hint, and the release takes the source, ends the drag and picks
 * the action from the button and the cell beneath. Event positions count cells from the visible
 * window's corner, so FirstVisibleRow and FirstVisibleColumn are added to reach the grid. The
 * board's mouse and key actions go through RunUnlessBusy.
 */
#include "ui/planning/board_input.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "app/busy.h"
#include "app/shared_state.h"
#include "base/fixed_text.h"
#include "forms/f_main1.h"
#include "model/planning/grid_cells.h"
#include "model/planning/label_rows.h"
#include "model/planning/task_slots.h"
#include "model/tasks/work_files.h"
#include "platform/keys.h"
#include "platform/pending_events.h"
#include "ui/planning/board_painter.h"
#include "ui/planning/cell_selection.h"
#include "ui/planning/hint_bar.h"
#include "ui/planning/link_changes.h"
#include "ui/planning/row_header.h"
#include "ui/planning/task_details.h"
#include "ui/planning/task_info_box.h"
#include "ui/planning/task_repositioning.h"

namespace kv {

namespace {

constexpr int16_t kFirstTask = 1;
// The caption needs more than this number, so a project of exactly 50 tasks shows none.
constexpr int16_t kManyTasks = 50;

// Floor differs from a plain cast below zero: 2.7 gives 2, but -0.3 gives -1, so a place just left
// of the board is not taken for column 0.
int16_t CellIndex(double position) {
    return static_cast<int16_t>(std::floor(position));
}

// The board keeps the mouse while a button is held, so a place outside acts on the edge cell.
void ClampToBoard(double& x, double& y) {
    const SharedState& shared = Shared();
    // The limit is the last cell's index, so with 10 columns 9.6 becomes 9.0: still cell 9, though
    // the fraction is lost. At least one column and one row must be visible, since std::clamp
    // needs its lower limit not above its upper.
    x = std::clamp(x, 0.0, static_cast<double>(shared.VisibleColumns - 1));
    y = std::clamp(y, 0.0, static_cast<double>(shared.VisibleRows - 1));
}

int16_t TaskUnder(double x, double y) {
    const SharedState& shared = Shared();
    return FindTaskAtCell(static_cast<int16_t>(shared.FirstVisibleRow + CellIndex(y)),
                          static_cast<int16_t>(shared.FirstVisibleColumn + CellIndex(x)));
}

void SetSelectionGlobals(int16_t row, int16_t column) {
    SharedState& shared = Shared();
    shared.SelectedRow = row;
    shared.SelectedColumn = column;
    // Rows in the grid count from 0 but label rows from 1. Nothing is painted here; callers redraw
    // or select afterwards where the board must follow.
    shared.SelectedLabelRow = static_cast<int16_t>(row + 1);
}

// Shows a status caption above the board while a slow step runs on a large subproject.
void ShowSlowStep(const char* caption) {
    if (Shared().TaskCount > kManyTasks) {
        F_MAIN1().Label5.SetCaption(caption);
        // Lets the caption be painted before the slow step occupies the thread.
        DoEvents();
    }
}

void EndSlowStep() {
    Label& caption = F_MAIN1().Label5;
    // ShowSlowStep may have left the caption alone, so the test avoids handling pending events for
    // nothing.
    if (caption.Caption() != "Tasks") {
        caption.SetCaption("Tasks");
        DoEvents();
    }
}

void PressBoard(int button, double x, double y) {
    SharedState& shared = Shared();
    F_MAIN1Form& form = F_MAIN1();
    form.Label19.SetVisible(false);
    SelectCell(CellIndex(x), CellIndex(y));
    // On an empty cell no source is kept and Line2 stays hidden, which the release reads as a
    // plain click.
    shared.DragSourceTask = TaskUnder(x, y);
    if (shared.DragSourceTask <= 0) {
        return;
    }
    // The first task cannot be dragged to another cell. Clearing the source ends the drag before
    // it begins, while the left button can still link from this task.
    if (button == MouseButton::Right && shared.DragSourceTask == kFirstTask) {
        shared.DragSourceTask = 0;
        return;
    }
    // Both ends start on the cell's centre, so a press at 3.7 gives 3.5. Equal ends later tell
    // ShowDragLabel that the mouse has not left the start cell.
    const double centreX = CellIndex(x) + 0.5;
    const double centreY = CellIndex(y) + 0.5;
    form.Line2.SetX1(centreX);
    form.Line2.SetY1(centreY);
    form.Line2.SetX2(centreX);
    form.Line2.SetY2(centreY);
    form.Line2.SetVisible(true);
}

// The first matching case wins, so the order matters. Buttons are compared for equality: with both
// held over an empty cell during a drag nothing matches, and the null result leaves the previous
// hint standing.
const char* HintFor(int buttons, int16_t target, bool dragging) {
    if (target == 0 && !dragging) {
        return "Click any empty box then click '+Task' button to add a task";
    }
    if (buttons == MouseButton::Left && target == 0) {
        return "Releasing mouse button over an empty box will create a new task.";
    }
    if (buttons == MouseButton::Right && target == 0) {
        return "Releasing mouse button over an empty box will relocate the selected task.";
    }
    if (target > 0 && dragging) {
        return "Releasing mouse button over an existing task will link the tasks.";
    }
    if (target > 0) {
        return "Use Left Mouse button to start a link between tasks. Right mouse button to "
               "drag/relocate a task.";
    }
    return nullptr;
}

std::string Description(int16_t task) {
    return TrimBlanks(Work().current.tasks.Read(task).Description);
}

// The drag label says what a release here would do once the mouse has left the start cell.
void ShowDragLabel(int buttons, int16_t target) {
    const SharedState& shared = Shared();
    F_MAIN1Form& form = F_MAIN1();
    Label& label = form.Label19;
    const Line& line = form.Line2;
    // MoveOverBoard hides the label on each move, so it must be shown again here as long as the
    // line has some length.
    if (line.X1() != line.X2() || line.Y1() != line.Y2()) {
        label.SetVisible(true);
    }
    const std::string source = Description(shared.DragSourceTask);
    if (buttons == MouseButton::Left) {
        label.SetWidth(7);
        label.SetHeight(2);
        // The opening words take 11 of the 31 characters, so a name of 19 still fits with its
        // closing quote and longer ones are cut.
        std::string caption = ("Link Task '" + source + "'").substr(0, 31);
        // Over the source itself neither ending is added, because a release there makes no link.
        if (target > 0 && target != shared.DragSourceTask) {
            caption += "\n\r to Task '" + Description(target).substr(0, 20) + "'";
        } else if (target == 0) {
            caption += "\n\r to New Task.";
        }
        label.SetCaption(caption);
    } else if (buttons == MouseButton::Right) {
        const std::string caption =
            target == 0 ? ("Move Task '" + source + "'").substr(0, 31) : std::string();
        label.SetCaption(caption);
        label.SetWidth(form.Picture3.TextWidth(caption) + 0.5);
        label.SetHeight(1);
        // A right release over a task moves nothing, so the empty caption hides the label again.
        if (caption.empty()) {
            label.SetVisible(false);
        }
    }
}

// Near the right or bottom edge the label (drag label or information box) opens towards the board's
// middle.
void PlaceBesideMouse(Label& label, double x, double y) {
    const SharedState& shared = Shared();
    const int16_t column = CellIndex(x);
    const int16_t row = CellIndex(y);
    // With 12 columns and a label 7 wide, a mouse at 3.2 puts the left side at 4.5, while at 8.2
    // it goes to 8 - 0.5 - 7 = 0.5 and the label ends just before the mouse's cell.
    label.SetLeft(x > shared.VisibleColumns - 5 ? column - 0.5 - label.Width() : column + 1.5);
    label.SetTop(y > shared.VisibleRows - 5 ? row - 0.5 - label.Height() : row + 1.5);
}

void MoveOverBoard(int buttons, double x, double y) {
    SharedState& shared = Shared();
    F_MAIN1Form& form = F_MAIN1();
    ClampToBoard(x, y);
    form.Label19.SetVisible(false);
    form.Line2.SetX2(CellIndex(x) + 0.5);
    form.Line2.SetY2(CellIndex(y) + 0.5);
    const int16_t target = TaskUnder(x, y);
    if (const char* hint = HintFor(buttons, target, shared.DragSourceTask > 0)) {
        SetHintBar(hint, "");
    }
    // A source with no button held means the release never reached ReleaseOverBoard, for instance
    // because it was refused while busy. The drag is dropped here, or the line would go on
    // following the mouse.
    if (buttons == 0 && shared.DragSourceTask > 0) {
        shared.DragSourceTask = 0;
        form.Line2.SetVisible(false);
    }
    if (shared.DragSourceTask > 0) {
        ShowDragLabel(buttons, target);
    } else {
        ShowTaskInfoBox(target);
    }
    // Placing comes last because the position depends on the width and height that ShowDragLabel
    // has just set.
    PlaceBesideMouse(form.Label19, x, y);
}

void LinkTasks(int16_t source, int16_t target, int16_t row, int16_t column, double x, double y) {
    ShowSlowStep("Tasks - Adding Link");
    AddPredecessor(source, target);
    EndSlowStep();
    SetSelectionGlobals(row, column);
    RedrawPlanningGrid();
    SelectCell(CellIndex(x), CellIndex(y));
}

void CreateFollowingTask(int16_t source, int16_t row, int16_t column) {
    SharedState& shared = Shared();
    F_MAIN1Form& form = F_MAIN1();
    // InsertNewTask takes no cell, so the target is handed over through the selection globals and
    // must be set before the call.
    SetSelectionGlobals(row, column);
    ShowSlowStep("Tasks - Adding New Task");
    const int16_t before = shared.TaskCount;
    InsertNewTask();
    // The count shows whether a task was really added. Without this test a refused insertion would
    // link the source to whichever task is already last.
    if (shared.TaskCount > before) {
        AddPredecessor(source, shared.TaskCount);
    }
    EndSlowStep();
    SetSelectionGlobals(row, column);
    // Selecting the three letters of the default name lets the first typed character replace it.
    if (TrimBlanks(form.Text4.Text()) == "New") {
        form.Text4.SetFocus();
        form.Text4.SetSelStart(0);
        form.Text4.SetSelLength(3);
    }
}

void MoveTask(int16_t source, int16_t row, int16_t column) {
    SharedState& shared = Shared();
    PlaceTaskAtCell(source, row, column);
    SetSelectionGlobals(row, column);
    AppendLabelRow();
    DrawLabelRows();
    RepositionTasks(1);
    // Set once more so that the redraw selects the drop cell, whatever the steps above did to the
    // selection.
    SetSelectionGlobals(row, column);
    NormalizeCellPositions();
    RedrawPlanningGrid();
    // SelectCell wants a place in the window: grid column 14 with first visible column 10 gives 4.
    // It also makes the task there current, which the details call below relies on.
    SelectCell(static_cast<int16_t>(column - shared.FirstVisibleColumn),
               static_cast<int16_t>(row - shared.FirstVisibleRow));
    ShowTaskDetails(shared.CurrentTask);
}

void ReleaseOverBoard(int button, double x, double y) {
    SharedState& shared = Shared();
    F_MAIN1Form& form = F_MAIN1();
    ClampToBoard(x, y);
    const int16_t target = TaskUnder(x, y);
    const int16_t row = static_cast<int16_t>(shared.FirstVisibleRow + CellIndex(y));
    const int16_t column = static_cast<int16_t>(shared.FirstVisibleColumn + CellIndex(x));
    // A visible Line2 is the sign of a running drag; without it the release just selects the cell.
    if (!form.Line2.Visible()) {
        SelectCell(CellIndex(x), CellIndex(y));
        return;
    }
    const int16_t source = shared.DragSourceTask;
    // The drag state is cleared before DoEvents, so a mouse event handled there finds no drag to
    // continue. The source was copied first because the actions below need it.
    shared.DragSourceTask = 0;
    form.Line2.SetVisible(false);
    form.Label19.SetVisible(false);
    DoEvents();
    if (button == MouseButton::Left && target > 0 && target != source) {
        LinkTasks(source, target, row, column, x, y);
    } else if (button == MouseButton::Left && target == 0) {
        CreateFollowingTask(source, row, column);
    } else if (button == MouseButton::Right && target == 0) {
        MoveTask(source, row, column);
    } else {
        // Reached by a plain click on a task, whose source and target are the same, and by a right
        // release over a task.
        SelectCell(CellIndex(x), CellIndex(y));
    }
}

void RedrawBoardAndRows() {
    DrawLabelRows();
    RedrawPlanningGrid();
}

void ReleaseKeyOnBoard(int keyCode) {
    SharedState& shared = Shared();
    const int16_t c = static_cast<int16_t>(shared.SelectedColumn - shared.FirstVisibleColumn);
    const int16_t r = static_cast<int16_t>(shared.SelectedRow - shared.FirstVisibleRow);
    const int16_t columns = shared.VisibleColumns;
    const int16_t rows = shared.VisibleRows;
    switch (keyCode) {
        case Key::Right:
            // Inside the window just the selection moves; at the edge the window scrolls by one.
            // With 10 of 20 columns visible the first column stops at 10, which shows column 19
            // last.
            if (c < columns - 1) {
                SelectCell(static_cast<int16_t>(c + 1), r);
            } else if (shared.FirstVisibleColumn < shared.MaxColumns - columns) {
                ++shared.FirstVisibleColumn;
                RedrawBoardAndRows();
                SelectCell(c, r);
            }
            break;
        case Key::Left:
            if (c > 0) {
                SelectCell(static_cast<int16_t>(c - 1), r);
            } else if (shared.FirstVisibleColumn > 0) {
                --shared.FirstVisibleColumn;
                RedrawBoardAndRows();
                SelectCell(0, r);
            }
            break;
        case Key::Down:
            if (r < rows - 1) {
                SelectCell(c, static_cast<int16_t>(r + 1));
            } else if (shared.FirstVisibleRow + rows < shared.MaxRows) {
                ++shared.FirstVisibleRow;
                // The selected row moves with the window, so the redraw already finds the
                // selection on the bottom row.
                ++shared.SelectedRow;
                RedrawBoardAndRows();
                SelectCell(c, static_cast<int16_t>(rows - 1));
            }
            break;
        case Key::Up:
            if (r > 0) {
                SelectCell(c, static_cast<int16_t>(r - 1));
            } else if (shared.FirstVisibleRow > 0) {
                --shared.FirstVisibleRow;
                --shared.SelectedRow;
                RedrawBoardAndRows();
                SelectCell(c, 0);
            }
            break;
        case Key::PageUp: {
            // Never scrolls past the top: 12 visible rows with first row 5 give a step of 5. The
            // selection keeps its place in the window and so moves by the same step.
            const int16_t step = std::min(rows, shared.FirstVisibleRow);
            shared.FirstVisibleRow = static_cast<int16_t>(shared.FirstVisibleRow - step);
            RedrawBoardAndRows();
            SelectCell(c, r);
            break;
        }
        case Key::PageDown: {
            // With 50 rows, 12 visible and first row 30 the step is min(12, 8) = 8, ending on row
            // 49. It is negative when the grid is shorter than the window, hence the test below.
            const int step = std::min<int>(rows, shared.MaxRows - rows - shared.FirstVisibleRow);
            if (step > 0) {
                shared.FirstVisibleRow = static_cast<int16_t>(shared.FirstVisibleRow + step);
                RedrawBoardAndRows();
                SelectCell(c, r);
            }
            break;
        }
        default:
            break;
    }
}

// The user goes on typing in the description box; no control character reaches the name.
void TypeOnBoard(int keyAscii) {
    constexpr int kFirstPrintable = 32;
    constexpr int kLastTaken = 123;
    // Codes from 124 up are dropped as well, among them 127, the delete control character.
    if (keyAscii < kFirstPrintable || keyAscii > kLastTaken) {
        return;
    }
    TextBox& description = F_MAIN1().Text4;
    if (!description.Enabled()) {
        return;
    }
    description.SetFocus();
    description.SetText(description.Text() + static_cast<char>(keyAscii));
    // Typing "s" after "Roof" puts the caret at 5 with nothing selected, so the next character
    // follows on instead of replacing text.
    description.SetSelStart(static_cast<int>(TrimBlanks(description.Text()).size()));
    description.SetSelLength(0);
}

}  // namespace

void EndBoardDrag() {
    // Both parts are needed: the move handler goes by the source, the release handler by the
    // line's visibility.
    Shared().DragSourceTask = 0;
    F_MAIN1Form& form = F_MAIN1();
    form.Line2.SetVisible(false);
    form.Label19.SetVisible(false);
}

void InstallBoardInputHandlers() {
    // Installing must not load the window.
    F_MAIN1Form& form = Forms().Instance<F_MAIN1Form>();
    form.Picture3.onMouseDown = [](int button, int, double x, double y) {
        RunUnlessBusy([&] { PressBoard(button, x, y); });
    };
    form.Picture3.onMouseMove = [](int buttons, int, double x, double y) {
        // Outside the guard, so the tooltip goes even while the board refuses the move.
        HideTooltip();
        RunUnlessBusy([&] { MoveOverBoard(buttons, x, y); });
    };
    form.Picture3.onMouseUp = [](int button, int, double x, double y) {
        RunUnlessBusy([&] { ReleaseOverBoard(button, x, y); });
    };
    form.Picture3.onKeyUp = [](int& keyCode, int) {
        RunUnlessBusy([&] { ReleaseKeyOnBoard(keyCode); });
    };
    form.Picture3.onKeyPress = [](int& keyAscii) { RunUnlessBusy([&] { TypeOnBoard(keyAscii); }); };
    form.Picture3.onGotFocus = [] {
        // Focus on the board ends row title editing; this runs without the busy check.
        Shared().RowTitleEditing = 0;
        F_MAIN1Form& main = F_MAIN1();
        main.Command12(0).SetEnabled(false);
        main.Command12(1).SetEnabled(false);
    };
    form.Picture2.onMouseMove = [](int, int, double, double) {
        HideTooltip();
        SetHintBar(" ", "");
    };
    form.Picture4.onMouseMove = [](int, int, double, double) { HideTooltip(); };
}

}  // namespace kv
