#pragma once
// The cost panel's help window F_EstimateHelp: how to edit the grid of the open tab.

namespace kv {

// The open tab's help text in the window.
void SetCostPanelHelpText();
// Shows the window beside the timeline window, which keeps working.
void ShowCostPanelHelp();

void InstallCostPanelHelpHandlers();

}  // namespace kv
