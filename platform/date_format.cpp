/*
 * Writes day numbers as date text and reads such text back, both led by one pattern that
 * SplitPattern cuts into fields and separators. Format walks the parts in order and fills in the
 * numbers of the date. Parse takes the field order and the separators from the same parts, reads
 * three numbers and checks them against the calendar before it converts them. The pattern is split
 * again on each call, so calls share no state beyond the pattern text.
 */
#include "platform/date_format.h"

#include <array>
#include <cctype>
#include <chrono>
#include <cstdio>
#include <vector>

#include "base/day_number.h"

namespace kv {

namespace {

enum class Field { Day, Month, Year };

// Either a date field or a stretch of separator text; field and wide mean something only when
// isField is set.
struct PatternPart {
    bool isField = false;
    Field field = Field::Day;
    bool wide = false;    // dd, MM, yyyy
    std::string literal;  // a separator
};

// Equal characters in a row form one run. M/d/yyyy gives five parts: month, slash, day, slash and
// a wide year. Letters other than d, M and y count as separator text.
std::vector<PatternPart> SplitPattern(const std::string& pattern) {
    std::vector<PatternPart> parts;
    size_t i = 0;
    while (i < pattern.size()) {
        const char c = pattern[i];
        size_t run = 1;
        while (i + run < pattern.size() && pattern[i + run] == c) {
            ++run;
        }
        if (c == 'd' || c == 'M' || c == 'y') {
            PatternPart part;
            part.isField = true;
            part.field = c == 'd' ? Field::Day : c == 'M' ? Field::Month : Field::Year;
            part.wide = c == 'y' ? run >= 3 : run >= 2;
            parts.push_back(part);
        } else if (!parts.empty() && !parts.back().isField) {
            // Neighbouring separators of different characters join into one literal: d. M. yyyy
            // has the separator dot and blank, which Parse compares as a whole.
            parts.back().literal.append(run, c);
        } else {
            PatternPart part;
            part.literal.assign(run, c);
            parts.push_back(part);
        }
        i += run;
    }
    return parts;
}

std::string Digits(int value, int width) {
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "%0*d", width, value);
    return buffer;
}

bool IsSeparator(std::string_view separator, const std::vector<PatternPart>& parts) {
    if (separator == "/" || separator == "-" || separator == ".") {
        return true;
    }
    // An empty separator, as when the text ends early, matches nothing here, since SplitPattern
    // makes no empty literal.
    for (const PatternPart& part : parts) {
        if (!part.isField && part.literal == separator) {
            return true;
        }
    }
    return false;
}

}  // namespace

ShortDateFormat::ShortDateFormat(std::string pattern) : pattern_(std::move(pattern)) {}

std::string ShortDateFormat::Format(int32_t dayNumber) const {
    const CivilDate date = DateFromDayNumber(dayNumber);
    std::string text;
    for (const PatternPart& part : SplitPattern(pattern_)) {
        if (!part.isField) {
            text += part.literal;
            continue;
        }
        switch (part.field) {
            case Field::Day:
                text += Digits(date.day, part.wide ? 2 : 1);
                break;
            case Field::Month:
                text += Digits(date.month, part.wide ? 2 : 1);
                break;
            case Field::Year:
                text += part.wide ? Digits(date.year, 4) : Digits(date.year % 100, 2);
                break;
        }
    }
    return text;
}

std::optional<int32_t> ShortDateFormat::Parse(std::string_view text) const {
    const std::vector<PatternPart> parts = SplitPattern(pattern_);
    std::vector<Field> order;
    for (const PatternPart& part : parts) {
        if (part.isField) {
            order.push_back(part.field);
        }
    }
    // A repeated field, as in d/d/yyyy, passes this count but leaves the month at 0, which the
    // calendar check refuses.
    if (order.size() != 3) {
        return std::nullopt;
    }

    while (!text.empty() && text.front() == ' ') {
        text.remove_prefix(1);
    }
    while (!text.empty() && text.back() == ' ') {
        text.remove_suffix(1);
    }

    std::array<int, 3> values{};
    std::array<size_t, 3> lengths{};
    size_t position = 0;
    for (size_t k = 0; k < 3; ++k) {
        if (k > 0) {
            const size_t start = position;
            while (position < text.size() &&
                   !std::isdigit(static_cast<unsigned char>(text[position]))) {
                ++position;
            }
            if (!IsSeparator(text.substr(start, position - start), parts)) {
                return std::nullopt;
            }
        }
        const size_t start = position;
        // Reading stops after five digits: enough for the length check below to refuse a number
        // that is too long, and too few to overflow an int.
        while (position < text.size() && position - start < 5 &&
               std::isdigit(static_cast<unsigned char>(text[position]))) {
            values[k] = values[k] * 10 + (text[position] - '0');
            ++position;
        }
        lengths[k] = position - start;
        if (lengths[k] == 0 || lengths[k] > (order[k] == Field::Year ? 4u : 2u)) {
            return std::nullopt;
        }
    }
    if (position != text.size()) {
        return std::nullopt;
    }

    int day = 0;
    int month = 0;
    int year = 0;
    for (size_t k = 0; k < 3; ++k) {
        switch (order[k]) {
            case Field::Day:
                day = values[k];
                break;
            case Field::Month:
                month = values[k];
                break;
            case Field::Year:
                year = values[k];
                // The number of digits decides, not the value: 29 becomes 2029 and 30 becomes
                // 1930, while 0029 stays year 29 and is refused below.
                if (lengths[k] <= 2) {
                    year += year < 30 ? 2000 : 1900;
                }
                break;
        }
    }
    const std::chrono::year_month_day date{std::chrono::year(year),
                                           std::chrono::month(static_cast<unsigned>(month)),
                                           std::chrono::day(static_cast<unsigned>(day))};
    // ok() refuses what the length checks let through, such as 30 February, month 13 or day 0.
    if (year < 100 || year > 9999 || !date.ok()) {
        return std::nullopt;
    }
    return DayNumberFromDate(year, month, day);
}

}  // namespace kv
