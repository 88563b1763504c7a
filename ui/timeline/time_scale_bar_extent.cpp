/*
 * Turns a stretch of working time into x positions and widths on a chart. TimeScaleBarExtent first
 * asks InPeriod whether the stretch reaches into the period, then lets one method of
 * ExtentReckoner lay it out for the scale. Year and Quarter start from the whole days CountDays
 * finds, Days walks the period day by day, and Hours walks the shown quarter-hours. Where the
 * first three widen an empty bar to make it visible, endX keeps the unwidened end.
 */
#include "ui/timeline/time_scale_bar_extent.h"

#include <algorithm>

#include "model/calendar/calendar_model.h"

namespace kv {

namespace {

// In columns, and used only for a length of zero; a longer bar keeps its own width even when that
// is smaller.
constexpr double kLeastQuarterWidth = 0.1;

class ExtentReckoner {
  public:
    // Keeps references to the period, segment and rules, so they must outlive the reckoner.
    ExtentReckoner(const TimelinePeriod& period, double left, double timeColumns,
                   const BarSegment& segment, const TimeScaleBarRules& rules)
        : period_(period),
          left_(left),
          timeColumns_(timeColumns),
          segment_(segment),
          rules_(rules) {}

    bool InPeriod() const {
        const double after = period_.first + period_.days;
        switch (period_.scale) {
            case TimelineScale::Day:
                return segment_.start <= period_.first && period_.first <= segment_.end;
            case TimelineScale::Year:
                return (rules_.yearTakesTheDayAfter ? segment_.start <= after
                                                    : segment_.start < after) &&
                       segment_.end >= period_.first;
            case TimelineScale::Quarter:
                return segment_.start < after && segment_.end >= period_.first;
            case TimelineScale::Week:
            case TimelineScale::Month:
                break;
        }
        return segment_.start <= after - 1 && segment_.end >= period_.first;
    }

    // Year: whole days, so many a column.
    BarExtent Year() const {
        const CountedDays days = CountDays();
        if (days.count == 0 && !rules_.spanWithoutColumnDrawn) {
            return {};
        }
        const double perColumn = rules_.yearDaysPerColumn;
        const double x = left_ + days.offset / perColumn;
        // At 30 days a column, an offset of 45 and a count of 15 give x = left_ + 1.5, width 0.5
        // and an end at left_ + 2. A count of 0 is drawn one day wide but ends where it starts.
        const double width = (days.count > 0 ? days.count : 1) / perColumn;
        return {{{x, width}}, left_ + (days.offset + days.count) / perColumn};
    }

    // Quarter: whole days, less the parts of the start and end days outside the working units.
    BarExtent Quarter() const {
        const CountedDays days = CountDays();
        if (days.count == 0 && !rules_.spanWithoutColumnDrawn) {
            return {};
        }
        double start = days.offset + 1;
        double length = days.count;
        const int16_t startUnits = GetDayWorkUnits(Calendar(), segment_.start);
        const int16_t endUnits = GetDayWorkUnits(Calendar(), segment_.end);
        // Both days need working units, as each count is a divisor; otherwise the bar keeps its
        // whole days. On a start day of 32 units, startUnit 8 moves the start by 0.25 day.
        if (startUnits > 0 && endUnits > 0) {
            const double startPart = static_cast<double>(segment_.startUnit) / startUnits;
            start += startPart;
            length -= startPart + static_cast<double>(endUnits - segment_.endUnit) / endUnits;
            length = std::max(length, 0.0);
        }
        const double perDay = kQuarterColumns / period_.days;
        const double x = left_ + (start - 1) * perDay;
        const double width = length > 0 ? length * perDay : kLeastQuarterWidth;
        return {{{x, width}}, left_ + (start + length - 1) * perDay};
    }

