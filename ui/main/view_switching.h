#pragma once
// Switching the main window between the planning, PERT and time-line views.

#include <cstdint>

#include "app/view_keys.h"

namespace kv {

// firstTime goes to LayoutMainWindow: -1 puts the splitter back at its default place.
void ShowEntryView(int16_t firstTime);
// The planning view's key and control states.
void SetPlanningViewControls();
void ShowPertView();
// The caller has set the view key to a time-line word and the row mode.
void ShowTimeSheetView();
// Shows the current view again in the window's new size class. A new layout changes nothing of
// the project, so the project's changed flag stays as it was through the cell it re-selects.
void ReshowViewInNewSize();

// The main window follows the maximize preference of WindowsMaximized.
void ApplyWindowMaximizePreference();

// The main window's writer of the current task: the first task of a new project or of a view
// switched to.
void MakeMainWindowTaskCurrent(int16_t task);

}  // namespace kv
