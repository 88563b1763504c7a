#pragma once
// Where a task's bar lies on the time-line for the period shown, and the bars of the current
// subproject's tasks drawn in their rows: the plan, and with Mark Completion the completed and
// overdue parts.

#include <cstdint>
#include <optional>
#include <vector>

#include "model/calendar/day_hours.h"
#include "platform/canvas.h"
#include "records/task_records.h"
#include "ui/timeline/time_scale_bar_extent.h"
#include "ui/timeline/timeline_coordinates.h"

namespace kv {

// What the chart shows: from `first` (a whole day) for `days` days, on the day scale the hours
// of that day; the time columns begin at x = legend.
struct TimeSheetPeriod {
    TimelineScale scale = TimelineScale::Month;
    double first = 0;
    int32_t days = 31;
    TimelineDayHours hours;
    double legend = 0;
    double timeColumns = 31;
};

// The same period as the time-scale core reads it.
TimelinePeriod TimeScalePeriodOf(const TimeSheetPeriod& period);

using TimeSheetBox = BarBox;

struct TimeSheetBar {
    // One box; on the day scale one for each run of the task's working quarter-hours.
    std::vector<TimeSheetBox> boxes;
    // The right end of the last box, before a box is widened to its least width.
    double end = 0;
    double labelX = 0;
    double labelRoom = 0;
};

// Where a printed page's bars follow other rules than the screen's.
struct TimeSheetBarRules {
    double yearDaysPerColumn = 30;
    // The year's period also takes a span that starts on the day after its last.
    bool yearTakesTheDayAfter = false;
    // A span that covers no column of the period: drawn at its first day, or no box at all.
    bool spanWithoutColumnDrawn = true;
    // Week and month: a day without working time before the bar is passed over like a weekend
    // day, rather than counted.
    bool daysOffPassedBeforeBar = false;
    // Week and month: where the label's room ends, in columns from the legend; none for two
    // columns short of the chart's end.
    std::optional<double> daysLabelRoomEnd;
    // A label's room never reaches past the chart's right edge.
    bool labelKeptInsideChart = false;
};

// None when the task's dates miss the period; no boxes when they reach into it but cover no
// column and the rules draw no box for that.
std::optional<TimeSheetBar> TimeSheetBarOf(const TimeSheetPeriod& period, const TaskRecord& task,
                                           const TimeSheetBarRules& rules = {});

// Where a printed page draws the bars otherwise than the screen.
struct TimeSheetBarDrawing {
    TimeSheetBarRules rules;
    // How far above its row's bottom line a label's top stands.
    double labelTop = 1;
    // Whether a label is fitted to its room in the bold face it is printed in.
    bool labelFittedInBold = true;
};

// Every task of the current subproject that has a shown row, over the background.
void DrawTimeSheetBars(Canvas& canvas, const TimeSheetPeriod& period,
                       const TimeSheetBarDrawing& drawing = {});

}  // namespace kv
