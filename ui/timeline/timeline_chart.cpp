#include "ui/timeline/timeline_chart.h"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "app/shared_state.h"
#include "base/day_number.h"
#include "base/numbers.h"
#include "forms/f_timeline2.h"
#include "model/calendar/time_text.h"
#include "model/planning/planning_state.h"
#include "platform/platform.h"
#include "ui/dialogs/task_date_text.h"
#include "ui/timeline/resource_load_bars.h"
#include "ui/timeline/timeline_bars.h"
#include "ui/timeline/timeline_state.h"

namespace kv {

namespace {

constexpr std::array<const char*, 7> kWeekdayLetters = {"S", "M", "T", "W", "T", "F", "S"};
constexpr std::array<const char*, 7> kWeekdayNames = {"Sun", "Mon", "Tue", "Wed",
                                                      "Thu", "Fri", "Sat"};
constexpr std::array<const char*, 12> kMonthNames = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                     "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
constexpr std::array<const char*, 12> kMonthLetters = {"J", "F", "M", "A", "M", "J",
                                                       "J", "A", "S", "O", "N", "D"};

int WeekdayIndex(double day) {
    return WeekdayOfDayNumber(DayOfDateValue(day)) - 1;
}

void MonthHeader(const TimelinePeriod& period, std::vector<HeaderText>& texts) {
    for (int i = 1; i <= period.days; ++i) {
        const double day = period.first + i - 1;
        const int dayOfMonth = CivilDateOfDateValue(day).day;
        texts.push_back({dayOfMonth < 10 ? i - 0.7 : i - 0.9, 0, std::to_string(dayOfMonth)});
        texts.push_back({i - 0.7, 1, kWeekdayLetters[WeekdayIndex(day)]});
    }
}

void WeekHeader(const TimelinePeriod& period, std::vector<HeaderText>& texts) {
    for (int i = 1; i <= period.days; ++i) {
        const double day = period.first + i - 1;
        texts.push_back({i - 0.8, 0, FormatTimescaleLabel(day, "MMM - DD")});
        texts.push_back({i - 0.6, 1, kWeekdayNames[WeekdayIndex(day)]});
    }
}

// A label at each month start; two years show the year's last two digits and month letters.
void YearHeader(const TimelinePeriod& period, std::vector<HeaderText>& texts) {
    const bool twoYears = Shared().YearsShown == 2;
    int previousDay = 0;
    for (int i = 1; i <= period.days; ++i) {
        const CivilDate date = CivilDateOfDateValue(period.first + i - 1);
        const bool monthStart = i == 1 || date.day < previousDay;
        previousDay = date.day;
        if (!monthStart) {
            continue;
        }
        const double x = DayX(period, i) + 0.1;
        const size_t month = static_cast<size_t>(date.month - 1);
        const std::string year = std::to_string(date.year);
        if (twoYears) {
            texts.push_back({x, 0, year.substr(year.size() - std::min<size_t>(2, year.size()))});
            texts.push_back({x, 1, kMonthLetters[month]});
        } else {
            texts.push_back({x, 0, year});
            texts.push_back({x, 1, kMonthNames[month]});
        }
    }
}

// The hours on the 12-hour clock; "AM" and "PM" above midnight and noon when they are shown.
void DayHeader(const TimelinePeriod& period, std::vector<HeaderText>& texts) {
    for (int i = 1; i <= period.dayHours.count; ++i) {
        const int hour = period.dayHours.firstShown + i - 2;
        if (hour == 0) {
            texts.push_back({i - 0.9, 0, "AM"});
        } else if (hour == 12) {
            texts.push_back({i - 0.9, 0, "PM"});
        }
        const int clockHour = hour > 12 ? hour - 12 : hour == 0 ? 12 : hour;
        texts.push_back({static_cast<double>(i - 1), 1, IntegerText(clockHour)});
    }
}

void PaintLoadBars(const TimelinePeriod& period) {
    const auto days = static_cast<int16_t>(period.days);
    switch (period.scale) {
        case TimelineScale::Day:
            PaintTimelineLoadDay(period.first, period.dayHours);
            return;
        case TimelineScale::Year:
            PaintTimelineLoadYear(period.first, days);
            return;
        case TimelineScale::Quarter:
            PaintTimelineLoadQuarter(period.first, days);
            return;
        case TimelineScale::Week:
        case TimelineScale::Month:
            break;
    }
    PaintTimelineLoadByDays(period.first, days);
}

// In the task mode the task on the grid's top row becomes the current task; none on another row.
void SelectTopRowTask() {
    const int32_t topRow = F_Timeline2().MSFlexGrid1.TopRow();
    RowOrderEntry entry;
    if (topRow >= 1 && topRow <= kOutlineRowCapacity) {
        entry = Planning().OutlineRowTable[static_cast<size_t>(topRow)];
    }
    Shared().CurrentTask = entry.Kind == RowOrderEntry::kTask ? entry.Value : 0;
}

}  // namespace

std::string TimelinePeriodCaption(const TimelinePeriod& period) {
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
    return "";
}

std::vector<HeaderText> TimelineHeaderTexts(const TimelinePeriod& period) {
    std::vector<HeaderText> texts;
    switch (period.scale) {
        case TimelineScale::Month:
            MonthHeader(period, texts);
            break;
        case TimelineScale::Week:
            WeekHeader(period, texts);
            break;
        case TimelineScale::Year:
            YearHeader(period, texts);
            break;
        case TimelineScale::Day:
            DayHeader(period, texts);
            break;
        case TimelineScale::Quarter:
            break;
    }
    return texts;
}

void DrawTimelineChart(double& viewStartDate) {
    SharedState& shared = Shared();
    F_Timeline2Form& form = F_Timeline2();
    const TimelineScale scale = ChartScaleOf(shared.ViewKey);
    if (scale == TimelineScale::Week) {
        viewStartDate = SundayOnOrBefore(viewStartDate);
    } else if (scale == TimelineScale::Day) {
        viewStartDate = shared.ViewStartDate;
    }
    const std::optional<TimelinePeriod> period = ChartPeriod(scale, viewStartDate);
    if (!period) {
        return;
    }
    if (scale == TimelineScale::Day) {
        Timeline().TimelineColumns = period->dayHours.count;
    }
    form.Label1.SetCaption(TimelinePeriodCaption(*period));
    PictureBox& chart = form.Picture4;
    for (const HeaderText& text : TimelineHeaderTexts(*period)) {
        chart.SetCurrentX(text.x);
        chart.SetCurrentY(text.y);
        chart.Print(text.text);
    }
    const bool taskMode = shared.Rows == RowMode::Tasks;
    if (taskMode) {
        DrawTimelineTaskBars(*period);
    } else {
        PaintLoadBars(*period);
    }
    DoEvents();
    if (taskMode) {
        SelectTopRowTask();
    }
}

}  // namespace kv
