#pragma once
// Binds the main window's menus, tool strip and keys to the commands of every folder.

namespace kv {

// Once a run, before the window loads.
void InstallMainWindowBindings();

}  // namespace kv
