/*
 * Paints the Gantt chart's day scale, one column per day, and the task bars below it. Screen and
 * printer share the same two painters and differ in the canvas and the style passed in. Both
 * painters derive the day of a column from the anchor day and the pane's first column, which keeps
 * bars and scale aligned. The scale compares each day of the month with the one before to find
 * where a month begins, and the bars are placed by looking for the column in which a task starts.
 */
#include "ui/gantt/gantt_day_scale.h"

#include <algorithm>
#include <array>
#include <string>

#include "base/day_number.h"
#include "forms/f_main1.h"
#include "model/calendar/calendar_model.h"
#include "platform/platform.h"
#include "platform/printer.h"
#include "ui/gantt/gantt_bars.h"
#include "ui/gantt/gantt_state.h"
#include "ui/gantt/gantt_time_columns.h"

namespace kv {

namespace {

constexpr int kSaturday = 7;
constexpr double kLetterInset = 2;
constexpr double kHalfCell = kGanttCell / 2;

// FindHoliday also fills in a holiday through its last argument; only its yes or no matters here.
bool IsDayOff(int32_t day) {
    int16_t holiday = 0;
    return FindHoliday(Calendar(), day, holiday) || IsWeekendDay(Calendar(), day) != 0;
}

std::string WeekdayLetter(int32_t day) {
    static const std::array<const char*, 8> kLetters{"", "S", "M", "T", "W", "Th", "F", "Sa"};
    // A day off shows a dash in place of its letter. Weekdays count from 1 for Sunday to 7 for
    // Saturday, so the empty entry at 0 only pads the table.
    return IsDayOff(day) ? "-" : kLetters[static_cast<size_t>(WeekdayOfDayNumber(day))];
}

void PaintMonthLabel(Canvas& canvas, const GanttStyle& style, const GanttPanes& panes, int column,
                     int32_t day) {
    const GanttFontScope font(canvas, style);
    PaintGanttMonthLabel(canvas, style, panes, column, day);
}

void PaintMonthLine(Canvas& canvas, const GanttStyle& style, const GanttPanes& panes, int column) {
    // The line stands on the left edge of the column, the first day of the new month.
    const double offset = kGanttCell * (column - 1);
    const double rowsHeight = kGanttCell * panes.rows;
    // With this style, a pane that starts below row 1 gets a single line as tall as its rows,
    // starting at the top of the scale area, in place of the separate scale and bar lines.
    if (style.laterBandMonthLines && panes.firstRow > 1) {
        canvas.LineStep(panes.barsLeft + offset, panes.scaleTop, 0, rowsHeight, style.lineColour);
        return;
    }
    canvas.LineStep(panes.scaleLeft + offset, panes.scaleTop, 0, panes.scaleHeight,
                    style.lineColour);
    canvas.LineStep(panes.barsLeft + offset, panes.barsTop, 0, rowsHeight, style.lineColour);
}

void PaintWeekLine(Canvas& canvas, const GanttStyle& style, const GanttPanes& panes, int column) {
    // The line stands on the right edge of the Saturday column, hence the offset by the full
    // column number. The solid style is put back at the end because the lines and boxes that
    // follow use the canvas's current style.
    canvas.SetDrawStyle(DrawStyle::Dot);
    canvas.LineStep(panes.barsLeft + kGanttCell * column, panes.barsTop, 0, kGanttCell * panes.rows,
                    style.lineColour);
    canvas.SetDrawStyle(DrawStyle::Solid);
}

// Starts at the left corner and runs over the top, right and bottom corners back to it; each
// LineTo goes on from the point where the last line ended, so the order matters.
void PaintDiamond(Canvas& canvas, double left, double top, Color colour) {
    canvas.Line(left, top + kHalfCell, left + kHalfCell, top, colour);
    canvas.LineTo(left + kGanttCell, top + kHalfCell, colour);
    canvas.LineTo(left + kHalfCell, top + kGanttCell, colour);
    canvas.LineTo(left, top + kHalfCell, colour);
}

// The columns a task's bar takes from column `column` (day `day`); 0 when it has none there.
int BarColumns(const TaskRecord& task, int column, int32_t day, int columns) {
    const int32_t start = DayOfDateValue(task.Start);
    const int32_t end = DayOfDateValue(task.End);
    int length = 0;
    if (start == day) {
        // Both end days count: a task from day 100 to day 104 takes 5 columns.
        length = end - start + 1;
    } else if (start < day && column == 1 && end >= day) {
        // A task that began before the pane is drawn from column 1 only, with the days that
        // remain: if column 1 is day 102 and the task ends on day 104, it takes 3 columns. Later
        // columns return 0, so a bar is not drawn twice.
        length = end - day + 1;
    } else {
        return 0;
    }
    // Cut at the pane's right edge: in a pane of 30 columns a bar starting in column 28 gets at
    // most 30 - 28 + 1 = 3. A bar that starts here takes at least one column, even if its end lies
    // before its start.
    return std::max(1, std::min(length, columns - column + 1));
}

}  // namespace

void PaintGanttDayScale(Canvas& canvas, const GanttStyle& style, const GanttPanes& panes) {
    PaintGanttHeaderFrame(canvas, style, panes);
    const double numberTop = style.dayNumber.Top(panes.scaleTop, panes.scaleHeight);
    const double letterTop = style.weekdayLetter.Top(panes.scaleTop, panes.scaleHeight);
    int32_t day = GanttAnchorDay() + panes.firstColumn - 1;
    int previous = 0;
    for (int i = 1; i <= panes.columns; ++i, ++day) {
        const int dayOfMonth = DayOfMonth(day);
        const double left = panes.scaleLeft + kGanttCell * (i - 1);
        // Column one may fall in mid-month, where the comparison below finds no month start, so
        // its label is decided here by the day of the month.
        if (i == 1 && dayOfMonth <= kGanttLastLabelledDayOfColumnOne) {
            PaintMonthLabel(canvas, style, panes, i, day);
        }
        PrintGanttText(
            canvas, left + kGanttDayNumberInset, numberTop,
            " " + std::to_string(dayOfMonth) + (style.dayNumberTrailingBlank ? " " : ""));
        PrintGanttText(canvas, left + kLetterInset, letterTop, WeekdayLetter(day));
        // The day of the month drops only when a new month begins, as from 31 to 1. Since previous
        // starts at 0, column one never counts as such a change.
        if (dayOfMonth < previous) {
            // Unless the style labels to the end, the last three columns get no month label: of 30
            // columns, 27 is the last that can. The month line is drawn in either case.
            if (i < panes.columns - 2 || style.dayLabelsToTheEnd) {
                PaintMonthLabel(canvas, style, panes, i, day);
            }
            PaintMonthLine(canvas, style, panes, i);
        }
        if (WeekdayOfDayNumber(day) == kSaturday) {
            PaintWeekLine(canvas, style, panes, i);
        }
        previous = dayOfMonth;
    }
}

void PaintGanttDayBars(Canvas& canvas, const GanttStyle& style, const GanttPanes& panes,
                       int16_t page) {
    PaintGanttBarPaneFrame(canvas, style, panes, page);
    const std::vector<GanttRowTask> rows = ReadGanttRowTasks(panes);
    int32_t day = GanttAnchorDay() + panes.firstColumn - 1;
    for (int column = 1; column <= panes.columns; ++column, ++day) {
        for (size_t row = 0; row < rows.size(); ++row) {
            const GanttRowTask& task = rows[row];
            if (task.number == 0) {
                continue;
            }
            const int length = BarColumns(task.record, column, day, panes.columns);
            if (length == 0) {
                continue;
            }
            // Made anew for each bar, so that its destructor resets the width and fill before the
            // next bar sets its own.
            const GanttBarPen pen(canvas, style, task.number, task.record);
            const double left = panes.barsLeft + kGanttCell * (column - 1);
            const double top = panes.barsTop + kGanttCell * static_cast<double>(row);
            // A task with no duration is a diamond one cell wide, whatever length was found; the
            // length then only tells that it belongs in this column.
            if (task.record.Duration + task.record.DurationUnits != 0) {
                canvas.LineStep(left, top, kGanttCell * length, kGanttCell, pen.colour(),
                                LineShape::Box);
            } else {
                PaintDiamond(canvas, left, top, pen.colour());
            }
        }
    }
}

void DrawGanttDayScale() {
    PaintGanttDayScale(F_MAIN1().Picture1, kGanttScreen, CurrentGanttPanes());
}

void DrawGanttDayBars() {
    PaintGanttDayBars(F_MAIN1().Picture1, kGanttScreen, CurrentGanttPanes(), 0);
}

void PrintGanttDayScale() {
    PaintGanttDayScale(*Platform().printer, kGanttPaper, CurrentGanttPanes());
}

void PrintGanttDayBars(int16_t page) {
    PaintGanttDayBars(*Platform().printer, kGanttPaper, CurrentGanttPanes(), page);
}

}  // namespace kv
