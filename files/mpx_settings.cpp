#include "files/mpx_settings.h"

#include <cctype>
#include <vector>

#include "base/day_number.h"
#include "base/fixed_text.h"
#include "base/numbers.h"
#include "files/import_fields.h"

namespace kv {

namespace {

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

bool IsLetter(char c) {
    return std::isalpha(static_cast<unsigned char>(c)) != 0;
}

// A single character setting; an empty field keeps the old one.
void TakeCharacter(std::string_view line, int16_t field, char& setting) {
    const std::string text = TrimBlanks(GetCsvField(line, field));
    if (text.size() == 1) {
        setting = text[0];
    }
}

// Two-digit years as the system reads them: 00 to 29 in this century, 30 to 99 in the last.
int FullYear(int year, size_t digits) {
    if (digits > 2) {
        return year;
    }
    return year < 30 ? 2000 + year : 1900 + year;
}

// The month a name gives, in full or cut to three letters or more ("Nov", "Sept."); 0 when the
// word names none.
int MonthOfName(std::string_view word) {
    static constexpr std::string_view kMonths[] = {"january",   "february", "march",    "april",
                                                   "may",       "june",     "july",     "august",
                                                   "september", "october",  "november", "december"};
    const std::string name = ToLowerAscii(word);
    for (size_t m = 0; m < std::size(kMonths); ++m) {
        if (name.size() >= 3 && kMonths[m].starts_with(name)) {
            return static_cast<int>(m + 1);
        }
    }
    return 0;
}

// The words and numbers of a date, whatever stands between them.
std::vector<std::string> DateTokens(std::string_view text) {
    std::vector<std::string> tokens;
    std::string token;
    const auto flush = [&tokens, &token] {
        if (!token.empty()) {
            tokens.push_back(token);
            token.clear();
        }
    };
    for (char c : text) {
        // Letters beyond ASCII are Windows-1252 letters of weekday names in other languages.
        if (!IsDigit(c) && !IsLetter(c) && static_cast<unsigned char>(c) < 0x80) {
            flush();
        } else {
            if (!token.empty() && IsDigit(c) != IsDigit(token.back())) {
                flush();
            }
            token += c;
        }
    }
    flush();
    return tokens;
}

// A date in the file's order, numeric ("14/11/05") or with the month's name ("14 November
// 2005", "Nov 14 '05"), a leading weekday name in any language dropped; a date without its year
// falls in the year of today.
std::optional<std::string> CanonicalDate(std::string_view text, const MpxSettings& settings,
                                         int currentYear) {
    std::vector<std::string> tokens = DateTokens(text);
    if (!tokens.empty() && !IsDigit(tokens[0][0]) && MonthOfName(tokens[0]) == 0) {
        tokens.erase(tokens.begin());
    }
    std::vector<std::string> numbers;
    int namedMonth = 0;
    for (const std::string& token : tokens) {
        if (IsDigit(token[0])) {
            numbers.push_back(token);
        } else if (namedMonth != 0 || (namedMonth = MonthOfName(token)) == 0) {
            return std::nullopt;
        }
    }
    std::optional<int> year = currentYear;
    std::optional<int> month;
    std::optional<int> day;
    size_t yearDigits = 4;
    const auto take = [&numbers](size_t at) { return ReadDigits(numbers[at]); };
    if (namedMonth != 0 && (numbers.size() == 1 || numbers.size() == 2)) {
        month = namedMonth;
        day = take(0);
        if (numbers.size() == 2) {
            year = take(1);
            yearDigits = numbers[1].size();
        }
    } else if (namedMonth == 0 && (numbers.size() == 2 || numbers.size() == 3)) {
        const bool dayFirst = settings.dateOrder == MpxDateOrder::DayMonthYear;
        const size_t yearAt = settings.dateOrder == MpxDateOrder::YearMonthDay ? 0 : 2;
        const size_t first = numbers.size() == 3 && yearAt == 0 ? 1 : 0;
        day = take(dayFirst ? first : first + 1);
        month = take(dayFirst ? first + 1 : first);
        if (numbers.size() == 3) {
            year = take(yearAt);
            yearDigits = numbers[yearAt].size();
        }
    } else {
        return std::nullopt;
    }
    if (!year || !month || !day || *month < 1 || *month > 12 || *day < 1) {
        return std::nullopt;
    }
    const int fullYear = FullYear(*year, yearDigits);
    if (fullYear < 100) {
        return std::nullopt;
    }
    // A day past the month's end would roll into the next month.
    const CivilDate back = DateFromDayNumber(DayNumberFromDate(fullYear, *month, *day));
    if (back.day != *day) {
        return std::nullopt;
    }
    return std::to_string(*month) + "/" + std::to_string(*day) + "/" + std::to_string(fullYear);
}

}  // namespace

char MpxSeparatorOf(std::string_view firstLine) {
    const std::string line = TrimBlanks(firstLine);
    if (line.size() > 3 && ToUpperAscii(line.substr(0, 3)) == "MPX" && line[3] != ' ' &&
        !IsLetter(line[3]) && !IsDigit(line[3]) && line[3] != '"') {
        return line[3];
    }
    return ',';
}

std::string CommaSeparatedLine(std::string_view line, char separator) {
    if (separator == ',') {
        return std::string(line);
    }
    const std::vector<CsvField> fields = SplitCsvFields(line, separator);
    std::string joined = QuotedCsvField(fields[0].text);
    for (size_t i = 1; i < fields.size(); ++i) {
        joined += "," + QuotedCsvField(fields[i].text);
    }
    return joined;
}

void ReadCurrencySettings(std::string_view line, MpxSettings& settings) {
    TakeCharacter(line, 5, settings.thousands);
    TakeCharacter(line, 6, settings.decimal);
}

void ReadDateSettings(std::string_view line, MpxSettings& settings) {
    const std::string order = TrimBlanks(GetCsvField(line, 2));
    if (order == "0" || order == "1" || order == "2") {
        settings.dateOrder = static_cast<MpxDateOrder>(order[0] - '0');
    }
    TakeCharacter(line, 5, settings.dateSeparator);
    TakeCharacter(line, 6, settings.timeSeparator);
    for (auto [field, text] :
         {std::pair{int16_t{7}, &settings.amText}, std::pair{int16_t{8}, &settings.pmText}}) {
        const std::string value = TrimBlanks(GetCsvField(line, field));
        if (!value.empty()) {
            *text = value;
        }
    }
}

std::optional<double> ReadMpxNumber(std::string_view input, const MpxSettings& settings) {
    const std::string_view text = TrimmedBlanks(input);
    if (text.empty()) {
        return 0.0;
    }
    const auto numeric = [&settings](char c) {
        return IsDigit(c) || c == settings.decimal || c == settings.thousands;
    };
    size_t first = 0;
    while (first < text.size() && !numeric(text[first])) {
        ++first;
    }
    size_t last = text.size();
    while (last > first && !IsDigit(text[last - 1])) {
        --last;
    }
    if (first == last) {
        return std::nullopt;
    }
    std::string number;
    if (first > 0 && text[first - 1] == '-') {
        number += '-';
    }
    for (size_t i = first; i < last; ++i) {
        const char c = text[i];
        if (c == settings.decimal) {
            number += '.';
        } else if (c != settings.thousands) {
            number += c;
        }
    }
    std::optional<double> value = NumberFromText(number);
    if (value && text.find('%', last) != std::string::npos) {
        *value /= 100;
    }
    return value;
}

// Where the time of a date-time text begins: at the hour before the first time separator, or at
// a lone hour before the AM or PM text; the text's end when it holds no time.
size_t TimeStart(std::string_view text, const MpxSettings& settings) {
    // The date may use the time separator too ("14.11.2005 17.00"): the time comes after a
    // blank that follows a digit.
    const size_t firstDigit = text.find_first_of("0123456789");
    const size_t afterDate =
        firstDigit == std::string_view::npos ? text.size() : text.find(' ', firstDigit);
    if (afterDate == std::string_view::npos) {
        return text.size();
    }
    size_t end = text.find(settings.timeSeparator, afterDate);
    if (end == std::string_view::npos) {
        end = text.find(':', afterDate);
    }
    if (end == std::string_view::npos) {
        for (std::string_view suffix :
             {std::string_view(settings.amText), std::string_view(settings.pmText),
              std::string_view("AM"), std::string_view("PM")}) {
            if (EndsWithNoCase(text, suffix)) {
                end = TrimBlanks(text.substr(0, text.size() - suffix.size())).size();
                break;
            }
        }
        if (end == std::string_view::npos) {
            return text.size();
        }
    }
    size_t start = end;
    while (start > 0 && IsDigit(text[start - 1])) {
        --start;
    }
    return start < end ? start : text.size();
}

std::optional<std::string> CanonicalMpxDateTime(std::string_view input, const MpxSettings& settings,
                                                int currentYear) {
    const std::string text = TrimBlanks(input);
    const size_t timeAt = TimeStart(text, settings);
    const std::optional<std::string> date =
        CanonicalDate(std::string_view(text).substr(0, timeAt), settings, currentYear);
    if (!date) {
        return std::nullopt;
    }
    if (timeAt == text.size()) {
        return date;
    }
    const std::optional<std::string> time =
        CanonicalClockTime(std::string_view(text).substr(timeAt), settings.timeSeparator,
                           settings.amText, settings.pmText);
    if (!time) {
        return std::nullopt;
    }
    return *date + " " + *time;
}

}  // namespace kv
