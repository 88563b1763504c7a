#pragma once
// The main windows (the main window and the timeline window) around the subproject
// dialogs, which leave them disabled while they are open.

namespace kv {

void DisableVisibleMainWindows();
// Each visible main window is enabled and pending events run.
void EnableVisibleMainWindows();

}  // namespace kv
