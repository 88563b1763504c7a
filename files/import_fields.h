#pragma once
// The readers the comma-separated and MPX imports share: columns and fields of a line, dates,
// times of day, start and finish times, predecessor lists, names of imported resources and
// expenditures, and an MPX record of calendar hours.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "files/cost_item_lists.h"
#include "model/calendar/calendar_state.h"

namespace kv {

// Column (from 1) of the name in a header line, 0 when absent. Blanks are removed from both
// texts first and case counts.
int16_t FindCsvColumn(std::string_view header, std::string_view name);

// A field of a line: a field that begins with a double quote runs to its closing quote, and a
// doubled quote inside it stands for one; a quote anywhere else is a character of the field.
struct CsvField {
    std::string text;
    bool quoted = false;
};

// The fields of a line, cut at the separators outside quoted fields. Blanks that end the line
// belong to no field.
std::vector<CsvField> SplitCsvFields(std::string_view line, char separator = ',');

// The text as a field of a comma-separated line: in double quotes, its own doubled, when it
// holds a comma or a double quote, so that it reads back as it was.
std::string QuotedCsvField(std::string_view text);

// Field n (from 1) of a comma-separated line, without its quotes. Empty when the line has
// fewer fields.
std::string GetCsvField(std::string_view line, int16_t n);

// The whole day of a month/day/year text, a time of day and a leading weekday name allowed;
// nothing for a text that holds no date.
std::optional<double> ReadMpxDate(std::string_view text);
// The same with today for a text that holds no date.
double ParseMpxDate(std::string_view text);

// Where a task that starts at the text's time ("3/9/2009 08:00 AM") on the date starts in the
// calendar in use: at the first working quarter from that time on (the day's first without a
// time), or at the first of the next working date when the day has none left. `moved` when that
// is another moment of working time: the day has none, or the time lies outside its working
// quarters and does not end one.
struct ImportedStart {
    double date = 0;
    int16_t unit = 0;
    bool moved = false;
};
// Nothing when no working date follows within the calendar's reach.
std::optional<ImportedStart> PlaceImportedStart(const WorkingCalendar& calendar,
                                                std::string_view text, double date);
// The same for a clock quarter already read, 96 being the midnight that ends the day; without
// one the day's first working quarter.
std::optional<ImportedStart> PlaceImportedStartAt(const WorkingCalendar& calendar,
                                                  std::optional<int16_t> quarter, double date);

// The last working unit that ends at or before the text's time on the date, "12:00 AM" being
// the end of the day; without a time the date's last working unit. 100 on a day without
// working time.
int16_t ParseMpxEndTime(const WorkingCalendar& calendar, std::string_view text, double date);
// The same for a clock quarter already read (1 to 96).
int16_t ImportedEndUnit(const WorkingCalendar& calendar, std::optional<int16_t> quarter,
                        double date);

// The clock quarter of the text's time (its last eight characters), or nothing when it holds
// none; `fieldIndex` as ParseTimeText takes it (3 reads "12:00 AM" as the end of the day).
std::optional<int16_t> MpxClockQuarter(std::string_view text, int16_t fieldIndex);

// A time of day alone ("14:30", "2:30 PM") as "02:30 PM"; nothing when it is no time. A file
// may write its own separator and texts after a 12-hour time ("14.30"); ":", "AM" and "PM" are
// read as well.
std::optional<std::string> CanonicalClockTime(std::string_view text, char separator = ':',
                                              std::string_view amText = "AM",
                                              std::string_view pmText = "PM");

using PredecessorSlots = std::array<int16_t, 5>;

// Fills the five slots from a comma-separated list; a number above 200 (another subproject's
// task) becomes 0 and makes the result true. Nothing when a piece is no number; the slots
// filled before it keep their values.
std::optional<bool> ParsePredecessorList(std::string_view text, PredecessorSlots& slots);

// The name an imported resource or expenditure takes in the entries of its list: unchanged when
// no entry bears it (case and outer blanks aside), else the name, "_" and the list's count, the
// name shortened so that both fit the 30 characters the item's name holds.
std::string UniqueImportedName(std::string_view name, const std::vector<CostItem>& list);

struct RenamedImport {
    std::string name;
    std::string renamed;
    bool resource = true;
};

// The text for the user naming every imported resource and expenditure that was renamed;
// empty when none was.
std::string RenamedImportsText(const std::vector<RenamedImport>& renamed);

// The resource (1..) or expenditure (MaxResources + 1..) of the lists appended by the running
// import, after the entries they held before it, that carries the import number; 0 when none
// does.
int16_t FindImportedCostItem(const CostItemLists& lists, int16_t importNumber,
                             int16_t resourcesBefore, int16_t expendituresBefore);

// The working hours of one weekday in an MPX calendar-hours record ("25,2,8:00 AM,12:00 PM,..."):
// day 1 (Sunday) to 7, 0 when the record names none; up to three shifts as texts and clock
// quarters, a missing start 0 and a missing end -1; index 3 is not used.
struct MpxDayHours {
    int16_t Calendar = 0;
    int16_t Day = 0;
    std::array<std::string, 4> FromText;
    std::array<int16_t, 4> FromUnit{};
    std::array<std::string, 4> ToText;
    std::array<int16_t, 4> ToUnit{};
};

// Nothing when the record's day is no digit.
std::optional<MpxDayHours> ParseCalendarHours(std::string_view line);

}  // namespace kv
