/*
 * Saves the calendar as text lines and loads it back into the shared calendar state. Writing and
 * reading must agree on the order of the lines: header, seven weekdays with their shifts,
 * holidays, custom days, standard day. One line reader is passed from section to section, and each
 * takes its own lines from it; a value that cannot be read is noted as a problem and mostly leaves
 * the old setting alone. Initializing therefore resets the days before reading, and builds the
 * work unit table after.
 */
#include "model/calendar/calendar_file.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>

#include "app/shared_state.h"
#include "base/cp1252.h"
#include "base/fixed_text.h"
#include "base/numbers.h"
#include "base/text_file.h"
#include "model/calendar/calendar_state.h"
#include "model/calendar/working_time.h"
#include "platform/date_format.h"
#include "platform/platform.h"

namespace kv {

namespace {

// The range of dates the program accepts: 0100-01-01 to 9999-12-31.
constexpr double kFirstDate = -657434;
constexpr double kLastDate = 2958465;

// Each shift takes four lines: start text, start unit, end text, end unit. The label is exactly
// ten characters long because the reader takes the value from character 11 on; ReadShifts must
// follow the same order.
void WriteShifts(TextWriter& out, const DayShifts& shifts) {
    for (int k = 0; k < 3; ++k) {
        const std::string label = "Shift " + std::to_string(k) + "  :";
        out.Line(label + TrimBlanks(shifts.StartText[k]));
        out.Line(label + std::to_string(shifts.StartUnit[k]));
        out.Line(label + TrimBlanks(shifts.EndText[k]));
        out.Line(label + std::to_string(shifts.EndUnit[k]));
    }
}

// Halves go to the even day: 36526.5 gives 36526 and 36527.5 gives 36528.
std::string DayNumberText(double date) {
    return IntegerText(static_cast<int64_t>(RoundHalfEven(date)));
}

// "Day      :" with the custom day's number over characters 5 to 7, as far as it reaches.
std::string CustomDayLabel(int number) {
    std::string label = "Day      :";
    const std::string digits = std::to_string(number);
    // The label stays ten characters long whatever the number: 12 gives "Day 12   :" and 1234
    // gives "Day 123  :".
    label.replace(4, std::min<size_t>(digits.size(), 3), digits.substr(0, 3));
    return label;
}

// Hands out the file's lines one at a time as the fields they hold, and notes what could not
// be read.
class LineReader {
  public:
    LineReader(std::vector<std::string> lines, std::vector<std::string>& problems)
        : lines_(std::move(lines)), problems_(problems) {}

    bool atEnd() const { return next_ >= lines_.size(); }
    int lineNumber() const { return static_cast<int>(next_); }

    // The next line as one field: leading blanks dropped; a leading double quote encloses the
    // field, otherwise a comma ends it. Nothing once the file has ended.
    std::optional<std::string> next() {
        if (atEnd()) {
            // Running out is noted once, however many fields are still asked for.
            if (!endNoted_) {
                endNoted_ = true;
                note("the file ends early");
            }
            return std::nullopt;
        }
        std::string_view line = lines_[next_++];
        const size_t first = line.find_first_not_of(" \t");
        line.remove_prefix(first == std::string_view::npos ? line.size() : first);
        if (!line.empty() && line.front() == '"') {
            line.remove_prefix(1);
            // Without a closing quote, find returns npos and the rest of the line is the field.
            return std::string(line.substr(0, line.find('"')));
        }
        return std::string(line.substr(0, line.find(',')));
    }

    void note(const std::string& problem) {
        // next_ has already moved past the line just read, so it is that line's number counted
        // from 1.
        problems_.push_back("line " + std::to_string(next_) + ": " + problem);
    }

