#pragma once
// What the main window's frame offers the folders below it through the upward table.

#include "app/upward_services.h"

namespace kv {

void InstallMainWindowServices(UpwardServices& services);

}  // namespace kv
