/*
 * Turns task dates into boxes and a label position on the time-line and paints them.
 * DrawTimeSheetBars walks the current tasks by number and gives each to a BarPainter, which draws
 * up to three passes over one another: plan, completed, overdue. Each pass changes the dates in a
 * working copy of the record and asks TimeSheetBarOf for the boxes; the label is written in the
 * plan pass alone. Header height, row count and task count come from the shared state, the task's
 * row from the outline table.
 */
#include "ui/timesheet/timesheet_bars.h"

#include <algorithm>
#include <string>

#include "app/shared_state.h"
#include "base/numbers.h"
#include "forms/f_main1.h"
#include "model/planning/outline_rows.h"
#include "model/planning/planning_state.h"
#include "model/tasks/work_files.h"
#include "platform/clock.h"
#include "platform/platform.h"
#include "ui/timeline/time_scale_bar_extent.h"
#include "ui/timeline/timeline_bar_label.h"
#include "ui/timeline/timeline_coordinates.h"
#include "ui/timesheet/timesheet_state.h"

namespace kv {

namespace {

// In columns, for the day, week and month scales; the year and quarter scales set their own gap.
constexpr double kDayLabelGap = 0.2;
// Room the day scale's label may take past the chart's right edge.
constexpr double kDayLabelOverhang = 7;
constexpr double kDaysLabelMargin = 2;

// Hands the sheet's rules on to the shared extent calculation; the last one has no counterpart in
// TimeSheetBarRules and stays off.
TimeScaleBarRules ExtentRulesOf(const TimeSheetBarRules& rules) {
    return {.yearDaysPerColumn = rules.yearDaysPerColumn,
            .yearTakesTheDayAfter = rules.yearTakesTheDayAfter,
            .spanWithoutColumnDrawn = rules.spanWithoutColumnDrawn,
            .daysOffPassedBeforeBar = rules.daysOffPassedBeforeBar,
            .spanWithoutDaysAtItsStart = false};
}

// Where the bar's label begins after its end, and the room it has up to where the scale lets
// it reach.
TimeSheetBar LabelledBar(const TimeSheetPeriod& period, BarExtent extent,
                         const TimeSheetBarRules& rules) {
    double labelGap = kDayLabelGap;
    double roomEnd = 0;
    switch (period.scale) {
        case TimelineScale::Year:
            // One day's width in columns: at 30 days a column the gap is 1/30, and a period of 360
            // days ends 12 columns after the legend.
            labelGap = 1 / rules.yearDaysPerColumn;
            roomEnd = period.legend + period.days / rules.yearDaysPerColumn;
            break;
        case TimelineScale::Quarter:
            // The room is the quarter's day count less the x: a label is cut only when it is
            // wider than that, else it runs on to the picture's edge.
            labelGap = 1 / kQuarterColumns;
            roomEnd = period.days;
            break;
        case TimelineScale::Day:
            roomEnd = period.legend + period.timeColumns + kDayLabelOverhang;
            break;
        case TimelineScale::Week:
        case TimelineScale::Month:
            // With a legend of 5 and 31 columns the room ends at 34 by default; a bar ending at 20
            // then has its label at 20.2 and a room of 14, measured from the bar's end and not
            // from the label.
            roomEnd = period.legend +
                      rules.daysLabelRoomEnd.value_or(period.timeColumns - kDaysLabelMargin);
            break;
    }
    const double end = extent.endX;
    return {std::move(extent.boxes), end, end + labelGap, roomEnd - end};
}

// In drawing order: the later stripes lie on top of the plan bar.
enum class Pass { Plan, Completed, Overdue };

// The inset is how far the box's top stands above the row's bottom line; it and the height are in
// rows.
struct PassColours {
    Color edge;
    Color fill;
    Color fore;
    double inset;
    double height;
};

// The plan bar runs from 0.8 to 0.2 above the row's bottom line, the stripes from 0.6 to 0.4, so a
// stripe covers the middle third of the bar.
PassColours ColoursOf(Pass pass, const TaskRecord& task) {
    const F_MAIN1Form& main = F_MAIN1();
    switch (pass) {
        case Pass::Completed:
            return {Rgb(0, 0, 0), QBColor(Palette::Green), Rgb(0, 0, 0), 0.6, 0.2};
        case Pass::Overdue:
            return {Rgb(0, 0, 0), QBColor(Palette::Yellow), Rgb(0, 0, 0), 0.6, 0.2};
        case Pass::Plan:
            break;
    }
    // The menu item chooses which flag turns the bar red, Important or Critical; the other flag
    // then has no effect.
    const bool highlighted =
        main.m1_IndicateImportant.Checked() ? task.Important == -1 : task.Critical == -1;
    const PictureBox& swatch = main.PicturePattern1(highlighted ? 4 : 2);
    return {QBColor(highlighted ? Palette::Red : Palette::Blue), swatch.FillColor(),
            swatch.ForeColor(), 0.8, 0.6};
}

// The first row of the outline that shows the task, as a row of the body (1 the first).
std::optional<int> BodyRowOf(int16_t task) {
    // The result may lie outside the screen: with row 10 shown first, outline row 12 gives 3 and
    // row 9 gives 0, so the caller must check the range.
    const PlanningState& planning = Planning();
    const TimeSheetState& sheet = TimeSheet();
    const int last = std::min<int>(sheet.TimeSheetRowCount, kOutlineRowCapacity);
    for (int r = 1; r <= last; ++r) {
        const RowOrderEntry& entry = planning.OutlineRowTable[static_cast<size_t>(r)];
        if (entry.Kind == RowOrderEntry::kTask && entry.Value == task) {
            return r - sheet.FirstShownRow + 1;
        }
    }
    return std::nullopt;
}

// Keeps references to the canvas, period and drawing, which must outlive it. The menu setting and
// today's date are read once, so every task is drawn by the same ones.
class BarPainter {
  public:
    BarPainter(Canvas& canvas, const TimeSheetPeriod& period, const TimeSheetBarDrawing& drawing)
        : canvas_(canvas),
          period_(period),
          drawing_(drawing),
          header_(Shared().TimeSheetHeaderRows),
          rows_(Shared().TimeSheetRowsPerScreen),
          markCompletion_(F_MAIN1().m1_TimeSheetMarkCompletion.Checked()),
          today_(Platform().clock->Today()) {}

