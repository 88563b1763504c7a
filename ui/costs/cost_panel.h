#pragma once
// The task cost panel that lies over the timeline window's chart area: a button bar, a tab
// for each of its four grids (the current task's resources and expenditures, the project's
// resource and common expenditure lists) and a summary box of the current task's costs.

#include <cstdint>

namespace kv {

// The panel's tabs.
namespace CostTab {
inline constexpr int16_t TaskResources = 0;
inline constexpr int16_t TaskExpenditures = 1;
inline constexpr int16_t ProjectResources = 2;
inline constexpr int16_t CommonExpenditures = 3;
}  // namespace CostTab

// Fits the panel to the chart area and the open tab's grid to the panel, shown or not.
void ArrangeCostPanel();
// Fills the panel again for the current task while it is open.
void RefreshCostPanel();
// Shows the panel and fills its grids; the opener then selects a tab and a first row.
void OpenCostPanel();
// Hides the panel; a value still in an editor is not stored.
void CloseCostPanel();
// The tab just opened: laid out and filled, the help following it.
void SwitchCostPanelTab();
// Opens the tab, as the main window's cost icons do.
void SelectCostPanelTab(int16_t tab);
// The current task's name and costs in the summary box.
void ShowTaskCostSummary();

}  // namespace kv
