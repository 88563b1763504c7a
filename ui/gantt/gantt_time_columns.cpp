/*
 * Converts between dates and the chart's columns and draws the header parts built from them. Days
 * are whole day numbers, while task dates may carry a time of day as a fraction. Text goes through
 * PrintGanttText.
 */
#include "ui/gantt/gantt_time_columns.h"

#include "base/day_number.h"
#include "model/calendar/time_text.h"
#include "model/tasks/work_files.h"
#include "ui/gantt/gantt_state.h"

namespace kv {

int32_t GanttAnchorDay() {
    return DayOfDateValue(Work().current.tasks.Read(1).Start);
}

double FindSundayOnOrBefore(double date) {
    // Takes whole days off, at most six, so the fraction is untouched: a Wednesday noon becomes
    // the Sunday noon three days before.
    while (WeekdayOfDayNumber(DayOfDateValue(date)) != 1) {
        date -= 1;
    }
    return date;
}

int DayOfMonth(int32_t day) {
    return static_cast<int>(static_cast<unsigned>(ChronoFromDayNumber(day).day()));
}

void PaintGanttMonthLabel(Canvas& canvas, const GanttStyle& style, const GanttPanes& panes,
                          int column, int32_t day) {
    PrintGanttText(canvas, panes.scaleLeft + kGanttCell * (column - 1) + 1,
                   panes.scaleTop + style.monthLabelTop, FormatTimescaleLabel(day, "MMM - YY"));
}

void PaintGanttHeaderFrame(Canvas& canvas, const GanttStyle& style, const GanttPanes& panes) {
    const double left = panes.scaleLeft;
    const double top = panes.scaleTop;
    const double height = panes.scaleHeight;
    const double width = kGanttCell * panes.columns;
    canvas.LineStep(left, top, width, height, style.lineColour, LineShape::Box);
    canvas.LineStep(left, top + height / 2, width, 0, style.lineColour);
    // The box already draws both outer edges, so 20 columns need only 19 lines between them.
    for (int i = 1; i < panes.columns; ++i) {
        canvas.LineStep(left + kGanttCell * i, top + height / 2, 0, height / 2, style.lineColour);
    }
}

void PrintGanttText(Canvas& canvas, double x, double y, const std::string& text) {
    // Print writes at the canvas's current position, so both coordinates are set first.
    canvas.SetCurrentX(x);
    canvas.SetCurrentY(y);
    canvas.Print(text);
}

}  // namespace kv
