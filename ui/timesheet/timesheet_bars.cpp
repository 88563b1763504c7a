#include "ui/timesheet/timesheet_bars.h"

#include <algorithm>
#include <string>

#include "app/shared_state.h"
#include "base/numbers.h"
#include "forms/f_main1.h"
#include "model/calendar/calendar_model.h"
#include "model/planning/outline_rows.h"
#include "model/planning/planning_state.h"
#include "model/tasks/work_files.h"
#include "platform/clock.h"
#include "platform/platform.h"
#include "ui/timeline/timeline_bar_label.h"
#include "ui/timeline/timeline_coordinates.h"
#include "ui/timesheet/timesheet_state.h"

namespace kv {

namespace {

constexpr double kLeastQuarterWidth = 0.1;
constexpr double kDayLabelGap = 0.2;
// Room the day scale's label may take past the chart's right edge.
constexpr double kDayLabelOverhang = 7;
constexpr double kDaysLabelMargin = 2;

// The days of [first, first + days) from the task's start to its end: the 1-based index of the
// first and how many.
struct CountedDays {
    int32_t first = 0;
    int32_t count = 0;
};

CountedDays CountDays(const TimeSheetPeriod& period, const TaskRecord& task) {
    CountedDays counted;
    for (int32_t k = 1; k <= period.days; ++k) {
        const double day = period.first + k - 1;
        if (task.Start <= day && day <= task.End) {
            if (counted.first == 0) {
                counted.first = k;
            }
            ++counted.count;
        }
    }
    // Dates with fractions can overlap yet count no whole day: the first day stands in.
    counted.first = std::max(counted.first, 1);
    return counted;
}

TimeSheetBar BarAfter(double x, double width, double end, double labelGap, double labelRoomEnd) {
    return {{{x, width}}, end, end + labelGap, labelRoomEnd - end};
}

std::optional<TimeSheetBar> YearBar(const TimeSheetPeriod& period, const TaskRecord& task,
                                    const TimeSheetBarRules& rules) {
    const double after = period.first + period.days;
    if (!(rules.yearTakesTheDayAfter ? task.Start <= after : task.Start < after) ||
        task.End < period.first) {
        return std::nullopt;
    }
    const CountedDays days = CountDays(period, task);
    if (days.count == 0 && !rules.spanWithoutColumnDrawn) {
        return TimeSheetBar{};
    }
    const double perColumn = rules.yearDaysPerColumn;
    const double x = period.legend + (days.first - 1) / perColumn;
    const double width = (days.count > 0 ? days.count : 1) / perColumn;
    const double end = period.legend + (days.first + days.count - 1) / perColumn;
    return BarAfter(x, width, end, 1 / perColumn, period.legend + period.days / perColumn);
}

std::optional<TimeSheetBar> QuarterBar(const TimeSheetPeriod& period, const TaskRecord& task,
                                       const TimeSheetBarRules& rules) {
    if (!(task.Start < period.first + period.days && task.End >= period.first)) {
        return std::nullopt;
    }
    const CountedDays days = CountDays(period, task);
    if (days.count == 0 && !rules.spanWithoutColumnDrawn) {
        return TimeSheetBar{};
    }
    double start = days.first;
    double length = days.count;
    const int16_t startUnits = GetDayWorkUnits(task.Start);
    const int16_t endUnits = GetDayWorkUnits(task.End);
    if (startUnits > 0 && endUnits > 0) {
        const double startPart = static_cast<double>(task.StartUnit) / startUnits;
        start += startPart;
        length -= startPart + static_cast<double>(endUnits - task.EndUnit) / endUnits;
        length = std::max(length, 0.0);
    }
    const double perDay = kQuarterColumns / period.days;
    const double x = period.legend + (start - 1) * perDay;
    const double width = length > 0 ? length * perDay : kLeastQuarterWidth;
    const double end = period.legend + (start + length - 1) * perDay;
    // The room is the quarter's day count less the x: a label is cut only when it is wider
    // than that, else it runs on to the picture's edge.
    return BarAfter(x, width, end, 1 / kQuarterColumns, period.days);
}

// Week and month: a column a day, a working day's part by its working quarter-hours. Days off
// before the first working day are passed over; a day without working time counts whole.
std::optional<TimeSheetBar> DaysBar(const TimeSheetPeriod& period, const TaskRecord& task,
                                    const TimeSheetBarRules& rules) {
    if (!(task.Start <= period.first + period.days - 1 && task.End >= period.first)) {
        return std::nullopt;
    }
    std::optional<double> start;
    std::optional<double> firstLookedAt;
    double length = 0;
    for (int32_t i = 0; i < period.days; ++i) {
        const double day = period.first + i;
        if (day < task.Start || day > task.End) {
            continue;
        }
        if (!firstLookedAt) {
            firstLookedAt = i;
        }
        const int16_t units = GetDayWorkUnits(day);
        if (!start && (IsWeekendDay(day) == -1 || (rules.daysOffPassedBeforeBar && units == 0))) {
            continue;
        }
        if (units == 0) {
            length += 1;
            continue;
        }
        const double from = day == task.Start ? static_cast<double>(task.StartUnit) / units : 0;
        const double to = day == task.End ? (task.EndUnit + 1.0) / units : 1;
        if (!start) {
            start = i + from;
        }
        length += to - from;
    }
    if (!start && !rules.spanWithoutColumnDrawn) {
        return TimeSheetBar{};
    }
    // No day set the start (all passed over or without working time): the bar stands at the
    // first day looked at, never in the legend.
    const double x = period.legend + start.value_or(firstLookedAt.value_or(0));
    const double end = x + length;
    return BarAfter(
        x, length > 0 ? length : 1, end, kDayLabelGap,
        period.legend + rules.daysLabelRoomEnd.value_or(period.timeColumns - kDaysLabelMargin));
}

// Day: a box for each run of the day's working quarter-hours that belong to the task.
std::optional<TimeSheetBar> HoursBar(const TimeSheetPeriod& period, const TaskRecord& task) {
    const double day = period.first;
    if (!(task.Start <= day && day <= task.End)) {
        return std::nullopt;
    }
    TimeSheetBar bar;
    std::optional<TimeSheetBox> open;
    auto close = [&] {
        if (open && open->width > 0) {
            bar.boxes.push_back(*open);
        }
        open.reset();
    };
    int working = -1;
    for (int i = 1; i <= period.timeColumns; ++i) {
        for (int j = 0; j < 4; ++j) {
            const int unit = (period.hours.firstShown + i - 2) * 4 + j;
            bool belongs = false;
            if (IsWorkingUnit(day, static_cast<int16_t>(unit))) {
                ++working;
                belongs = (day != task.Start || working >= task.StartUnit) &&
                          (day != task.End || working <= task.EndUnit);
            }
            if (!belongs) {
                close();
                continue;
            }
            if (!open) {
                open = TimeSheetBox{period.legend + i + j / 4.0 - 1, 0};
            }
            open->width += 0.25;
            bar.end = open->x + open->width;
        }
    }
    close();
    bar.labelX = bar.end + kDayLabelGap;
    bar.labelRoom = period.legend + period.timeColumns + kDayLabelOverhang - bar.end;
    return bar;
}

enum class Pass { Plan, Completed, Overdue };

struct PassColours {
    Color edge;
    Color fill;
    Color fore;
    double inset;
    double height;
};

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
    const bool highlighted =
        main.m1_IndicateImportant.Checked() ? task.Important == -1 : task.Critical == -1;
    const PictureBox& swatch = main.PicturePattern1(highlighted ? 4 : 2);
    return {QBColor(highlighted ? Palette::Red : Palette::Blue), swatch.FillColor(),
            swatch.ForeColor(), 0.8, 0.6};
}

// The first row of the outline that shows the task, as a row of the body (1 the first).
std::optional<int> BodyRowOf(int16_t task) {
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

    void DrawTask(int16_t number) {
        const TaskRecord read = Work().current.tasks.Read(number);
        TaskRecord task = read;
        for (Pass pass = Pass::Plan;;) {
            if (pass == Pass::Completed) {
                task.End = read.ProgressDate;
                task.EndUnit = read.ProgressUnit;
            } else if (pass == Pass::Overdue) {
                if (!(today_ > task.End)) {
                    return;
                }
                task.Start = read.ProgressDate;
                task.StartUnit = read.ProgressUnit;
                task.End = today_;
                task.EndUnit = 0;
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

std::optional<TimeSheetBar> BarOfScale(const TimeSheetPeriod& period, const TaskRecord& task,
                                       const TimeSheetBarRules& rules) {
    switch (period.scale) {
        case TimelineScale::Year:
            return YearBar(period, task, rules);
        case TimelineScale::Quarter:
            return QuarterBar(period, task, rules);
        case TimelineScale::Day:
            return HoursBar(period, task);
        case TimelineScale::Week:
        case TimelineScale::Month:
            break;
    }
    return DaysBar(period, task, rules);
}

}  // namespace

TimelinePeriod TimeScalePeriodOf(const TimeSheetPeriod& period) {
    return {period.scale, period.first, period.days, period.hours};
}

std::optional<TimeSheetBar> TimeSheetBarOf(const TimeSheetPeriod& period, const TaskRecord& task,
                                           const TimeSheetBarRules& rules) {
    std::optional<TimeSheetBar> bar = BarOfScale(period, task, rules);
    if (bar && rules.labelKeptInsideChart) {
        bar->labelRoom = std::min(bar->labelRoom, period.legend + period.timeColumns - bar->labelX);
    }
    return bar;
}

void DrawTimeSheetBars(Canvas& canvas, const TimeSheetPeriod& period,
                       const TimeSheetBarDrawing& drawing) {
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
