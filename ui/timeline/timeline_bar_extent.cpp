/*
 * Works out which columns of the chart a segment covers. TimelineBarExtent turns away segments
 * outside the period, then picks the calculation by scale: working quarter-hours for a day, parts
 * of working days for week and month, and day counts scaled by DayX for quarter and year. The last
 * two start from CountDaysInside, which clips the segment to the period. Apart from the day scale,
 * a box too thin to see is widened while endX keeps the true end.
 */
#include "ui/timeline/timeline_bar_extent.h"

#include <algorithm>

#include "model/calendar/calendar_model.h"

namespace kv {

namespace {

// The days of the segment inside the period, counted from first + offset.
struct DaysInside {
    double offset = 0;
    double count = 0;
};

// Both end days count, hence the + 1. With a period of 7 days from day 100, a segment from 98 to
// 102 gives offset 0 and count 3. A segment that misses the period gives count 0, not a negative
// one.
DaysInside CountDaysInside(const TimelinePeriod& period, const BarSegment& segment) {
    const double lastDay = period.first + period.days - 1;
    const double from = std::max(segment.start, period.first);
    const double to = std::min(segment.end, lastDay);
    return {from - period.first, std::max(0.0, to - from + 1)};
}

// Week and month: calendar days a column, a working day's part by its working quarter-hours.
// Days off before the first working day are passed over, so the bar starts where work does.
BarExtent DaysExtent(const TimelinePeriod& period, const BarSegment& segment) {
    std::optional<double> x1;
    double width = 0;
    for (int32_t k = 0; k < period.days; ++k) {
        const double day = period.first + k;
        if (day < segment.start || day > segment.end) {
            continue;
        }
        const int16_t units = GetDayWorkUnits(day);
        // Until the bar has begun, a weekend day is passed over even if it has working units. Once
        // begun, such a day adds its part like a weekday.
        if (!x1 && (IsWeekendDay(day) == -1 || units == 0)) {
            continue;
        }
        // A day off after the bar has begun fills its column, so the bar runs on unbroken across a
        // weekend. This also keeps the divisions below from a zero divisor.
        if (units == 0) {
            width += 1;
            continue;
        }
        // Units count from 0 and the end unit is included. On a day of 32 units, start unit 8
        // gives from = 0.25 and end unit 15 gives to = 16 / 32 = 0.5.
        const double from =
            day == segment.start ? static_cast<double>(segment.startUnit) / units : 0;
        const double to = day == segment.end ? (segment.endUnit + 1.0) / units : 1;
        if (!x1) {
            x1 = k + from;
        }
        width += to - from;
    }
    // A segment wholly on days off stands at its first day shown.
    const double x = x1.value_or(CountDaysInside(period, segment).offset);
    return {{{x, width > 0 ? width : 1}}, x + width};
}

// Year: whole days, 30 a column.
BarExtent YearExtent(const TimelinePeriod& period, const BarSegment& segment) {
    const DaysInside inside = CountDaysInside(period, segment);
    const double width = inside.count > 0 ? DayX(period, inside.count) : DayX(period, 1);
    return {{{DayX(period, inside.offset), width}}, DayX(period, inside.offset + inside.count)};
}

// Quarter: whole days, less the parts of the start and end days outside the working units.
BarExtent QuarterExtent(const TimelinePeriod& period, const BarSegment& segment) {
    DaysInside inside = CountDaysInside(period, segment);
    const int16_t startUnits = GetDayWorkUnits(segment.start);
    const int16_t endUnits = GetDayWorkUnits(segment.end);
    // Both counts are divisors, so if either day is a day off the whole days stand uncut.
    if (startUnits > 0 && endUnits > 0) {
        const double startPart = static_cast<double>(segment.startUnit) / startUnits;
        inside.offset += startPart;
        inside.count -= startPart + static_cast<double>(endUnits - segment.endUnit) / endUnits;
        // The parts taken off can exceed the days left. At zero the box gets the least width and
        // endX equals its x.
        inside.count = std::max(0.0, inside.count);
    }
    constexpr double kLeastWidth = 0.1;
    const double width = inside.count > 0 ? DayX(period, inside.count) : kLeastWidth;
    return {{{DayX(period, inside.offset), width}}, DayX(period, inside.offset + inside.count)};
}

// Day: a box for each run of the day's working quarter-hours inside the segment.
BarExtent HoursExtent(const TimelinePeriod& period, const BarSegment& segment) {
    BarExtent extent;
    const double day = period.first;
    std::optional<BarBox> run;
    auto endRun = [&] {
        if (run) {
            extent.boxes.push_back(*run);
            run.reset();
        }
    };
    // Numbers the working quarter-hours met so far, the first becoming 0; breaks use up no
    // numbers.
    int16_t unit = -1;
    for (int column = 1; column <= period.dayHours.count; ++column) {
        for (int part = 0; part < 4; ++part) {
            // With firstShown 8, column 1 begins at quarter 28 and column 2 at quarter 32.
            const int quarter = (period.dayHours.firstShown + column - 2) * 4 + part;
            const bool working = IsWorkingUnit(day, static_cast<int16_t>(quarter));
            if (working) {
                ++unit;
            }
            // The start and end units bind only on the segment's own first and last day; on a day
            // between them all working quarters are inside.
            const bool inside = working && (day != segment.start || unit >= segment.startUnit) &&
                                (day != segment.end || unit <= segment.endUnit);
            if (!inside) {
                endRun();
                continue;
            }
            if (!run) {
                run = BarBox{ClockQuarterX(period, quarter), 0};
            }
            run->width += 0.25;
            extent.endX = run->x + run->width;
        }
    }
    // A run that reaches the last column meets no break to close it, and would be lost without
    // this call.
    endRun();
    return extent;
}

bool InPeriod(const TimelinePeriod& period, const BarSegment& segment) {
    switch (period.scale) {
        case TimelineScale::Day:
            return segment.start <= period.first && period.first <= segment.end;
        case TimelineScale::Year:
            return segment.start <= period.first + period.days && segment.end >= period.first;
        case TimelineScale::Quarter:
            return segment.start < period.first + period.days && segment.end >= period.first;
        case TimelineScale::Week:
        case TimelineScale::Month:
            break;
    }
    return segment.start <= period.first + period.days - 1 && segment.end >= period.first;
}

}  // namespace

std::optional<BarExtent> TimelineBarExtent(const TimelinePeriod& period,
                                           const BarSegment& segment) {
    // Without this test a week, month or year would show a least-width box for a segment that lies
    // wholly elsewhere.
    if (!InPeriod(period, segment)) {
        return std::nullopt;
    }
    switch (period.scale) {
        case TimelineScale::Day:
            return HoursExtent(period, segment);
        case TimelineScale::Year:
            return YearExtent(period, segment);
        case TimelineScale::Quarter:
            return QuarterExtent(period, segment);
        case TimelineScale::Week:
        case TimelineScale::Month:
            break;
    }
    return DaysExtent(period, segment);
}

}  // namespace kv
