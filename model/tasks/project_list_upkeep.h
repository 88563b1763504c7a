#pragma once
// Keeping the resources and expenditures of every task of every subproject in step with the
// project's resource and common-expenditure lists.

namespace kv {

// Takes each assigned resource and each expenditure's rate from the list entry of the same
// name, and adds names missing from the lists while they have room.
void SyncTaskItemsWithProjectLists();

// Copies the rate of each assigned resource from the project resource entry of the same name.
void ApplyResourceRatesToAllTasks();

}  // namespace kv
