#pragma once
// What ui/main gives a run: the behaviour of the main window's frame (its own events, options
// and splitters), and the services it offers the folders below it through the upward table.
// Its menus, tool strip and keys are bound by the program.

#include "app/upward_services.h"

namespace kv {

// Once a run, before the main window loads.
void InstallMainHandlers();
void InstallMainServices(UpwardServices& services);

}  // namespace kv
