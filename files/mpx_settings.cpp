#include "files/mpx_settings.h"

#include <cctype>
#include <cstdio>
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

std::optional<int> WholeNumber(std::string_view digits) {
    if (digits.empty() || digits.size() > 4) {
        return std::nullopt;
    }
    int value = 0;
    for (char c : digits) {
        if (!IsDigit(c)) {
            return std::nullopt;
        }
        value = value * 10 + (c - '0');
    }
    return value;
}

std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    size_t start = 0;
    while (true) {
        const size_t at = text.find(separator, start);
        pieces.push_back(text.substr(start, at == std::string_view::npos ? at : at - start));
        if (at == std::string_view::npos) {
            return pieces;
        }
        start = at + 1;
    }
}

// Two-digit years as the system reads them: 00 to 29 in this century, 30 to 99 in the last.
int FullYear(int year, size_t digits) {
    if (digits > 2) {
        return year;
    }
    return year < 30 ? 2000 + year : 1900 + year;
}

std::optional<std::string> CanonicalDate(std::string_view text, const MpxSettings& settings) {
    std::vector<std::string_view> parts = Split(text, settings.dateSeparator);
    if (parts.size() != 3) {
        return std::nullopt;
    }
    size_t yearAt = 2;
    size_t monthAt = 0;
    size_t dayAt = 1;
    if (settings.dateOrder == MpxDateOrder::DayMonthYear) {
        dayAt = 0;
        monthAt = 1;
    } else if (settings.dateOrder == MpxDateOrder::YearMonthDay) {
        yearAt = 0;
        monthAt = 1;
        dayAt = 2;
    }
    const std::optional<int> year = WholeNumber(parts[yearAt]);
    const std::optional<int> month = WholeNumber(parts[monthAt]);
    const std::optional<int> day = WholeNumber(parts[dayAt]);
    if (!year || !month || !day || *month < 1 || *month > 12 || *day < 1) {
        return std::nullopt;
    }
    const int fullYear = FullYear(*year, parts[yearAt].size());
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

bool EndsWithNoCase(std::string_view text, std::string_view suffix) {
    return !suffix.empty() && text.size() >= suffix.size() &&
           ToLowerAscii(text.substr(text.size() - suffix.size())) == ToLowerAscii(suffix);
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
    std::string joined;
    std::string field;
    bool quoted = false;
    const auto flush = [&joined, &field] {
        const bool hasComma = field.find(',') != std::string::npos;
        joined += hasComma ? "\"" + field + "\"" : field;
        field.clear();
    };
    for (char c : line) {
        if (c == '"') {
            quoted = !quoted;
        } else if (c == separator && !quoted) {
            flush();
            joined += ',';
        } else {
            field += c;
        }
    }
    flush();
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
    const std::string text = TrimBlanks(input);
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
    std::string number = first > 0 && text[first - 1] == '-' ? "-" : "";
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

std::optional<std::string> CanonicalMpxTime(std::string_view input, const MpxSettings& settings) {
    std::string text = TrimBlanks(input);
    int afternoon = -1;  // -1 no suffix, 0 AM, 1 PM
    for (auto [suffix, half] :
         {std::pair{std::string_view(settings.amText), 0},
          std::pair{std::string_view(settings.pmText), 1}, std::pair{std::string_view("AM"), 0},
          std::pair{std::string_view("PM"), 1}}) {
        if (afternoon < 0 && EndsWithNoCase(text, suffix)) {
            afternoon = half;
            text = TrimBlanks(std::string_view(text).substr(0, text.size() - suffix.size()));
        }
    }
    const char separator =
        text.find(settings.timeSeparator) != std::string::npos ? settings.timeSeparator : ':';
    const std::vector<std::string_view> parts = Split(text, separator);
    if (parts.size() > 3) {
        return std::nullopt;
    }
    const std::optional<int> hour = WholeNumber(parts[0]);
    const std::optional<int> minute = parts.size() > 1 ? WholeNumber(parts[1]) : 0;
    const std::optional<int> second = parts.size() > 2 ? WholeNumber(parts[2]) : 0;
    if (!hour || !minute || !second || *minute > 59 || *second > 59) {
        return std::nullopt;
    }
    int h = *hour;
    if (afternoon >= 0) {
        if (h < 1 || h > 12) {
            return std::nullopt;
        }
        h = h % 12 + 12 * afternoon;
    } else if (h > 24 || (h == 24 && *minute != 0)) {
        return std::nullopt;
    }
    const int hour12 = h % 12 == 0 ? 12 : h % 12;
    const bool pm = h >= 12 && h < 24;
    char out[32];
    std::snprintf(out, sizeof out, "%02d:%02d %s", hour12, *minute, pm ? "PM" : "AM");
    return std::string(out);
}

std::optional<std::string> CanonicalMpxDateTime(std::string_view input,
                                                const MpxSettings& settings) {
    std::string text = TrimBlanks(input);
    size_t letters = 0;
    while (letters < text.size() &&
           (IsLetter(text[letters]) || text[letters] == '.' || text[letters] == ',')) {
        ++letters;
    }
    text = TrimBlanks(std::string_view(text).substr(letters));
    const size_t blank = text.find(' ');
    const std::optional<std::string> date =
        CanonicalDate(std::string_view(text).substr(0, blank), settings);
    if (!date) {
        return std::nullopt;
    }
    if (blank == std::string::npos) {
        return date;
    }
    const std::optional<std::string> time =
        CanonicalMpxTime(std::string_view(text).substr(blank + 1), settings);
    if (!time) {
        return std::nullopt;
    }
    return *date + " " + *time;
}

}  // namespace kv
