#include "ui/timeline/timeline_grid_keys.h"

#include <algorithm>
#include <string>

#include "app/busy.h"
#include "app/shared_state.h"
#include "base/fixed_text.h"
#include "forms/f_timeline2.h"
#include "platform/keys.h"
#include "platform/platform.h"
#include "ui/main/file_commands.h"
#include "ui/timeline/timeline_cell_commit.h"
#include "ui/timeline/timeline_cell_editor.h"
#include "ui/timeline/timeline_chart.h"
#include "ui/timeline/timeline_editors_leaving.h"
#include "ui/timeline/timeline_metrics.h"
#include "ui/timeline/timeline_state.h"

namespace kv {

namespace {

// A row left blank on the first task or the first row keeps a mark, never an empty text.
void MarkBlankFirstRow(TextBox& editor, int row) {
    if (Shared().CurrentTask == 1 && TrimBlanks(editor.Text()).empty()) {
        editor.SetText(".");
    }
    if (row == 1 && TrimBlanks(editor.Text()).empty()) {
        editor.SetText(".");
    }
}

// False when the cell's duration was refused.
bool CommitLeftCell() {
    return !CurrentCellIsEditable() || CommitTimelineCellEdit(Key::Return);
}

// A refused duration keeps the cursor on its cell, its stored text in the editor to type over,
// as before it was typed.
void StayAfterRefusal() {
    PlaceCellEditor();
}

int RowsPerPage() {
    MeasureVisibleGridRows();
    TimelineState& timeline = Timeline();
    timeline.TimelineRowsPerScreen = static_cast<float>(timeline.VisibleGridRows);
    return timeline.VisibleGridRows;
}

// A scroll may have taken the cursor's row out of sight (the editor then hid): the row comes
// back as a move would bring it, and the cell is entered again, which places the editor.
void ShowCursorRow(FlexGrid& grid) {
    const int row = grid.Row();
    if (grid.RowIsVisible(row)) {
        return;
    }
    grid.SetTopRow(grid.RowAxis().FirstToShow(row));
    grid.SetRow(row);
}

// Where the cursor stood when the key came.
struct GridCursor {
    int row;
    int col;
    int topRow;
};

// Every key that moves the cursor leaves its cell by this one road: what was typed there is
// stored first, as a click elsewhere stores it. A task typed on an empty row (stored here, or by
// Enter, Up or Down before) took the first empty row, and the move goes on from the task's row:
// Enter to the empty row below it, Tab to its next cell. The cell entry then places the editor
// on the new cell; a scroll of an editable column redraws the chart from a copy of the view
// start date, which the chart may move to its week's start.
void MoveCursor(FlexGrid& grid, GridCursor from, int row, int col) {
    if (row == from.row && col == from.col && grid.Row() == from.row) {
        ShowCursorRow(grid);
        return;
    }
    if (!StoreTimelineCellEditOnLeaving()) {
        StayAfterRefusal();
        return;
    }
    if (const int taskRow = SettleTypedRow(from.row); taskRow != from.row) {
        row = std::clamp(row + taskRow - from.row, 1, grid.Rows() - 1);
        from.row = taskRow;
    }
    EndNewTaskStandIn();
    if (col != from.col) {
        grid.SetCol(col);
    }
    if (row == from.row) {
        return;
    }
    grid.SetRow(row);
    DoEvents();
    if (grid.TopRow() != from.topRow && CurrentCellIsEditable()) {
        double start = Shared().ViewStartDate;
        DrawTimelineChart(start);
    }
}

void SaveFromEditor(TextBox& editor) {
    Shared().CallingFormName = "F_Main1";
    const BusyPause idle;
    StoreTimelineCellEdit();
    SaveProject();
    editor.SetFocus();
}

// Any other key is typing: a description or label is stored as it stands, a duration waits.
void CommitTyped(int keyCode) {
    Shared().ProjectChanged = -1;
    if (CurrentCellIsEditable()) {
        // Only Enter applies a duration, so no other key is refused.
        static_cast<void>(CommitTimelineCellEdit(static_cast<int16_t>(keyCode)));
    }
}

}  // namespace

GridKeyAction TimelineGridKeyAction(int keyCode, int shift) {
    using enum GridKeyAction;
    if (shift == ShiftFlag::Shift) {
        return keyCode == Key::Tab ? PreviousColumn : Nothing;
    }
    if (shift == ShiftFlag::Ctrl && keyCode == 'S') {
        return Save;
    }
    if (shift == ShiftFlag::Ctrl && keyCode == Key::Home) {
        return FirstRow;
    }
    switch (keyCode) {
        case Key::Right:
            return NextColumnAtEnd;
        case Key::Tab:
            return NextColumn;
        case Key::Left:
            return PreviousColumnAtStart;
        case Key::Return:
            return Enter;
        case Key::Up:
            return RowUp;
        case Key::Down:
            return RowDown;
        case Key::PageUp:
            return PageUp;
        case Key::PageDown:
            return PageDown;
        default:
            return Typed;
    }
}

namespace {

void RunGridKeyAction(GridKeyAction action, int keyCode) {
    const BusyScope busy;
    F_Timeline2Form& form = F_Timeline2();
    FlexGrid& grid = form.MSFlexGrid1;
    TextBox& editor = form.Text1;
    const GridCursor from{grid.Row(), grid.Col(), grid.TopRow()};
    int row = from.row;
    int col = from.col;
    const bool caretAtEnd = editor.SelStart() == static_cast<int>(TrimBlanks(editor.Text()).size());
    switch (action) {
        using enum GridKeyAction;
        case PreviousColumn:
            col = col > 1 ? col - 1 : col;
            break;
        case Nothing:
            return;
        case Save:
            SaveFromEditor(editor);
            return;
        case FirstRow:
            row = 1;
            break;
        case NextColumnAtEnd:
            if (caretAtEnd && col + 1 < grid.Cols()) {
                ++col;
            }
            break;
        case NextColumn:
            col = col + 1 < grid.Cols() ? col + 1 : col;
            break;
        case PreviousColumnAtStart:
            if (editor.SelStart() == 0 && col > 1) {
                --col;
            }
            break;
        case Enter:
            MarkBlankFirstRow(editor, row);
            row = row + 1 < grid.Rows() ? row + 1 : row;
            Shared().ProjectChanged = -1;
            break;
        case RowUp:
            row = row > 1 ? row - 1 : row;
            break;
        case RowDown:
            row = row + 1 < grid.Rows() ? row + 1 : row;
            break;
        case PageUp: {
            const int page = RowsPerPage();
            row = row > page + 1 ? row - page : 1;
            break;
        }
        case PageDown: {
            const int page = RowsPerPage();
            row = row + page < grid.Rows() ? row + page : row;
            break;
        }
        case Typed:
            CommitTyped(keyCode);
            return;
    }
    const bool commits = action == GridKeyAction::Enter || action == GridKeyAction::RowUp ||
                         action == GridKeyAction::RowDown;
    if (commits && !CommitLeftCell()) {
        StayAfterRefusal();
        return;
    }
    MoveCursor(grid, from, row, col);
}

}  // namespace

void HandleTimelineGridKey(int keyCode, int shift) {
    if (IsBusy()) {
        return;
    }
    const GridKeyAction action = TimelineGridKeyAction(keyCode, shift);
    RunGridKeyAction(action, keyCode);
    if (action != GridKeyAction::Typed) {
        return;
    }
    // Typing gives the editor the focus back once the busy flag is clear.
    TextBox& editor = F_Timeline2().Text1;
    if (editor.Enabled()) {
        editor.SetFocus();
    }
}

}  // namespace kv
