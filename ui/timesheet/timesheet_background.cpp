#include "ui/timesheet/timesheet_background.h"

#include <array>

#include "app/shared_state.h"
#include "base/day_number.h"
#include "base/numbers.h"
#include "forms/f_main1.h"
#include "model/calendar/calendar_model.h"
#include "model/calendar/day_hours.h"
#include "model/calendar/time_text.h"
#include "model/calendar/timescale_dates.h"
#include "ui/timeline/timeline_coordinates.h"

namespace kv {

namespace {

constexpr int kNonWorkingSwatch = 0;
constexpr int kCustomDaySwatch = 1;
// The year scale's month lines stand at 30.41 days a column; its labels at 30 (the chart's).
constexpr double kDaysPerYearColumnLine = 30.41;
constexpr double kMonthLabelIndent = 1.5;
constexpr double kLastDayNumberX = 11.5;
constexpr double kDoubleLineGap = 0.1;

bool IsHoliday(double day) {
    int16_t index = 0;
    return FindHoliday(day, index);
}

bool IsDayOff(double day) {
    return IsHoliday(day) || IsWeekendDay(day) == -1;
}

bool IsCustomDay(double day) {
    int16_t index = 0;
    return FindCustomDay(day, index);
}

class BackgroundPainter {
  public:
    BackgroundPainter(Canvas& canvas, const SharedState& shared, const TimeSheetGridStyle& style)
        : canvas_(canvas),
          bodyColumnLines_(style.bodyColumnLines.value_or(QBColor(Palette::DarkGrey))),
          rowLines_(style.rowLines.value_or(canvas.ForeColor())),
          legend_(shared.TimeSheetLegendWidth),
          header_(shared.TimeSheetHeaderRows),
          rows_(shared.TimeSheetRowsPerScreen),
          nonWorking_(F_MAIN1().PicturePattern1(kNonWorkingSwatch).BackColor()),
          customDay_(F_MAIN1().PicturePattern1(kCustomDaySwatch).BackColor()),
          holidaysAsCustomDays_(style.holidaysAsCustomDays) {}

    // A column a day from `first`; silver covers a custom day's light grey.
    void ShadeDays(double first, double columns) {
        for (int m = 1; m <= columns; ++m) {
            const double day = first + m - 1;
            const bool holiday = IsHoliday(day);
            if (IsCustomDay(day) || (holiday && holidaysAsCustomDays_)) {
                FillBody(legend_ + m - 1, 1, customDay_);
            }
            if (IsWeekendDay(day) == -1 || (holiday && !holidaysAsCustomDays_)) {
                FillBody(legend_ + m - 1, 1, nonWorking_);
            }
        }
    }

    void ShadeHours(double day, const TimelineDayHours& hours, double columns) {
        for (int i = 1; i <= columns; ++i) {
            for (int j = 0; j < 4; ++j) {
                const int unit = (hours.firstShown + i - 2) * 4 + j;
                if (!IsWorkingUnit(day, static_cast<int16_t>(unit))) {
                    FillBody(legend_ + i - 1 + j / 4.0, 0.25, nonWorking_);
                }
            }
        }
    }

    // One column a day from `first`; a month's first day gets a black double line. Without
    // dates (the day scale's hour columns) every line is plain.
    void ColumnLines(double first, double columns, bool markMonths) {
        canvas_.SetDrawWidth(1);
        double day = first;
        for (int k = 0; k <= columns - 1; ++k) {
            const double x = legend_ + k;
            if (markMonths && CivilDateOfDateValue(day).day == 1) {
                FullLine(x, Rgb(0, 0, 0));
                FullLine(x + kDoubleLineGap, Rgb(0, 0, 0));
            } else {
                ColumnLine(x, 0, bodyColumnLines_);
            }
            day += 1;
        }
    }

    void YearMonthLines(double first, int32_t days) {
        for (int i = 1; i <= days; ++i) {
            const double day = first + i - 1;
            if (i == 1 || CivilDateOfDateValue(day).day < CivilDateOfDateValue(day - 1).day) {
                ColumnLine(legend_ + (i - 1) / kDaysPerYearColumnLine, 0, bodyColumnLines_);
            }
        }
    }

