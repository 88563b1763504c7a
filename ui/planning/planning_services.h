#pragma once
// What the planning view and task field bar offer the folders below them through the upward
// table.

#include "app/upward_services.h"

namespace kv {

void InstallPlanningServices(UpwardServices& services);

}  // namespace kv
