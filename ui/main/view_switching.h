#pragma once
// Switching the main window between the planning, PERT and time-line views, redrawing the
// current view.

#include <cstdint>

namespace kv {

// firstTime goes to LayoutMainWindow: -1 puts the splitter back at its default place.
void ShowEntryView(int16_t firstTime);
// The planning view's key and control states.
void SetPlanningViewControls();
void ShowPertView();
// The caller has set the view key to a time-line word and the mode word.
void ShowTimeSheetView();
// Whether the task field bar is held while the view redraws, or may be refilled by the
// planning board's cell selection.
enum class FieldBarDuringRedraw { Held, Refillable };
// Redraws the current view from the data.
void RedrawCurrentView(FieldBarDuringRedraw fieldBar = FieldBarDuringRedraw::Held);

// Step W: the main window follows the maximize preference of WindowsMaximized.
void ApplyWindowMaximizePreference();

}  // namespace kv
