#include "ui/costs/cost_list_transfer.h"

#include "files/resource_list_commands.h"
#include "forms/f_main1.h"
#include "ui/costs/cost_changes.h"
#include "ui/costs/cost_grid_editors.h"
#include "ui/costs/cost_panel.h"
#include "ui/costs/project_list_grids.h"

namespace kv {

void ExportCostLists() {
    ExportResourceList(F_MAIN1().CommonDialog1);
}

void ImportCostLists() {
    if (!ImportResourceList(F_MAIN1().CommonDialog1)) {
        return;
    }
    MarkProjectChanged();
    if (OpenCostTab() == CostTab::ProjectResources) {
        FillProjectResourceGrid();
    } else if (OpenCostTab() == CostTab::CommonExpenditures) {
        FillProjectExpenditureGrid();
    }
}

}  // namespace kv
