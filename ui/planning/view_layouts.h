#pragma once
// The PERT and Gantt views' canvas and scroll bars by display size level, the screen-height factor
// of its canvas, and the ranges and positions the shared scroll bars take in the PERT and planning
// views. Setting ranges and positions never scrolls a view.

#include <cstdint>

namespace kv {

// Sets the PERT view key and control states, and places the canvas, the scroll bars with their
// overlays and the corner square.
void LayoutPertView();
// Clears the chart canvas of the PERT and Gantt views and places it by display size level, with
// the scroll bars, their overlays and the corner square around it.
void PlaceChartCanvas();

// 0.7 to 1.3 from the screen's height in twips; 1 for a height on a band limit or whose
// factor falls outside.
float ComputeScreenScale(double screenHeight);

void UpdatePertScrollbars();
void UpdateEntryScrollbars();

}  // namespace kv