    // Example: a plan from day 10 to 20 with progress at 14, on day 17, gives a plan bar 10 to 20,
    // a completed stripe 10 to 14 and an overdue stripe 14 to 17. On day 25 the overdue stripe
    // stops at 20.
    void DrawTask(int16_t number) {
        const TaskRecord read = Work().current.tasks.Read(number);
        // The working copy's dates change from pass to pass, while the record as read still
        // supplies the progress, the planned end, the label and the colours.
        TaskRecord task = read;
        for (Pass pass = Pass::Plan;;) {
            if (pass == Pass::Completed) {
                task.End = read.ProgressDate;
                task.EndUnit = read.ProgressUnit;
            } else if (pass == Pass::Overdue) {
                // The copy's end is still the progress date set by the completed pass, so work
                // that has progressed to today or beyond has no overdue stripe.
                if (!(today_ > task.End)) {
                    return;
                }
                task.Start = read.ProgressDate;
                task.StartUnit = read.ProgressUnit;
                task.End = today_;
                task.EndUnit = 0;
                // Once the planned end has passed, the stripe ends there with the end's own unit,
                // instead of at the start of today.
                if (today_ > read.End) {
                    task.End = read.End;
                    task.EndUnit = read.EndUnit;
                }
            }
            const std::optional<int> row = BodyRowOf(number);
            if (!row) {
                return;
            }
            const std::optional<TimeSheetBar> bar = TimeSheetBarOf(period_, task, drawing_.rules);
            if (!bar || *row < 1 || *row > rows_) {
                return;
            }
            const PassColours colours = ColoursOf(pass, read);
            for (const TimeSheetBox& box : bar->boxes) {
                DrawBox(box, *row, colours);
            }
            if (pass == Pass::Plan && !Label(read, number, *bar, *row)) {
                return;
            }
            // The percent is kept in the resources record of the same number. At 0 percent, or
            // with the marking switched off, the plan bar is all that is drawn.
            if (Work().current.resources.Read(number).PercentComplete == 0 || !markCompletion_ ||
                pass == Pass::Overdue) {
                return;
            }
            pass = pass == Pass::Plan ? Pass::Completed : Pass::Overdue;
        }
    }

