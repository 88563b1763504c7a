/*
 * Opens or closes one row or column of the planning grid and brings the current view up to date.
 * Each operation checks its limits before it touches anything, remembers the selection in a
 * KeptSelection, shifts the model, and then redraws according to the view key. In the entry view
 * the cell is selected again and the focus is placed. The selection indexes are put back when the
 * operation returns, so the steps in between may change them freely.
 */
#include "ui/planning/rows_columns.h"

#include "app/message_box.h"
#include "app/shared_state.h"
#include "app/text_helpers.h"
#include "app/view_keys.h"
#include "base/fixed_text.h"
#include "forms/f_main1.h"
#include "model/planning/grid_shifts.h"
#include "model/planning/label_rows.h"
#include "model/planning/map_grid.h"
#include "ui/planning/board_painter.h"
#include "ui/planning/cell_selection.h"
#include "ui/planning/chart_views.h"
#include "ui/planning/command_states.h"
#include "ui/planning/planning_views.h"
#include "ui/planning/row_header.h"
#include "ui/planning/time_sheet_view.h"

namespace kv {

namespace {

// The selection as it was before an operation; it is put back when the operation ends.
class KeptSelection {
  public:
    // Reads the selection at construction, so the object has to exist before the model is shifted
    // or the board redrawn.
    KeptSelection() : row_(Shared().SelectedRow), column_(Shared().SelectedColumn) {}
    // Runs when the operation returns, after the focus has been set, and overrides what SelectCell
    // and the focus events left in the selection.
    ~KeptSelection() {
        Shared().SelectedRow = row_;
        Shared().SelectedColumn = column_;
    }
    // A copy would write the old selection back a second time, when it is destroyed.
    KeptSelection(const KeptSelection&) = delete;
    KeptSelection& operator=(const KeptSelection&) = delete;

    // Selects the cell at the same place of the board. While SelectCell runs, the selection
    // points where the previously selected box now lies, so that box is repainted there.
    void Reselect(int16_t rowShift, int16_t columnShift) const {
        // With selected row index 4 and a shift of 1, SelectedRow is 5 during the call while
        // SelectCell is asked for index 4, less the scroll offset.
        SharedState& shared = Shared();
        shared.SelectedRow = static_cast<int16_t>(row_ + rowShift);
        shared.SelectedColumn = static_cast<int16_t>(column_ + columnShift);
        SelectCell(static_cast<int16_t>(column_ - shared.FirstVisibleColumn),
                   static_cast<int16_t>(row_ - shared.FirstVisibleRow));
    }

