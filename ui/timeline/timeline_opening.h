#pragma once
// Bringing the timeline window up and up to date.

namespace kv {

// From the planning window: the chart at the earliest task start and the checked scale.
void OpenTimelineView();
// The same from a button of the planning or summary window: at the window's saved place, or
// at the planning window's where its own is off the screen.
void OpenTimelineViewAtSavedPlace();
// The window comes into view once, whole on the screen, at the size and place it opens with.
void ShowTimelineWindow();
// Rebuilds the rows, refills the grid and redraws, keeping the grid cursor.
void RefreshTimeline();
// After a change made in another window: refreshes keeping cursor and pane width, and brings
// the timeline window to the front in place of the main window.
void RefreshTimelineInPlace();
// The same refresh, the grid's cell and the chart pane's width kept, nothing else changed.
void RefreshTimelineKeepingCell();

}  // namespace kv
