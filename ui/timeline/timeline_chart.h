#pragma once
// The chart beside the timeline grid.

#include <string>
#include <vector>

#include "ui/timeline/timeline_coordinates.h"

namespace kv {

// The background of the shown period: period lines, non-working days, month labels.
void DrawTimelineGrid();
// The caption, the time-scale header and the bars (or the load) of the rows shown, over the
// background. The week scale moves the start back to its Sunday, the day scale takes the view
// start date for it. In the task mode the task on the grid's top row becomes CurrentTask.
void DrawTimelineChart(double& viewStartDate);

// The navigation bar's caption over the period.
std::string TimelinePeriodCaption(const TimelinePeriod& period);

// A header text with its top-left corner at (x, y), y 0 for the upper line and 1 for the lower.
struct HeaderText {
    double x = 0;
    double y = 0;
    std::string text;
    friend bool operator==(const HeaderText&, const HeaderText&) = default;
};
// What the chart prints in the header; the quarter scale's header is the background's.
std::vector<HeaderText> TimelineHeaderTexts(const TimelinePeriod& period);

}  // namespace kv
