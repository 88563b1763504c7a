#pragma once
// Where a stretch of a task falls across a time-scale chart's period, for the timeline window
// and the main window's time sheet (screen or page) alike: its boxes and where its bar ends.
// Where the charts place a stretch otherwise is data.

#include <cstdint>
#include <optional>
#include <vector>

#include "ui/timeline/timeline_coordinates.h"

namespace kv {

// From the start day's working unit through the end day's working unit, both included.
struct BarSegment {
    double start = 0;
    int16_t startUnit = 0;
    double end = 0;
    int16_t endUnit = 0;
};

struct BarBox {
    double x = 0;
    double width = 0;
    friend bool operator==(const BarBox&, const BarBox&) = default;
};

struct BarExtent {
    // One box; on the day scale one for each run of working quarter-hours, perhaps none.
    std::vector<BarBox> boxes;
    // The right end before a box was widened to its least width.
    double endX = 0;
};

struct TimeScaleBarRules {
    double yearDaysPerColumn;
    // The year's period also takes a stretch that starts on the day after its last.
    bool yearTakesTheDayAfter;
    // A stretch that covers no column of the period: drawn, or no box at all.
    bool spanWithoutColumnDrawn;
    // Week and month: a day without working time before the bar is passed over like a weekend
    // day, rather than counted.
    bool daysOffPassedBeforeBar;
    // A drawn stretch that holds no whole day of the period (one that ends before it starts,
    // or the year's day after) stands where it starts rather than at the first day.
    bool spanWithoutDaysAtItsStart;
};

// The timeline window draws every stretch that reaches into the period where it starts, and
// starts a week's or month's bar where work does.
inline constexpr TimeScaleBarRules kTimelineWindowBars{kDaysPerYearColumn, true, true, true, true};

// The time columns begin at x = left; the day scale shows `timeColumns` hours. None when the
// stretch lies outside the period; no boxes when it reaches into it but covers no column and
// the rules draw no box for that.
std::optional<BarExtent> TimeScaleBarExtent(const TimelinePeriod& period, double left,
                                            double timeColumns, const BarSegment& segment,
                                            const TimeScaleBarRules& rules);

}  // namespace kv
