#pragma once
// The events of the print preview and the two print dialogs, and the services printing
// offers the folders below it.

#include "app/upward_services.h"

namespace kv {

void InstallPrintingHandlers();
void InstallPrintingServices(UpwardServices& services);

}  // namespace kv
