#pragma once
// Where a stretch of a task falls across the chart's period: its boxes and the x its bar text
// follows.

#include <cstdint>
#include <optional>
#include <vector>

#include "ui/timeline/timeline_coordinates.h"

namespace kv {

// From the start day's working unit through the end day's working unit, both included; the days
// are whole days.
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

// None when the segment lies outside the period.
std::optional<BarExtent> TimelineBarExtent(const TimelinePeriod& period, const BarSegment& segment);

}  // namespace kv
