/*
 * Paints the week-per-column Gantt chart in two passes: the header with its Sunday day numbers,
 * month labels and month lines, then the task boxes. Both passes start from the same first Sunday
 * and step 7 days a column, which keeps boxes under their dates. The painters take canvas, style
 * and panes as arguments, so window and printer share them.
 */
#include "ui/gantt/gantt_week_scale.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "base/day_number.h"
#include "forms/f_main1.h"
#include "platform/platform.h"
#include "platform/printer.h"
#include "ui/gantt/gantt_bars.h"
#include "ui/gantt/gantt_state.h"
#include "ui/gantt/gantt_time_columns.h"

namespace kv {

namespace {

constexpr double kDaysAWeek = 7;

// With firstColumn 1 this is the anchor's own week; with firstColumn 3 it is 7 * 2 = 14 days
// later.
int32_t FirstSundayShown(const GanttPanes& panes) {
    const int32_t anchor = DayOfDateValue(FindSundayOnOrBefore(GanttAnchorDay()));
    return anchor + 7 * (panes.firstColumn - 1);
}

void PaintMonthLines(Canvas& canvas, const GanttStyle& style, const GanttPanes& panes, int column) {
    const double offset = kGanttCell * (column - 1);
    const double rowsHeight = kGanttCell * panes.rows;
    canvas.LineStep(panes.scaleLeft + offset, panes.scaleTop, 0, panes.scaleHeight,
                    style.lineColour);
    canvas.SetDrawStyle(DrawStyle::Dot);
    if (style.laterBandMonthLines && panes.firstRow > 1) {
        canvas.LineStep(panes.barsLeft + offset, panes.scaleTop + panes.scaleHeight, 0,
                        rowsHeight - panes.scaleHeight, style.lineColour);
    } else {
        canvas.LineStep(panes.barsLeft + offset, panes.barsTop, 0, rowsHeight, style.lineColour);
    }
    // Back to solid, since the header's later columns draw on the same canvas.
    canvas.SetDrawStyle(DrawStyle::Solid);
}

// Where a task's box starts in its week column, in whole units, and how many columns long it
// is from column `column` (whose Sunday is `sunday`); no box when the length is 0.
struct WeekBox {
    double offset = 0;
    double length = 0;
};

// A task gets a box in one column at most: that of its starting week, or column 1 when it began in
// an earlier week and has not ended before that column's Sunday.
WeekBox BoxInColumn(const TaskRecord& task, int column, int32_t sunday, int columns) {
    const int32_t start = DayOfDateValue(task.Start);
    const int32_t end = DayOfDateValue(task.End);
    const int32_t startWeek = DayOfDateValue(FindSundayOnOrBefore(start));
    WeekBox box;
    if (startWeek > sunday) {
        return box;
    }
    if (startWeek < sunday) {
        if (column != 1 || end < sunday) {
            return box;
        }
        // Both end days count: an end on column 1's Wednesday gives 3 + 1 = 4 days, 4 / 7 of a
        // column.
        box.length = (end - sunday + 1) / kDaysAWeek;
    } else {
        // A Wednesday start lies 3 / 7 of a cell in, rounded to a whole unit.
        box.offset = std::nearbyint((start - startWeek) * kGanttCell / kDaysAWeek);
        box.length = (end - start + 1) / kDaysAWeek;
    }
    // An end before the start would give zero or less; the task still shows as one day.
    box.length = std::max(box.length, 1 / kDaysAWeek);
    // Cuts the box at the chart's right edge: from column 9 of 10 with offset 0, 2 columns remain.
    box.length = std::min(box.length, (columns + 1 - column) - box.offset / kGanttCell);
    return box;
}

}  // namespace

void PaintGanttWeekScale(Canvas& canvas, const GanttStyle& style, const GanttPanes& panes) {
    const GanttFontScope font(canvas, style);
    PaintGanttHeaderFrame(canvas, style, panes);
    const double numberTop = style.weekNumber.Top(panes.scaleTop, panes.scaleHeight);
    int32_t sunday = FirstSundayShown(panes);
    // Zero keeps the month test below from firing in column 1, whose label has its own rule.
    int previous = 0;
    for (int i = 1; i <= panes.columns; ++i, sunday += 7) {
        const int dayOfMonth = DayOfMonth(sunday);
        if (i == 1 && dayOfMonth <= kGanttLastLabelledDayOfColumnOne) {
            PaintGanttMonthLabel(canvas, style, panes, i, sunday);
        }
        PrintGanttText(canvas, panes.scaleLeft + kGanttCell * (i - 1) + kGanttDayNumberInset,
                       numberTop, " " + std::to_string(dayOfMonth) + " ");
        // A falling day number, such as 28 to 4, means a new month. The last three columns get the
        // line without the label.
        if (dayOfMonth < previous) {
            if (i < panes.columns - 2) {
                PaintGanttMonthLabel(canvas, style, panes, i, sunday);
            }
            PaintMonthLines(canvas, style, panes, i);
        }
        previous = dayOfMonth;
    }
}

void PaintGanttWeekBars(Canvas& canvas, const GanttStyle& style, const GanttPanes& panes,
                        int16_t page) {
    PaintGanttBarPaneFrame(canvas, style, panes, page);
    const std::vector<GanttRowTask> rows = ReadGanttRowTasks(panes);
    int32_t sunday = FirstSundayShown(panes);
    for (int column = 1; column <= panes.columns; ++column, sunday += 7) {
        for (size_t row = 0; row < rows.size(); ++row) {
            const GanttRowTask& task = rows[row];
            // An empty row draws nothing but keeps its place, because the row index sets the
            // height of the boxes.
            if (task.number == 0) {
                continue;
            }
            const WeekBox box = BoxInColumn(task.record, column, sunday, panes.columns);
            if (box.length <= 0) {
                continue;
            }
            const GanttBarPen pen(canvas, style, task.number, task.record);
            canvas.LineStep(panes.barsLeft + kGanttCell * (column - 1) + box.offset,
                            panes.barsTop + kGanttCell * static_cast<double>(row),
                            kGanttCell * box.length, kGanttCell, pen.colour(), LineShape::Box);
        }
    }
}

void DrawGanttWeekScale() {
    PaintGanttWeekScale(F_MAIN1().Picture1, kGanttScreen, CurrentGanttPanes());
}

void DrawGanttWeekBars() {
    PaintGanttWeekBars(F_MAIN1().Picture1, kGanttScreen, CurrentGanttPanes(), 0);
}

void PrintGanttWeekScale() {
    PaintGanttWeekScale(*Platform().printer, kGanttPaper, CurrentGanttPanes());
}

void PrintGanttWeekBars(int16_t page) {
    PaintGanttWeekBars(*Platform().printer, kGanttPaper, CurrentGanttPanes(), page);
}

}  // namespace kv
