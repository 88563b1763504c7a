/*
 * Works out the words above a time-scale chart: a caption for the period and the labels of its
 * columns. TimeScaleHeaderTexts has the HeaderWriter method for the scale collect positioned
 * texts, which are then moved out, and PrintHeaderTexts puts them on a canvas in list order.
 * Nothing is drawn before that last call. For the quarter scale the list is empty, because
 * PaintTimeScaleBackground prints those labels itself.
 */
#include "ui/timeline/time_scale_header.h"

#include <array>

#include "base/day_number.h"
#include "base/numbers.h"
#include "model/calendar/time_text.h"
#include "ui/dialogs/task_date_text.h"

namespace kv {

namespace {

constexpr std::array<const char*, 7> kWeekdayLetters = {"S", "M", "T", "W", "T", "F", "S"};
constexpr std::array<const char*, 7> kWeekdayNames = {"Sun", "Mon", "Tue", "Wed",
                                                      "Thu", "Fri", "Sat"};
constexpr std::array<const char*, 12> kMonthNames = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                     "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

// WeekdayOfDayNumber gives 1 for Sunday, so one less indexes the weekday tables, which must start
// with Sunday.
size_t WeekdayIndex(double day) {
    return static_cast<size_t>(WeekdayOfDayNumber(DayOfDateValue(day)) - 1);
}

class HeaderWriter {
  public:
    HeaderWriter(const TimelinePeriod& period, double left, const TimeScaleHeaderLayout& layout)
        : period_(period), left_(left), layout_(layout) {}

    void Month() {
        for (int i = 1; i <= period_.days; ++i) {
            const double day = period_.first + i - 1;
            const int dayOfMonth = CivilDateOfDateValue(day).day;
            // Column i spans left_ + i - 1 to left_ + i: one digit starts 0.3 into it, two digits
            // 0.1, as they need more room.
            Add(left_ + i - (dayOfMonth <= 9 ? 0.7 : 0.9), 0, NumberTextTrimmed(dayOfMonth));
            Add(left_ + i - 0.7, layout_.lowerY, kWeekdayLetters[WeekdayIndex(day)]);
        }
    }

    void Week() {
        for (int i = 1; i <= period_.days; ++i) {
            const double day = period_.first + i - 1;
            Add(left_ + i - layout_.weekDateInset, layout_.upperY,
                FormatTimescaleLabel(day, "MMM - DD"));
            Add(left_ + i - 0.6, layout_.lowerY, kWeekdayNames[WeekdayIndex(day)]);
        }
    }

    // The hours on the 12-hour clock; "AM" and "PM" above midnight and noon when they are shown.
    void Day() {
        for (int i = 1; i <= period_.dayHours.count; ++i) {
            // With firstShown 1, midnight (hour 0) stands in the first column.
            const int hour = period_.dayHours.firstShown + i - 2;
            if (hour == 0 || hour == 12) {
                Add(left_ + i - 0.9, 0, hour == 0 ? "AM" : "PM");
            }
            const int clockHour = hour == 0 ? 12 : (hour > 12 ? hour - 12 : hour);
            Add(left_ + i - 1, 1, IntegerText(clockHour));
        }
    }

    // A label at each month start; two years shown take month initials and two-digit years.
    void Year() {
        const bool twoYears = period_.days > 365;
        const CivilDate firstDate = CivilDateOfDateValue(period_.first);
        int month = firstDate.month;
        int wraps = 0;
        for (int k = 1; k <= period_.days; ++k) {
            const double day = period_.first + k - 1;
            // The day number drops only where a month turns, as from 31 to 1. The first day gets a
            // label even in mid-month.
            if (k != 1 && CivilDateOfDateValue(day).day >= CivilDateOfDateValue(day - 1).day) {
                continue;
            }
            // The month is counted on label by label, not read from the date. From November it
            // goes 11, 12, 13, and 13 becomes January with wraps at 1, which adds a year to
            // firstDate's.
            if (month > 12) {
                month -= 12;
                ++wraps;
            }
            // With a shift of -1 and 30 days a column, k = 31 gives left_ + 1.1.
            const double x =
                left_ + (k + layout_.yearLabelDayShift) / layout_.yearDaysPerColumn + 0.1;
            std::string name = kMonthNames[static_cast<size_t>(month - 1)];
            std::string year = NumberTextTrimmed(firstDate.year + wraps);
            if (twoYears) {
                name = name.substr(0, 1);
                // Takes "25" from "2025"; substr throws if the text has fewer than two characters.
                year = year.substr(2, 2);
            }
            // The positions are the same either way; only the order in the list, and so in
            // printing, changes.
            if (layout_.yearBeforeMonth) {
                Add(x, layout_.upperY, year);
            }
            Add(x, layout_.lowerY, name);
            if (!layout_.yearBeforeMonth) {
                Add(x, layout_.upperY, year);
            }
            ++month;
        }
    }

    // Callable only on an rvalue, since it moves the collected texts out of the writer.
    std::vector<HeaderText> Texts() && { return std::move(texts_); }

  private:
    void Add(double x, double y, std::string text) { texts_.push_back({x, y, std::move(text)}); }

    const TimelinePeriod& period_;
    double left_;
    const TimeScaleHeaderLayout& layout_;
    std::vector<HeaderText> texts_;
};

}  // namespace

std::string TimeScaleCaption(const TimelinePeriod& period) {
    switch (period.scale) {
        case TimelineScale::Month: {
            const std::string from = FormatTimescaleLabel(period.first, "MMM YYYY");
            // The 31st day, whatever the month: from 1 January it is still January, so one name is
            // enough; from 1 February it falls in March, so both are shown.
            const std::string to = FormatTimescaleLabel(period.first + 30, "MMM YYYY");
            return from == to ? from : from + " -> " + to;
        }
        case TimelineScale::Week:
            // A week across New Year shows the year it starts in.
            return IntegerText(CivilDateOfDateValue(period.first).year);
        case TimelineScale::Day:
            return ShortDateText(period.first);
        case TimelineScale::Quarter:
        case TimelineScale::Year:
            break;
    }
    return {};
}

std::vector<HeaderText> TimeScaleHeaderTexts(const TimelinePeriod& period, double left,
                                             const TimeScaleHeaderLayout& layout) {
    HeaderWriter writer(period, left, layout);
    switch (period.scale) {
        case TimelineScale::Month:
            writer.Month();
            break;
        case TimelineScale::Week:
            writer.Week();
            break;
        case TimelineScale::Day:
            writer.Day();
            break;
        case TimelineScale::Year:
            writer.Year();
            break;
        case TimelineScale::Quarter:
            break;
    }
    return std::move(writer).Texts();
}

void PrintHeaderTexts(Canvas& canvas, const std::vector<HeaderText>& texts) {
    for (const HeaderText& text : texts) {
        canvas.SetCurrentX(text.x);
        canvas.SetCurrentY(text.y);
        canvas.Print(text.text);
    }
}

}  // namespace kv
