#include "model/calendar/duration_text.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "app/shared_state.h"
#include "base/day_number.h"
#include "base/fixed_text.h"
#include "base/numbers.h"
#include "model/calendar/calendar_model.h"
#include "model/calendar/calendar_state.h"
#include "model/calendar/default_time_unit.h"
#include "model/calendar/working_time.h"

namespace kv {

namespace {

constexpr int32_t kInt16Max = 32767;

// "5" -> "05"; longer texts stay as they are ("100").
std::string AtLeastTwoDigits(int64_t value) {
    std::string text = std::to_string(value);
    return text.size() < 2 ? "0" + text : text;
}

// The two characters after the point of an hour text for 0..3 quarters.
const char* QuarterText(int64_t quarter) {
    static const char* const texts[] = {"00", "25", "50", "75"};
    return texts[quarter];
}

int64_t FloorDiv(int64_t a, int64_t b) {
    return a / b - ((a % b != 0) && ((a < 0) != (b < 0)) ? 1 : 0);
}

// Whole days and the hundredths of the rest, carried so that a rest of a full day reads as the
// next day ("1.00", never "0.100").
std::string DaysText(int64_t days, int64_t units, int32_t perDay) {
    if (perDay > 0) {
        days += FloorDiv(units, perDay);
        units -= FloorDiv(units, perDay) * perDay;
    }
    const int64_t hundredths = perDay > 0 ? FloorDiv(units * 100, perDay) : 0;
    return std::to_string(days) + "." + AtLeastTwoDigits(hundredths);
}

std::string HoursText(int64_t quarters) {
    const int64_t hours = FloorDiv(quarters, 4);
    return std::to_string(hours) + "." + QuarterText(quarters - 4 * hours);
}

// Switches the default time unit to what the text asked for; whether it switched.
bool FollowTypedUnit(bool hours) {
    if (DefaultTimeUnitIsHours() == hours) {
        return false;
    }
    SelectDefaultTimeUnit(hours);
    return true;
}

}  // namespace

std::string KeepDurationCharacters(std::string_view text) {
    std::string kept;
    for (char c : text) {
        if ((c >= '0' && c <= '9') || c == '.') {
            kept += c;
        }
    }
    return kept;
}

TypedDuration ParseDurationText(std::string_view text, int16_t& days, int16_t& units,
                                int16_t defaultDaysFlag) {
    std::string t = ToLowerAscii(TrimBlanks(text));
    const char defaultLetter = defaultDaysFlag == -1 ? 'd' : 'h';
    const char otherLetter = defaultDaysFlag == -1 ? 'h' : 'd';
    char unit = defaultLetter;
    if (t.find(defaultLetter) == std::string::npos && t.find(otherLetter) != std::string::npos) {
        unit = otherLetter;
    }
    const std::string number = KeepDurationCharacters(t);
    // Read as 0 days, a text without a digit would turn the task into a milestone.
    if (number.find_first_of("0123456789") == std::string::npos) {
        units = 0;
        return {"error"};
    }
    const bool unitSwitched = FollowTypedUnit(unit == 'h');

    const float value = static_cast<float>(LeadingNumber(number));
    const double whole = std::floor(value);
    const float fraction = value - static_cast<float>(whole);
    if (unit == 'd') {
        const int32_t perDay = Calendar().UnitsPerStandardDay;
        if (whole > kInt16Max || perDay <= 0) {
            units = 0;
            return {"error", unitSwitched};
        }
        // Halves round up; a fraction that rounds up to a whole day keeps its units uncarried.
        const float dayShare = fraction * static_cast<float>(perDay);
        const int64_t u = static_cast<int64_t>(std::floor(static_cast<double>(dayShare) + 0.5));
        days = static_cast<int16_t>(whole);
        units = static_cast<int16_t>(u);
        return {DaysText(days, u, perDay), unitSwitched};
    }
    // Hours: the fraction is cut to its quarter, not rounded.
    const int64_t quarter = fraction < 0.25f ? 0 : fraction < 0.5f ? 1 : fraction < 0.75f ? 2 : 3;
    const double quarters = 4 * whole + static_cast<double>(quarter);
    if (quarters > kInt16Max) {
        units = 0;
        return {"error", unitSwitched};
    }
    units = static_cast<int16_t>(quarters);
    days = 0;
    return {HoursText(units), unitSwitched};
}

std::string FormatDuration(int16_t days, int16_t units) {
    const int32_t perDay = Calendar().UnitsPerStandardDay;
    if (!DefaultTimeUnitIsHours()) {
        const int64_t hundredths = perDay > 0 ? FloorDiv(int64_t{units} * 100, perDay) : 0;
        return NumberText(days + static_cast<double>(hundredths) / 100);
    }
    const int64_t wholeQuarterHours = FloorDiv(units, 4);
    const double hours = RoundHalfEven(static_cast<double>(days) * perDay / 4 + wholeQuarterHours);
    return NumberTextTrimmed(hours) + "." + QuarterText(units - 4 * wholeQuarterHours);
}

namespace {

// The working quarters from (start, startUnit) through (end, endUnit), both included; zeroFlag -1
// counts nothing. The days before the end's come from `table` as far as it reaches when it was
// just built from the start, the others day by day.
int64_t WorkQuartersThrough(const WorkingCalendar& calendar, double start, int16_t startUnit,
                            double end, int16_t endUnit, int16_t zeroFlag,
                            const std::vector<int32_t>* table) {
    const int64_t span = int64_t{DayOfDateValue(end)} - DayOfDateValue(start);
    if (zeroFlag == -1 || span < 0) {
        return 0;
    }
    int64_t counted = 0;
    int64_t before = 0;
    if (table != nullptr) {
        counted = std::min<int64_t>(span, static_cast<int64_t>(table->size()) - 1);
        before = (*table)[counted];
    }
    before += CountDayWorkUnits(calendar, static_cast<int32_t>(DayOfDateValue(start) + counted),
                                span - counted);
    return std::max<int64_t>(0, before + endUnit + 1 - startUnit);
}

// Whole standard days and the rest in units.
int64_t SplitIntoDays(const WorkingCalendar& calendar, int64_t total, int16_t& units,
                      int16_t& days) {
    const int32_t perDay = calendar.UnitsPerStandardDay;
    const int64_t whole = perDay > 0 ? total / perDay : 0;
    days = ToInt16Clamped(static_cast<double>(whole));
    units = ToInt16Clamped(static_cast<double>(total - whole * perDay));
    return whole;
}

}  // namespace

std::string ComputeWorkDurationText(WorkingCalendar& calendar, double start, int16_t startUnit,
                                    double end, int16_t endUnit, int16_t zeroFlag, int16_t daysFlag,
                                    int16_t& units, int16_t& days) {
    BuildWorkUnitTable(calendar, start);
    const int64_t total = WorkQuartersThrough(calendar, start, startUnit, end, endUnit, zeroFlag,
                                              &calendar.WorkUnitTable);
    if (daysFlag == -1) {
        const int64_t whole = SplitIntoDays(calendar, total, units, days);
        return DaysText(whole, total - whole * calendar.UnitsPerStandardDay,
                        calendar.UnitsPerStandardDay);
    }
    units = ToInt16Clamped(static_cast<double>(total));
    days = 0;
    return HoursText(total);
}

void ComputeWorkDuration(WorkingCalendar& calendar, double start, int16_t startUnit, double end,
                         int16_t endUnit, int16_t zeroFlag, int16_t& units, int16_t& days) {
    // What rebuilding the table would do to the standard day first.
    ComputeStandardDayUnits(calendar);
    SplitIntoDays(calendar,
                  WorkQuartersThrough(calendar, start, startUnit, end, endUnit, zeroFlag, nullptr),
                  units, days);
}

}  // namespace kv
