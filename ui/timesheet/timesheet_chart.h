#pragma once
// The time-line's foreground over its background: the caption, the header of the scale, and
// the task bars (or, in the resource modes, the loads); in the task mode the task on the
// cursor row becomes the current task.

#include <string>
#include <vector>

#include "ui/timesheet/timesheet_bars.h"

namespace kv {

// startDate: the week scale moves it back to its Sunday, the day scale sets it to the view
// start date; callers other than the navigation steps pass a copy.
void DrawTimeSheetChart(double& startDate);

// What the chart shows from the start date (the week scale's Sunday already taken), at the
// scale the view key names exactly (another word as the month scale).
TimeSheetPeriod TimeSheetPeriodFrom(double startDate);
// The same at a given scale.
TimeSheetPeriod TimeSheetPeriodFrom(double startDate, TimelineScale scale);

// The caption over the period; empty for the quarter and year scales.
std::string TimeSheetCaption(const TimeSheetPeriod& period);

// A header text with its top-left corner at (x, y), y 0 the upper line and 1 the lower.
struct TimeSheetHeaderText {
    double x = 0;
    double y = 0;
    std::string text;
    friend bool operator==(const TimeSheetHeaderText&, const TimeSheetHeaderText&) = default;
};
// Where a printed page sets its header texts otherwise than the screen.
struct TimeSheetHeaderLayout {
    // The week's dates and the year's years.
    double upperY = 0;
    // The month's weekday letters, the week's weekday names and the year's months.
    double lowerY = 1;
    // How far left of its column's right edge a week's date begins.
    double weekDateInset = 0.8;
    double yearDaysPerColumn = 30;
    // A year label stands after its month's first day (0) or at it (-1).
    int yearLabelDayShift = 0;
};

// The quarter scale's header is the background's.
std::vector<TimeSheetHeaderText> TimeSheetHeaderTexts(const TimeSheetPeriod& period,
                                                      const TimeSheetHeaderLayout& layout = {});

void PrintTimeSheetHeaderTexts(Canvas& canvas, const std::vector<TimeSheetHeaderText>& texts);

}  // namespace kv
