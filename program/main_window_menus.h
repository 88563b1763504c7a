#pragma once
// The commands of the main window's File, Edit, View, Reports, MultiProjects and Help menus
// and of the planning rows' pop-up menu; each does its own small step and calls the operation
// that does the rest.

#include <cstdint>

#include "app/row_mode.h"

namespace kv {

void InstallMenuCommands();

// The commands other controls run too.
void OpenFromMainWindow();
void PrintCurrentView();
void ShowTimeLineMode(RowMode mode);
// Recent project 1 to 4.
void OpenRecentProject(int16_t entry);

}  // namespace kv