    // Week and month: a column a day, a working day's part by its working quarter-hours. Days
    // off before the first working day are passed over; a day without working time counts
    // whole.
    BarExtent Days() const {
        std::optional<double> start;
        std::optional<double> firstLookedAt;
        double length = 0;
        for (int32_t i = 0; i < period_.days; ++i) {
            const double day = period_.first + i;
            if (day < segment_.start || day > segment_.end) {
                continue;
            }
            if (!firstLookedAt) {
                firstLookedAt = i;
            }
            const int16_t units = GetDayWorkUnits(Calendar(), day);
            // Once start is set this test no longer applies, so a weekend inside the bar adds to
            // its length instead of being skipped.
            if (!start && (IsWeekendDay(Calendar(), day) == -1 ||
                           (rules_.daysOffPassedBeforeBar && units == 0))) {
                continue;
            }
            if (units == 0) {
                length += 1;
                continue;
            }
            // Only the stretch's own first and last days are cut; a stretch that began before the
            // period enters it with from = 0. endUnit is included, hence the + 1: units 8 to 23 of
            // 32 run from 0.25 to 0.75. From unit 16 on Friday to unit 15 on Monday, with no work
            // at the weekend, the length is 0.5 + 1 + 1 + 0.5 = 3.
            const double from =
                day == segment_.start ? static_cast<double>(segment_.startUnit) / units : 0;
            const double to = day == segment_.end ? (segment_.endUnit + 1.0) / units : 1;
            if (!start) {
                start = i + from;
            }
            length += to - from;
        }
        if (!start && !rules_.spanWithoutColumnDrawn) {
            return {};
        }
        // No day set the start (all passed over or without working time): the bar stands at
        // the first day looked at, never in the legend.
        const double x = left_ + start.value_or(firstLookedAt.value_or(NoDaysOffset()));
        return {{{x, length > 0 ? length : 1}}, x + length};
    }

    // Day: a box for each run of the day's working quarter-hours inside the stretch.
    BarExtent Hours() const {
        const double day = period_.first;
        BarExtent extent;
        std::optional<BarBox> open;
        auto close = [&] {
            if (open && open->width > 0) {
                extent.boxes.push_back(*open);
            }
            open.reset();
        };
        // Index of the latest working quarter-hour met, 0 for the first one in the shown columns.
        // It is compared with startUnit and endUnit, so it matches them only if no working
        // quarter-hour comes before the first column.
        int working = -1;
        for (int i = 1; i <= timeColumns_; ++i) {
            for (int j = 0; j < 4; ++j) {
                // firstShown counts hours from 1: at 9 the first column is hour 8, quarter-hours
                // 32 to 35.
                const int unit = (period_.dayHours.firstShown + i - 2) * 4 + j;
                bool inside = false;
                if (IsWorkingUnit(Calendar(), day, static_cast<int16_t>(unit))) {
                    ++working;
                    inside = (day != segment_.start || working >= segment_.startUnit) &&
                             (day != segment_.end || working <= segment_.endUnit);
                }
                if (!inside) {
                    close();
                    continue;
                }
                if (!open) {
                    open = BarBox{left_ + i + j / 4.0 - 1, 0};
                }
                open->width += 0.25;
                // Follows the last box; with no box it stays 0, not left_.
                extent.endX = open->x + open->width;
            }
        }
        close();
        return extent;
    }

  private:
    // The days of the period from the stretch's start to its end: how far the first lies from
    // the period's first day, and how many.
    struct CountedDays {
        double offset = 0;
        int32_t count = 0;
    };

    CountedDays CountDays() const {
        std::optional<int32_t> first;
        int32_t count = 0;
        for (int32_t k = 0; k < period_.days; ++k) {
            const double day = period_.first + k;
            if (segment_.start <= day && day <= segment_.end) {
                first = first.value_or(k);
                ++count;
            }
        }
        return {first ? *first : NoDaysOffset(), count};
    }

    double NoDaysOffset() const {
        // A stretch that starts on the day after a 360-day period gets offset 360, which is left_
        // + 12 at 30 days a column. A start before the period is raised to its first day, so the
        // offset is not negative.
        return rules_.spanWithoutDaysAtItsStart
                   ? std::max(segment_.start, period_.first) - period_.first
                   : 0;
    }

    const TimelinePeriod& period_;
    double left_;
    double timeColumns_;
    const BarSegment& segment_;
    const TimeScaleBarRules& rules_;
};

}  // namespace

std::optional<BarExtent> TimeScaleBarExtent(const TimelinePeriod& period, double left,
                                            double timeColumns, const BarSegment& segment,
                                            const TimeScaleBarRules& rules) {
    const ExtentReckoner reckoner(period, left, timeColumns, segment, rules);
    if (!reckoner.InPeriod()) {
        return std::nullopt;
    }
    switch (period.scale) {
        case TimelineScale::Day:
            return reckoner.Hours();
        case TimelineScale::Year:
            return reckoner.Year();
        case TimelineScale::Quarter:
            return reckoner.Quarter();
        case TimelineScale::Week:
        case TimelineScale::Month:
            break;
    }
    return reckoner.Days();
}

}  // namespace kv
