#include "ui/timeline/time_scale_background.h"

#include <array>
#include <string>

#include "base/day_number.h"
#include "base/numbers.h"
#include "forms/f_main1.h"
#include "model/calendar/calendar_model.h"
#include "model/calendar/time_text.h"
#include "model/calendar/timescale_dates.h"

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
// A month start's line is doubled this far to its right.
constexpr double kDoubleLineGap = 0.1;
constexpr Color kMonthStartBody = Rgb(0, 0, 0);

bool IsHoliday(double day) {
    int16_t index = 0;
    return FindHoliday(Calendar(), day, index);
}

bool IsCustomDay(double day) {
    int16_t index = 0;
    return FindCustomDay(Calendar(), day, index);
}

bool IsFirstOfMonth(double day) {
    return CivilDateOfDateValue(day).day == 1;
}

class BackgroundPainter {
  public:
    BackgroundPainter(Canvas& canvas, const TimeScaleArea& area,
                      const TimeScaleBackgroundStyle& style)
        : canvas_(canvas),
          style_(style),
          left_(area.left),
          header_(area.headerRows),
          rows_(area.bodyRows),
          rowLines_(style.rowLines.value_or(canvas.ForeColor())),
          nonWorking_(F_MAIN1().PicturePattern1(kNonWorkingSwatch).BackColor()),
          customDay_(F_MAIN1().PicturePattern1(kCustomDaySwatch).BackColor()) {}

    // Month and week: a column a day from `first`; a day off covers a custom day.
    void ShadeDays(double first, double columns) {
        for (int c = 1; c <= columns; ++c) {
            const double day = first + c - 1;
            const bool holiday = IsHoliday(day);
            if (IsCustomDay(day) || (holiday && style_.holidaysAsCustomDays)) {
                FillBody(left_ + c - 1, 1, customDay_);
            }
            if (IsWeekendDay(Calendar(), day) == -1 || (holiday && !style_.holidaysAsCustomDays)) {
                FillBody(left_ + c - 1, 1, nonWorking_);
            }
        }
    }

    // Day: the quarter-hours outside the day's shifts.
    void ShadeHours(double day, const TimelineDayHours& hours) {
        for (int c = 1; c <= hours.count; ++c) {
            for (int q = 0; q < 4; ++q) {
                const int quarter = (hours.firstShown + c - 2) * 4 + q;
                if (!IsWorkingUnit(Calendar(), day, static_cast<int16_t>(quarter))) {
                    FillBody(left_ + c - 1 + q / 4.0, 0.25, nonWorking_);
                }
            }
        }
    }

    // A line at each column's edge; where a column's day is the first of a month, a doubled
    // black line through the body. Without dates (the day scale's hour columns) every line is
    // plain.
    void ColumnLines(double first, double columns, bool markMonthStarts) {
        canvas_.SetDrawWidth(1);
        double day = first;
        for (int k = 0; k <= columns - 1; ++k) {
            const double x = left_ + k;
            if (markMonthStarts && IsFirstOfMonth(day)) {
                MonthStartLine(x);
                MonthStartLine(x + kDoubleLineGap);
            } else {
                PeriodLine(x, 0, style_.bodyColumnLines);
            }
            day += 1;
        }
    }

    void YearMonthLines(double first, int32_t days) {
        for (int i = 1; i <= days; ++i) {
            if (i == 1 || IsFirstOfMonth(first + i - 1)) {
                PeriodLine(left_ + (i - 1) / kDaysPerYearColumnLine, 0, style_.bodyColumnLines);
            }
        }
    }

