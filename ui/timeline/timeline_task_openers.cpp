#include "ui/timeline/timeline_task_openers.h"

#include "app/shared_state.h"
#include "app/upward_services.h"
#include "base/numbers.h"
#include "forms/f_timeline2.h"
#include "ui/costs/cost_panel.h"
#include "ui/costs/cost_panel_state.h"
#include "ui/timeline/timeline_state.h"

namespace kv {

namespace {

// The legend base width belongs to a name column of this width.
constexpr double kLegendColumnWidth = 1500;

// The grid's cursor is put past the first row quietly, then on row 1 with the grid's events
// running, so that its cell entry places the editor on the first entry.
void OpenCostPanelAt(int16_t tab, FlexGrid& grid) {
    OpenCostPanel();
    F_Timeline2().SSTab1.SetTab(tab);
    CostPanelState& panel = CostPanel();
    panel.CostPanelUpdateFlag = -1;
    grid.SetRow(2);
    grid.SetCol(1);
    panel.CostPanelUpdateFlag = 0;
    grid.SetRow(0);
    grid.SetRow(1);
}

}  // namespace

void ShowProjectResourcesTab() {
    OpenCostPanelAt(CostTab::ProjectResources, F_Timeline2().MSFlexGrid3);
}

void OpenTaskCosts() {
    OpenCostPanelAt(CostTab::TaskResources, F_Timeline2().MSFlexGrid2);
}

void PrintTimelineWindow() {
    Upward().OpenPrinterDialog();
    const FlexGrid& grid = F_Timeline2().MSFlexGrid1;
    const int nameColumn = grid.Cols() > 1 ? 1 : 0;
    TimelineState& timeline = Timeline();
    const double width = RoundHalfEven(static_cast<double>(timeline.LegendBaseWidth) *
                                       grid.ColWidth(nameColumn) / kLegendColumnWidth);
    const int16_t legend = ToInt16Clamped(width);
    timeline.ChartLeftOffset = legend;
    Shared().TimeSheetLegendWidth = legend;
}

}  // namespace kv
