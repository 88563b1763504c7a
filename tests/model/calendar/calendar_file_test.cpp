/*
 * Tests writing the calendar tables to their text file and reading them back: exact lines, round
 * trip, the earlier layout, and files that are missing, cut short or garbage. Many tests write a
 * good file, change some lines, reset the calendar and call InitializeCalendar, which returns
 * nothing or a notice for the user. The reset brings back the defaults and also lets the notice be
 * given again. Counting written lines from 0, the weekdays fill 1 to 91, the holidays start at 92,
 * and the standard day takes the last 13.
 */
#include "model/calendar/calendar_file.h"

#include <gtest/gtest.h>

#include <fstream>
#include <random>

#include "base/numbers.h"
#include "base/text_file.h"
#include "calendar_fixture.h"
#include "model/calendar/calendar_model.h"
#include "platform/date_format.h"
#include "platform/platform.h"
#include "tests/support/special_files.h"
#include "tests/support/temp_folder.h"

namespace kv::test {
namespace {

// Helpers write the file from raw text, from lines or from the calendar itself. The path is named
// but no file is made, so a test that writes nothing starts with a missing file.
class CalendarFile : public CalendarTest {
  protected:
    TempFolder folder;
    // Must stay declared after folder, since members are initialised in the order of their
    // declaration.
    std::filesystem::path file = CalendarFilePath(folder.path());

