// The chart's background: shaded non-working time and custom days, the period lines, the
// quarter scale's header, and the header and row lines. It paints in the order that decides
// what covers what: shading, then period lines, then row lines.
#include <array>

#include "app/shared_state.h"
#include "base/day_number.h"
#include "base/numbers.h"
#include "forms/f_main1.h"
#include "forms/f_timeline2.h"
#include "model/calendar/calendar_model.h"
#include "model/calendar/time_text.h"
#include "model/calendar/timescale_dates.h"
#include "ui/timeline/timeline_chart.h"
#include "ui/timeline/timeline_coordinates.h"
#include "ui/timeline/timeline_metrics.h"
#include "ui/timeline/timeline_state.h"

namespace kv {

namespace {

// The main window's swatches whose back colours shade the days.
constexpr int kNonWorkingSwatch = 0;
constexpr int kCustomDaySwatch = 1;
// The year scale's month lines stand at 30.41 days a column.
constexpr double kDaysPerYearColumnLine = 30.41;
// Quarter labels: the month's name right of its line, day numbers only left of this x.
constexpr double kMonthLabelIndent = 1.5;
constexpr double kLastDayNumberX = 11.5;

bool IsDayOff(double day) {
    int16_t index = 0;
    return FindHoliday(day, index) || IsWeekendDay(day) == -1;
}

bool IsCustomDay(double day) {
    int16_t index = 0;
    return FindCustomDay(day, index);
}

bool IsFirstOfMonth(double day) {
    return CivilDateOfDateValue(day).day == 1;
}

class BackgroundPainter {
  public:
    BackgroundPainter()
        : chart_(F_Timeline2().Picture4),
          header_(Timeline().TimelineHeaderRows),
          bodyBottom_(header_ + Timeline().TimelineRowsPerScreen),
          nonWorking_(F_MAIN1().PicturePattern1(kNonWorkingSwatch).BackColor()),
          customDay_(F_MAIN1().PicturePattern1(kCustomDaySwatch).BackColor()) {}

    // Month and week: a column a day.
    void ShadeDays(double first, double columns) {
        for (int c = 1; c <= columns; ++c) {
            const double day = first + c - 1;
            if (IsCustomDay(day)) {
                FillBody(c - 1, 1, customDay_);
            }
            if (IsDayOff(day)) {
                FillBody(c - 1, 1, nonWorking_);
            }
        }
    }

    // Day: the quarter-hours outside the day's shifts.
    void ShadeHours(double day, const TimelineDayHours& hours) {
        for (int c = 1; c <= hours.count; ++c) {
            for (int q = 0; q < 4; ++q) {
                const int quarter = (hours.firstShown + c - 2) * 4 + q;
                if (!IsWorkingUnit(day, static_cast<int16_t>(quarter))) {
                    FillBody(c - 1 + q / 4.0, 0.25, nonWorking_);
                }
            }
        }
    }

    // Grey column edges; where a column's day is the first of a month, a doubled black line
    // through the body.
    void ColumnLines(double first, double columns, bool markMonthStarts) {
        double day = first;
        for (int x = 0; x <= columns - 1; ++x) {
            if (markMonthStarts && IsFirstOfMonth(day)) {
                MonthStartLine(x);
                MonthStartLine(x + 0.1);
            } else {
                PeriodLine(x, 0);
            }
            day += 1;
        }
    }

    void YearMonthLines(double first, int32_t days) {
        for (int i = 1; i <= days; ++i) {
            if (i == 1 || IsFirstOfMonth(first + i - 1)) {
                PeriodLine((i - 1) / kDaysPerYearColumnLine, 0);
            }
        }
    }

