/*
 * Installs the PERT chart view on top of the finished Gantt run.
 */
#include "tests/support/ui_pert_run.h"

#include "ui/pert/pert_handlers.h"

namespace kv::test {

UiPertRun::UiPertRun() {
    InstallPertChartView();
}

}  // namespace kv::test
