#include "ui/timeline/timeline_grid_keys.h"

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

void CommitLeftCell() {
    if (CurrentCellIsEditable()) {
        CommitTimelineCellEdit(Key::Return);
    }
}

int RowsPerPage() {
    MeasureVisibleGridRows();
    TimelineState& timeline = Timeline();
    timeline.TimelineRowsPerScreen = static_cast<float>(timeline.VisibleGridRows);
    return timeline.VisibleGridRows;
}

// The cell entry places the editor on the new row; a scroll of an editable column redraws the
// chart from a copy of the view start date, which the chart may move to its week's start.
void MoveToRow(FlexGrid& grid, int row, int row0, int topRow0) {
    if (row == row0) {
        return;
    }
    grid.SetRow(row);
    DoEvents();
    if (grid.TopRow() != topRow0 && CurrentCellIsEditable()) {
        double start = Shared().ViewStartDate;
        DrawTimelineChart(start);
    }
}

// The cell left keeps what was typed in it, as a click elsewhere keeps it; the store may
// refresh the grid, whose cursor stays on the row (a new task's own) and column left.
void MoveToColumn(FlexGrid& grid, int col, int col0) {
    if (col == col0) {
        return;
    }
    StoreTimelineCellEditOnLeaving();
    grid.SetCol(col);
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
        CommitTimelineCellEdit(static_cast<int16_t>(keyCode));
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
    const int row0 = grid.Row();
    const int col0 = grid.Col();
    const int topRow0 = grid.TopRow();
    int row = row0;
    int col = col0;
    const bool caretAtEnd = editor.SelStart() == static_cast<int>(TrimBlanks(editor.Text()).size());
    switch (action) {
        using enum GridKeyAction;
        case PreviousColumn:
            MoveToColumn(grid, col > 1 ? col - 1 : col, col0);
            break;
        case Nothing:
            break;
        case Save:
            SaveFromEditor(editor);
            break;
        case NextColumnAtEnd:
            if (caretAtEnd) {
                MoveToColumn(grid, col + 1 < grid.Cols() ? col + 1 : col, col0);
            }
            break;
        case NextColumn:
            MoveToColumn(grid, col + 1 < grid.Cols() ? col + 1 : col, col0);
            break;
        case PreviousColumnAtStart:
            if (editor.SelStart() == 0) {
                MoveToColumn(grid, col > 1 ? col - 1 : col, col0);
            }
            break;
        case Enter:
            MarkBlankFirstRow(editor, row);
            row = row + 1 < grid.Rows() ? row + 1 : row;
            Shared().ProjectChanged = -1;
            CommitLeftCell();
            MoveToRow(grid, row, row0, topRow0);
            break;
        case RowUp:
            row = row > 1 ? row - 1 : row;
            CommitLeftCell();
            MoveToRow(grid, row, row0, topRow0);
            break;
        case RowDown:
            row = row + 1 < grid.Rows() ? row + 1 : row;
            CommitLeftCell();
            MoveToRow(grid, row, row0, topRow0);
            break;
        case PageUp: {
            const int page = RowsPerPage();
            MoveToRow(grid, row > page + 1 ? row - page : 1, row0, topRow0);
            break;
        }
        case PageDown: {
            const int page = RowsPerPage();
            MoveToRow(grid, row + page < grid.Rows() ? row + page : row, row0, topRow0);
            break;
        }
        case Typed:
            CommitTyped(keyCode);
            break;
    }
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
