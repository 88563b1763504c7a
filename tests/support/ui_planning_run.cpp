#include "tests/support/ui_planning_run.h"

#include "ui/planning/planning_handlers.h"

namespace kv::test {

UiPlanningRun::UiPlanningRun() {
    InstallPlanningHandlers();
    InstallPlanningServices(Services());
}

}  // namespace kv::test
