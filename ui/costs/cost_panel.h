#pragma once
// The task cost panel that lies over the timeline window's chart area: a button bar, a tab
// for each of its four grids (the current task's resources and expenditures, the project's
// resource and common expenditure lists) and a summary box of the current task's costs.

#include <cstdint>

#include "ui/costs/cost_grid_editors.h"

namespace kv {

// Fits the panel to the chart area and the open tab's grid to the panel, shown or not.
void ArrangeCostPanel();
// What the open panel follows: another task became the current one, or tasks moved or were
// removed, or the project changed.
enum class TaskChange { CurrentTask, Tasks };
// The one notice of such a change, with the task under the timeline grid's cursor (0 for none):
// the panel's box, grids and stores name that task. The panel shows it and the lists again,
// unless it shows that task already as it was filled for it.
void FollowTaskChange(TaskChange change, int16_t task);
// Tasks moved or were removed, or the project changed: what the panel shows names no task or
// entry any more, so nothing typed there is stored, and the next notice fills it again.
void ForgetCostPanelTasks();
// Shows the panel and fills its grids for the task; the opener then selects a tab and a first
// row.
void OpenCostPanel(int16_t task);
// Hides the panel; what was typed in its editor is stored first.
void CloseCostPanel();
// The tab just opened: laid out and filled, the help following it.
void SwitchCostPanelTab();
// Opens the tab, as the main window's cost icons do.
void SelectCostPanelTab(int16_t tab);

}  // namespace kv
