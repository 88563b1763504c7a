#pragma once
// What the timeline window gives the folders below it.

#include "app/upward_services.h"

namespace kv {

void InstallTimelineServices(UpwardServices& services);

}  // namespace kv
