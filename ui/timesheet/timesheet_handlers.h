#pragma once
// What ui/timesheet gives a run: the events of the main window's time-line panel (navigation
// buttons and their hints, the caption's hint, the row scroll bar, the drawing surface's keys),
// the chart view the folders below ask for and the time-line view's hooks they reach.

#include "ui/planning/time_sheet_view.h"

namespace kv {

// Once a run, before the main window loads.
void InstallTimesheetHandlers();
void InstallTimeSheetChartView();
// Fills every hook but the summary row's title, which the summary window fills.
void InstallTimeSheetView(TimeSheetViewHooks& view);

}  // namespace kv
