#pragma once
// Binds the main window: its own events, then its menus, tool strip and keys to the commands
// of every folder.

namespace kv {

// Once a run, before the window loads.
void InstallMainWindowBindings();

}  // namespace kv
