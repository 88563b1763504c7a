/*
 * One click handler serves all four Command6 buttons and picks the effect by the current view: the
 * time sheet answers only the two row buttons, the entry and PERT views all four, and other views
 * none. A click is dropped while another change runs; otherwise the busy flag is held to the end
 * of the change. The used row count is refreshed before a row or column is inserted or removed.
 */
#include "ui/planning/row_column_buttons.h"

#include <cstdint>

#include "app/busy.h"
#include "app/shared_state.h"
#include "app/text_helpers.h"
#include "app/view_keys.h"
#include "forms/f_main1.h"
#include "model/planning/label_rows.h"
#include "ui/planning/cell_selection.h"
#include "ui/planning/hint_bar.h"
#include "ui/planning/rows_columns.h"
#include "ui/planning/view_layouts.h"

namespace kv {

namespace {

constexpr int kButtons = 4;
const char* const kHints[kButtons] = {"Insert Row", "Remove Row", "Insert Column", "Remove Column"};

// The operation of button `index` on row or column `place`.
void RunOperation(int index, int16_t place) {
    switch (index) {
        case 0:
            InsertRow(place);
            break;
        case 1:
            RemoveRow(place);
            break;
        case 2:
            InsertColumn(place);
            break;
        case 3:
            RemoveGridColumn(place);
            break;
        default:
            break;
    }
}

void ClickInTimeSheet(int index) {
    SharedState& shared = Shared();
    if (index == 0) {
        InsertRow(shared.SelectedLabelRow);
    } else if (index == 1) {
        RemoveRow(shared.SelectedLabelRow);
        TextBox& rowName = F_MAIN1().TextT1;
        // A disabled box cannot take the focus, so it is asked first.
        if (rowName.Enabled()) {
            rowName.SetFocus();
        }
    }
}

void ClickInPlanningView(int index) {
    SharedState& shared = Shared();
    // Row 0 means no selected row. The column buttons need a selected row too, although they work
    // on the column.
    if (shared.SelectedLabelRow != 0) {
        shared.ProjectChanged = -1;
        const bool rowButton = index < 2;
        RunOperation(index, rowButton ? shared.SelectedLabelRow
                                      : static_cast<int16_t>(shared.SelectedColumn + 1));
    }
    // Runs even when no operation did, as long as a cell is selected; -1 means none. The selection
    // counts from 0 and the marker from 1, so column 3, row 0 is marked at 4, 1.
    if (shared.SelectedColumn > -1 && shared.SelectedRow > -1) {
        int16_t column = static_cast<int16_t>(shared.SelectedColumn + 1);
        int16_t row = static_cast<int16_t>(shared.SelectedRow + 1);
        PlaceCellMarker(column, row);
    }
}

void ClickInPertView(int index) {
    SharedState& shared = Shared();
    // The map selection already counts from 1, with 0 for none, so it is passed on without the + 1
    // of the planning view. Both parts must be set, whichever one the button uses.
    if (shared.MapSelectedRow != 0 && shared.MapSelectedColumn != 0) {
        shared.ProjectChanged = -1;
        RunOperation(index, index < 2 ? shared.MapSelectedRow : shared.MapSelectedColumn);
        UpdatePertScrollbars();
    }
    PictureBox& chart = F_MAIN1().Picture1;
    if (chart.Enabled()) {
        chart.SetFocus();
    }
}

void ClickRowColumnButton(int index) {
    if (IsBusy()) {
        return;
    }
    const BusyScope busy;
    UpdateUsedRowCount();
    const std::string view = ToLowerCp1252(Shared().ViewKey);
    if (IsTimeSheetView()) {
        ClickInTimeSheet(index);
    } else if (view == ViewKeys::Entry) {
        ClickInPlanningView(index);
    } else if (view == ViewKeys::Pert) {
        ClickInPertView(index);
    }
}

}  // namespace

void InstallRowColumnButtonHandlers() {
    F_MAIN1Form& form = Forms().Instance<F_MAIN1Form>();
    form.Command6.Wire([](CommandButton& button) {
        button.onClick = [&button] { ClickRowColumnButton(button.Index()); };
        button.onMouseMove = [&button](int, int, double, double) {
            const int index = button.Index();
            // Keeps an index outside 0 to 3 from reading past the end of kHints.
            if (index >= 0 && index < kButtons) {
                ArmTooltip(button, index, kHints[index]);
            }
        };
    });
}

}  // namespace kv
