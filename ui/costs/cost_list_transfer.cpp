#include "ui/costs/cost_list_transfer.h"

#include "files/resource_list_commands.h"
#include "forms/f_main1.h"
#include "ui/costs/cost_changes.h"
#include "ui/costs/cost_panel.h"

namespace kv {

void ExportCostLists() {
    ExportResourceList(F_MAIN1().CommonDialog1);
}

void ImportCostLists() {
    if (!ImportResourceList(F_MAIN1().CommonDialog1)) {
        return;
    }
    MarkProjectChanged();
    // The lists were replaced: their rows name other entries now.
    FollowTaskChange(TaskChange::Tasks);
}

}  // namespace kv
