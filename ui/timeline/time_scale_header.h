#pragma once
// The caption and the header texts of a time-scale chart, for the timeline window and the main
// window's time sheet (screen or page) alike; where they set them otherwise is data.

#include <string>
#include <vector>

#include "platform/canvas.h"
#include "ui/timeline/timeline_coordinates.h"

namespace kv {

// The navigation bar's caption over the period; empty for the quarter and year scales.
std::string TimeScaleCaption(const TimelinePeriod& period);

// A header text with its top-left corner at (x, y), y 0 for the upper line and 1 for the lower.
struct HeaderText {
    double x = 0;
    double y = 0;
    std::string text;
    friend bool operator==(const HeaderText&, const HeaderText&) = default;
};

// Where a chart sets its header texts; the defaults are the screen's.
struct TimeScaleHeaderLayout {
    // The week's dates and the year's years.
    double upperY = 0;
    // The month's weekday letters, the week's weekday names and the year's months.
    double lowerY = 1;
    // How far left of its column's right edge a week's date begins.
    double weekDateInset = 0.8;
    double yearDaysPerColumn = kDaysPerYearColumn;
    // A year label stands after its month's first day (0) or at it (-1).
    int yearLabelDayShift = 0;
    // A month start's year comes before its month name, not after.
    bool yearBeforeMonth = false;
};

// The timeline window names a month start's year first.
inline constexpr TimeScaleHeaderLayout kTimelineWindowHeader{.yearBeforeMonth = true};

// What the chart prints in the header, its time columns beginning at x = left; the quarter
// scale's header is the background's.
std::vector<HeaderText> TimeScaleHeaderTexts(const TimelinePeriod& period, double left,
                                             const TimeScaleHeaderLayout& layout);

// Each text at its place, in the canvas's font and colour.
void PrintHeaderTexts(Canvas& canvas, const std::vector<HeaderText>& texts);

}  // namespace kv
