#pragma once
// The background of a time-scale chart, for the timeline window and the main window's time
// sheet alike: days off, custom days and non-working hours shaded, the column and month lines,
// the quarter scale's header, and the row lines. It paints in the order that decides what
// covers what: shading, then column lines, then row lines. What sets one chart apart from the
// other (or the time sheet's page from its screen) is data.

#include <cstdint>
#include <optional>

#include "platform/canvas.h"
#include "platform/color.h"
#include "ui/timeline/timeline_coordinates.h"

namespace kv {

struct TimeScaleBackgroundStyle {
    // Every line in the header: column and month-start lines, the quarter's month boundaries.
    Color headerLines;
    // The day, week, month and year column lines through the body.
    Color bodyColumnLines;
    // None for the canvas's fore colour.
    std::optional<Color> rowLines;
    // The week and month columns of a holiday take the custom day's grey, leaving silver to the
    // weekend, instead of greying a holiday as a day off.
    bool holidaysAsCustomDays;
};

// The palette's dark grey, the chart's line colour.
inline constexpr Color kTimeScaleGrey = Rgb(128, 128, 128);

// The timeline window greys every line and shades a holiday as a day off.
inline constexpr TimeScaleBackgroundStyle kTimelineWindowBackground{kTimeScaleGrey, kTimeScaleGrey,
                                                                    kTimeScaleGrey, false};

// Where the chart lies on its canvas, in the canvas's units: the time columns begin at `left`,
// the header takes the first `headerRows` rows and the body the next `bodyRows`.
struct TimeScaleArea {
    double left;
    double headerRows;
    double bodyRows;
};

struct TimeScaleBackground {
    // The time columns the scale drew: the day's hours, 12 for the quarter, 12 or 24 for the
    // year, otherwise the columns it was given.
    double columns;
    // The quarter's days, on the quarter scale.
    std::optional<int16_t> quarterDays;
};

// Paints over what the canvas holds, from `start` at the scale, across `columns` time columns
// (the scales whose columns are fixed set their own); the pen ends one pixel wide.
TimeScaleBackground PaintTimeScaleBackground(Canvas& canvas, const TimeScaleArea& area,
                                             const TimeScaleBackgroundStyle& style,
                                             TimelineScale scale, double start, double columns,
                                             int16_t yearsShown);

}  // namespace kv
