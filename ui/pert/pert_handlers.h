#pragma once
// What the PERT view gives the folders below it: its chart view. Its canvas's keys and mouse are
// bound where the main window's are, since the canvas serves the Gantt view too.

namespace kv {

void InstallPertChartView();

}  // namespace kv
