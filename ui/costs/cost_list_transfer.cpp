#include "ui/costs/cost_list_transfer.h"

#include "files/resource_list_commands.h"
#include "forms/f_main1.h"
#include "model/tasks/project_list_upkeep.h"
#include "ui/costs/cost_changes.h"
#include "ui/costs/cost_panel.h"
#include "ui/costs/cost_panel_editor.h"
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
    // The lists were replaced: the tasks' items follow them, and the rows name other entries now.
    SyncTaskItemsWithProjectLists();
    FollowTaskChange(TaskChange::Tasks, CostEditor().FilledFor());
    SortProjectResourceList();
    SortCommonExpenditureList();
}

}  // namespace kv
