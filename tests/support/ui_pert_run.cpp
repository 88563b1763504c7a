#include "tests/support/ui_pert_run.h"

#include "ui/pert/pert_handlers.h"

namespace kv::test {

UiPertRun::UiPertRun() {
    InstallPertServices(Services());
    InstallPertChartView();
}

}  // namespace kv::test
