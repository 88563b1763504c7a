/*
 * Paints the month grid into the calendar window's picture box and ties a date to its cell.
 * RedrawMonthGrid clears the box and draws the headings and then the weeks from the dates in the
 * window state. MarkGridDate searches those same dates and draws its frame over the finished
 * cells, so it has to follow a redraw.
 */
#include "ui/calendar/month_grid_view.h"

#include "forms/f_calendar.h"
#include "model/calendar/calendar_state.h"
#include "model/calendar/month_grid.h"
#include "model/calendar/time_text.h"
#include "platform/color.h"

namespace kv {

// Columns and rows count from 1. Column 3, row 2 fills the square from (200, 100) and starts its
// text at (220, 100). The outline is drawn after the fill, which would otherwise cover it.
void DrawCalendarCell(int16_t column, int16_t row, const std::string& text, int16_t fill,
                      int16_t outline, int16_t textColour) {
    PictureBox& grid = F_Calendar().Picture2;
    const double left = (column - 1) * 100.0;
    const double top = (row - 1) * 100.0;
    grid.LineStep(left, top, 100, 100, QBColor(fill), LineShape::FilledBox);
    grid.LineStep(left, top, 100, 100, QBColor(outline), LineShape::Box);
    grid.SetForeColor(QBColor(textColour));
    grid.SetCurrentX(column * 100.0 - 80);
    grid.SetCurrentY(row * 100.0 - 100);
    grid.Print(text);
}

void DrawCalendarWeekdayHeader() {
    static const char* const names[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
    for (int16_t column = 1; column <= 7; ++column) {
        DrawCalendarCell(column, 1, names[column - 1], 7, 0, 1);
    }
}

void DrawCalendarDays(double shownDate) {
    F_CalendarForm& form = F_Calendar();
    form.Label1.SetCaption(FormatTimescaleLabel(shownDate, "MMM YYYY"));
    const MonthGridDates& dates = Calendar().Window.MonthGrid;
    for (int16_t column = 1; column <= 7; ++column) {
        for (int16_t row = 2; row <= 7; ++row) {
            // Grid row 1 is the heading, so row 2 shows week 1 of the dates and row 7 shows week
            // 6.
            const GridCellLook look = LookOfGridCell(dates[row - 1][column], column, shownDate);
            DrawCalendarCell(column, row, look.text, look.fill, 0, look.textColour);
        }
    }
}

void RedrawMonthGrid() {
    // Every cell is painted over, so clearing first changes nothing shown and keeps the
    // drawing from growing with each redraw.
    F_Calendar().Picture2.Cls();
    DrawCalendarWeekdayHeader();
    DrawCalendarDays(Calendar().Window.ShownDate);
}

void DrawSelectionFrame(double left, double top, double width, double height) {
    PictureBox& grid = F_Calendar().Picture2;
    grid.SetDrawWidth(2);
    grid.LineStep(left, top, width, height, QBColor(4), LineShape::Box);
    // The width belongs to the picture box, so leaving it at 2 would thicken the cell outlines of
    // the next redraw.
    grid.SetDrawWidth(1);
}

// A date in week 2, weekday 4 is framed from (300, 200) and selected as grid row 3. Date 0 never
// matches. When nothing matches, only DaySelected is cleared, and the selected weekday and row
// keep their old values.
void MarkGridDate(double date) {
    CalendarWindowState& window = Calendar().Window;
    for (int16_t week = 1; week <= 6; ++week) {
        for (int16_t weekday = 1; weekday <= 7; ++weekday) {
            if (date != 0 && window.MonthGrid[week][weekday] == date) {
                DrawSelectionFrame((weekday - 1) * 100.0, week * 100.0, 100, 100);
                window.SelectedWeekday = weekday;
                window.SelectedGridRow = static_cast<int16_t>(week + 1);
                return;
            }
        }
    }
    window.DaySelected = 0;
}

}  // namespace kv
