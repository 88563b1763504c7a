// Feeds arbitrary bytes as the calendar file to its reader. The reader keeps what the tables
// held for every value it cannot read, so whatever it accepts must leave the tables in range
// (counts within their tables, dates ascending and within the program's range, shift units
// clock quarters), must build a work-unit table, and must survive being written and read
// again unchanged and without a problem.
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <string_view>

#include "app/shared_state.h"
#include "model/calendar/calendar_file.h"
#include "model/calendar/calendar_state.h"
#include "model/calendar/working_time.h"
#include "tests/support/test_program.h"

namespace {

constexpr double kFirstDate = -657434;  // 0100-01-01
constexpr double kLastDate = 2958465;   // 9999-12-31

[[noreturn]] void Fail(const char* what) {
    std::fprintf(stderr, "calendar file: %s\n", what);
    std::abort();
}

bool IsFlag(int16_t value) {
    return value == 0 || value == -1;
}

bool ShiftsInRange(const kv::DayShifts& shifts) {
    for (int k = 0; k < 3; ++k) {
        for (int16_t unit : {shifts.StartUnit[k], shifts.EndUnit[k]}) {
            if (unit < -1 || unit > 96) {
                return false;
            }
        }
    }
    return true;
}

bool IsDate(double day) {
    return day >= kFirstDate && day <= kLastDate && day == std::floor(day);
}

void CheckInRange(const kv::CalendarState& c) {
    for (int w = 1; w <= 7; ++w) {
        const kv::WeekdayEntry& weekday = c.WeekdayTable[w];
        if (!IsFlag(weekday.Weekend) || !IsFlag(weekday.Part) || !ShiftsInRange(weekday.Shifts)) {
            Fail("a weekday holds a value out of range");
        }
    }
    if (c.HolidayCount < 0 || c.HolidayCount > c.MaxHolidays ||
        c.HolidayCount >= static_cast<int>(c.Holidays.size())) {
        Fail("the holiday count is beyond its table");
    }
    for (int i = 1; i <= c.HolidayCount; ++i) {
        if (!IsDate(c.Holidays[i]) || (i > 1 && c.Holidays[i] < c.Holidays[i - 1])) {
            Fail("the holidays are not dates in ascending order");
        }
    }
    if (c.CustomDayCount < 0 || c.CustomDayCount > c.MaxCustomDays ||
        c.CustomDayCount >= static_cast<int>(c.CustomDays.size())) {
        Fail("the custom day count is beyond its table");
    }
    for (int i = 1; i <= c.CustomDayCount; ++i) {
        const kv::CustomDay& day = c.CustomDays[i];
        if (!IsDate(day.Day) || (i > 1 && day.Day < c.CustomDays[i - 1].Day) ||
            !ShiftsInRange(day.Shifts)) {
            Fail("the custom days are not dates in ascending order with shifts in range");
        }
    }
    for (const kv::ScheduleCopy* copy : {&c.StandardDayTimes, &c.StandardDaySaved}) {
        for (const kv::ShiftTime& time : *copy) {
            if (time.Unit < -1 || time.Unit > 96) {
                Fail("a standard day unit is not a clock quarter");
            }
        }
    }
}

// Everything the file holds, as far as the counts reach.
bool SameTables(const kv::CalendarState& a, const kv::CalendarState& b) {
    if (a.WeekdayTable != b.WeekdayTable || a.HolidayCount != b.HolidayCount ||
        a.CustomDayCount != b.CustomDayCount || a.StandardDaySaved != b.StandardDaySaved ||
        a.StandardDayTimes != b.StandardDayTimes) {
        return false;
    }
    for (int i = 1; i <= a.HolidayCount; ++i) {
        if (a.Holidays[i] != b.Holidays[i]) {
            return false;
        }
    }
    for (int i = 1; i <= a.CustomDayCount; ++i) {
        if (a.CustomDays[i] != b.CustomDays[i]) {
            return false;
        }
    }
    return true;
}

class Harness {
  public:
    void Read(std::string_view input) {
        const std::filesystem::path file = kv::CalendarFilePath(program_.Folder());
        std::ofstream(file, std::ios::binary | std::ios::trunc)
            .write(input.data(), static_cast<std::streamsize>(input.size()));
        kv::CalendarState& calendar = kv::Calendar();
        calendar.reset();
        (void)kv::ReadCalendarFile(file);
        CheckInRange(calendar);
        kv::BuildWorkUnitTable(calendar, calendar.WorkUnitTableBase);

        if (!kv::WriteCalendarFile(kv::Calendar(), file).ok()) {
            Fail("the tables read could not be written");
        }
        calendar.reset();
        kv::CalendarFileRead again = kv::ReadCalendarFile(file);
        if (!again.problems.empty()) {
            std::fprintf(stderr, "%s\n", again.problems.front().c_str());
            Fail("the file written from the tables read has a problem");
        }
        // A value the file cannot carry is written in its place, so the tables read from the
        // written file are the fixed point.
        const kv::CalendarState written = calendar;
        if (!kv::WriteCalendarFile(kv::Calendar(), file).ok()) {
            Fail("the tables read back could not be written");
        }
        calendar.reset();
        (void)kv::ReadCalendarFile(file);
        if (!SameTables(written, calendar)) {
            Fail("the file written from the tables read reads back differently");
        }
    }

  private:
    kv::test::TestProgram program_;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // Destroyed when libFuzzer calls exit(), which removes the program folder.
    static Harness harness;
    harness.Read(std::string_view(reinterpret_cast<const char*>(data), size));
    return 0;
}
