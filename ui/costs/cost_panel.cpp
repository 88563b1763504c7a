#include "ui/costs/cost_panel.h"

#include <algorithm>
#include <cmath>

#include "app/shared_state.h"
#include "base/fixed_text.h"
#include "base/numbers.h"
#include "forms/f_estimate_help.h"
#include "forms/f_timeline2.h"
#include "model/costs/money_text.h"
#include "model/tasks/task_costs.h"
#include "model/tasks/work_files.h"
#include "platform/keys.h"
#include "ui/costs/cost_grid_editors.h"
#include "ui/costs/cost_panel_help.h"
#include "ui/costs/cost_panel_state.h"
#include "ui/costs/project_list_grids.h"
#include "ui/costs/task_item_grids.h"

namespace kv {

namespace {

constexpr double kMinChartAreaWidth = 500;
constexpr double kSummaryHeight = 1500;
constexpr double kMargin = 100;
constexpr double kImportGap = 1000;

// A computed size is taken only when it is greater than 0.
void SetWidthIfPositive(Control& control, double width) {
    if (width > 0) {
        control.SetWidth(width);
    }
}

double NotNegative(double size) {
    return std::max(0.0, std::round(size));
}

void PlacePanelParts(F_Timeline2Form& form) {
    PictureBox& area = form.Picture2;
    if (area.Width() < kMinChartAreaWidth) {
        area.SetWidth(kMinChartAreaWidth);
    }
    const double barHeight = form.Picture5.Height();
    PictureBox& panel = form.Picture7;
    panel.Move(area.Left(), area.Top(), area.Width(), area.Height());
    PictureBox& bar = form.Picture9;
    bar.Move(0, 0, area.Width(), barHeight);
    form.Command6.Move(bar.Width() - barHeight, 0, barHeight, barHeight);
    form.Command7.Move(form.Command6.Left() - form.Command6.Width(), 0, barHeight, barHeight);
    CommandButton& import = form.Command8(1);
    import.Move(form.Command7.Left() - form.Command7.Width() - kImportGap, 0, import.Width(),
                barHeight);
    CommandButton& exportButton = form.Command8(0);
    exportButton.Move(import.Left() - import.Width() - kMargin, 0, exportButton.Width(), barHeight);
    PictureBox& summary = form.Picture11;
    summary.SetHeight(kSummaryHeight);
    summary.SetLeft(0);
    summary.SetTop(panel.Height() - kSummaryHeight - kMargin);
    SetWidthIfPositive(summary, panel.Width());
    TabControl& tabs = form.SSTab1;
    tabs.SetLeft(kMargin);
    tabs.SetTop(bar.Top() + bar.Height() + kMargin);
    SetWidthIfPositive(tabs, panel.Width() - 250);
    tabs.SetHeight(NotNegative(panel.Height() - bar.Height() - 250 - summary.Height()));
}

// The open tab's grid on its page, with its headers and widths; the editor follows its cell.
void PlaceOpenGrid(F_Timeline2Form& form) {
    CostPanelState& state = CostPanel();
    TabControl& tabs = form.SSTab1;
    const int tab = tabs.Tab();
    FlexGrid& grid = CostGridOfTab(tab);
    const double tabRows = 2 * tabs.TabHeight();
    const int keptCol = grid.Col();
    const int keptRow = grid.Row();
    state.CostPanelUpdateFlag = -1;
    grid.SetLeft(kMargin);
    grid.SetTop(tabRows + kMargin);
    SetWidthIfPositive(grid, tabs.Width() - 450);
    grid.SetHeight(NotNegative(tabs.Height() - tabRows - 250));
    WriteCostGridHeaders(tab);
    SetCostGridColumnWidths(tab);
    grid.SetCol(keptCol);
    grid.SetRow(keptRow);
    if (state.CostPanelEditTab != tab) {
        // An editor left from another tab holds none of this grid's cells.
        HideCostEditors();
    } else if (form.Text2.Visible()) {
        form.Text2.SetLeft(tabs.Left() + grid.Left() + grid.CellLeft());
        form.Text2.SetFocus();
        form.Combo1.SetVisible(false);
    } else if (form.Combo1.Visible()) {
        form.Combo1.SetWidth(grid.CellWidth());
        form.Combo1.SetFocus();
        form.Text2.SetVisible(false);
    }
    state.CostPanelUpdateFlag = 0;
}

void FillOpenTabGrid(int tab) {
    const int16_t task = Shared().CurrentTask;
    switch (tab) {
        case CostTab::TaskResources:
            FillTaskResourceGrid(task);
            break;
        case CostTab::TaskExpenditures:
            FillTaskExpenditureGrid(task);
            break;
        case CostTab::ProjectResources:
            FillProjectResourceGrid();
            break;
        case CostTab::CommonExpenditures:
            FillProjectExpenditureGrid();
            break;
        default:
            break;
    }
}

// Row 1, column 1 of the grid becomes its current cell quietly, and the cell under the editor
// when the grid is the open tab's, which the editor stands on.
void StartOnFirstCell(FlexGrid& grid) {
    CostPanelState& state = CostPanel();
    state.CostPanelUpdateFlag = -1;
    grid.SetRow(1);
    grid.SetCol(1);
    if (IsOpenCostGrid(grid)) {
        RecordEditedCell(grid);
    }
    F_Timeline2().SetMousePointer(MousePointer::Arrow);
}

}  // namespace

void ArrangeCostPanel() {
    F_Timeline2Form& form = F_Timeline2();
    PlacePanelParts(form);
    PlaceOpenGrid(form);
}

// A refill places the panel's editor, which must not take the keyboard from where the user is.
void RefreshCostPanel() {
    Control* const keyboard = F_Timeline2().ActiveControl();
    const int16_t task = Shared().CurrentTask;
    FillProjectResourceGrid();
    FillProjectExpenditureGrid();
    if (OpenCostTab() == CostTab::TaskExpenditures) {
        FillTaskExpenditureGrid(task);
    } else {
        FillTaskResourceGrid(task);
    }
    ShowTaskCostSummary();
    if (keyboard != nullptr) {
        keyboard->SetFocus();
    }
}

void OpenCostPanel() {
    CostPanelState& state = CostPanel();
    F_Timeline2Form& form = F_Timeline2();
    const int16_t task = Shared().CurrentTask;
    const int16_t kept = state.CostPanelUpdateFlag;
    state.ResourceSortRunning = 0;
    state.ExpenditureSortRunning = 0;
    state.CostPanelUpdateFlag = -1;
    form.Picture7.SetVisible(true);
    FillTaskResourceGrid(task);
    StartOnFirstCell(form.MSFlexGrid2);
    FillTaskExpenditureGrid(task);
    FillProjectResourceGrid();
    StartOnFirstCell(form.MSFlexGrid3);
    state.CostPanelUpdateFlag = kept;
}

void CloseCostPanel() {
    F_Timeline2().Picture7.SetVisible(false);
}

void SwitchCostPanelTab() {
    ArrangeCostPanel();
    HideCostEditors();
    FillOpenTabGrid(OpenCostTab());
    const F_EstimateHelpForm& help = Forms().Instance<F_EstimateHelpForm>();
    if (help.IsLoaded() && help.Visible()) {
        SetCostPanelHelpText();
    }
}

void SelectCostPanelTab(int16_t tab) {
    F_Timeline2().SSTab1.SetTab(tab);
}

void ShowTaskCostSummary() {
    const SharedState& shared = Shared();
    ControlArray<Label>& values = F_Timeline2().Label11;
    const int16_t task = shared.CurrentTask;
    if (task < 1 || task > shared.TaskCount) {
        for (int index = 0; index <= 5; ++index) {
            values(index).SetCaption("");
        }
        return;
    }
    WorkFiles& work = Work();
    values(5).SetCaption(TrimBlanks(work.current.tasks.Read(task).Description));
    const int16_t percent = work.current.resources.Read(task).PercentComplete;
    const auto labor = static_cast<float>(ComputeTaskLaborCost(task));
    const auto expense = static_cast<float>(ComputeTaskExpenseCost(task));
    const float total = expense + labor;
    const CurrencyStyle& style = shared.Options.Currency;
    values(0).SetCaption(FormatCurrencyAmount(labor, -1, style));
    values(1).SetCaption(FormatCurrencyAmount(expense, -1, style));
    values(2).SetCaption(FormatCurrencyAmount(total, -1, style));
    values(3).SetCaption(NumberTextTrimmed(percent));
    values(4).SetCaption(FormatCurrencyAmount(total * static_cast<float>(percent) / 100, 0, style));
}

}  // namespace kv
