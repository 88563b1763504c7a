#pragma once
// The link repair utility F_Repair: it finds the one task whose predecessors keep the project
// from scheduling and deletes them, or else offers to delete the links of every task. Its only
// opener, the main window's Toolbox item, stays hidden.

#include <string>

namespace kv {

// Disables the main window, shows the utility and judges the project by one schedule run.
void OpenLinkRepair();

// A click on Continue (0), Cancel (1) or Done (2), acting by the utility's step. A button that
// is disabled, as all are while a scan runs, does nothing.
void RepairProjectLinks(int index);

// The verdict after a successful search, naming the task and its subproject as stored.
std::string CorrectedText(const std::string& taskName, const std::string& subprojectName);

void InstallLinkRepairHandlers();

}  // namespace kv