    // The months' names and boundaries, the days shaded, each Sunday's tick and day number.
    int16_t Quarter(double first) {
        const std::array<int16_t, 3> months = QuarterMonthDays(first);
        const int16_t days = static_cast<int16_t>(months[0] + months[1] + months[2]);
        ColumnLine(legend_, 0);
        int monthStart = 0;
        for (size_t m = 0; m < months.size(); ++m) {
            const double x = legend_ + kQuarterColumns * monthStart / days;
            if (m > 0) {
                canvas_.Line(x, 0, x, header_ - 1, Rgb(0, 0, 0));
            }
            PrintAt(x + kMonthLabelIndent, 0, FormatTimescaleLabel(first + monthStart, "MMM YYYY"));
            monthStart += months[m];
        }
        const double width = kQuarterColumns / days;
        for (int i = 1; i <= days; ++i) {
            const double day = first + i - 1;
            const double offset = (i - 1) * kQuarterColumns / days;
            const double x = legend_ + offset;
            if (IsCustomDay(day)) {
                FillBody(x, width, customDay_);
            }
            if (IsDayOff(day)) {
                FillBody(x, width, nonWorking_);
                const FillStyle fill = canvas_.GetFillStyle();
                canvas_.SetFillStyle(FillStyle::Transparent);
                canvas_.LineStep(x, header_, width, rows_, QBColor(Palette::DarkGrey),
                                 LineShape::Box);
                canvas_.SetFillStyle(fill);
            }
            if (WeekdayOfDayNumber(DayOfDateValue(day)) == 1) {
                ColumnLine(x, 1);
                if (offset < kLastDayNumberX) {
                    PrintAt(x, 1, IntegerText(CivilDateOfDateValue(day).day));
                }
            }
        }
        return days;
    }

    void RowLines(double columns) {
        for (int y = 1; y <= header_ + rows_ - 1; ++y) {
            canvas_.SetDrawWidth(y == header_ ? 2 : 1);
            canvas_.Line(legend_, y, legend_ + columns, y, rowLines_);
        }
        canvas_.SetDrawWidth(1);
    }

  private:
    void FillBody(double x, double width, Color colour) {
        canvas_.LineStep(x, header_, width, rows_, colour, LineShape::FilledBox);
    }

    // Black in the header from headerTop, grey (or the body's colour) through the body.
    void ColumnLine(double x, double headerTop, Color body = QBColor(Palette::DarkGrey)) {
        canvas_.Line(x, headerTop, x, header_, Rgb(0, 0, 0));
        canvas_.Line(x, header_, x, header_ + rows_, body);
    }

    void FullLine(double x, Color colour) {
        canvas_.Line(x, 0, x, header_, colour);
        canvas_.Line(x, header_, x, header_ + rows_, colour);
    }

    void PrintAt(double x, double y, const std::string& text) {
        canvas_.SetCurrentX(x);
        canvas_.SetCurrentY(y);
        canvas_.Print(text);
    }

    Canvas& canvas_;
    Color bodyColumnLines_;
    Color rowLines_;
    double legend_;
    double header_;
    double rows_;
    Color nonWorking_;
    Color customDay_;
    bool holidaysAsCustomDays_;
};

}  // namespace

void DrawTimeSheetGrid() {
    PictureBox& grid = F_MAIN1().PictureGrid1;
    grid.Cls();
    grid.SetDrawWidth(1);
    DrawTimeSheetGridOn(grid, {});
}

void DrawTimeSheetGridOn(Canvas& canvas, const TimeSheetGridStyle& style) {
    SharedState& shared = Shared();
    const double start = shared.ViewStartDate;
    BackgroundPainter painter(canvas, shared, style);
    // The month and day words exactly, the year and quarter words in any letter case; the rest
    // is the week scale.
    switch (BackgroundScaleOf(shared.ViewKey)) {
        case TimelineScale::Month:
            painter.ShadeDays(start, shared.TimeSheetColumns);
            painter.ColumnLines(start, shared.TimeSheetColumns, true);
            break;
        case TimelineScale::Week: {
            const double sunday = SundayOnOrBefore(start);
            painter.ShadeDays(sunday, shared.TimeSheetColumns);
            painter.ColumnLines(sunday, shared.TimeSheetColumns, true);
            break;
        }
        case TimelineScale::Day: {
            const TimelineDayHours hours = GetTimelineDayHours(start);
            shared.TimeSheetColumns = hours.count;
            painter.ShadeHours(start, hours, shared.TimeSheetColumns);
            painter.ColumnLines(start, shared.TimeSheetColumns, false);
            break;
        }
        case TimelineScale::Year:
            shared.TimeSheetColumns = shared.YearsShown == 2 ? 24 : 12;
            painter.YearMonthLines(FirstDayOfMonth(start),
                                   YearsToDays(shared.YearsShown).value_or(0));
            break;
        case TimelineScale::Quarter:
            shared.TimeSheetColumns = 12;
            shared.TimeSheetQuarterDayCount = painter.Quarter(FirstDayOfMonth(start));
            break;
    }
    painter.RowLines(shared.TimeSheetColumns);
}

}  // namespace kv
