/*
 * Parses the text fields of imported task files: separated lines, dates, clock times, predecessor
 * lists, calendar hours and cost item names. A clock time passes through two steps: its text
 * becomes a quarter-hour of the day, and the working quarters before that one are then counted to
 * give a unit within the day's working time. Unreadable dates and times come back as an empty
 * optional, for which ParseMpxDate substitutes today and the placing functions a default unit.
 */
#include "files/import_fields.h"

#include <algorithm>
#include <cstdio>
#include <utility>

#include "app/shared_state.h"
#include "app/text_helpers.h"
#include "base/day_number.h"
#include "base/fixed_text.h"
#include "base/numbers.h"
#include "model/calendar/calendar_model.h"
#include "model/calendar/time_text.h"
#include "model/calendar/working_days.h"
#include "platform/clock.h"
#include "platform/date_format.h"
#include "platform/platform.h"
#include "records/cost_records.h"

namespace kv {

namespace {

std::string WithoutBlanks(std::string_view text) {
    std::string kept;
    for (char c : text) {
        if (c != ' ') {
            kept += c;
        }
    }
    return kept;
}

bool HasClockSuffix(std::string_view text) {
    return text.find("PM") != std::string_view::npos || text.find("AM") != std::string_view::npos;
}

// The text's last eight characters, where a date-time text keeps its "08:00 AM".
std::optional<std::string> TimePart(std::string_view text) {
    // "08:00 AM" fills the eight characters exactly. After a date, a shorter "8:00 AM" brings the
    // blank before it along, which the trim removes; standing alone it has seven characters and
    // gives nothing.
    if (text.size() < 8) {
        return std::nullopt;
    }
    return TrimBlanks(text.substr(text.size() - 8));
}

// The pieces of a time of day between its separators.
std::vector<std::string_view> ClockParts(std::string_view text, char separator) {
    // Even an empty text yields one piece, so CanonicalClockTime may read parts[0] unchecked. The
    // pieces are views into the caller's text, which must stay unchanged while they are used.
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

// The working quarters of the date before the clock quarter.
int16_t WorkingQuartersBefore(const WorkingCalendar& calendar, double date, int16_t quarter) {
    int16_t count = 0;
    // With work from 08:00 to 12:00, quarter 36 (09:00) has the working quarters 32 to 35 before
    // it, so the count is 4.
    for (int16_t q = 0; q < quarter && q < 96; ++q) {
        if (IsWorkingUnit(calendar, date, q)) {
            ++count;
        }
    }
    return count;
}

// Lies above the 96 quarters of a day, so it cannot be mistaken for a unit of a working day.
constexpr int16_t kNoWorkingTime = 100;

}  // namespace

// Returns the column's number counted from 1, or 0 when the header lacks it. Blanks are dropped
// from both texts, so "Start Date" and "StartDate" match, but letter case must agree.
int16_t FindCsvColumn(std::string_view headerText, std::string_view nameText) {
    std::string header = WithoutBlanks(headerText);
    const std::string name = WithoutBlanks(nameText);
    if (!header.empty() && header.back() == ',') {
        header.pop_back();
    }
    if (header.empty()) {
        return 0;
    }
    if (header.starts_with(name)) {
        return 1;
    }
    const auto commasUpTo = [&header](size_t end) {
        return static_cast<int16_t>(std::count(header.begin(), header.begin() + end, ','));
    };
    const size_t joined = header.find("," + name);
    // The last column has no comma after it, so the match must reach the end of the header. In
    // "ID,Name,Start" the name "Start" is found at 7, 7 + 1 + 5 is the full length of 13, and two
    // commas make it column 3.
    if (joined != std::string::npos && joined + 1 + name.size() == header.size()) {
        return static_cast<int16_t>(1 + commasUpTo(header.size()));
    }
    // The commas on both sides keep "Start" from matching "StartTime". In "ID,Name,Start" the name
    // "Name" is found at 2, one comma lies up to there, and the result is 2.
    const size_t enclosed = header.find("," + name + ",");
    if (enclosed != std::string::npos) {
        return static_cast<int16_t>(1 + commasUpTo(enclosed + 1));
    }
    return 0;
}

std::vector<CsvField> SplitCsvFields(std::string_view line, char separator) {
    const size_t scanned = std::min(line.size(), TrimmedBlanks(line).size());
    // Starts with one field, so an empty line still gives one empty field, and each separator
    // outside quotes adds another.
    std::vector<CsvField> fields(1);
    bool quoted = false;
    bool fieldStart = true;
    for (size_t i = 0; i < scanned; ++i) {
        const char c = line[i];
        CsvField& field = fields.back();
        if (quoted) {
            if (c != '"') {
                field.text += c;
            } else if (i + 1 < scanned && line[i + 1] == '"') {
                field.text += '"';
                ++i;
            } else {
                quoted = false;
            }
        } else if (c == separator) {
            fields.emplace_back();
            fieldStart = true;
        } else if (c == '"' && fieldStart) {
            quoted = true;
            // Lets a caller tell a quoted empty field from one with nothing between its
            // separators.
            field.quoted = true;
            fieldStart = false;
        } else {
            field.text += c;
            // Blanks before an opening quote keep the field at its start, so the quote still opens
            // a quoted field, though the blanks stay in the text. After any other character a
            // quote is plain text, as in 5" pipe.
            fieldStart = fieldStart && c == ' ';
        }
    }
    return fields;
}

std::string QuotedCsvField(std::string_view text) {
    // Only a comma or a double quote calls for quoting. The text a "b", c becomes "a ""b"", c",
    // and SplitCsvFields turns each doubled quote back into one.
    if (text.find_first_of(",\"") == std::string_view::npos) {
        return std::string(text);
    }
    std::string quoted = "\"";
    for (char c : text) {
        quoted += c;
        if (c == '"') {
            quoted += '"';
        }
    }
    return quoted + "\"";
}

// Fields count from 1. A number past the last field gives the same empty text as an empty field.
// Each call splits the whole line again, so a caller that needs many fields does better with
// SplitCsvFields.
std::string GetCsvField(std::string_view line, int16_t n) {
    if (n < 1) {
        return {};
    }
    std::vector<CsvField> fields = SplitCsvFields(line);
    return static_cast<size_t>(n) <= fields.size()
               ? std::move(fields[static_cast<size_t>(n - 1)].text)
               : std::string{};
}

std::optional<double> ReadMpxDate(std::string_view input) {
    std::string text = TrimBlanks(input);
    if (HasClockSuffix(text)) {
        if (text.size() < 8) {
            return std::nullopt;
        }
        text = TrimBlanks(std::string_view(text).substr(0, text.size() - 8));
    }
    const size_t slash = text.find('/');
    // Keeps at most two characters before the first slash, enough for the month, which cuts a
    // leading weekday: "Mon 3/9/2009" becomes " 3/9/2009". The weekday loop below therefore
    // matters only for a text without a slash.
    if (slash != std::string::npos && slash >= 2) {
        text.erase(0, slash - 2);
    }
    text = ToLowerAscii(text);
    for (const char* weekday : {"sun", "mon", "tue", "wed", "thu", "fri", "sat"}) {
        if (text.starts_with(weekday)) {
            text.erase(0, 3);
        }
    }
    // The files carry month/day/year whatever the user's own date form; a 24-hour time after
    // the date is not part of the task's day.
    static const ShortDateFormat kFileDates("M/d/yyyy");
    std::optional<int32_t> day = kFileDates.Parse(text);
    if (!day) {
        const std::string trimmed = TrimBlanks(text);
        day = kFileDates.Parse(trimmed.substr(0, trimmed.find(' ')));
    }
    if (!day) {
        return std::nullopt;
    }
    return static_cast<double>(*day);
}

// An unreadable date becomes the day of the import without any sign of it; a caller that must
// notice the failure uses ReadMpxDate.
double ParseMpxDate(std::string_view text) {
    return ReadMpxDate(text).value_or(Platform().clock->Today());
}

// The field index goes on to ParseTimeText: starts pass 0 and finishes 3, matching
// ParseCalendarHours, which uses 0 to 2 for starts and 3 to 5 for ends. A time without an
// upper-case AM or PM gives nothing.
std::optional<int16_t> MpxClockQuarter(std::string_view input, int16_t fieldIndex) {
    const std::string text = TrimBlanks(input);
    if (!HasClockSuffix(text)) {
        return std::nullopt;
    }
    const std::optional<std::string> time = TimePart(text);
    if (!time) {
        return std::nullopt;
    }
    int16_t quarter = 0;
    if (ParseTimeText(*time, quarter, fieldIndex) == "Error") {
        return std::nullopt;
    }
    return quarter;
}

std::optional<std::string> CanonicalClockTime(std::string_view input, char separator,
                                              std::string_view amText, std::string_view pmText) {
    std::string text = TrimBlanks(input);
    int afternoon = -1;  // -1 no suffix, 0 AM, 1 PM
    // The caller's own markers are tried before the English ones, and the first match settles the
    // half of the day; the rest are then passed over.
    for (auto [suffix, half] :
         {std::pair{amText, 0}, std::pair{pmText, 1}, std::pair{std::string_view("AM"), 0},
          std::pair{std::string_view("PM"), 1}}) {
        if (afternoon < 0 && EndsWithNoCase(text, suffix)) {
            afternoon = half;
            text = TrimBlanks(std::string_view(text).substr(0, text.size() - suffix.size()));
        }
    }
    const std::vector<std::string_view> parts =
        ClockParts(text, text.find(separator) != std::string::npos ? separator : ':');
    if (parts.size() > 3) {
        return std::nullopt;
    }
    const std::optional<int> hour = ReadDigits(parts[0]);
    // Missing minutes or seconds count as zero. Seconds are checked for range but do not appear in
    // the result.
    const std::optional<int> minute = parts.size() > 1 ? ReadDigits(parts[1]) : 0;
    const std::optional<int> second = parts.size() > 2 ? ReadDigits(parts[2]) : 0;
    if (!hour || !minute || !second || *minute > 59 || *second > 59) {
        return std::nullopt;
    }
    int h = *hour;
    if (afternoon >= 0) {
        if (h < 1 || h > 12) {
            return std::nullopt;
        }
        // The remainder turns 12 into 0 before the half day is added: 12 AM gives 0, 12 PM gives
        // 12 and 5 PM gives 17.
        h = h % 12 + 12 * afternoon;
    } else if (h > 24 || (h == 24 && *minute != 0)) {
        return std::nullopt;
    }
    const int hour12 = h % 12 == 0 ? 12 : h % 12;
    // Hour 24, accepted above only as 24:00, must not count as afternoon: it comes out as "12:00
    // AM", while 17:30 becomes "05:30 PM".
    const bool pm = h >= 12 && h < 24;
    char out[32];
    std::snprintf(out, sizeof out, "%02d:%02d %s", hour12, *minute, pm ? "PM" : "AM");
    return std::string(out);
}

std::optional<ImportedStart> PlaceImportedStart(const WorkingCalendar& calendar,
                                                std::string_view text, double date) {
    return PlaceImportedStartAt(calendar, MpxClockQuarter(text, 0), date);
}

std::optional<ImportedStart> PlaceImportedStartAt(const WorkingCalendar& calendar,
                                                  std::optional<int16_t> quarter, double date) {
    const int16_t units = GetDayWorkUnits(calendar, date);
    const bool inWorkingTime = quarter && IsWorkingUnit(calendar, date, *quarter);
    // A start where working time ends is the moment the next working quarter begins.
    const bool endsWorkingTime =
        quarter && *quarter > 0 && IsWorkingUnit(calendar, date, *quarter - 1);
    if (units > 0) {
        const int16_t before =
            quarter ? WorkingQuartersBefore(calendar, date, *quarter) : int16_t{0};
        // The count of earlier working quarters is itself the zero-based start unit while work
        // remains that day. With 08:00 to 12:00 and 13:00 to 17:00, or 32 units, both 12:00 and
        // 12:30 give unit 16, but the last value is true only for 12:30, which lies inside the
        // break. Without a clock time the start is unit 0.
        if (before < units) {
            return ImportedStart{date, before, quarter && !inWorkingTime && !endsWorkingTime};
        }
    }
    // Reached on a day without work or when no working quarter is left, as for 17:00 in a day
    // ending then; the start moves to unit 0 of the next working date. That date is checked too,
    // so a calendar that offers none gives nothing.
    const double next = NextWorkingDate(calendar, date, 1);
    if (GetDayWorkUnits(calendar, next) <= 0) {
        return std::nullopt;
    }
    return ImportedStart{next, 0, units <= 0 || !endsWorkingTime};
}

int16_t ParseMpxEndTime(const WorkingCalendar& calendar, std::string_view text, double date) {
    return ImportedEndUnit(calendar, MpxClockQuarter(text, 3), date);
}

int16_t ImportedEndUnit(const WorkingCalendar& calendar, std::optional<int16_t> quarter,
                        double date) {
    const int16_t units = GetDayWorkUnits(calendar, date);
    // Must come before the units - 1 below, which would be -1 on a day without work.
    if (units <= 0) {
        return kNoWorkingTime;
    }
    if (!quarter) {
        return static_cast<int16_t>(units - 1);
    }
    // A finish marks the end of its last quarter-hour: counting the working quarters before it
    // gives the unit after the task, so one less is its last one.
    return static_cast<int16_t>(std::max(0, WorkingQuartersBefore(calendar, date, *quarter) - 1));
}

// Returns nothing for an unreadable number, true when a number above 200 was left out, and false
// otherwise. After a failure the slots may already hold the numbers read before it.
std::optional<bool> ParsePredecessorList(std::string_view input, PredecessorSlots& slots) {
    slots.fill(0);
    std::string_view text = input;
    // A comma after the last number ends the list.
    if (!text.empty() && text.back() == ',') {
        text.remove_suffix(1);
    }
    if (text.empty()) {
        return false;
    }
    bool dropped = false;
    size_t slot = 0;
    size_t start = 0;
    while (slot < slots.size()) {
        const size_t comma = text.find(',', start);
        const std::string_view piece = text.substr(
            start, comma == std::string_view::npos ? text.size() - start : comma - start);
        const std::optional<double> number = NumberFromText(piece);
        const std::optional<int16_t> value = number ? ToInt16(*number) : std::nullopt;
        if (!value) {
            return std::nullopt;
        }
        // A number left out still uses up its slot, which stays 0: "5,250,7" fills the slots with
        // 5, 0 and 7 and returns true.
        if (*value > 200) {
            dropped = true;
        } else {
            slots[slot] = *value;
        }
        ++slot;
        if (comma == std::string_view::npos) {
            break;
        }
        start = comma + 1;
    }
    return dropped;
}

// Names are compared trimmed and without regard to letter case; a name not yet in the list comes
// back exactly as given.
std::string UniqueImportedName(std::string_view name, const std::vector<CostItem>& list) {
    const std::string wanted = ToLowerCp1252(TrimBlanks(name));
    const bool used = std::any_of(list.begin(), list.end(), [&wanted](const CostItem& item) {
        return ToLowerCp1252(TrimBlanks(item.Name)) == wanted;
    });
    if (!used) {
        return std::string(name);
    }
    // The name gives way to the count, which tells the two apart.
    const std::string suffix = "_" + std::to_string(list.size());
    // Shortens the name first so that the suffix fits within kNameWidth: a list of 12 items adds
    // "_12" and leaves three characters fewer for the name.
    return std::string(name.substr(0, CostItem::kNameWidth - suffix.size())) + suffix;
}

// One renamed item gets a full sentence, several get a list with one line each, and an empty list
// gives an empty text.
std::string RenamedImportsText(const std::vector<RenamedImport>& renamed) {
    const auto kind = [](const RenamedImport& item) {
        return std::string(item.resource ? "Resource" : "Expenditure");
    };
    if (renamed.size() == 1) {
        const RenamedImport& item = renamed[0];
        return "Imported " + kind(item) + " Name " + TrimBlanks(item.name) +
               " is already in use.\r\n\r\nTo avoid redundancy, the imported " + kind(item) +
               " has been renamed\r\n[ " + item.renamed + " ]";
    }
    std::string text;
    if (!renamed.empty()) {
        text =
            "Imported names are already in use.\r\n\r\nTo avoid redundancy, these imported "
            "Resources and Expenditures have been renamed:";
    }
    for (const RenamedImport& item : renamed) {
        text += "\r\n" + kind(item) + " " + TrimBlanks(item.name) + " [ " + item.renamed + " ]";
    }
    return text;
}

// The search skips the items that were there before the import, so an equal import number among
// them is not matched. Resources are searched first, and 0 means not found.
int16_t FindImportedCostItem(const CostItemLists& lists, int16_t importNumber,
                             int16_t resourcesBefore, int16_t expendituresBefore) {
    const auto find = [importNumber](const std::vector<CostItem>& list, int16_t before) {
        for (size_t i = static_cast<size_t>(std::max<int16_t>(before, 0)); i < list.size(); ++i) {
            if (list[i].ImportNumber == importNumber) {
                return static_cast<int16_t>(i + 1);
            }
        }
        return int16_t{0};
    };
    if (const int16_t resource = find(lists.resources, resourcesBefore); resource != 0) {
        return resource;
    }
    const int16_t expenditure = find(lists.expenditures, expendituresBefore);
    // Both kinds share one numbering, with expenditures following MaxResources: were that 50, the
    // third expenditure would be 53.
    return expenditure == 0 ? int16_t{0}
                            : static_cast<int16_t>(Shared().MaxResources + expenditure);
}

std::optional<MpxDayHours> ParseCalendarHours(std::string_view line) {
    if (line.size() < 4 || line[3] < '0' || line[3] > '9') {
        return std::nullopt;
    }
    MpxDayHours hours;
    const int16_t day = static_cast<int16_t>(line[3] - '0');
    // The fourth character holds the day. A digit outside 1 to 7 gives Day 0, yet the hours are
    // still read.
    hours.Day = day >= 1 && day <= 7 ? day : int16_t{0};
    for (int16_t s = 0; s < 3; ++s) {
        // Fields 3 to 8 hold three pairs of start and end; the second pass reads 5 and 6.
        hours.FromText[static_cast<size_t>(s)] =
            ToUpperAscii(GetCsvField(line, static_cast<int16_t>(3 + 2 * s)));
        hours.ToText[static_cast<size_t>(s)] =
            ToUpperAscii(GetCsvField(line, static_cast<int16_t>(4 + 2 * s)));
        const std::string& from = hours.FromText[static_cast<size_t>(s)];
        const std::string& to = hours.ToText[static_cast<size_t>(s)];
        int16_t quarter = 0;
        if (!TrimBlanks(from).empty()) {
            (void)ParseTimeText(from, quarter, s);
            hours.FromUnit[static_cast<size_t>(s)] = quarter;
        }
        // Stays -1 when the pair has no end time.
        hours.ToUnit[static_cast<size_t>(s)] = -1;
        if (!TrimBlanks(to).empty()) {
            quarter = 0;
            (void)ParseTimeText(to, quarter, static_cast<int16_t>(s + 3));
            // An end time marks the moment after the last quarter, so 48 (12:00) is stored as 47.
            hours.ToUnit[static_cast<size_t>(s)] = static_cast<int16_t>(quarter - 1);
        }
    }
    return hours;
}

}  // namespace kv
