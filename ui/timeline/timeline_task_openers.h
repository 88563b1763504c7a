#pragma once
// Commands that open something for the current task or for the timeline window: the cost
// panel on the task's resources or on the project's resource list, and the print dialog.

namespace kv {

// The cost panel on the project resource list, its cursor on the first resource.
void ShowProjectResourcesTab();
// The cost panel on the current task's resources, its cursor on the first assignment.
void OpenTaskCosts();
// Opens the print dialog; the printed legend takes the width of the grid's name column.
void PrintTimelineWindow();

}  // namespace kv
