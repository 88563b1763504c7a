#pragma once
// What ui/timesheet gives a run: the events of the main window's time-line panel (navigation
// buttons and their hints, the caption's hint, the row scroll bar, the drawing surface's keys),
// the services the folders below call through the upward table and the chart view they ask for.

#include "app/upward_services.h"

namespace kv {

// Once a run, before the main window loads.
void InstallTimesheetHandlers();
void InstallTimesheetServices(UpwardServices& services);
void InstallTimeSheetChartView();

}  // namespace kv
