#pragma once
// The rules the bars of a printed or pictured time-line page follow where the screen's differ.

#include "ui/timesheet/timesheet_bars.h"

namespace kv {

// A year's column holds 30.41 days and also takes a span from the day after the page; a span
// that covers no column of the page gives no box; a week's or month's bar never begins on a
// day without working time, and its label has room to the 30th column on both scales; no
// label runs past the page's right edge.
inline const TimeSheetBarRules kPageBarRules{.yearDaysPerColumn = 30.41,
                                             .yearTakesTheDayAfter = true,
                                             .spanWithoutColumnDrawn = false,
                                             .daysOffPassedBeforeBar = true,
                                             .daysLabelRoomEnd = 30,
                                             .labelKeptInsideChart = true};

}  // namespace kv
