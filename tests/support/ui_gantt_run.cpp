/*
 * Installs the Gantt handlers, then the chart view, with the Gantt state already in scope.
 */
#include "tests/support/ui_gantt_run.h"

#include "ui/gantt/gantt_handlers.h"

namespace kv::test {

UiGanttRun::UiGanttRun() {
    InstallGanttHandlers();
    InstallGanttChartView();
}

}  // namespace kv::test
