#pragma once
// What the PERT view gives the folders below it. Its canvas's keys and mouse are bound where
// the main window's are, since the canvas serves the Gantt view too.

#include "app/upward_services.h"

namespace kv {

void InstallPertServices(UpwardServices& services);
void InstallPertChartView();

}  // namespace kv
