#include "ui/pert/pert_handlers.h"

#include "ui/pert/pert_redraw.h"
#include "ui/pert/task_repositioning.h"

namespace kv {

void InstallPertServices(UpwardServices& services) {
    services.RedrawPertChart = RedrawPertChart;
    services.RepositionTasks = RepositionTasks;
}

}  // namespace kv
