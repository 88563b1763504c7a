/*
 * Converts between clock texts and quarter-hours counted from midnight, where 96 stands for the
 * midnight that ends the day. ParseTimeText and ClockText work on plain quarters of the day, while
 * FormatTimeUnit first finds the quarter belonging to a count of working quarters and then has
 * ClockText write it. Timescale labels are made separately, from a date and one of a fixed set of
 * patterns.
 */
#include "model/calendar/time_text.h"

#include <algorithm>
#include <optional>

#include "base/day_number.h"
#include "base/fixed_text.h"
#include "base/numbers.h"
#include "model/calendar/calendar_model.h"

namespace kv {

namespace {

constexpr int16_t kEndOfDay = 96;

std::string TwoDigits(int value) {
    std::string text = std::to_string(value);
    return text.size() < 2 ? "0" + text : text;
}

}  // namespace

std::string ClockText(int quarter) {
    if (quarter >= kEndOfDay) {
        return "12:00 AM";
    }
    static const char* const minutes[] = {":00", ":15", ":30", ":45"};
    int hour = quarter / 4;
    // Quarters 48 to 51 keep hour 12 for noon; from 52 on, 13 becomes 1. Hour 0 is written as 12
    // below.
    if (quarter >= 52) {
        hour -= 12;
    }
    if (hour == 0) {
        hour = 12;
    }
    return TwoDigits(hour) + minutes[quarter % 4] + (quarter < 48 ? " AM" : " PM");
}

std::string ParseTimeText(std::string_view text, int16_t& quarter, int16_t fieldIndex) {
    std::string trimmed = TrimBlanks(text);
    quarter = 0;
    if (trimmed.empty()) {
        return "";
    }
    std::string upper = trimmed;
    std::transform(upper.begin(), upper.end(), upper.begin(),
                   [](char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 32) : c; });
    // A text with neither mark, or with both, reads as AM.
    const bool pm = upper.find("AM") == std::string::npos && upper.find("PM") != std::string::npos;

    std::string t;
    for (char c : upper) {
        if ((c >= '0' && c <= '9') || c == ':') {
            t += c;
        }
    }
    const size_t colon = t.find(':');
    // Only digits and colons are left by now, so "8:30 am" arrives as "8:30" and is padded to
    // "08:30". The minutes need two digits: "8:5" becomes "08:5" and fails the length check below.
    if (t.empty() || t.size() > 5 || (colon != 1 && colon != 2)) {
        return "Error";
    }
    if (colon == 1) {
        t = "0" + t;
    }
    const int hour = static_cast<int>(LeadingNumber(t.substr(0, 2)));
    if (hour < 1 || hour > 12 || t.size() < 5) {
        return "Error";
    }
    const int minute = static_cast<int>(LeadingNumber(t.substr(3, 2)));
    if (minute > 59) {
        return "Error";
    }
    // Hour 12 counts as 0 before the half day is added. "01:37 PM" gives 4 + 48 + 2 = 54, and its
    // text is cut to "01:30 PM" to match.
    int q = hour == 12 ? 0 : 4 * hour;
    q += pm ? 48 : 0;
    static const char* const cut[] = {"00", "15", "30", "45"};
    t.replace(3, 2, cut[minute / 15]);
    t.resize(5);  // "8:300" must not come back as "08:300", which would not read again
    q += minute / 15;
    // Midnight in an end box closes the day instead of opening it. Boxes 3 to 5 and 9 to 11 are
    // the ends.
    if (q == 0 && ((fieldIndex >= 3 && fieldIndex <= 5) || fieldIndex > 8)) {
        q = kEndOfDay;
    }
    quarter = static_cast<int16_t>(q);
    return t + (pm ? " PM" : " AM");
}

std::string FormatTimeUnit(const WorkingCalendar& calendar, int16_t unit, double date,
                           int16_t endFlag, int16_t zeroDurationFlag) {
    std::optional<ShiftBounds> shifts = ShiftsOfDate(calendar, date);
    if (!shifts) {
        return "Error";
    }
    int count = 0;
    // The unit is a zero-based count of covered quarters, so breaks are skipped. With 32 to 47 and
    // 52 to 67 covered, unit 16 is quarter 52, or 01:00 PM, and unit 15 in end form gives 12:00
    // PM.
    for (int q = 0; q <= kEndOfDay; ++q) {
        if (!shifts->covers(q)) {
            continue;
        }
        if (count == unit) {
            // The end form shows where the quarter ends: 12:15 AM for the first quarter of the
            // day, 12:00 AM only for the last.
            const bool endForm = endFlag == -1 && zeroDurationFlag == 0;
            return ClockText(endForm ? q + 1 : q);
        }
        ++count;
    }
    return "error";
}

std::string FormatTimescaleLabel(double date, std::string_view pattern) {
    static const char* const months[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                         "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    const CivilDate day = CivilDateOfDateValue(date);
    const std::string month = months[day.month - 1];
    if (pattern == "MMM YYYY") {
        return month + " " + IntegerText(day.year);
    }
    if (pattern == "MMM - YY") {
        const std::string year = std::to_string(day.year);
        return month + " - " + year.substr(year.size() >= 2 ? year.size() - 2 : 0);
    }
    if (pattern == "MMM - DD") {
        return month + " - " + TwoDigits(day.day);
    }
    if (pattern == "MMM-DD") {
        return month + "-" + TwoDigits(day.day);
    }
    if (pattern == "DD-MMM-YY") {
        // The remainder drops a leading zero, 2005 giving 5, so it is padded again to "05".
        return TwoDigits(day.day) + "-" + month + "-" + TwoDigits(day.year % 100);
    }
    return "";
}

}  // namespace kv
