#pragma once
// The summary window's events, and what it gives the folders below it.

#include "app/upward_services.h"

namespace kv {

// Before the window's first load: start-up loads it while it reads the settings.
void InstallSummaryHandlers();

void InstallSummaryServices(UpwardServices& services);

}  // namespace kv
