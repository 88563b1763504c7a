#pragma once
// The timeline window laid out for its size: tool strip, grid pane, splitter, chart area and
// navigation bar; then the chart rescaled and drawn.

namespace kv {

// Keeps the selected task and the update guard as it found them; does nothing while
// TimelineLayoutEnabled is 0.
void ArrangeTimelineWindow();

// The width part of the layout for the splitter's place, as the splitter moves: the grid pane
// ends at the splitter and the chart area takes the rest. Heights and the chart stay.
void FitPanesToSplitter();

// What the window needs right of the splitter for the whole cost panel: splitter, chart area
// and frame.
double CostPanelRoomRightOfSplitter();

// When the window first comes into view in a run: a size too small for the whole of the
// chart area's navigation bar and cost panel grows to the planning window's size, at least to
// the size they need, within the screen's work area.
void SizeForFirstShowing();

}  // namespace kv
