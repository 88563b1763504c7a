/*
 * Installs the subproject handlers on top of the finished timesheet run.
 */
#include "tests/support/ui_subprojects_run.h"

#include "ui/subprojects/subprojects_handlers.h"

namespace kv::test {

UiSubprojectsRun::UiSubprojectsRun() {
    InstallSubprojectsHandlers();
}

}  // namespace kv::test
