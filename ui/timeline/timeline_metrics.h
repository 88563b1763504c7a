#pragma once
// The chart metrics of the shown scale, the resets of every showing of the timeline window,
// the set-up of its grid, buttons and File menu.

#include <cstdint>

#include "model/calendar/day_hours.h"

namespace kv {

void SetTimelineMetrics();
void SetUpTimelineControls();
// Counts the grid rows visible from the top row on and the spare height below them.
void MeasureVisibleGridRows();

}  // namespace kv
