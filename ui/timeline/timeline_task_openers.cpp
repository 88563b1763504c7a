#include "ui/timeline/timeline_task_openers.h"

#include "forms/f_timeline2.h"
#include "ui/costs/cost_panel.h"
#include "ui/costs/cost_panel_editor.h"
#include "ui/costs/cost_panel_state.h"
#include "ui/timeline/current_task_display.h"

namespace kv {

namespace {

// The grid's cursor is put past the first row quietly, then on row 1 with the grid's events
// running, so that its cell entry places the editor on the first entry; the editor takes the
// keyboard there, and keeps it through the tab an opener selects next.
void OpenCostPanelAt(int16_t tab, FlexGrid& grid) {
    OpenCostPanel(TaskUnderGridCursor());
    F_Timeline2().SSTab1.SetTab(tab);
    CostPanelState& panel = CostPanel();
    panel.CostPanelUpdateFlag = -1;
    grid.SetRow(2);
    grid.SetCol(1);
    panel.CostPanelUpdateFlag = 0;
    grid.SetRow(0);
    grid.SetRow(1);
    CostEditor().TakeKeyboard();
}

}  // namespace

void ShowProjectResourcesTab() {
    OpenCostPanelAt(CostTab::ProjectResources, F_Timeline2().MSFlexGrid3);
}

void OpenTaskCosts() {
    OpenCostPanelAt(CostTab::TaskResources, F_Timeline2().MSFlexGrid2);
}

}  // namespace kv
