/*
 * Parts a field into its date and time texts, and turns a time's text into a clock quarter. The
 * split works on whole words and checks neither part, so a caller passes the time on to be read.
 * The reading settles first whether the text counts hours at all, then leaves its form to the
 * calendar's time functions, with the midnight that ends a day handled here.
 */
#include "files/csv_date_times.h"

#include <vector>

#include "base/fixed_text.h"
#include "base/numbers.h"
#include "files/import_fields.h"
#include "model/calendar/time_text.h"

namespace kv {

namespace {

std::vector<std::string> BlankSeparatedWords(std::string_view text) {
    std::vector<std::string> words;
    size_t at = 0;
    while ((at = text.find_first_not_of(' ', at)) != std::string_view::npos) {
        // The last word has no blank after it; capping at the text's length makes the next search
        // find nothing.
        const size_t end = std::min(text.find(' ', at), text.size());
        words.emplace_back(text.substr(at, end - at));
        at = end;
    }
    return words;
}

std::string JoinedWords(const std::vector<std::string>& words, size_t from, size_t to) {
    std::string text;
    for (size_t i = from; i < to; ++i) {
        text += (i == from ? "" : " ") + words[i];
    }
    return text;
}

bool HasHalfDaySuffix(std::string_view text) {
    const std::string upper = ToUpperAscii(text);
    return Contains(upper, "AM") || Contains(upper, "PM");
}

}  // namespace

DateAndTimeTexts SplitDateAndTime(std::string_view field) {
    const std::vector<std::string> words = BlankSeparatedWords(field);
    // The date is the word of slashes, a weekday's name before it; without one the time
    // begins at the first word of a clock.
    size_t timeAt = words.size();
    // In "Sat 3/9/2024 08:00 AM" word 1 has the slashes, so the time starts at word 2 and the
    // weekday stays with the date.
    for (size_t i = 0; i < words.size(); ++i) {
        if (Contains(words[i], "/")) {
            timeAt = i + 1;
            break;
        }
    }
    // This also holds when the date is the last word. The search starts at word 1, so the first
    // word stays in the date part even if it has a colon.
    if (timeAt == words.size()) {
        for (size_t i = 1; i < words.size(); ++i) {
            if (Contains(words[i], ":")) {
                timeAt = i;
                break;
            }
        }
    }
    return {JoinedWords(words, 0, timeAt), JoinedWords(words, timeAt, words.size())};
}

std::optional<CsvClockTime> ReadCsvClockTime(std::string_view input) {
    const std::string text = TrimBlanks(input);
    const bool twelveHour = HasHalfDaySuffix(text);
    const size_t colon = text.find(':');
    // A bare number says nothing of whether it counts hours.
    if (!twelveHour && colon == std::string::npos) {
        return std::nullopt;
    }
    const std::optional<std::string> canonical = CanonicalClockTime(text);
    if (!canonical) {
        return std::nullopt;
    }
    // Without AM or PM a colon is certain here, so the text before it is the hour. Quarter 96
    // keeps this midnight apart from quarter 0, which begins the day.
    if (!twelveHour && NumberFromText(std::string_view(text).substr(0, colon)) == 24) {
        return CsvClockTime{96, "24:00"};
    }
    CsvClockTime time;
    time.text = *canonical;
    // The quarter comes back through the second argument; the returned text only tells a failure.
    if (ParseTimeText(*canonical, time.quarter, 0) == "Error") {
        return std::nullopt;
    }
    return time;
}

}  // namespace kv