  private:
    std::vector<std::string> lines_;
    std::vector<std::string>& problems_;
    size_t next_ = 0;
    bool endNoted_ = false;
};

// Characters 11 to 30 of a labelled line, trimmed.
std::string ValueOf(const std::string& field) {
    // The size check is needed because substr throws when it starts beyond the end. A line that is
    // only its label gives an empty value.
    return field.size() > 10 ? TrimBlanks(std::string_view(field).substr(10, 20)) : std::string();
}

// Characters 11 to 20 of a flag line, trimmed.
std::string FlagOf(const std::string& field) {
    return field.size() > 10 ? TrimBlanks(std::string_view(field).substr(10, 10)) : std::string();
}

// Accepts blanks, one sign and one point before the first digit, so " -.5" passes while "-" and
// "x5" do not.
bool StartsWithNumber(std::string_view text) {
    size_t i = text.find_first_not_of(" \t");
    if (i == std::string_view::npos) {
        return false;
    }
    if (text[i] == '+' || text[i] == '-') {
        ++i;
    }
    if (i < text.size() && text[i] == '.') {
        ++i;
    }
    return i < text.size() && std::isdigit(static_cast<unsigned char>(text[i]));
}

// The leading number of a text as a 16-bit integer, halves to even.
std::optional<int16_t> NumberOf(std::string_view text) {
    if (!StartsWithNumber(text)) {
        return std::nullopt;
    }
    return ToInt16(LeadingNumber(text));
}

// A whole day number as the writer writes it, or a date in the user's short date form.
std::optional<double> DateOf(std::string_view text) {
    const std::string trimmed = TrimBlanks(text);
    if (trimmed.empty()) {
        return std::nullopt;
    }
    char* end = nullptr;
    const double value = std::strtod(trimmed.c_str(), &end);
    // The number must use up the whole text; "5/1/2000" stops at the slash and goes on to the date
    // form below.
    if (end == trimmed.c_str() + trimmed.size()) {
        // Written as a negated range so that NaN, which strtod accepts, is refused too.
        if (!(value >= kFirstDate && value <= kLastDate)) {
            return std::nullopt;
        }
        // A time of day is dropped: 36526.75 becomes 36526.
        return std::floor(value);
    }
    if (PlatformInstalled() && Platform().dateFormat != nullptr) {
        if (std::optional<int32_t> day = Platform().dateFormat->Parse(trimmed)) {
            return *day;
        }
    }
    return std::nullopt;
}

// Reads a count line; a count beyond the table is limited to it.
int ReadCount(LineReader& in, int room, const char* what, int& countInFile) {
    countInFile = 0;
    std::optional<std::string> line = in.next();
    if (!line) {
        return 0;
    }
    std::optional<int16_t> count = NumberOf(*line);
    if (!count || *count < 0) {
        in.note(std::string("the count of ") + what + " is not a number of them");
        return 0;
    }
    countInFile = *count;
    if (*count > room) {
        in.note(std::string("more ") + what + " than the calendar holds; the first " +
                std::to_string(room) + " are kept");
        return room;
    }
    return *count;
}

// False when there was no line or no clock quarter in it; `unit` is then unchanged.
bool ReadUnit(LineReader& in, int16_t& unit) {
    std::optional<std::string> line = in.next();
    if (!line) {
        return false;
    }
    std::optional<int16_t> value = NumberOf(ValueOf(*line));
    if (!value || *value < -1 || *value > 96) {
        in.note("a shift time unit is not a clock quarter");
        return false;
    }
    unit = *value;
    return true;
}

bool ReadText(LineReader& in, std::string& text) {
    std::optional<std::string> line = in.next();
    if (line) {
        text = ValueOf(*line);
    }
    return line.has_value();
}

// A field that fails keeps what the caller had in it, and reading goes on with the next line, so
// one bad unit does not shift the others.
void ReadShifts(LineReader& in, DayShifts& shifts) {
    for (int k = 0; k < 3; ++k) {
        ReadText(in, shifts.StartText[k]);
        ReadUnit(in, shifts.StartUnit[k]);
        ReadText(in, shifts.EndText[k]);
        ReadUnit(in, shifts.EndUnit[k]);
    }
}

void ReadHolidays(LineReader& in, CalendarState& c) {
    in.next();  // the section's header
    int inFile = 0;
    // Entry 0 is not used, so a table of n entries holds n - 1 holidays.
    const int room = std::min<int>(c.MaxHolidays, static_cast<int>(c.Holidays.size()) - 1);
    const int kept = ReadCount(in, room, "holidays", inFile);
    int count = 0;
    for (int i = 1; i <= inFile && !in.atEnd(); ++i) {
        std::optional<std::string> line = in.next();
        std::optional<double> date = line ? DateOf(*line) : std::nullopt;
        if (!date) {
            in.note("a holiday is not a date");
        } else if (i <= kept) {
            // count moves only for a readable date, so a bad second line of three leaves entries 1
            // and 2 filled without a gap.
            c.Holidays[++count] = *date;
        }
    }
    c.HolidayCount = static_cast<int16_t>(count);
    std::sort(c.Holidays.begin() + 1, c.Holidays.begin() + 1 + count);
}

void ReadCustomDays(LineReader& in, CalendarState& c) {
    in.next();  // the section's header
    int inFile = 0;
    const int room = std::min<int>(c.MaxCustomDays, static_cast<int>(c.CustomDays.size()) - 1);
    const int kept = ReadCount(in, room, "custom days", inFile);
    int count = 0;
    for (int i = 1; i <= inFile && !in.atEnd(); ++i) {
        CustomDay day;
        std::optional<std::string> line = in.next();
        std::optional<double> date = line ? DateOf(ValueOf(*line)) : std::nullopt;
        // The twelve shift lines are read even when the date is bad; skipping them would make the
        // next day start in the middle of this one.
        ReadShifts(in, day.Shifts);
        if (!date) {
            in.note("a custom day's date is not a date");
        } else if (i <= kept) {
            day.Day = *date;
            c.CustomDays[++count] = day;
        }
    }
    c.CustomDayCount = static_cast<int16_t>(count);
    // Custom days with the same date keep their order in the file.
    std::stable_sort(c.CustomDays.begin() + 1, c.CustomDays.begin() + 1 + count,
                     [](const CustomDay& a, const CustomDay& b) { return a.Day < b.Day; });
}

void ReadStandardDay(LineReader& in, CalendarState& c) {
    in.next();  // the section's header
    for (int b = 0; b < 6; ++b) {
        std::string text;
        if (ReadText(in, text)) {
            // Both tables get the value; the writer saves from StandardDaySaved.
            c.StandardDayTimes[b].Text = c.StandardDaySaved[b].Text = text;
        }
        int16_t unit = 0;
        if (ReadUnit(in, unit)) {
            c.StandardDayTimes[b].Unit = c.StandardDaySaved[b].Unit = unit;
        }
    }
}

void ReadCurrentLayout(LineReader& in, CalendarState& c) {
    for (int w = 1; w <= 7; ++w) {
        WeekdayEntry& weekday = c.WeekdayTable[w];
        if (std::optional<std::string> line = in.next()) {
            const std::string flag = FlagOf(*line);
            // Flags are -1 for yes and 0 for no. A part day has Weekend set as well as Part, which
            // is the pairing the writer turns back into "part".
            weekday.Part = flag == "part" ? -1 : 0;
            weekday.Weekend = flag == "true" || flag == "part" ? -1 : 0;
            if (flag != "true" && flag != "part" && flag != "false") {
                in.note("a weekday flag is neither true, part nor false; the day works");
            }
        }
        ReadShifts(in, weekday.Shifts);
    }
    ReadHolidays(in, c);
    ReadCustomDays(in, c);
    ReadStandardDay(in, c);
}

// The earlier layout: seven weekend flags and the holidays.
void ReadEarlierLayout(LineReader& in, CalendarState& c) {
    // These flags stand alone, without a label. An unknown flag or a missing line leaves the
    // weekday as it was, and Part and the shifts are not touched at all.
    for (int w = 1; w <= 7; ++w) {
        std::optional<std::string> line = in.next();
        if (!line) {
            continue;
        }
        const std::string flag = TrimLeadingBlanks(*line);
        if (flag == "true" || flag == "false") {
            c.WeekdayTable[w].Weekend = flag == "true" ? -1 : 0;
        } else {
            in.note("a weekend flag is neither true nor false");
        }
    }
    ReadHolidays(in, c);
}

}  // namespace

std::filesystem::path CalendarFilePath(const std::filesystem::path& programFolder) {
    return programFolder / "calvb4.dat";
}

Status WriteCalendarFile(const CalendarState& c, const std::filesystem::path& file) {
    TextWriter out;
    out.Line("--- Weekends -------V02");
    for (int w = 1; w <= 7; ++w) {
        const WeekdayEntry& weekday = c.WeekdayTable[w];
        // Weekend is tested first, so a day with Part set but Weekend clear is written as "false".
        const char* flag = weekday.Weekend != -1 ? "    : false"
                           : weekday.Part == -1  ? "    : part"
                                                 : "    : true";
        out.Line("Day " + std::to_string(w) + flag);
        WriteShifts(out, weekday.Shifts);
    }
    // The count is limited to the table, whose entry 0 is unused, so a wrong count cannot index
    // past its end.
    const int holidays =
        std::clamp<int>(c.HolidayCount, 0, static_cast<int>(c.Holidays.size()) - 1);
    out.Line("--- Holidays ----------");
    out.Line(IntegerText(holidays));
    for (int i = 1; i <= holidays; ++i) {
        out.Line(DayNumberText(c.Holidays[i]));
    }
    const int customDays =
        std::clamp<int>(c.CustomDayCount, 0, static_cast<int>(c.CustomDays.size()) - 1);
    out.Line("--- Custom Days -------");
    out.Line(IntegerText(customDays));
    for (int i = 1; i <= customDays; ++i) {
        out.Line(CustomDayLabel(i) + DayNumberText(c.CustomDays[i].Day));
        WriteShifts(out, c.CustomDays[i].Shifts);
    }
    out.Line("--- Standard Day --------");
    for (int b = 0; b < 6; ++b) {
        out.Line("Std T " + std::to_string(b) + "  :" + TrimBlanks(c.StandardDaySaved[b].Text));
        out.Line("Std N " + std::to_string(b) + "  :" + std::to_string(c.StandardDaySaved[b].Unit));
    }
    return out.WriteTo(file, OtherWriters::kNone);
}

// Overwrites settings in the shared calendar as it reads them, so the caller must put defaults
// there first. A missing file is not a problem and returns with an empty list; a file that is
// there but cannot be read sets found and gives one problem.
CalendarFileRead ReadCalendarFile(const std::filesystem::path& file) {
    CalendarFileRead read;
    if (NothingAtPath(file)) {
        return read;
    }
    read.found = true;
    Result<std::string> content = ReadWholeFile(file, kMaxCalendarFileBytes);
    if (!content) {
        read.problems.push_back(content.error());
        return read;
    }
    LineReader in(SplitLines(*content), read.problems);
    std::optional<std::string> header = in.next();
    if (!header) {
        return read;
    }
    CalendarState& c = Calendar();
    // The header written today ends in "V02"; one without a capital V marks the earlier layout.
    if (header->find('V') != std::string::npos) {
        ReadCurrentLayout(in, c);
    } else {
        ReadEarlierLayout(in, c);
    }
    return read;
}

// The reset must come before the read, which leaves unreadable settings alone. The message names
// only the first problem and is returned only while CalendarFileProblemTold is clear; the days are
// loaded and the table is built either way.
std::optional<std::string> InitializeCalendar(const std::filesystem::path& file) {
    CalendarState& c = Calendar();
    c.resetDays();
    CalendarFileRead read = ReadCalendarFile(file);
    BuildWorkUnitTable(Calendar(), Calendar().WorkUnitTableBase);
    if (read.problems.empty() || c.CalendarFileProblemTold) {
        return std::nullopt;
    }
    c.CalendarFileProblemTold = true;
    return "The calendar file " + PathText(file) + " could not be read completely (" +
           read.problems.front() + "). What could not be read keeps its default setting.";
}

}  // namespace kv