    // The three months' names and lines in the upper header row, the days shaded, and each
    // Sunday's line with its day number in the lower row. Gives the quarter's days.
    int16_t Quarter(double first) {
        const std::array<int16_t, 3> months = QuarterMonthDays(first);
        const int16_t days = static_cast<int16_t>(months[0] + months[1] + months[2]);
        PeriodLine(left_, 0, kTimeScaleGrey);
        int monthStart = 0;
        for (size_t m = 0; m < months.size(); ++m) {
            const double x = left_ + kQuarterColumns * monthStart / days;
            if (m > 0) {
                canvas_.Line(x, 0, x, header_ - 1, style_.headerLines);
            }
            PrintAt(x + kMonthLabelIndent, 0, FormatTimescaleLabel(first + monthStart, "MMM YYYY"));
            monthStart += months[m];
        }
        const double width = kQuarterColumns / days;
        for (int i = 1; i <= days; ++i) {
            const double day = first + i - 1;
            const double offset = (i - 1) * kQuarterColumns / days;
            const double x = left_ + offset;
            if (IsCustomDay(day)) {
                FillBody(x, width, customDay_);
            }
            if (IsHoliday(day) || IsWeekendDay(Calendar(), day) == -1) {
                FillBody(x, width, nonWorking_);
                const FillStyle fill = canvas_.GetFillStyle();
                canvas_.SetFillStyle(FillStyle::Transparent);
                canvas_.LineStep(x, header_, width, rows_, kTimeScaleGrey, LineShape::Box);
                canvas_.SetFillStyle(fill);
            }
            if (WeekdayOfDayNumber(DayOfDateValue(day)) == 1) {
                PeriodLine(x, 1, kTimeScaleGrey);
                if (offset < kLastDayNumberX) {
                    PrintAt(x, 1, IntegerText(CivilDateOfDateValue(day).day));
                }
            }
        }
        return days;
    }

    // The line under the header drawn twice as wide.
    void RowLines(double columns) {
        for (int y = 1; y <= header_ + rows_ - 1; ++y) {
            canvas_.SetDrawWidth(y == header_ ? 2 : 1);
            canvas_.Line(left_, y, left_ + columns, y, rowLines_);
        }
        canvas_.SetDrawWidth(1);
    }

  private:
    void FillBody(double x, double width, Color colour) {
        canvas_.LineStep(x, header_, width, rows_, colour, LineShape::FilledBox);
    }

    // From headerTop down to the header's foot, and on through the body.
    void PeriodLine(double x, double headerTop, Color body) {
        canvas_.Line(x, headerTop, x, header_, style_.headerLines);
        canvas_.Line(x, header_, x, header_ + rows_, body);
    }

    void MonthStartLine(double x) {
        canvas_.Line(x, 0, x, header_, style_.headerLines);
        canvas_.Line(x, header_, x, header_ + rows_, kMonthStartBody);
    }

    void PrintAt(double x, double y, const std::string& text) {
        canvas_.SetCurrentX(x);
        canvas_.SetCurrentY(y);
        canvas_.Print(text);
    }

    Canvas& canvas_;
    const TimeScaleBackgroundStyle& style_;
    double left_;
    double header_;
    double rows_;
    Color rowLines_;
    Color nonWorking_;
    Color customDay_;
};

}  // namespace

TimeScaleBackground PaintTimeScaleBackground(Canvas& canvas, const TimeScaleArea& area,
                                             const TimeScaleBackgroundStyle& style,
                                             TimelineScale scale, double start, double columns,
                                             int16_t yearsShown) {
    BackgroundPainter painter(canvas, area, style);
    TimeScaleBackground drawn{columns, std::nullopt};
    switch (scale) {
        case TimelineScale::Month:
            painter.ShadeDays(start, columns);
            painter.ColumnLines(start, columns, true);
            break;
        case TimelineScale::Week: {
            const double sunday = SundayOnOrBefore(start);
            painter.ShadeDays(sunday, columns);
            painter.ColumnLines(sunday, columns, true);
            break;
        }
        case TimelineScale::Day: {
            const TimelineDayHours hours = GetTimelineDayHours(start);
            drawn.columns = hours.count;
            painter.ShadeHours(start, hours);
            painter.ColumnLines(start, drawn.columns, false);
            break;
        }
        case TimelineScale::Year:
            drawn.columns = yearsShown == 2 ? 24 : 12;
            painter.YearMonthLines(FirstDayOfMonth(start), YearsToDays(yearsShown).value_or(0));
            break;
        case TimelineScale::Quarter:
            drawn.columns = kQuarterColumns;
            drawn.quarterDays = painter.Quarter(FirstDayOfMonth(start));
            break;
    }
    painter.RowLines(drawn.columns);
    return drawn;
}

}  // namespace kv
