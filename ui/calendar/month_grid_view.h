#pragma once
// The month grid painted in the calendar window's Picture2 (user scale 700 x 700: a heading
// row "Sun".."Sat" and six weeks of 100 x 100 cells) and the selection frame.

#include <cstdint>
#include <string>

namespace kv {

// Palette colours: a filled box, its outline and the text at its top left.
void DrawCalendarCell(int16_t column, int16_t row, const std::string& text, int16_t fill,
                      int16_t outline, int16_t textColour);
void DrawCalendarWeekdayHeader();
// Puts the month and year into Label1 and paints the weeks of the grid.
void DrawCalendarDays(double shownDate);
// The heading and the weeks for the shown date; wipes any selection frame.
void RedrawMonthGrid();
// Frames the date's cell in dark red and selects it; clears the selection when the grid lacks
// the date.
void MarkGridDate(double date);
// The dark red frame of width 2 from a corner, in grid units.
void DrawSelectionFrame(double left, double top, double width, double height);

}  // namespace kv
