#include "ui/timeline/timeline_cell_editor.h"

#include "app/shared_state.h"
#include "app/text_helpers.h"
#include "base/fixed_text.h"
#include "forms/f_timeline2.h"
#include "ui/costs/cost_panel_keyboard.h"
#include "ui/timeline/timeline_grid.h"
#include "ui/timeline/timeline_opening.h"
#include "ui/timeline/timeline_row_entries.h"
#include "ui/timeline/timeline_state.h"
#include "ui/timeline/timeline_update_guard.h"

namespace kv {

bool IsEditableCell(int col) {
    return Shared().Rows == RowMode::Tasks && (col == kDescriptionColumn || col == kDurationColumn);
}

bool CurrentCellIsEditable() {
    return IsEditableCell(F_Timeline2().MSFlexGrid1.Col());
}

void PlaceCellEditor(EditorKeyboard keyboard) {
    F_Timeline2Form& form = F_Timeline2();
    TextBox& editor = form.Text1;
    const FlexGrid& grid = form.MSFlexGrid1;
    if (!CurrentCellIsEditable()) {
        editor.SetText("");
        editor.SetVisible(false);
        Timeline().PlacedCellText.clear();
        return;
    }
    editor.Move(grid.Left() + grid.CellLeft(), grid.Top() + grid.CellTop(), grid.CellWidth(),
                grid.CellHeight());
    const double chartEdge = form.Picture2.Left() - kEditorClearance;
    if (editor.Left() + editor.Width() > chartEdge && chartEdge - editor.Left() > 0) {
        editor.SetWidth(chartEdge - editor.Left());
    }
    const std::string text = grid.Text();
    editor.SetText(text);
    Timeline().PlacedCellText = TrimBlanks(text);
    editor.SetFontBold(grid.CellFontBold());
    editor.SetSelStart(0);
    editor.SetSelLength(static_cast<int>(TrimBlanks(text).size()));
    editor.SetVisible(true);
    // A refresh after a command typed in the cost panel leaves the keyboard there. The text
    // selected here stands: a later click in it places the caret.
    if (keyboard == EditorKeyboard::Given && !CostPanelHasKeyboard()) {
        editor.SetFocus();
        Timeline().EditorTookKeyboard = false;
    }
}

void BringCellEditorBack(bool wasShown) {
    if (wasShown) {
        PlaceCellEditor();
    } else {
        F_Timeline2().Text1.SetVisible(false);
    }
}

std::string TimelineTaskCell(int16_t column) {
    const FlexGrid& grid = F_Timeline2().MSFlexGrid1;
    return TrimBlanks(grid.TextMatrix(grid.Row(), column));
}

// The current row may be another task's or an outline row's, as right after a subproject
// switch: only the current task's own row takes its texts.
void SetTimelineTaskCell(int16_t column, const std::string& text) {
    FlexGrid& grid = F_Timeline2().MSFlexGrid1;
    if (Shared().Rows == RowMode::Tasks && TaskOfGridRow(grid.Row()) != Shared().CurrentTask) {
        return;
    }
    grid.SetTextMatrix(grid.Row(), column, text);
}

// The text is taken before the column moves, as the move's own cell entry would refill the
// editor from the cell.
std::optional<std::string> BeginTimelineDurationEdit() {
    F_Timeline2Form& form = F_Timeline2();
    FlexGrid& grid = form.MSFlexGrid1;
    std::optional<std::string> text;
    if (Shared().Rows == RowMode::Tasks && grid.Col() == kDurationColumn) {
        text = form.Text1.Text();
    }
    Timeline().DurationEditColumn = static_cast<int16_t>(grid.Col());
    Timeline().DurationEditEditorShown = form.Text1.Visible();
    {
        const TimelineUpdateScope update;
        grid.SetCol(kDurationColumn);
    }
    form.Text1.SetVisible(false);
    return text;
}

void ShowTimelineDuration(const std::string& text) {
    F_Timeline2().Text1.SetText(text);
    Timeline().PlacedCellText = TrimBlanks(text);
}

// The edit hid the editor only while it ran: a window whose command committed the duration
// (the calendar's Done, a link made) gives the keyboard back to an editor, not to nothing.
void EndTimelineDurationEdit() {
    const TimelineUpdateScope update;
    F_Timeline2Form& form = F_Timeline2();
    FlexGrid& grid = form.MSFlexGrid1;
    grid.SetCol(Timeline().DurationEditColumn);
    RefreshTimelineKeepingCell();
    if (Timeline().DurationEditEditorShown) {
        PlaceCellEditor(EditorKeyboard::Kept);
    } else {
        form.Text1.SetVisible(false);
    }
}

}  // namespace kv