    // The three months' names and lines in the upper header row, the days shaded, and each
    // Sunday's line with its day number in the lower row. Gives the quarter's days.
    int16_t Quarter(double first) {
        const std::array<int16_t, 3> months = QuarterMonthDays(first);
        const int16_t days = static_cast<int16_t>(months[0] + months[1] + months[2]);
        PeriodLine(0, 0);
        int16_t monthStart = 0;
        for (size_t m = 0; m < months.size(); ++m) {
            const double x = kQuarterColumns * monthStart / days;
            if (m > 0) {
                chart_.Line(x, 0, x, header_ - 1, QBColor(Palette::DarkGrey));
            }
            PrintAt(x + kMonthLabelIndent, 0, FormatTimescaleLabel(first + monthStart, "MMM YYYY"));
            monthStart = static_cast<int16_t>(monthStart + months[m]);
        }
        const double width = kQuarterColumns / days;
        for (int i = 1; i <= days; ++i) {
            const double day = first + i - 1;
            const double x = width * (i - 1);
            if (IsCustomDay(day)) {
                FillBody(x, width, customDay_);
            }
            if (IsDayOff(day)) {
                FillBody(x, width, nonWorking_);
                chart_.SetFillStyle(FillStyle::Transparent);
                chart_.Line(x, header_, x + width, bodyBottom_, QBColor(Palette::DarkGrey),
                            LineShape::Box);
            }
            if (WeekdayOfDayNumber(DayOfDateValue(day)) == 1) {
                PeriodLine(x, 1);
                if (x < kLastDayNumberX) {
                    PrintAt(x, 1, IntegerText(CivilDateOfDateValue(day).day));
                }
            }
        }
        return days;
    }

    // The line under the header drawn twice as wide.
    void RowLines(double columns) {
        for (int k = 1; k <= bodyBottom_ - 1; ++k) {
            chart_.SetDrawWidth(k == header_ ? 2 : 1);
            chart_.Line(0, k, columns, k, QBColor(Palette::DarkGrey));
        }
    }

  private:
    void FillBody(double x, double width, Color colour) {
        chart_.Line(x, header_, x + width, bodyBottom_, colour, LineShape::FilledBox);
    }

    // From headerTop down to the header's foot, and on through the body.
    void PeriodLine(double x, double headerTop) {
        chart_.Line(x, headerTop, x, header_, QBColor(Palette::DarkGrey));
        chart_.Line(x, header_, x, bodyBottom_, QBColor(Palette::DarkGrey));
    }

    void MonthStartLine(double x) {
        chart_.Line(x, 0, x, header_, QBColor(Palette::DarkGrey));
        chart_.Line(x, header_, x, bodyBottom_, QBColor(Palette::Black));
    }

    void PrintAt(double x, double y, const std::string& text) {
        chart_.SetCurrentX(x);
        chart_.SetCurrentY(y);
        chart_.Print(text);
    }

    Canvas& chart_;
    double header_;
    double bodyBottom_;
    Color nonWorking_;
    Color customDay_;
};

}  // namespace

void DrawTimelineGrid() {
    SharedState& shared = Shared();
    TimelineState& timeline = Timeline();
    PictureBox& chart = F_Timeline2().Picture4;
    chart.Cls();
    timeline.ChartLeftOffset = 0;
    const int drawWidth = chart.DrawWidth();
    const FillStyle fillStyle = chart.GetFillStyle();
    chart.SetDrawWidth(1);
    const double start = DayOfDateValue(shared.ViewStartDate);
    BackgroundPainter painter;
    switch (BackgroundScaleOf(shared.ViewKey)) {
        case TimelineScale::Month:
            painter.ShadeDays(start, timeline.TimelineColumns);
            painter.ColumnLines(start, timeline.TimelineColumns, true);
            break;
        case TimelineScale::Week: {
            const double sunday = SundayOnOrBefore(start);
            painter.ShadeDays(sunday, timeline.TimelineColumns);
            painter.ColumnLines(sunday, timeline.TimelineColumns, true);
            break;
        }
        case TimelineScale::Day: {
            const TimelineDayHours hours = GetTimelineDayHours(start);
            timeline.TimelineColumns = hours.count;
            // The shown day's hours may differ from those the window was scaled for.
            chart.SetScaleWidth(hours.count);
            painter.ShadeHours(start, hours);
            // Hour columns have no dates: no month starts to mark.
            painter.ColumnLines(start, timeline.TimelineColumns, false);
            break;
        }
        case TimelineScale::Year: {
            const std::optional<int16_t> days = YearsToDays(shared.YearsShown);
            if (!days) {
                break;
            }
            timeline.TimelineColumns = shared.YearsShown == 2 ? 24 : 12;
            painter.YearMonthLines(FirstDayOfMonth(start), *days);
            break;
        }
        case TimelineScale::Quarter: {
            timeline.TimelineColumns = 12;
            const int16_t days = painter.Quarter(FirstDayOfMonth(start));
            timeline.QuarterDayCount = days;
            shared.TimeSheetQuarterDayCount = days;
            break;
        }
    }
    painter.RowLines(timeline.TimelineColumns);
    chart.SetDrawWidth(drawWidth);
    chart.SetFillStyle(fillStyle);
}

}  // namespace kv
