#pragma once
// The navigation bar's buttons: the shown period stepped within limits around today, and the
// zoom through the scales two years, one year, quarter, month, week, day.

#include <cstdint>

namespace kv {

// Buttons 0 to 3 ("<<", ">>", "<", ">") step by the scale, 4 to 9 by 31, 7 and 1 days back (even)
// and on (odd), 10 zooms in and 11 out. Every step, made or refused, redraws the chart; a zoom
// opens the window again instead.
void StepTimelineView(int16_t button);

// Each checks its scale on the main window's menu and opens the window at it again, from the
// earliest task start.
void SetTimelineScaleDay();
void SetTimelineScaleWeek();
void SetTimelineScaleMonth();
void SetTimelineScaleQuarter();
// One or two years by the years shown.
void SetTimelineScaleYear();

}  // namespace kv
