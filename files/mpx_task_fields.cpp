/*
 * Reads the duration and predecessor texts of MPX task records. A duration is split into number
 * and unit word, the number is read with the file's separators, the word is looked up in one
 * table, and the result is days plus quarter-hour units. A predecessor piece is read as an ID, a
 * link type and a lag, and the lag goes through the same duration reader. The table also supplies
 * the list of accepted units for messages, so a word added there is both read and shown.
 */
#include "files/mpx_task_fields.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <utility>

#include "app/shared_state.h"
#include "base/fixed_text.h"
#include "model/calendar/default_time_unit.h"

namespace kv {

namespace {

enum class DurationUnit { Minutes, Hours, Days, Weeks, Months };

// The unit words of the languages other planners write their files in: English, German,
// French, Spanish, Italian and Portuguese.
struct DurationUnitWords {
    DurationUnit unit;
    const char* name;
    // Unused places are nullptr, which both loops over the words skip.
    std::array<const char*, 4> words;
};

// Words are compared whole, after lower-casing, so "m" does not catch "mo". A word must be in
// lower case, stand in one row only and, if longer than one letter, not begin with "e", which
// UnitOfWord strips. Each row needs at least one word, or DurationUnitsRead would cut into the
// text before it.
constexpr DurationUnitWords kDurationUnitWords[] = {
    {DurationUnit::Minutes, "minutes", {"m", "min", "mn", nullptr}},
    {DurationUnit::Hours, "hours", {"h", "hr", "std", "o"}},
    {DurationUnit::Days, "days", {"d", "t", "j", "g"}},
    {DurationUnit::Weeks, "weeks", {"w", "wo", "s", "sem"}},
    {DurationUnit::Months, "months", {"mo", "mon", "ms", "mes"}},
};

// The number and the unit word of a duration text, lower-cased, "?" (an estimate) left out.
struct DurationParts {
    std::string number;
    std::string unit;
};

DurationParts SplitDuration(std::string_view input) {
    const std::string text = ToLowerAscii(TrimBlanks(input));
    size_t unitAt = text.size();
    // Walks back from the end over letters, blanks and "?": "3 ed?" splits into "3" and "ed". A
    // text with two units, such as "2h30m", leaves "2h30" as its number, which DurationNumber
    // refuses.
    while (unitAt > 0 && ((text[unitAt - 1] >= 'a' && text[unitAt - 1] <= 'z') ||
                          text[unitAt - 1] == ' ' || text[unitAt - 1] == '?')) {
        --unitAt;
    }
    std::string unit = TrimBlanks(std::string_view(text).substr(unitAt));
    unit.erase(std::remove(unit.begin(), unit.end(), '?'), unit.end());
    return {TrimBlanks(std::string_view(text).substr(0, unitAt)), unit};
}

// Elapsed time is written with "e" before the unit; it is read as working time.
std::optional<DurationUnit> UnitOfWord(std::string_view word) {
    // The length check leaves a lone "e" as it is, an unknown word, instead of an empty one.
    if (word.size() > 1 && word[0] == 'e') {
        word.remove_prefix(1);
    }
    for (const DurationUnitWords& entry : kDurationUnitWords) {
        for (const char* known : entry.words) {
            if (known != nullptr && word == known) {
                return entry.unit;
            }
        }
    }
    return std::nullopt;
}

std::optional<double> DurationNumber(const std::string& number, const MpxSettings& settings) {
    // ReadMpxNumber skips text around a number and reads an empty text as 0, so the characters are
    // checked first; otherwise "" would pass as 0 and "$3" as 3.
    const bool plain = !number.empty() && std::all_of(number.begin(), number.end(), [&](char c) {
        return (c >= '0' && c <= '9') || c == settings.decimal || c == settings.thousands;
    });
    if (!plain) {
        return std::nullopt;
    }
    const std::optional<double> value = ReadMpxNumber(number, settings);
    if (!value || *value < 0) {
        return std::nullopt;
    }
    return value;
}

}  // namespace

std::optional<std::pair<double, double>> ReadDuration(std::string_view input,
                                                      const MpxSettings& settings,
                                                      int16_t unitsPerStandardDay) {
    const DurationParts parts = SplitDuration(input);
    const std::optional<double> value = DurationNumber(parts.number, settings);
    if (!value) {
        return std::nullopt;
    }
    const std::optional<DurationUnit> unit =
        parts.unit.empty() ? (DefaultTimeUnitIsHours() ? DurationUnit::Hours : DurationUnit::Days)
                           : UnitOfWord(parts.unit);
    if (!unit) {
        return std::nullopt;
    }
    const double perDay = unitsPerStandardDay;
    // Times in minutes or hours stay in quarter hours, rounded down, and are not turned into days:
    // "50m" gives 0 days and 3 units.
    if (*unit == DurationUnit::Minutes || *unit == DurationUnit::Hours) {
        const double hours = *unit == DurationUnit::Hours ? *value : *value / 60;
        return std::pair{0.0, std::floor(hours * 4)};
    }
    // A week counts as 5 working days and a month as 20. The part of a day left over becomes
    // units, rounded to the nearest: 1.5 weeks is 7.5 days, so 7 days and 16 units when a day has
    // 32.
    const double days = *value * (*unit == DurationUnit::Weeks    ? 5
                                  : *unit == DurationUnit::Months ? 20
                                                                  : 1);
    const double whole = std::floor(days);
    return std::pair{whole, std::floor((days - whole) * perDay + 0.5)};
}

std::optional<std::string> UnknownDurationUnit(std::string_view input,
                                               const MpxSettings& settings) {
    const DurationParts parts = SplitDuration(input);
    // An unreadable number is a different problem from an unknown unit, so it yields nothing here;
    // "3 jrs" yields "jrs".
    if (!DurationNumber(parts.number, settings) || parts.unit.empty() || UnitOfWord(parts.unit)) {
        return std::nullopt;
    }
    return parts.unit;
}

std::string DurationUnitsRead() {
    std::string text;
    for (const DurationUnitWords& entry : kDurationUnitWords) {
        for (const char* word : entry.words) {
            if (word != nullptr) {
                text += std::string(word) + ", ";
            }
        }
        // The ", " after the row's last word makes way for the unit's name: "m, min, mn, " becomes
        // "m, min, mn (minutes), ".
        text.replace(text.size() - 2, 2, " (" + std::string(entry.name) + "), ");
    }
    return text + "each also with e before it for elapsed time";
}

std::optional<LinkPiece> ReadLinkPiece(std::string_view input, const MpxSettings& settings,
                                       int16_t unitsPerStandardDay) {
    const std::string piece = ToUpperAscii(TrimBlanks(input));
    size_t digits = 0;
    while (digits < piece.size() && piece[digits] >= '0' && piece[digits] <= '9') {
        ++digits;
    }
    // At most five digits keeps the ID within what std::stoi can convert.
    if (digits == 0 || digits > 5) {
        return std::nullopt;
    }
    LinkPiece link;
    link.id = std::stoi(piece.substr(0, digits));
    std::string rest = TrimBlanks(std::string_view(piece).substr(digits));
    // The types in English letters and, from planners set to German, in German ones (E for
    // end, A for start).
    for (auto [type, finishToStart] :
         {std::pair{"FS", true}, std::pair{"SS", false}, std::pair{"FF", false},
          std::pair{"SF", false}, std::pair{"EA", true}, std::pair{"AA", false},
          std::pair{"EE", false}, std::pair{"AE", false}}) {
        // Every type has two letters, hence the cut of 2. Without a type the link counts as
        // finish-to-start.
        if (rest.starts_with(type)) {
            link.dropped = !finishToStart;
            rest = TrimBlanks(std::string_view(rest).substr(2));
            break;
        }
    }
    if (rest.empty()) {
        return link;
    }
    // After the type only a signed lag may follow, so an unknown type such as "12XY" is refused
    // here.
    if (rest[0] != '+' && rest[0] != '-') {
        return std::nullopt;
    }
    // The sign is left off because DurationNumber takes none, and only whether there is a lag
    // matters: "12FS+2d" gives ID 12 with dropped set, "12FS+0d" leaves it unset.
    const std::optional<std::pair<double, double>> lag =
        ReadDuration(std::string_view(rest).substr(1), settings, unitsPerStandardDay);
    if (!lag) {
        // A lag in percent of the predecessor's duration.
        const std::optional<double> share = ReadMpxNumber(rest.substr(1), settings);
        // The "%" is required because ReadMpxNumber alone would accept "12FS+", where the empty
        // rest reads as 0.
        if (!share || rest.back() != '%') {
            return std::nullopt;
        }
        link.dropped = link.dropped || *share != 0;
        return link;
    }
    link.dropped = link.dropped || lag->first != 0 || lag->second != 0;
    return link;
}

}  // namespace kv
