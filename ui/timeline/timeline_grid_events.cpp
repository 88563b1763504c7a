#include "ui/timeline/timeline_grid_events.h"

#include "app/settings_file.h"
#include "app/shared_state.h"
#include "base/fixed_text.h"
#include "forms/f_timeline2.h"
#include "platform/keys.h"
#include "platform/platform.h"
#include "ui/timeline/current_task_display.h"
#include "ui/timeline/timeline_cell_commit.h"
#include "ui/timeline/timeline_chart.h"
#include "ui/timeline/timeline_column_widths.h"
#include "ui/timeline/timeline_date_edits.h"
#include "ui/timeline/timeline_editors_leaving.h"
#include "ui/timeline/timeline_grid.h"
#include "ui/timeline/timeline_grid_keys.h"
#include "ui/timeline/timeline_state.h"

namespace kv {

namespace {

constexpr int kHitTestColumns = 7;

bool GridQuiet() {
    return Timeline().TimelineUpdateFlag != 0;
}

void EnableRowCommands(F_Timeline2Form& form, int mouseRow) {
    const RowCommandStates states = RowCommandsForRow(mouseRow);
    MenuItem* const items[] = {&form.m3_PopInsertTask, &form.m3_PopDeleteTask,
                               &form.m3_PopInsertComment, &form.m3_PopDeleteComment};
    for (size_t i = 0; i < states.size(); ++i) {
        items[i]->SetEnabled(states[i]);
    }
}

// Neither the number nor the description column can be hidden.
void ShowColumnPopUp(F_Timeline2Form& form, double x) {
    const FlexGrid& grid = form.MSFlexGrid1;
    form.m3_HideColumn.SetEnabled(x > grid.ColWidth(0) + grid.ColWidth(1));
    form.m3_RestoreAllColumns.SetEnabled(true);
    form.PopupMenu(form.m2a_PopUp3);
}

}  // namespace

int TimelineColumnAt(double x) {
    const FlexGrid& grid = F_Timeline2().MSFlexGrid1;
    int found = 0;
    double before = 0;
    for (int col = 0; col < kHitTestColumns && col < grid.Cols(); ++col) {
        const double after = before + grid.ColWidth(col);
        if (before < x && x <= after) {
            found = col;
        }
        before = after;
    }
    return found;
}

RowCommandStates RowCommandsForRow(int mouseRow) {
    const TimelineState& timeline = Timeline();
    RowCommandStates states{};
    if (mouseRow > timeline.TimelineRowCount) {
        states = {true, false, true, false};
    } else if (mouseRow >= 1) {
        const std::string& kind = timeline.TimelineRows[mouseRow].Kind;
        if (kind == TimelineRowKind::OutlineItem) {
            states = {true, false, true, true};
        } else if (kind == TimelineRowKind::Task) {
            states = {true, true, false, false};
        }
    }
    if (Shared().Options.DisplaySummaryInformation == 0) {
        states[2] = false;
        states[3] = false;
    }
    return states;
}

void ClickTimelineGrid() {
    if (!GridQuiet()) {
        SelectTimelineCell();
    }
    // A click on the row already current still refreshes the panel.
    MakeTaskCurrent();
}

void EnterTimelineGridCell() {
    FlexGrid& grid = F_Timeline2().MSFlexGrid1;
    if (grid.Row() <= 0 || GridQuiet()) {
        return;
    }
    // A click on the empty row a task was just typed on goes on to the task, one on the empty
    // row the task took to the next empty row.
    if (const int row = SettleTypedRow(grid.Row()); row != grid.Row()) {
        grid.SetRow(row);
        return;
    }
    ShowCurrentTask();
}

bool PressKeyInTimelineGrid(int keyCode, int shift) {
    if (GridQuiet()) {
        return false;
    }
    HandleTimelineGridKey(keyCode, shift);
    return true;
}

// The widths are saved first, so a border the user has just dragged survives the next fill. The
// right button takes no focus from the cell editor, so what it holds is stored here, as a left
// press's move of the focus stores it.
void PressMouseOnTimelineGrid(int button, double x) {
    const bool right = button == MouseButton::Right;
    if (right) {
        StoreTimelineCellEdit();
        EnterTimelineGridCell();
    }
    const int col = TimelineColumnAt(x);
    SaveTimelineColumnWidths();
    F_Timeline2Form& form = F_Timeline2();
    FlexGrid& grid = form.MSFlexGrid1;
    const int mouseRow = grid.MouseRow();
    const bool inNumberColumn = x < grid.ColWidth(0);
    EnableRowCommands(form, mouseRow);
    if (mouseRow >= 0) {
        grid.SetRow(mouseRow);
    }
    // The row pop-up's click moves only the row: its commands leave the keyboard on the cell of
    // the column the user was in, never on the number column, which takes no typing.
    if (!(right && inNumberColumn)) {
        grid.SetCol(col);
    }
    DoEvents();
    if (!right) {
        return;
    }
    if (inNumberColumn && mouseRow > 1) {
        form.PopupMenu(form.m2a_PopUp2);
    } else if (mouseRow == 0 && Shared().Rows == RowMode::Tasks) {
        ShowColumnPopUp(form, x);
    }
}

void ReleaseMouseOnTimelineGrid() {
    EndNewTaskStandIn();
}

void MoveMouseOverTimelineGrid() {
    F_Timeline2().SetMousePointer(MousePointer::Arrow);
}

// The editor follows the current row while it lies strictly inside the rows shown, placed
// again from its cell: what was typed there is stored first, as a click elsewhere stores it.
// The keyboard it had stays with the grid while it is hidden, not with the window's next
// control.
void ScrollTimelineGrid() {
    if (GridQuiet()) {
        return;
    }
    StoreTimelineCellEdit();
    ScaleTimelineChartToGrid();
    DrawTimelineGrid();
    DrawTimelineChart(Shared().ViewStartDate);
    F_Timeline2Form& form = F_Timeline2();
    FlexGrid& grid = form.MSFlexGrid1;
    const int top = grid.TopRow();
    const double lastCounted = top + Timeline().TimelineRowsPerScreen - 1;
    if (grid.Row() > top && grid.Row() < lastCounted) {
        ShowCurrentTask();
    } else {
        if (form.ActiveControl() == &form.Text1) {
            grid.SetFocus();
        }
        form.Text1.SetVisible(false);
    }
}

void ReleaseKeyInCellEditor(int keyCode, int shift) {
    HandleTimelineGridKey(keyCode, shift);
}

void TakeKeyboardInCellEditor() {
    Timeline().EditorTookKeyboard = true;
}

void PressMouseOnCellEditor(int button) {
    TimelineState& timeline = Timeline();
    timeline.EditorEnteredByClick = button == MouseButton::Left && timeline.EditorTookKeyboard;
    timeline.EditorTookKeyboard = false;
    F_Timeline2Form& form = F_Timeline2();
    if (form.MSFlexGrid1.Row() > 1 && button == MouseButton::Right && Shared().CurrentTask > 0) {
        form.PopupMenu(form.m2a_PopUp);
    }
}

void ReleaseMouseOnCellEditor() {
    TimelineState& timeline = Timeline();
    if (!timeline.EditorEnteredByClick) {
        return;
    }
    timeline.EditorEnteredByClick = false;
    TextBox& editor = F_Timeline2().Text1;
    editor.SetSelStart(0);
    editor.SetSelLength(static_cast<int>(TrimBlanks(editor.Text()).size()));
}

void HideTimelineColumn() {
    FlexGrid& grid = F_Timeline2().MSFlexGrid1;
    const int col = grid.Col();
    grid.SetColWidth(col, 0);
    if (col >= 0 && col < static_cast<int>(Timeline().ColumnShown.size())) {
        Timeline().ColumnShown[col][kTasksColumns] = 0;
    }
}

void RestoreAllTimelineColumns() {
    FlexGrid& grid = F_Timeline2().MSFlexGrid1;
    const SettingsValues defaults;
    std::array<int32_t, 7>& widths = Shared().Options.TimelineTaskColumnWidths;
    TimelineState& timeline = Timeline();
    for (int col = 0; col < kHitTestColumns; ++col) {
        if (grid.ColWidth(col) == 0) {
            widths[col] = defaults.TimelineTaskColumnWidths[col];
            grid.SetColWidth(col, widths[col]);
        }
        timeline.ColumnShown[col][kTasksColumns] = -1;
    }
}

}  // namespace kv
