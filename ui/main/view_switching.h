#pragma once
// Switching the main window between the planning, PERT and time-line views, redrawing the
// current view, and the test for a time-line view key.

#include <cstdint>

namespace kv {

// firstTime goes to LayoutMainWindow: -1 puts the splitter back at its default place.
void ShowEntryView(int16_t firstTime);
// The view key "entry" and the planning view's control states.
void SetPlanningViewControls();
void ShowPertView();
// The caller has set the view key to a time-line word and the mode word.
void ShowTimeSheetView();
// Redraws the current view from the data, leaving the task field bar alone.
void RedrawCurrentView();
// True when the view key, in lower case, is one of the five time-line words.
bool IsTimeSheetView();

// Step W: the main window follows the maximize preference of WindowsMaximized.
void ApplyWindowMaximizePreference();

}  // namespace kv
