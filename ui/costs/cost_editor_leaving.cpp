#include "ui/costs/cost_editor_leaving.h"

#include <cstdint>

#include "forms/f_timeline2.h"
#include "ui/costs/cost_grid_editors.h"
#include "ui/costs/cost_panel.h"
#include "ui/costs/cost_panel_state.h"
#include "ui/costs/project_list_grids.h"
#include "ui/costs/task_item_grids.h"

namespace kv {

namespace {

bool EditorHoldsAnEdit() {
    F_Timeline2Form& form = F_Timeline2();
    const CostPanelState& panel = CostPanel();
    return form.Picture7.Visible() && (form.Text2.Visible() || form.Combo1.Visible()) &&
           panel.CostPanelEditTab == OpenCostTab() && panel.CostPanelEditRow > 0 &&
           ShownEditorText() != panel.PlacedEditorText;
}

void StoreOnOpenTab(int tab) {
    const CostPanelState& panel = CostPanel();
    const int32_t row = panel.CostPanelEditRow;
    const int32_t col = panel.CostPanelEditCol;
    switch (tab) {
        case CostTab::TaskResources:
            StoreTaskResourceEdit();
            break;
        case CostTab::TaskExpenditures:
            StoreTaskExpenditureEdit();
            break;
        case CostTab::ProjectResources:
            CommitProjectResourceCell(row, col, row, col);
            break;
        default:
            CommitProjectExpenditureCell(row, col, row, col);
            break;
    }
}

}  // namespace

void StoreCostPanelEdit() {
    CostPanelState& panel = CostPanel();
    // A question the store shows may take the focus: that is no second leaving.
    if (panel.StoringLeftEdit || panel.CostPanelUpdateFlag == -1 || !EditorHoldsAnEdit()) {
        return;
    }
    panel.StoringLeftEdit = true;
    const int tab = OpenCostTab();
    StoreOnOpenTab(tab);
    // The editor goes on from the stored cell, which a sort may have moved.
    FlexGrid& grid = CostGridOfTab(tab);
    KeepEditorOnCell(grid);
    RecordEditedCell(grid);
    panel.StoringLeftEdit = false;
}

void LeaveCostPanelControl() {
    F_Timeline2Form& form = F_Timeline2();
    const Control* to = form.ActiveControl();
    // A move to another cell of the open grid stores the edit itself; the close button drops it.
    const bool storedOrDropped = to == &form.Text2 || to == &form.Combo1 ||
                                 to == &CostGridOfTab(OpenCostTab()) || to == &form.Command6;
    if (!storedOrDropped) {
        StoreCostPanelEdit();
    }
}

}  // namespace kv
