#pragma once
// Binds the File and Multiple Projects items of the timeline window's menu.

namespace kv {

void InstallTimelineWindowMenus();

}  // namespace kv
