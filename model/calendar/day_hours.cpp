/*
 * Turns a date's shift bounds from ShiftsOfDate into clock hours, then widens them to six-hour
 * blocks for display, keeping the 7 to 18 default unless the blocks reach outside it.
 */
#include "model/calendar/day_hours.h"

#include <algorithm>
#include <optional>

#include "model/calendar/calendar_model.h"

namespace kv {

namespace {

// The hour (1 to 24) a shift bound touches; 0 for a bound that touches none. A start at
// midnight counts only when its shift runs on.
int HourOfBound(int unit, bool start, int matchingEnd) {
    if (unit > 0) {
        return unit / 4 + 1;
    }
    return unit == 0 && start && matchingEnd > 0 ? 1 : 0;
}

}  // namespace

TimelineDayHours GetTimelineDayHours(double date) {
    TimelineDayHours hours;
    hours.firstShown = 7;
    hours.lastShown = 18;
    hours.count = 12;
    const std::optional<ShiftBounds> shifts = ShiftsOfDate(Calendar(), date);
    if (!shifts) {
        return hours;
    }
    int first = 24;
    int last = 1;
    for (int k = 0; k < 3; ++k) {
        // An empty shift's -1 becomes 0, which HourOfBound ignores for an end.
        const int end = std::max<int>(shifts->end[k], 0);
        for (const int hour : {HourOfBound(std::max<int>(shifts->start[k], 0), true, end),
                               HourOfBound(end, false, end)}) {
            if (hour > 0) {
                first = std::min(first, hour);
                last = std::max(last, hour);
            }
        }
    }
    hours.firstWorking = static_cast<int16_t>(first);
    hours.lastWorking = static_cast<int16_t>(last);
    // Blocks begin at hours 1, 7, 13 and 19. Quarters 32 to 67 touch hours 9 to 17, which widen to
    // 7 to 18; a start at quarter 20 is hour 6 and widens to 1.
    first = (first - 1) / 6 * 6 + 1;
    last = (last - 1) / 6 * 6 + 6;
    if (first <= 5 || last > 18) {
        hours.firstShown = static_cast<int16_t>(first);
        hours.lastShown = static_cast<int16_t>(last);
        hours.count = static_cast<int16_t>(last - first + 1);
    }
    return hours;
}

}  // namespace kv
