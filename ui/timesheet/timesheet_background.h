#pragma once
// The time-line's background on PictureGrid1: days off, custom days and non-working hours
// shaded, column and month lines, the quarter scale's header, and the row lines. Sets the
// time columns of the day, quarter and year scales and the quarter's days.

#include <optional>

#include "platform/canvas.h"
#include "platform/color.h"

namespace kv {

void DrawTimeSheetGrid();

// Where a printed page's grid is drawn otherwise than the screen's.
struct TimeSheetGridStyle {
    // The lines of the day, week, month and year columns through the body; none for dark grey.
    std::optional<Color> bodyColumnLines;
    // The row lines; none for the canvas's fore colour.
    std::optional<Color> rowLines;
    // The week and month columns of a holiday take the custom day's grey, leaving silver to
    // the weekend; the screen greys a holiday as a day off.
    bool holidaysAsCustomDays = false;
};

// The same grid on any canvas, over what it holds, with the pen width it has for the quarter
// and year lines.
void DrawTimeSheetGridOn(Canvas& canvas, const TimeSheetGridStyle& style);

}  // namespace kv
