/*
 * Turns date values into short texts, either shaped to eight characters or as the system writes
 * them with a 12-hour clock added. Shaping shortens the year, checks the length and then pads; the
 * check comes first because the padding looks at fixed positions.
 */
#include "app/report_date.h"

#include <algorithm>

#include "base/day_number.h"
#include "base/fixed_text.h"
#include "platform/date_format.h"
#include "platform/platform.h"

namespace kv {

namespace {

constexpr const char* kUnshaped = "00/00/00";

bool IsDateSeparator(char c) {
    return c == '-' || c == '.' || c == '/';
}

// Pads the one-digit field that starts at the 4th character.
std::string PadMiddleField(const std::string& text) {
    return text.substr(0, 3) + "0" + text.substr(3, 4);
}

}  // namespace

std::string DefaultDateText(double date) {
    std::string text = Platform().dateFormat->Format(DayOfDateValue(date));
    const TimeOfDay time = TimeOfDateValue(date);
    if (time != TimeOfDay{}) {
        // Hours 0 and 12 both show as 12: 0:05 gives 12:05:00 AM and 13:05 gives 1:05:00 PM.
        const int hour = time.hour % 12 == 0 ? 12 : time.hour % 12;
        char clock[24];
        std::snprintf(clock, sizeof clock, " %d:%02d:%02d %s", hour, time.minute, time.second,
                      time.hour < 12 ? "AM" : "PM");
        text += clock;
    }
    return text;
}

std::string FormatReportDate(double date) {
    // A time of day would make the text too long to shape: the date part alone is shown.
    std::string text = TrimBlanks(Platform().dateFormat->Format(DayOfDateValue(date)));
    const std::string year = std::to_string(CivilDateOfDateValue(date).year);
    const std::string shortYear = year.size() >= 2 ? year.substr(year.size() - 2) : year;
    const auto unshaped = [&text] { return text.size() < 6 || text.size() > 8; };
    if (text.starts_with(year)) {
        // Year first: 2024-3-5 becomes 24-3-5, then 24-03-5, then 24-03-05.
        text = shortYear + text.substr(std::min<size_t>(4, text.size()));
        if (unshaped()) {
            return kUnshaped;
        }
        if (IsDateSeparator(text[4])) {
            text = PadMiddleField(text);
        }
        if (text.size() == 7) {
            text = text.substr(0, 6) + "0" + text.substr(6, 1);
        }
        return text;
    }
    if (text.find(year) != std::string::npos) {
        // Here the year is taken to be the last four characters: 3/5/2024 becomes 3/5/24.
        text = text.substr(0, text.size() - std::min<size_t>(4, text.size())) + shortYear;
    }
    if (unshaped()) {
        return kUnshaped;
    }
    // The first field is padded before the middle one is tested: in 3/12/24 the separator at index
    // 4 would otherwise make the 12 look like one digit.
    if (IsDateSeparator(text[1])) {
        text = "0" + text;
    }
    if (IsDateSeparator(text[4])) {
        text = PadMiddleField(text);
    }
    return text;
}

const std::string& ReportDateTexts::Format(double date) {
    // Times of one day share an entry. The reference returned stays good as the map grows, since
    // an unordered_map does not move its elements.
    auto [found, added] = texts_.try_emplace(DayOfDateValue(date));
    if (added) {
        found->second = FormatReportDate(date);
    }
    return found->second;
}

}  // namespace kv