  private:
    void DrawBox(const TimeSheetBox& box, int row, const PassColours& colours) {
        canvas_.SetFillColor(colours.fill);
        canvas_.SetFillStyle(FillStyle::Solid);
        canvas_.SetForeColor(colours.fore);
        // With 2 header rows, the plan bar of row 1 starts at 2 + 1 - 0.8 = 2.2 and ends at 2.8.
        canvas_.LineStep(box.x, header_ + row - colours.inset, box.width, colours.height,
                         colours.edge, LineShape::Box);
    }

    // False when the day scale drew no box to put a label after: the task gets no more passes.
    bool Label(const TaskRecord& task, int16_t number, const TimeSheetBar& bar, int row) {
        const std::string text = FormatTimelineBarLabel(task, number);
        if (text.empty()) {
            return true;
        }
        if (period_.scale == TimelineScale::Day && bar.labelX < period_.legend) {
            return false;
        }
        // A bar without a column has no label; its task goes on with its stripes.
        if (bar.boxes.empty() && period_.scale != TimelineScale::Day) {
            return true;
        }
        canvas_.SetForeColor(Rgb(0, 0, 0));
        // The face set here is the one the text is measured in; printing is in bold either way, so
        // the two can differ when the drawing asks for it.
        canvas_.SetFontBold(drawing_.labelFittedInBold);
        const std::string fitted = FitBarLabel(canvas_, text, bar.labelRoom);
        canvas_.SetFontBold(true);
        canvas_.SetCurrentX(bar.labelX);
        canvas_.SetCurrentY(header_ + row - drawing_.labelTop);
        canvas_.Print(fitted);
        canvas_.SetFontBold(false);
        return true;
    }

    Canvas& canvas_;
    const TimeSheetPeriod& period_;
    const TimeSheetBarDrawing& drawing_;
    double header_;
    double rows_;
    bool markCompletion_;
    double today_;
};

}  // namespace

TimelinePeriod TimeScalePeriodOf(const TimeSheetPeriod& period) {
    return {period.scale, period.first, period.days, period.hours};
}

// Nothing comes back when the dates miss the period, which ends the task's drawing; a bar without
// boxes lets the later passes go on.
std::optional<TimeSheetBar> TimeSheetBarOf(const TimeSheetPeriod& period, const TaskRecord& task,
                                           const TimeSheetBarRules& rules) {
    const std::optional<BarExtent> extent = TimeScaleBarExtent(
        TimeScalePeriodOf(period), period.legend, period.timeColumns,
        {task.Start, task.StartUnit, task.End, task.EndUnit}, ExtentRulesOf(rules));
    if (!extent) {
        return std::nullopt;
    }
    // A stretch the rules draw no box for has no label either.
    if (extent->boxes.empty() && period.scale != TimelineScale::Day) {
        // The day scale is left out here, so its empty bar still gets a label position, by which
        // Label sees that no box was drawn.
        return TimeSheetBar{};
    }
    TimeSheetBar bar = LabelledBar(period, *extent, rules);
    if (rules.labelKeptInsideChart) {
        // Measured from the label itself: on a day scale with a legend of 5 and 24 columns, a bar
        // ending at 20 has a room of 16, cut here to 29 - 20.2 = 8.8.
        bar.labelRoom = std::min(bar.labelRoom, period.legend + period.timeColumns - bar.labelX);
    }
    return bar;
}

void DrawTimeSheetBars(Canvas& canvas, const TimeSheetPeriod& period,
                       const TimeSheetBarDrawing& drawing) {
    // The caller's fill colour and style are kept because each box sets its own; pen width and
    // fore colour are not kept but left at 1 and black.
    const Color fill = canvas.FillColor();
    const FillStyle fillStyle = canvas.GetFillStyle();
    canvas.SetFillStyle(FillStyle::Transparent);
    canvas.SetDrawWidth(1);
    BarPainter painter(canvas, period, drawing);
    const int16_t count = Shared().TaskCount;
    for (int16_t task = 1; task <= count; ++task) {
        painter.DrawTask(task);
    }
    canvas.SetForeColor(Rgb(0, 0, 0));
    canvas.SetDrawWidth(1);
    canvas.SetFillStyle(fillStyle);
    canvas.SetFillColor(fill);
}

}  // namespace kv
