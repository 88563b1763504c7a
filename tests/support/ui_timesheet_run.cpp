/*
 * Installs the timesheet's handlers and both views once its state scope is constructed.
 */
#include "tests/support/ui_timesheet_run.h"

#include "ui/timesheet/timesheet_handlers.h"

namespace kv::test {

UiTimesheetRun::UiTimesheetRun() {
    InstallTimesheetHandlers();
    InstallTimeSheetChartView();
    InstallTimeSheetView(TimeSheetView());
}

}  // namespace kv::test
