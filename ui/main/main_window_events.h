#pragma once
// The main window's own events: Load prepares the task field bar and the ASAP/ALAP list;
// Resize keeps the display size level and re-lays out the current view; Unload asks about
// saving.

#include <string>

namespace kv {

// Installs the main window's own events and the handlers of its controls that stay within
// the window (scroll bars, row header, options, hints, board); once a run, before the window
// loads. Its menus, tool strip and keys are bound by the program.
void InstallMainWindowEvents();

// The main window's font name, which the PERT painters use.
std::string GetMainFontName();

}  // namespace kv
