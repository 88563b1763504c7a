#pragma once
// The time-line's background on PictureGrid1: days off, custom days and non-working hours
// shaded, column and month lines, the quarter scale's header, and the row lines. Sets the
// time columns of the day, quarter and year scales and the quarter's days.

namespace kv {

void DrawTimeSheetGrid();

}  // namespace kv
