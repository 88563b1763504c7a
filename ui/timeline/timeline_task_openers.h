#pragma once
// Commands that open something for the current task or for the timeline window: the cost
// panel on the task's resources or on the project's resource list.

namespace kv {

// The cost panel on the project resource list, its cursor on the first resource.
void ShowProjectResourcesTab();
// The cost panel on the current task's resources, its cursor on the first assignment.
void OpenTaskCosts();

}  // namespace kv
