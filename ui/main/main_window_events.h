#pragma once
// The main window's own events: Load prepares the task field bar and the ASAP/ALAP list;
// Resize keeps the display size level and re-lays out the current view; Unload asks about
// saving.

#include <string>

namespace kv {

// Installs the main window's own events; once a run, before the window loads.
void InstallMainWindowEvents();

// The main window's font name, which the PERT painters use.
std::string GetMainFontName();

}  // namespace kv
