/*
 * Installs the cost handlers once the panel, editor and opener scopes exist.
 */
#include "tests/support/ui_costs_run.h"

#include "ui/costs/costs_handlers.h"

namespace kv::test {

UiCostsRun::UiCostsRun() {
    InstallCostsHandlers();
}

}  // namespace kv::test