  private:
    int16_t row_;
    int16_t column_;
};

// When the board is disabled the focus stays where it is.
void FocusBoard() {
    PictureBox& board = F_MAIN1().Picture3;
    if (board.Enabled()) {
        board.SetFocus();
    }
}

// The rows are rebuilt before the chart is drawn from them. InsertRow passes -1 and RemoveRow
// passes 0.
void RedrawTimeSheet(int16_t inserted) {
    TimeSheetView().rebuildRows(inserted);
    ChartViewOf(MainView::TimeLine).redraw();
}

// After a removed row, the title box of the row above the selection keeps the typing going;
// when that row is not shown, the board takes the focus.
void FocusAfterRemovedRow() {
    const SharedState& shared = Shared();
    F_MAIN1Form& form = F_MAIN1();
    // With SelectedRow 5 and FirstVisibleRow 2 this is box 2, which shows row index 4. A selection
    // in the top visible row gives -1, and the board takes the focus.
    const int index = shared.SelectedRow - shared.FirstVisibleRow - 1;
    if (shared.RowTitleEditing == -1 && index >= 0 && form.Text2.Exists(index)) {
        form.Text2(index).SetFocus();
    } else {
        FocusBoard();
    }
}

}  // namespace

// Rows from 2 to LabelRowCount can be opened while the count is below MaxRows - 1: with MaxRows
// 100 a plan of 98 rows still takes one, a plan of 99 does not. The limits are tested first and
// refuse without a message, so in a full grid row 1 gets none either.
void InsertRow(int16_t row) {
    SharedState& shared = Shared();
    if (row < 1 || shared.LabelRowCount >= shared.MaxRows - 1 || row > shared.LabelRowCount) {
        return;
    }
    if (row == 1) {
        ShowMessage("Can Not Insert In 1st Row", 0, "Error");
        return;
    }
    const KeptSelection kept;
    OpenLabelRow(row);
    const std::string view = LowerCaseViewKey();
    if (view == ViewKeys::Entry) {
        DrawLabelRows();
        RedrawPlanningGrid();
        // The box selected before now lies one row lower, hence the row shift of 1.
        kept.Reselect(1, 0);
        FocusBoard();
    } else if (view == ViewKeys::Pert) {
        RedrawPert();
    } else if (IsTimeSheetView()) {
        RedrawTimeSheet(-1);
    }
}

void RemoveRow(int16_t row) {
    SharedState& shared = Shared();
    // Row 0 (no selection) would shift every row and task up by one.
    if (row < 1 || row > shared.LabelRowCount) {
        return;
    }
    if (row == 1) {
        ShowMessage("Can Not Remove First Row", 0, "Error");
        return;
    }
    // A title of blanks counts as empty, but a task anywhere in the row blocks the removal.
    if (!TrimBlanks(ReadLabelRecord(row).label).empty() || RowHasTask(row)) {
        ShowMessage("Can Not Remove Row Containing Data", 0, "Error");
        return;
    }
    const KeptSelection kept;
    CloseLabelRow(row);
    const std::string view = LowerCaseViewKey();
    if (view == ViewKeys::Entry) {
        DrawLabelRows();
        int16_t off = 0;
        UpdateCommandStates(off);
        RedrawPlanningGrid();
        kept.Reselect(0, 0);
        // Comes after the reselection, because the box to focus is worked out from SelectedRow.
        FocusAfterRemovedRow();
    } else if (view == ViewKeys::Pert) {
        RedrawPert();
    } else if (IsTimeSheetView()) {
        RedrawTimeSheet(0);
    }
}

// The change to the plan is a shift of tasks, with no label rows involved, so only the entry and
// network views are redrawn.
void InsertColumn(int16_t column) {
    SharedState& shared = Shared();
    if (column < 1) {
        return;
    }
    // The used column count is worked out afresh, as both limits below depend on it.
    ComputeUsedColumnCount();
    if (shared.UsedColumnCount >= shared.MaxColumns - 1 || column > shared.UsedColumnCount) {
        return;
    }
    if (column == 1) {
        ShowMessage("Can Not Insert At 1st Column", 0, "Error");
        return;
    }
    const KeptSelection kept;
    ShiftTaskColumns(column, 1);
    const std::string view = LowerCaseViewKey();
    if (view == ViewKeys::Entry) {
        RedrawPlanningGrid();
        kept.Reselect(0, 1);
        FocusBoard();
    } else if (view == ViewKeys::Pert) {
        RedrawPert();
    }
}

void RemoveGridColumn(int16_t column) {
    SharedState& shared = Shared();
    // Column 0 (no selection) would move every task into column -1.
    if (column < 1) {
        return;
    }
    ComputeUsedColumnCount();
    if (column > shared.UsedColumnCount) {
        return;
    }
    if (column == 1) {
        ShowMessage("Can Not Remove First Column", 0, "Error");
        return;
    }
    // Only an empty column may be closed; the shift by -1 then moves tasks into the gap.
    if (ColumnHasTask(column)) {
        ShowMessage("Can Not Remove Column Containing Data", 0, "Error");
        return;
    }
    const KeptSelection kept;
    ShiftTaskColumns(column, -1);
    const std::string view = LowerCaseViewKey();
    if (view == ViewKeys::Entry) {
        int16_t off = 0;
        UpdateCommandStates(off);
        RedrawPlanningGrid();
        // The box selected before has moved one column left: for column index 4, SelectedColumn is
        // 3 while SelectCell selects index 4 again.
        kept.Reselect(0, -1);
        FocusBoard();
    } else if (view == ViewKeys::Pert) {
        RedrawPert();
    }
}

}  // namespace kv
