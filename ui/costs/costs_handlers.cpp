/*
 * Wires up the cost screens in one call, passing it on to the installer of each dialog, menu and
 * panel.
 */
#include "ui/costs/costs_handlers.h"

#include "ui/costs/cost_panel_handlers.h"
#include "ui/costs/currency_symbol.h"
#include "ui/costs/project_resources_dialog.h"
#include "ui/costs/task_costs_dialog.h"

namespace kv {

void InstallCostsHandlers() {
    InstallTaskCostsDialogHandlers();
    InstallProjectResourcesDialogHandlers();
    InstallCurrencyHandlers();
    InstallCostPanelHandlers();
}

}  // namespace kv