    void WriteRaw(const std::string& content) {
        // Binary mode keeps the bytes as given; a text stream on Windows would add a second
        // carriage return to each line end.
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        out << content;
    }
    void WriteLines(const std::vector<std::string>& lines) {
        std::string content;
        for (const std::string& line : lines) {
            content += line + "\r\n";
        }
        WriteRaw(content);
    }
    // Uses EXPECT because ASSERT cannot stand in a function that returns a value; after a failed
    // read the caller gets an empty list.
    std::vector<std::string> WrittenLines() {
        EXPECT_TRUE(WriteCalendarFile(Calendar(), file).ok());
        Result<std::vector<std::string>> lines = ReadTextLines(file);
        EXPECT_TRUE(lines.ok());
        return lines.ok() ? *lines : std::vector<std::string>{};
    }
    void AddCustomDay(double date, const DayShifts& shifts) {
        int16_t index = 0;
        InsertCustomDay(date, index);
        calendar.CustomDays[index].Shifts = shifts;
    }
    bool DefaultWeekdays() {
        for (int w = 1; w <= 7; ++w) {
            // Flags use -1 for true; day 1 is Sunday and day 7 Saturday.
            const int16_t weekend = w == 1 || w == 7 ? -1 : 0;
            if (calendar.WeekdayTable[w].Weekend != weekend || calendar.WeekdayTable[w].Part != 0) {
                return false;
            }
        }
        return true;
    }
};

TEST_F(CalendarFile, FolderPipeOrHugeFileIsOneProblemAndTheTablesStay) {
    AddCustomDay(40126, OneShift("09:00 AM", 36, "11:00 AM", 43));
    const std::vector<std::string> before = WrittenLines();
    const std::string text = *ReadWholeFile(file);
    for (SpecialFile kind : kSpecialFiles) {
        MakeSpecialFile(file, kind, text);
        CalendarFileRead read = ReadCalendarFile(file);
        EXPECT_TRUE(read.found);
        ASSERT_EQ(read.problems.size(), 1u) << SpecialFileName(kind);
        EXPECT_NE(read.problems[0].find(file.string()), std::string::npos) << read.problems[0];
        // The special file may be a folder and must be gone before the calendar can be written to
        // the same path. Equal lines then show that the failed read left the tables alone.
        std::filesystem::remove_all(file);
        EXPECT_EQ(WrittenLines(), before) << SpecialFileName(kind);
    }
}

// A day takes 13 lines: its own and four for each of three shifts (start text, start unit, end
// text, end unit). That gives 1 + 7 * 13 lines for the weekdays, 2 for holidays, 2 + 13 for the
// custom day and 13 for the standard day, 122 in all. Units are quarter hours and the end unit is
// the last one worked: 09:00 AM is 9 * 4 = 36, and a shift until 11:00 AM ends with 43.
TEST_F(CalendarFile, WritesTheExactLines) {
    AddCustomDay(40126, OneShift("09:00 AM", 36, "11:00 AM", 43));
    const std::vector<std::string> lines = WrittenLines();
    ASSERT_EQ(lines.size(), 122u);
    const std::vector<std::string> start = {"--- Weekends -------V02",
                                            "Day 1    : true",
                                            "Shift 0  :",
                                            "Shift 0  :0",
                                            "Shift 0  :",
                                            "Shift 0  :0"};
    EXPECT_EQ(std::vector<std::string>(lines.begin(), lines.begin() + 6), start);
    EXPECT_EQ(lines[14], "Day 2    : false");
    const std::vector<std::string> middle = {"--- Holidays ----------",
                                             " 0",
                                             "--- Custom Days -------",
                                             " 1",
                                             "Day 1    : 40126",
                                             "Shift 0  :09:00 AM",
                                             "Shift 0  :36",
                                             "Shift 0  :11:00 AM",
                                             "Shift 0  :43",
                                             "Shift 1  :",
                                             "Shift 1  :0",
                                             "Shift 1  :",
                                             "Shift 1  :-1"};
    EXPECT_EQ(std::vector<std::string>(lines.begin() + 92, lines.begin() + 105), middle);
    const std::vector<std::string> end = {"--- Standard Day --------",
                                          "Std T 0  :08:00 AM",
                                          "Std N 0  :32",
                                          "Std T 1  :01:00 PM",
                                          "Std N 1  :52",
                                          "Std T 2  :",
                                          "Std N 2  :0",
                                          "Std T 3  :12:00 PM",
                                          "Std N 3  :47",
                                          "Std T 4  :05:00 PM",
                                          "Std N 4  :67",
                                          "Std T 5  :",
                                          "Std N 5  :-1"};
    EXPECT_EQ(std::vector<std::string>(lines.end() - 13, lines.end()), end);
    // The split lines no longer show their line ends, so the raw bytes are checked for them.
    Result<std::string> raw = ReadWholeFile(file);
    ASSERT_TRUE(raw.ok());
    EXPECT_EQ(raw->substr(0, 25), "--- Weekends -------V02\r\n");
}

TEST_F(CalendarFile, HolidaysAndManyCustomDaysKeepTheirColumns) {
    InsertHoliday(40000);
    InsertHoliday(40007);
    for (int i = 0; i < 12; ++i) {
        AddCustomDay(40100 + 7 * i, OneShift("09:00 AM", 36, "11:00 AM", 43));
    }
    const std::vector<std::string> lines = WrittenLines();
    // The file has 109 lines without holidays or custom days. With 2 holidays the first custom day
    // starts at 98 and the tenth at 98 + 13 * 9, dated 40100 + 7 * 9 = 40163. A two-digit day
    // number takes one blank less, which keeps the colon in its column.
    ASSERT_EQ(lines.size(), 109u + 2 + 13 * 12);
    EXPECT_EQ(lines[93], " 2");
    EXPECT_EQ(lines[94], " 40000");
    EXPECT_EQ(lines[95], " 40007");
    EXPECT_EQ(lines[98], "Day 1    : 40100");
    EXPECT_EQ(lines[98 + 13 * 9], "Day 10   : 40163");
    EXPECT_EQ(lines[98 + 13 * 11], "Day 12   : 40177");
}

TEST_F(CalendarFile, RoundTripRestoresTheCalendar) {
    calendar.WeekdayTable[1].Part = -1;
    calendar.WeekdayTable[1].Shifts = OneShift("10:00 AM", 40, "02:00 PM", 55);
    calendar.WeekdayTable[4].Weekend = -1;
    calendar.WeekdayTable[7].Weekend = 0;
    calendar.WeekdayTable[3].Shifts = OneShift("07:00 AM", 28, "08:00 AM", 31);
    InsertHoliday(40000);
    InsertHoliday(40010);
    for (int i = 0; i < 11; ++i) {
        // The end unit rises while its text stays the same, so the unit must come from the file
        // and not from the text.
        AddCustomDay(40200 + 3 * i, OneShift("06:00 AM", 24, "09:00 AM", 35 + i));
    }
    // Entries 0 to 2 are shift starts and 3 to 5 their ends, so the units run 28 to 43, 48 to 63
    // and 68 to 71: 16 + 16 + 4 = 36. Entries 6 to 11 hold marker values that must not come back.
    const ScheduleCopy standard = {ShiftTime{"07:00 AM", 28},
                                   {"12:00 PM", 48},
                                   {"05:00 PM", 68},
                                   {"11:00 AM", 43},
                                   {"04:00 PM", 63},
                                   {"06:00 PM", 71},
                                   {"x", 1},
                                   {"x", 2},
                                   {"x", 3},
                                   {"x", 4},
                                   {"x", 5},
                                   {"x", 6}};
    calendar.StandardDaySaved = standard;
    ASSERT_TRUE(WriteCalendarFile(Calendar(), file).ok());
    const CalendarState written = calendar;

    calendar.reset();
    ASSERT_EQ(InitializeCalendar(file), std::nullopt);
    EXPECT_EQ(calendar.WeekdayTable, written.WeekdayTable);
    EXPECT_EQ(calendar.HolidayCount, 2);
    EXPECT_EQ(calendar.Holidays, written.Holidays);
    EXPECT_EQ(calendar.CustomDayCount, 11);
    for (int i = 1; i <= 11; ++i) {
        EXPECT_EQ(calendar.CustomDays[i], written.CustomDays[i]) << i;
    }
    for (int b = 0; b < 6; ++b) {
        EXPECT_EQ(calendar.StandardDaySaved[b], standard[b]) << b;
        EXPECT_EQ(calendar.StandardDayTimes[b], standard[b]) << b;
    }
    // This workday's half of the copies is not stored.
    EXPECT_EQ(calendar.StandardDaySaved[6], (ShiftTime{"08:00 AM", 32}));
    // The table is rebuilt with the new standard day (4 + 4 + 1 hours).
    EXPECT_EQ(calendar.UnitsPerStandardDay, 36);
    // The table is a running total, so the difference of two neighbours is the work of one day.
    EXPECT_EQ(calendar.WorkUnitTable[1] - calendar.WorkUnitTable[0],
              GetDayWorkUnits(Calendar(), calendar.WorkUnitTableBase));
}

TEST_F(CalendarFile, WeekdayFlagsReadByTheirWord) {
    // Day 4 sets Weekend alone and day 5 both flags, so the file must tell the two cases apart.
    calendar.WeekdayTable[4].Weekend = -1;
    calendar.WeekdayTable[5].Weekend = -1;
    calendar.WeekdayTable[5].Part = -1;
    std::vector<std::string> lines = WrittenLines();
    // Index 13 * 5 + 1 = 66 opens day 6. The unknown word gives a notice and leaves that day its
    // default flags, while days 4 and 5 are still read.
    lines[13 * 5 + 1] = "Day 6    : maybe";  // Friday
    WriteLines(lines);
    calendar.reset();
    EXPECT_NE(InitializeCalendar(file), std::nullopt);
    EXPECT_EQ(calendar.WeekdayTable[4].Weekend, -1);
    EXPECT_EQ(calendar.WeekdayTable[4].Part, 0);
    EXPECT_EQ(calendar.WeekdayTable[5].Weekend, -1);
    EXPECT_EQ(calendar.WeekdayTable[5].Part, -1);
    EXPECT_EQ(calendar.WeekdayTable[6].Weekend, 0);
    EXPECT_EQ(calendar.WeekdayTable[6].Part, 0);
}

// The first line lacks the V02 of the current layout, so each weekday is one bare word, and no
// custom days or standard day follow. The standard day already in memory must survive the read.
TEST_F(CalendarFile, EarlierLayoutSetsOnlyWeekendsAndHolidays) {
    WriteLines({"--- Weekends ---", "false", " true", "false", "false", "false", "true", "false",
                "--- Holidays ----------", " 2", " 40000", " 40003"});
    calendar.StandardDaySaved[0] = {"07:00 AM", 28};
    EXPECT_EQ(InitializeCalendar(file), std::nullopt);
    EXPECT_EQ(calendar.WeekdayTable[1].Weekend, 0);
    EXPECT_EQ(calendar.WeekdayTable[2].Weekend, -1);
    EXPECT_EQ(calendar.WeekdayTable[6].Weekend, -1);
    EXPECT_EQ(calendar.WeekdayTable[7].Weekend, 0);
    ASSERT_EQ(calendar.HolidayCount, 2);
    EXPECT_EQ(calendar.Holidays[2], 40003);
    EXPECT_EQ(calendar.CustomDayCount, 0);
    EXPECT_EQ(calendar.StandardDaySaved[0], (ShiftTime{"07:00 AM", 28}));
}

TEST_F(CalendarFile, HolidaysMayBeShortDates) {
    // With this format 1/5/2009 is January 5, a Monday. The format and the services are declared
    // before the scope that uses them, so they are destroyed after it.
    ShortDateFormat dateForm("M/d/yyyy");
    PlatformServices services;
    services.dateFormat = &dateForm;
    PlatformScope platform(services);
    WriteLines({"--- Weekends ---", "false", "true", "false", "false", "false", "false", "true",
                "--- Holidays ----------", " 2", "1/5/2009", "1/7/2009"});
    EXPECT_EQ(InitializeCalendar(file), std::nullopt);
    ASSERT_EQ(calendar.HolidayCount, 2);
    EXPECT_EQ(calendar.Holidays[1], mon);
    EXPECT_EQ(calendar.Holidays[2], wed);
}

// Weekdays and holidays go back to their defaults, but the standard day keeps what memory held. An
// empty file, by contrast, does give a notice, as the truncation test shows with keep at 0.
TEST_F(CalendarFile, MissingFileGivesTheDefaultsQuietly) {
    calendar.WeekdayTable[3].Weekend = -1;
    InsertHoliday(40000);
    calendar.StandardDaySaved[0] = {"07:00 AM", 28};
    EXPECT_EQ(InitializeCalendar(file), std::nullopt);
    EXPECT_TRUE(DefaultWeekdays());
    EXPECT_EQ(calendar.HolidayCount, 0);
    EXPECT_EQ(calendar.StandardDaySaved[0], (ShiftTime{"07:00 AM", 28}));
}

TEST_F(CalendarFile, CountsBeyondTheTablesAreLimited) {
    std::vector<std::string> lines = WrittenLines();
    // 150 holidays in the file and a changed standard day after them.
    std::vector<std::string> holidays = {" 150"};
    for (int i = 0; i < 150; ++i) {
        holidays.push_back(IntegerText(40000 + i));
    }
    // Index 93 is the holiday count, which gives way to the new count and its dates.
    lines.erase(lines.begin() + 93);
    lines.insert(lines.begin() + 93, holidays.begin(), holidays.end());
    // The standard day's heading stands 13 lines from the end, so its first text and unit stand 12
    // and 11 from it.
    lines[lines.size() - 12] = "Std T 0  :09:00 AM";
    lines[lines.size() - 11] = "Std N 0  :36";
    WriteLines(lines);
    std::optional<std::string> notice = InitializeCalendar(file);
    ASSERT_NE(notice, std::nullopt);
    EXPECT_NE(notice->find("holidays"), std::string::npos);
    // The table takes 100 holidays, the last being 40000 + 99. The other 50 must still be read
    // past, or the standard day after them would be lost.
    ASSERT_EQ(calendar.HolidayCount, 100);
    EXPECT_EQ(calendar.Holidays[100], 40099);
    EXPECT_EQ(calendar.StandardDaySaved[0], (ShiftTime{"09:00 AM", 36}));
}

TEST_F(CalendarFile, TruncatedFilesKeepWhatWasRead) {
    InsertHoliday(40000);
    AddCustomDay(40126, OneShift("09:00 AM", 36, "11:00 AM", 43));
    AddCustomDay(40130, OneShift("09:00 AM", 36, "11:00 AM", 43));
    calendar.WeekdayTable[4].Weekend = -1;
    calendar.StandardDaySaved[0] = {"07:00 AM", 28};
    const std::vector<std::string> lines = WrittenLines();
    for (size_t keep = 0; keep < lines.size(); ++keep) {
        calendar.reset();
        WriteLines(std::vector<std::string>(lines.begin(), lines.begin() + keep));
        EXPECT_NE(InitializeCalendar(file), std::nullopt) << keep;
        // With one holiday the first custom day fills indexes 97 to 109, so 110 lines end right
        // after it. Two days are announced but one is counted, and the standard day is not reached
        // and has its default.
        if (keep == 110) {  // cut inside the second custom day
            EXPECT_EQ(calendar.WeekdayTable[4].Weekend, -1);
            EXPECT_EQ(calendar.HolidayCount, 1);
            EXPECT_EQ(calendar.CustomDayCount, 1);
            EXPECT_EQ(calendar.StandardDaySaved[0], (ShiftTime{"08:00 AM", 32}));
        }
    }
}

TEST_F(CalendarFile, GarbageReadsWithoutHarm) {
    std::mt19937 random(5);
    for (int round = 0; round < 50; ++round) {
        std::string junk(static_cast<size_t>(random() % 4000), '\0');
        for (char& c : junk) {
            c = static_cast<char>(random() % 256);
            // Without a capital V the junk cannot contain the V02 of the current layout's first
            // line.
            if (c == 'V') {
                c = 'v';
            }
        }
        calendar.reset();
        WriteRaw(junk);
        EXPECT_NE(InitializeCalendar(file), std::nullopt) << round;
        EXPECT_TRUE(DefaultWeekdays()) << round;
        EXPECT_EQ(calendar.UnitsPerStandardDay, 32) << round;
    }
}

TEST_F(CalendarFile, UnreadableValuesKeepTheirDefaults) {
    std::vector<std::string> lines = WrittenLines();
    lines[93] = " 30000";  // holidays announced, none there
    WriteLines(lines);
    calendar.reset();
    EXPECT_NE(InitializeCalendar(file), std::nullopt);

    lines = WrittenLines();
    // These places are counted from the start or the end, so the holidays and custom days between
    // them do not matter. A day has 24 * 4 = 96 quarter hours, so 40000 and 97 are refused, as are
    // -2 and a word, and each unit keeps its default.
    lines[lines.size() - 11] = "Std N 0  :early";
    lines[lines.size() - 9] = "Std N 1  :40000";
    lines[3] = "Shift 0  :-2";
    lines[5] = "Shift 0  :97";
    lines[6] = "Shift 1  :8:00 AM";  // a text, however odd, is a text
    WriteLines(lines);
    calendar.reset();
    EXPECT_NE(InitializeCalendar(file), std::nullopt);
    EXPECT_EQ(calendar.WeekdayTable[1].Shifts.StartUnit[0], 0);
    EXPECT_EQ(calendar.WeekdayTable[1].Shifts.EndUnit[0], 0);
    EXPECT_EQ(calendar.WeekdayTable[1].Shifts.StartText[1], "8:00 AM");
    EXPECT_EQ(calendar.StandardDaySaved[0].Unit, 32);
    EXPECT_EQ(calendar.StandardDaySaved[1].Unit, 52);
    // The default day is still whole: 32 to 47 and 52 to 67 make 16 + 16 units.
    EXPECT_EQ(calendar.UnitsPerStandardDay, 32);
}

// The file stays cut short, yet the second and third reads are silent because no reset comes
// between them.
TEST_F(CalendarFile, TheUserIsToldOncePerRun) {
    WriteRaw("--- Weekends -------V02\r\nDay 1    : true\r\n");
    EXPECT_NE(InitializeCalendar(file), std::nullopt);
    EXPECT_EQ(InitializeCalendar(file), std::nullopt);
    EXPECT_EQ(InitializeCalendar(file), std::nullopt);
}

TEST_F(CalendarFile, WriteFailureIsReported) {
    // The folder "missing" was not made, and writing is expected to fail rather than create it.
    EXPECT_FALSE(WriteCalendarFile(Calendar(), folder / "missing" / "calvb4.dat").ok());
}

}  // namespace
}  // namespace kv::test
