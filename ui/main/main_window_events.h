#pragma once
// The main window's own events: Load prepares the task field bar and the ASAP/ALAP list;
// Resize keeps the display size level and re-lays out the current view; Unload asks about
// saving; Ctrl+S saves.

#include <string>

namespace kv {

// Installs the handlers of the main window (its events, scroll bars and Save item); once a
// run, before the window loads.
void InstallMainWindowHandlers();

// The main window's font name, which the PERT painters use.
std::string GetMainFontName();

}  // namespace kv
