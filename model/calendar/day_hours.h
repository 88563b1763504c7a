#pragma once
// The hours the day scales of both time-lines show for a date: the shifts' hours widened to
// blocks of six, or 6 a.m. to 6 p.m. when they fit in there or the day has no shifts.

#include <cstdint>

namespace kv {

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
