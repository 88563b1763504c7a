#include "model/tasks/project_list_upkeep.h"

#include "base/pending.h"

namespace kv {

void SyncTaskItemsWithProjectLists() {
    pending("SyncTaskItemsWithProjectLists");
}

void ApplyResourceRatesToAllTasks() {
    pending("ApplyResourceRatesToAllTasks");
}

}  // namespace kv
