#pragma once
// Closing the main window: the save question, the save, and the shut-down.

namespace kv {

// The Unload event of the main window; sets cancel to -1 to keep the window and the program.
// A close is refused while a change of project data runs, asks to save whenever the project
// has unsaved changes, and a save that fails keeps the program running with the project.
void CloseMainWindow(int& cancel);

}  // namespace kv
