#pragma once
// The event handlers of the subproject windows: the two name dialogs, and the File and
// Multiple Projects items of the timeline window's menu.

namespace kv {

void InstallSubprojectHandlers();

}  // namespace kv
