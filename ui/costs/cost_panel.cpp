#include "ui/costs/cost_panel.h"

#include <algorithm>
#include <cmath>

#include "forms/f_estimate_help.h"
#include "forms/f_timeline2.h"
#include "ui/costs/cost_grid_editors.h"
#include "ui/costs/cost_panel_editor.h"
#include "ui/costs/cost_panel_help.h"
#include "ui/costs/cost_panel_state.h"
#include "ui/costs/cost_summary.h"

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
    CostEditor().FollowLayout();
    state.CostPanelUpdateFlag = 0;
}

// The open task tab's grid and both lists; the other task grid is filled when its tab opens.
void RefreshCostPanel(int16_t task) {
    CostPanelEditor& editor = CostEditor();
    editor.Fill(CostTab::ProjectResources, 0);
    editor.Fill(CostTab::CommonExpenditures, 0);
    editor.Fill(OpenCostTab() == CostTab::TaskExpenditures ? CostTab::TaskExpenditures
                                                           : CostTab::TaskResources,
                task);
    ShowTaskCostSummary(task);
}

}  // namespace

void ArrangeCostPanel() {
    F_Timeline2Form& form = F_Timeline2();
    PlacePanelParts(form);
    PlaceOpenGrid(form);
}

// What was typed goes first into the task or entry it was typed for.
void FollowTaskChange(TaskChange change, int16_t task) {
    CostPanelEditor& editor = CostEditor();
    F_Timeline2Form& form = F_Timeline2();
    // The numbers held may name other tasks now: typing left for them goes nowhere.
    if (change == TaskChange::Tasks) {
        editor.Forget();
    }
    if (!form.Picture7.Visible() || (change == TaskChange::CurrentTask && editor.Shows(task))) {
        return;
    }
    editor.StoreTyped();
    ArrangeCostPanel();
    RefreshCostPanel(task);
}

void ForgetCostPanelTasks() {
    CostEditor().Forget();
}

void OpenCostPanel(int16_t task) {
    CostPanelState& state = CostPanel();
    CostPanelEditor& editor = CostEditor();
    F_Timeline2Form& form = F_Timeline2();
    editor.StoreTyped();
    state.ResourceSortRunning = 0;
    state.ExpenditureSortRunning = 0;
    form.Picture7.SetVisible(true);
    // The panel covers the chart area whole: the chart drawn under it would only make the panel
    // paint again.
    form.Picture2.SetVisible(false);
    ArrangeCostPanel();
    editor.Fill(CostTab::TaskResources, task);
    editor.Fill(CostTab::TaskExpenditures, task);
    editor.Fill(CostTab::ProjectResources, 0);
    ShowTaskCostSummary(task);
    form.SetMousePointer(MousePointer::Arrow);
}

// The X is a way out of the editor like any other: what was typed is stored first.
void CloseCostPanel() {
    CostEditor().StoreTyped();
    F_Timeline2Form& form = F_Timeline2();
    form.Picture2.SetVisible(true);
    form.Picture7.SetVisible(false);
}

void SwitchCostPanelTab() {
    CostPanelEditor& editor = CostEditor();
    ArrangeCostPanel();
    editor.Hide();
    const int tab = OpenCostTab();
    editor.Fill(tab, editor.FilledFor());
    const F_EstimateHelpForm& help = Forms().Instance<F_EstimateHelpForm>();
    if (help.IsLoaded() && help.Visible()) {
        SetCostPanelHelpText();
    }
}

void SelectCostPanelTab(int16_t tab) {
    F_Timeline2().SSTab1.SetTab(tab);
}

}  // namespace kv
