#pragma once
// The chart metrics of the shown scale, the resets of every showing of the timeline window,
// the set-up of its grid, buttons and File menu, and the hours the day scale shows.

#include <cstdint>

namespace kv {

void SetTimelineMetrics();
void SetUpTimelineControls();
// Counts the grid rows visible from the top row on and the spare height below them.
void MeasureVisibleGridRows();

struct TimelineDayHours {
    int16_t firstShown = 0;
    int16_t lastShown = 0;
    // The hours the shifts touch before the widening to blocks of six; 0 on a holiday or a
    // weekend day without shifts of its own.
    int16_t firstWorking = 0;
    int16_t lastWorking = 0;
    // Hours shown, firstShown .. lastShown; hour h begins at h - 1 o'clock.
    int16_t count = 0;
};
TimelineDayHours GetTimelineDayHours(double date);

}  // namespace kv
