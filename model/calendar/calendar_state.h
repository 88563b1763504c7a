#pragma once
// The working calendar's own variables: the weekday table, holidays, custom days and the two
// copies of the standard workday's schedule, reached through Calendar().

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace kv {

// One boundary of a shift. A start holds the shift's first clock quarter, an end its last
// (inclusive); an empty shift is start 0, end -1.
struct ShiftTime {
    std::string Text;
    int16_t Unit = 0;
    friend bool operator==(const ShiftTime&, const ShiftTime&) = default;
};

// The shifts of one day; indexes 0..2 are used, 3 is never read or written.
struct DayShifts {
    std::array<std::string, 4> StartText;
    std::array<int16_t, 4> StartUnit{};
    std::array<std::string, 4> EndText;
    std::array<int16_t, 4> EndUnit{};
    friend bool operator==(const DayShifts&, const DayShifts&) = default;
};

struct WeekdayEntry {
    int16_t Weekend = 0;  // -1: a repetitive non-working day
    int16_t Part = 0;     // -1 with Weekend -1: a repetitive custom work day with its own shifts
    DayShifts Shifts;
    friend bool operator==(const WeekdayEntry&, const WeekdayEntry&) = default;
};

struct CustomDay {
    double Day = 0;
    DayShifts Shifts;
    friend bool operator==(const CustomDay&, const CustomDay&) = default;
};

// Entries 0..2 of a schedule copy are the starts and 3..5 the ends of the standard workday's
// shifts; 6..8 and 9..11 those of the day selected in the calendar window.
using ScheduleCopy = std::array<ShiftTime, 12>;

// The dates of a month's grid by week 1..6 and weekday 1..7 (Sunday = 1); 0 is an empty cell,
// and week 0 (the heading row) and weekday 0 always hold 0.
using MonthGridDates = std::array<std::array<double, 8>, 8>;

// What the calendar window shows and has selected; kept while the window is hidden.
struct CalendarWindowState {
    double PickerDate = 0;       // the date a date-box opener hands to the picker
    int16_t PickerTimeUnit = 0;  // the quarter-hour a time-box opener hands to the time picker
    double ShownDate = 0;        // a date of the month the grid shows
    MonthGridDates MonthGrid{};
    int16_t DaySelected = 0;  // -1 while a cell or a weekday heading is selected
    int16_t SelectedWeekday = 1;
    int16_t SelectedGridRow = 1;  // 1 the heading row, 2..7 weeks 1..6

    double SelectedDate() const { return MonthGrid[SelectedGridRow - 1][SelectedWeekday]; }
    friend bool operator==(const CalendarWindowState&, const CalendarWindowState&) = default;
};

// What the working-time functions compute on: the working week, holidays, custom days and the
// standard workday's schedule, with the work-unit table built from them.
struct WorkingCalendar {
    std::array<WeekdayEntry, 8> WeekdayTable;  // 1..7, Sunday = 1; entry 0 unused
    std::vector<double> Holidays;              // 1..HolidayCount ascending; entry 0 is room
    int16_t HolidayCount = 0;
    int16_t MaxHolidays = 100;
    std::vector<CustomDay> CustomDays;  // 1..CustomDayCount ascending by Day; entry 0 is room
    int16_t CustomDayCount = 0;
    int16_t MaxCustomDays = 100;
    ScheduleCopy StandardDayTimes;  // the working copy, read by the time lookups
    ScheduleCopy StandardDaySaved;  // the committed copy, read by the unit count and the file

    // The working quarters of the standard day and the table of the working quarters of
    // WorkUnitTableDays days from WorkUnitTableBase (working_time.h), both rebuilt from the
    // calendar.
    int16_t UnitsPerStandardDay = 32;
    int16_t WorkUnitTableDays = 1024;
    int32_t WorkUnitTableSize = 1024;
    std::vector<int32_t> WorkUnitTable = std::vector<int32_t>(1025);
    double WorkUnitTableBase = 0;

    friend bool operator==(const WorkingCalendar&, const WorkingCalendar&) = default;
};

// The program's calendar: the working calendar with what its window and its file keep.
struct CalendarState : WorkingCalendar {
    int16_t EditedShiftBox = -1;
    CalendarWindowState Window;

    // Set once the user was told that the calendar file could not be read as a whole.
    bool CalendarFileProblemTold = false;

    CalendarState();
    // Start-up values: Saturday and Sunday off, no holidays or custom days, the default
    // schedule (08:00 AM to 12:00 PM and 01:00 PM to 05:00 PM) in both copies.
    void reset();
    // Cleared weekday table with Saturday and Sunday off, empty holiday and custom-day lists;
    // the schedule copies stay.
    void resetDays();
    friend bool operator==(const CalendarState&, const CalendarState&) = default;
};

// The standard workday's shifts as entries 0..5 of a schedule copy hold them.
using StandardDayShifts = std::array<ShiftTime, 6>;

// What a working week changes of a calendar: the weekday table and, where the week brings its
// own, the standard workday (in both schedule copies). Holidays and custom days stay.
struct CalendarWeek {
    std::array<WeekdayEntry, 8> WeekdayTable;  // 1..7 as the calendar's
    std::optional<StandardDayShifts> StandardDay;
    friend bool operator==(const CalendarWeek&, const CalendarWeek&) = default;
};

// Puts the week into the calendar. UnitsPerStandardDay follows at the work-unit table's next
// build, which the callers make next.
void ApplyCalendarWeek(WorkingCalendar& calendar, const CalendarWeek& week);

// The installed calendar; only valid while a Program (or a test's scope) has installed one.
CalendarState& Calendar();

// Installs a calendar for as long as it lives and puts the previous one back at its end.
class CalendarStateScope {
  public:
    explicit CalendarStateScope(CalendarState& state);
    ~CalendarStateScope();
    CalendarStateScope(const CalendarStateScope&) = delete;
    CalendarStateScope& operator=(const CalendarStateScope&) = delete;

  private:
    CalendarState* previous_;
};

}  // namespace kv
