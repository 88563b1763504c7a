#include "ui/timesheet/timesheet_chart.h"

#include <array>

#include "app/shared_state.h"
#include "base/day_number.h"
#include "base/numbers.h"
#include "forms/f_main1.h"
#include "model/calendar/time_text.h"
#include "model/calendar/timescale_dates.h"
#include "model/planning/outline_rows.h"
#include "ui/dialogs/task_date_text.h"
#include "ui/planning/task_details.h"
#include "ui/timesheet/timesheet_load_bars.h"
#include "ui/timesheet/timesheet_rows.h"

namespace kv {

namespace {

constexpr std::array<const char*, 7> kWeekdayLetters = {"S", "M", "T", "W", "T", "F", "S"};
constexpr std::array<const char*, 7> kWeekdayNames = {"Sun", "Mon", "Tue", "Wed",
                                                      "Thu", "Fri", "Sat"};
constexpr std::array<const char*, 12> kMonthNames = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                     "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
int WeekdayOf(double date) {
    return WeekdayOfDayNumber(DayOfDateValue(date));
}

void MonthHeader(const TimeSheetPeriod& period, const TimeSheetHeaderLayout& layout,
                 std::vector<TimeSheetHeaderText>& texts) {
    for (int i = 1; i <= period.days; ++i) {
        const double day = period.first + i - 1;
        const int dayOfMonth = CivilDateOfDateValue(day).day;
        const double x = period.legend + i - (dayOfMonth <= 9 ? 0.7 : 0.9);
        texts.push_back({x, 0, NumberTextTrimmed(dayOfMonth)});
        texts.push_back({period.legend + i - 0.7, layout.lowerY,
                         kWeekdayLetters[static_cast<size_t>(WeekdayOf(day) - 1)]});
    }
}

void WeekHeader(const TimeSheetPeriod& period, const TimeSheetHeaderLayout& layout,
                std::vector<TimeSheetHeaderText>& texts) {
    for (int i = 1; i <= period.days; ++i) {
        const double day = period.first + i - 1;
        texts.push_back({period.legend + i - layout.weekDateInset, layout.upperY,
                         FormatTimescaleLabel(day, "MMM - DD")});
        texts.push_back({period.legend + i - 0.6, layout.lowerY,
                         kWeekdayNames[static_cast<size_t>(WeekdayOf(day) - 1)]});
    }
}

void DayHeader(const TimeSheetPeriod& period, std::vector<TimeSheetHeaderText>& texts) {
    for (int i = 1; i <= period.hours.count; ++i) {
        const int clock = period.hours.firstShown + i - 2;
        if (clock == 0 || clock == 12) {
            texts.push_back({period.legend + i - 0.9, 0, clock == 0 ? "AM" : "PM"});
        }
        const int twelveHour = clock == 0 ? 12 : (clock > 12 ? clock - 12 : clock);
        texts.push_back({period.legend + i - 1, 1, IntegerText(twelveHour)});
    }
}

// The year on every month's label; two years shown take initials and two-digit years.
void YearHeader(const TimeSheetPeriod& period, const TimeSheetHeaderLayout& layout,
                std::vector<TimeSheetHeaderText>& texts) {
    const bool twoYears = period.days > 365;
    const CivilDate firstDate = CivilDateOfDateValue(period.first);
    int month = firstDate.month;
    int wraps = 0;
    for (int k = 1; k <= period.days; ++k) {
        const double day = period.first + k - 1;
        if (k != 1 && CivilDateOfDateValue(day).day >= CivilDateOfDateValue(day - 1).day) {
            continue;
        }
        if (month > 12) {
            month -= 12;
            ++wraps;
        }
        const double x =
            period.legend + (k + layout.yearLabelDayShift) / layout.yearDaysPerColumn + 0.1;
        std::string name = kMonthNames[static_cast<size_t>(month - 1)];
        std::string year = NumberTextTrimmed(firstDate.year + wraps);
        if (twoYears) {
            name = name.substr(0, 1);
            year = year.substr(2, 2);
        }
        texts.push_back({x, layout.lowerY, name});
        texts.push_back({x, layout.upperY, year});
        ++month;
    }
}

// The row under the cursor becomes the current task, or none on a label row or past the
// outline's rows.
void SelectCursorTask() {
    SharedState& shared = Shared();
    const RowOrderEntry entry = TimeSheetOutlineEntry(CursorRowIndex());
    if (entry.Kind == RowOrderEntry::kTask) {
        shared.CurrentTask = entry.Value;
        ShowTaskDetails(shared.CurrentTask);
    } else {
        shared.CurrentTask = 0;
        ClearTaskDetails();
    }
}

Status PaintLoads(const TimeSheetPeriod& period) {
    double first = period.first;
    auto days = static_cast<int16_t>(period.days);
    switch (period.scale) {
        case TimelineScale::Day: {
            TimelineDayHours hours = period.hours;
            return PaintTimeSheetLoadDay(first, hours.firstShown, hours.lastShown,
                                         hours.firstWorking, hours.lastWorking);
        }
        case TimelineScale::Quarter:
            return PaintTimeSheetLoadQuarter(first, days);
        case TimelineScale::Year:
            return PaintTimeSheetLoadYear(first, days);
        case TimelineScale::Week:
        case TimelineScale::Month:
            break;
    }
    return PaintTimeSheetLoadByDays(first, days);
}

}  // namespace

TimeSheetPeriod TimeSheetPeriodFrom(double startDate) {
    return TimeSheetPeriodFrom(startDate, ChartScaleOf(Shared().ViewKey));
}

TimeSheetPeriod TimeSheetPeriodFrom(double startDate, TimelineScale scale) {
    const SharedState& shared = Shared();
    TimeSheetPeriod period;
    period.scale = scale;
    period.legend = shared.TimeSheetLegendWidth;
    period.timeColumns = shared.TimeSheetColumns;
    const double whole = DayOfDateValue(startDate);
    switch (period.scale) {
        case TimelineScale::Month:
            period.first = whole;
            period.days = 31;
            break;
        case TimelineScale::Week:
            period.first = whole;
            period.days = 7;
            break;
        case TimelineScale::Day:
            period.first = whole;
            period.days = 1;
            period.hours = GetTimelineDayHours(startDate);
            break;
        case TimelineScale::Quarter: {
            period.first = DayOfDateValue(FirstDayOfMonth(startDate));
            // Counted here when no quarter background has been drawn yet.
            int32_t days = shared.TimeSheetQuarterDayCount;
            if (days <= 0) {
                const std::array<int16_t, 3> months = QuarterMonthDays(period.first);
                days = months[0] + months[1] + months[2];
            }
            period.days = days;
            break;
        }
        case TimelineScale::Year:
            period.first = DayOfDateValue(FirstDayOfMonth(startDate));
            period.days = YearsToDays(shared.YearsShown).value_or(365);
            break;
    }
    return period;
}

std::string TimeSheetCaption(const TimeSheetPeriod& period) {
    switch (period.scale) {
        case TimelineScale::Month: {
            const std::string from = FormatTimescaleLabel(period.first, "MMM YYYY");
            const std::string to = FormatTimescaleLabel(period.first + 30, "MMM YYYY");
            return from == to ? from : from + " -> " + to;
        }
        case TimelineScale::Week:
            return IntegerText(CivilDateOfDateValue(period.first).year);
        case TimelineScale::Day:
            return ShortDateText(period.first);
        case TimelineScale::Quarter:
        case TimelineScale::Year:
            break;
    }
    return {};
}

std::vector<TimeSheetHeaderText> TimeSheetHeaderTexts(const TimeSheetPeriod& period,
                                                      const TimeSheetHeaderLayout& layout) {
    std::vector<TimeSheetHeaderText> texts;
    switch (period.scale) {
        case TimelineScale::Month:
            MonthHeader(period, layout, texts);
            break;
        case TimelineScale::Week:
            WeekHeader(period, layout, texts);
            break;
        case TimelineScale::Day:
            DayHeader(period, texts);
            break;
        case TimelineScale::Year:
            YearHeader(period, layout, texts);
            break;
        case TimelineScale::Quarter:
            break;
    }
    return texts;
}

void PrintTimeSheetHeaderTexts(Canvas& canvas, const std::vector<TimeSheetHeaderText>& texts) {
    for (const TimeSheetHeaderText& text : texts) {
        canvas.SetCurrentX(text.x);
        canvas.SetCurrentY(text.y);
        canvas.Print(text.text);
    }
}

void DrawTimeSheetChart(double& startDate) {
    SharedState& shared = Shared();
    F_MAIN1Form& main = F_MAIN1();
    const TimelineScale scale = ChartScaleOf(shared.ViewKey);
    if (scale == TimelineScale::Week) {
        startDate = SundayOnOrBefore(startDate);
    } else if (scale == TimelineScale::Day) {
        startDate = shared.ViewStartDate;
        shared.TimeSheetColumns = GetTimelineDayHours(startDate).count;
    }
    const TimeSheetPeriod period = TimeSheetPeriodFrom(startDate);
    main.LabelT1.SetCaption(TimeSheetCaption(period));
    PictureBox& grid = main.PictureGrid1;
    PrintTimeSheetHeaderTexts(grid, TimeSheetHeaderTexts(period));
    if (shared.Rows != RowMode::Tasks) {
        // A load file that cannot be read leaves the rows without bars; the chart is complete
        // without them.
        (void)PaintLoads(period);
        return;
    }
    DrawTimeSheetBars(grid, period);
    SelectCursorTask();
}

}  // namespace kv
