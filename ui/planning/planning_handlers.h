#pragma once
// What ui/planning gives a run: the behaviour of the planning board, its scroll bars, row
// header and task field bar on the main window, and the services it offers the folders below
// it through the upward table.

#include "app/upward_services.h"

namespace kv {

// Once a run, before the main window loads.
void InstallPlanningHandlers();
void InstallPlanningServices(UpwardServices& services);

}  // namespace kv
