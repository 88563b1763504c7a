// What an import shows is what a save and a fresh open give back: a file taken in part says
// which lines and what was left out, and one that cannot be taken so is refused with the reason.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <string>
#include <vector>

#include "base/fixed_text.h"
#include "files/csv_import.h"
#include "files/exported_task_fields.h"
#include "files/lpi_import.h"
#include "files/mpx_import.h"
#include "files/project_file_reader.h"
#include "files/project_file_writer.h"
#include "model/calendar/calendar_file.h"
#include "model/calendar/calendar_state.h"
#include "platform/message_box.h"
#include "tests/files/import_fixture.h"

namespace kv::test {
namespace {

constexpr const char* kTaskModel = "60,ID,Name,Duration,Predecessors,Start,Finish\r\n";
constexpr const char* kTwoTasks =
    "70,1,Dig,1d,\"\",3/11/2024 08:00 AM,\r\n70,2,Pour,1d,\"1\",,\r\n";
constexpr const char* kRefusedCalendar =
    "The file's calendar cannot be used; the calendar in use stays.\r\n";
constexpr const char* kNoted = "These lines were taken in part or in a changed form:\r\n";
const std::string kOtherPlanner = "MPX,Another Planner,4.0,ANSI\r\n" + std::string(kTaskModel) +
                                  "40,ID,Name,Max Units,Standard Rate,Cost Per Use\r\n";

// A week from Sunday whose days are "" (no hours) or their shifts.
std::string Week(const std::vector<std::string>& days) {
    std::string week;
    for (size_t d = 0; d < days.size(); ++d) {
        week += "25," + std::to_string(d + 1) + (days[d].empty() ? "" : "," + days[d]) + "\r\n";
    }
    return week;
}

std::string DayText(double date) {
    return std::to_string(static_cast<int64_t>(date)) +
           (date == static_cast<double>(static_cast<int64_t>(date)) ? "" : "+");
}

// A hundred holidays, every weekday from Monday 3/11/2024 on: no working time for 140 days.
void HundredHolidays() {
    CalendarState& calendar = Calendar();
    double day = 45362;
    for (size_t i = 1; i <= 100; ++day) {
        if ((static_cast<int64_t>(day) - 45362) % 7 < 5) {
            calendar.Holidays[i++] = day;
        }
    }
    calendar.HolidayCount = 100;
}

// No weekday works.
void NoWorkingWeekday() {
    for (int d = 1; d <= 7; ++d) {
        Calendar().WeekdayTable[static_cast<size_t>(d)].Weekend = -1;
    }
}

class ImportReadBackFixture : public ImportFixture {
  protected:
    ImportReadBackFixture() : ImportFixture("unused.mpx") {}

    Status Import(const std::string& name, const std::string& content) {
        const std::filesystem::path path = Folder() / name;
        std::ofstream(path, std::ios::binary) << content;
        const std::string kind = path.extension().string();
        return kind == ".mpx"   ? ImportMpxFile(path, 0)
               : kind == ".csv" ? ImportCsvFile(path, 0)
                                : ImportLpiFile(path, 0);
    }

    // The fields of the open subproject's tasks that a project file keeps.
    std::string Tasks() {
        std::string text;
        for (int32_t i = 1; i <= Shared().TaskCount; ++i) {
            const TaskRecord task = Work().current.tasks.Read(i);
            text += TrimBlanks(task.Description) + " " + DayText(task.Start) + "/" +
                    std::to_string(task.StartUnit) + " - " + DayText(task.End) + "/" +
                    std::to_string(task.EndUnit) + " " + std::to_string(task.Duration) + "d" +
                    std::to_string(task.DurationUnits) + "\n";
        }
        return text;
    }

    // Whether every task's start and end show as times, as the field bar shows them, not as
    // "Error" where a task stands outside the working time of its day.
    bool TimesShow() {
        for (int32_t i = 1; i <= Shared().TaskCount; ++i) {
            const TaskRecord task = Work().current.tasks.Read(i);
            const std::string times = ExportedStartTimeText(task) + ExportedEndTimeText(task);
            if (times.find("rror") != std::string::npos) {
                return false;
            }
        }
        return true;
    }

    // The calendar as a new run reads it from the program's calendar file, or without one.
    void StartCalendar(bool withFile) {
        const std::filesystem::path file = CalendarFilePath(Shared().ProgramFolder);
        if (!withFile) {
            std::filesystem::remove(file);
        }
        Calendar().reset();
        (void)InitializeCalendar(file);
    }

    // Saved, then opened afresh with the calendar file as a new run reads it.
    void SaveAndOpen() {
        ASSERT_TRUE(WriteProjectFile(ProjectFilesOf(Shared().ProjectFile)).ok());
        MakeProject("Other", {{"Only", {Task("Alone")}, {"Row"}}});
        StartCalendar(true);
        ASSERT_TRUE(ReadProjectFile(Folder() / "Plan.prm", 0).ok());
    }
};

// A file imported into the open project "Plan" and what the import shows of it.
struct ReadBackCase {
    const char* file;  // named by it, its extension choosing the import
    std::string content;
    bool refused;
    std::string shown;             // the refusal, or the notice; empty for none
    std::string tasks = "";        // the tasks imported, where the row pins them
    void (*calendar)() = nullptr;  // the calendar in use, where it is not the default one
};

std::vector<ReadBackCase> ReadBackCases() {
    const std::string saturdays =
        Week({"", "", "", "", "", "", "8:00 AM,12:00 PM,1:00 PM,5:00 PM"});
    const std::string nights = Week(std::vector<std::string>(7, "12:00 AM,12:00 AM"));
    const std::string workWeek = Week({"", "8:00 AM,5:00 PM", "8:00 AM,5:00 PM", "8:00 AM,5:00 PM",
                                       "8:00 AM,5:00 PM", "8:00 AM,5:00 PM"});
    const std::string oneMinute = Week({"", "8:00 AM,8:01 AM", "", "", "", "", ""});
    const std::string nul = std::string("Dig") + '\0' + "Hole";
    const std::string longName = std::string(70, 'D') + "ig the hole";
    const double today = OpenProject::Today();
    return {
        {"saturdays.mpx", kTaskModel + saturdays + kTwoTasks, false,
         kNoted + std::string("line 9, task record: it starts on Monday 3/11/2024 08:00 AM, a day "
                              "without working hours in the calendar in use; it was placed at "
                              "the next working time, Saturday 3/16/2024 08:00 AM, its duration "
                              "kept"),
         "Dig 45367/0 - 45367/31 1d0\nPour 45374/0 - 45374/31 1d0\n"},
        {"nights.mpx", kTaskModel + nights + kTwoTasks, false, ""},
        {"six_days.mpx", kTaskModel + workWeek + kTwoTasks, false,
         kNoted + std::string("lines 2, 3, 4, 5, 6, 7, calendar hours records: no calendar was "
                              "applied, as the week has no hours for Saturday")},
        {"undefined.mpx",
         kTaskModel + workWeek + "20,Standard\r\n" + nights + "30,Site,,,Standard\r\n" + kTwoTasks,
         false,
         kNoted + std::string("lines 2, 3, 4, 5, 6, 7, calendar hours records: no calendar "
                              "definition comes before them, so the calendar 'Standard' was "
                              "applied without them")},
        {"late_hours.mpx",
         kTaskModel + workWeek + "70,1,Dig,1d,\"\",3/11/2024 08:00 AM,\r\n25,7\r\n", false,
         kNoted + std::string("lines 2, 3, 4, 5, 6, 7, 9, calendar hours records: no calendar was "
                              "applied, as task records read in the calendar in use come before "
                              "its last hours")},
        {"one_minute.mpx", kTaskModel + oneMinute + kTwoTasks, true,
         kRefusedCalendar +
             std::string("Monday's hours 08:00 AM - 08:01 AM are too short for a quarter hour")},
        // Yes to a week that works on no day replaces nothing and says why.
        {"no_hours.mpx", kTaskModel + Week(std::vector<std::string>(7, "")) + kTwoTasks, true,
         kRefusedCalendar + std::string("no day of its week has working hours")},
        {"short.mpx", kTaskModel + std::string("70,1\r\n"), false,
         kNoted + std::string("line 2, task record: it ends before its name, duration, "
                              "predecessors, start and finish fields, which were read as empty")},
        {"old_finish.mpx",
         kTaskModel + std::string("70,1,Dig,1d,\"\",3/11/2024 08:00 AM,1/6/1975\r\n"), false,
         kNoted + std::string("line 2, task record: the finish '1/6/1975' comes before the start; "
                              "the task ends where it starts, with no duration")},
        {"links.mpx",
         kTaskModel + std::string("70,1,A,1d,\"\",3/11/2024 08:00 AM,\r\n70,2,B,1d,\"1,9\",,\r\n"
                                  "70,3,C,1d,\"\",,\r\n70,4,D,1d,\"\",,\r\n70,5,E,1d,\"\",,\r\n"
                                  "70,6,F,1d,\"1,2,3,4,5,6\",,\r\n"),
         false,
         kNoted + std::string("line 3, task record: its predecessor 9 is no task the import "
                              "took; the link was dropped\r\nline 7, task record: of its "
                              "predecessors '1,2,3,4,5,6' only the first five were kept, as many "
                              "as a task holds")},
        {"links.csv",
         "Description,Start Date,Duration,Predecessors\r\nA,3/11/2024,1,\r\n"
         "B,3/11/2024,1,\"1,250\"\r\n",
         false,
         kNoted + std::string("line 3: its predecessors '1,250' were kept only where they are "
                              "task numbers up to 200, and not past a piece that is no number")},
        {"german.mpx", kTaskModel + std::string("70,1,Dig,50t,\"\",3/11/2024 08:00 AM,\r\n"), false,
         ""},
        {"nul.mpx",
         kTaskModel + ("70,1," + nul + ",1d,\"\",3/11/2024 08:00 AM,\r\n") +
             "40,ID,Name,Max Units,Standard Rate,Cost Per Use\r\n50,1,Cr\tew,1,5,0\r\n",
         false,
         kNoted + std::string("line 2, task record: control characters were dropped from the "
                              "name 'DigHole'\r\nline 4, resource record: control characters "
                              "were dropped from the name 'Crew'")},
        {"month_name.csv", "Description,Start Date,Duration\r\nDig,March 11 2024,1\r\n", false,
         kNoted + std::string("line 2: the start date 'March 11 2024' is not a date the import "
                              "reads; today's date stands in its place")},
        {"short.csv", "Description,Start Date,Duration,Predecessors\r\nDig,3/11/2024\r\n", false,
         kNoted + std::string("line 2: it ends before its Duration and Predecessors fields, which "
                              "were read as empty")},
        {"nul.csv", "Description,Start Date,Duration\r\n" + nul + "\tdeep,3/11/2024,1\r\n", false,
         kNoted + std::string("line 2: control characters were dropped from the name "
                              "'DigHoledeep'")},
        {"midnight.mpx",
         kTaskModel + nights +
             "70,1,Dig,1d,\"\",3/11/2024 08:00 AM,3/11/2024 05:00 PM\r\n"
             "70,2,Pour,1d,\"1\",3/12/2024 08:00 AM,3/12/2024 05:00 PM\r\n",
         false,
         kNoted + std::string("line 9, task record: the finish '3/11/2024 05:00 PM' does not "
                              "agree with the duration '1d'; the task ends where the duration "
                              "from its start ends, Tuesday 3/12/2024 08:00 AM\r\nline 10, task "
                              "record: the finish '3/12/2024 05:00 PM' does not agree with the "
                              "duration '1d'; the task ends where the duration from its start "
                              "ends, Wednesday 3/13/2024 08:00 AM"),
         "Dig 45362/32 - 45363/31 1d0\nPour 45363/32 - 45364/31 1d0\n"},
        {"weekend.mpx",
         kOtherPlanner + "70,1,Sat,1d,\"\",3/9/2024 08:00 AM,3/9/2024 05:00 PM\r\n"
                         "70,2,Next,1d,\"1\",,\r\n",
         false,
         kNoted + std::string("line 4, task record: it starts on Saturday 3/9/2024 08:00 AM, a "
                              "day without working hours in the calendar in use; it was placed "
                              "at the next working time, Monday 3/11/2024 08:00 AM, its duration "
                              "kept"),
         "Sat 45362/0 - 45362/31 1d0\nNext 45363/0 - 45363/31 1d0\n"},
        {"evening.mpx",
         kOtherPlanner + "70,1,Eve,1d,\"\",3/11/2024 07:00 PM,3/11/2024 09:00 PM\r\n", false,
         kNoted + std::string("line 4, task record: it starts on Monday 3/11/2024 07:00 PM, a "
                              "time without working hours in the calendar in use; it was placed "
                              "at the next working time, Tuesday 3/12/2024 08:00 AM, its "
                              "duration kept"),
         "Eve 45363/0 - 45363/31 1d0\n"},
        {"weekend_span.mpx",
         "60,ID,Name,Start,Finish\r\n70,1,Sat,3/9/2024 08:00 AM,3/9/2024 05:00 PM\r\n", false,
         kNoted + std::string("line 2, task record: it starts on Saturday 3/9/2024 08:00 AM, a "
                              "day without working hours in the calendar in use; it was placed "
                              "at the next working time, Monday 3/11/2024 08:00 AM, with no "
                              "duration, as no working time lies before its finish"),
         "Sat 45362/0 - 45362/0 0d0\n"},
        {"weekend.csv",
         "Description,Start Date,Start Time,End Date,End Time\r\n"
         "Sat,3/9/2024,08:00 AM,3/9/2024,05:00 PM\r\nEve,3/11/2024,19:00,3/11/2024,21:00\r\n",
         false,
         kNoted + std::string("line 2: it starts on Saturday 3/9/2024 08:00 AM, a day without "
                              "working hours in the calendar in use; it was placed at the next "
                              "working time, Monday 3/11/2024 08:00 AM\r\nline 2: it ends on "
                              "Saturday 3/9/2024 05:00 PM, a day without working hours in the "
                              "calendar in use; it ends on the next working day, Monday "
                              "3/11/2024 05:00 PM\r\nline 3: it starts on Monday 3/11/2024 07:00 "
                              "PM, a time without working hours in the calendar in use; it was "
                              "placed at the next working time, Tuesday 3/12/2024 08:00 AM\r\n"
                              "line 3: no working time lies between its start and its end "
                              "3/11/2024 09:00 PM; the task has no duration"),
         "Sat 45362/0 - 45362/31 1d0\nEve 45363/0 - 45363/0 0d0\n"},
        {"midnight_hours.mpx",
         kTaskModel + nights + "70,1,Dig,24h,\"\",3/11/2024 08:00 AM,\r\n70,2,Pour,1d,\"1\",,\r\n",
         false, "", "Dig 45362/32 - 45363/31 1d0\nPour 45363/32 - 45364/31 1d0\n"},
        {"hours.mpx", kTaskModel + std::string("70,1,Long,40h,\"\",3/11/2024 08:00 AM,\r\n"), false,
         "", "Long 45362/0 - 45366/31 5d0\n"},
        {"mismatch.mpx",
         kTaskModel +
             std::string("70,1,Mismatch,5d,\"\",3/11/2024 08:00 AM,3/11/2024 05:00 PM\r\n"),
         false,
         kNoted + std::string("line 2, task record: the finish '3/11/2024 05:00 PM' does not "
                              "agree with the duration '5d'; the task ends where the duration "
                              "from its start ends, Friday 3/15/2024 05:00 PM"),
         "Mismatch 45362/0 - 45366/31 5d0\n"},
        {"self.mpx",
         kTaskModel + std::string("70,1,A,1d,\"1\",3/11/2024 08:00 AM,\r\n70,2,B,1d,\"1,2\",,\r\n"),
         false,
         kNoted + std::string("line 2, task record: its predecessor 1 is the task itself; the "
                              "link was dropped\r\nline 3, task record: its predecessor 2 is the "
                              "task itself; the link was dropped")},
        {"self.csv",
         "Description,Start Date,Duration,Predecessors\r\nA,3/11/2024,1,\r\n"
         "B,3/11/2024,1,\"1,2\"\r\n",
         false,
         kNoted + std::string("line 3: its predecessor 2 is the task itself; the link was "
                              "dropped")},
        {"no_task.csv",
         "Description,Start Date,Duration,Predecessors\r\nA,3/11/2024,1,\r\n"
         "B,3/11/2024,1,\"1,4\"\r\nC,3/11/2024,1,-1\r\n",
         false,
         kNoted + std::string("line 3: its predecessor 4 is no task the import took; the link "
                              "was dropped\r\nline 4: its predecessor -1 is no task the import "
                              "took; the link was dropped"),
         "A 45362/0 - 45362/31 1d0\nB 45363/0 - 45363/31 1d0\nC 45362/0 - 45362/31 1d0\n"},
        {"long_name.mpx",
         std::string(kTaskModel) + "70,1," + longName + ",1d,\"\",3/11/2024 08:00 AM,\r\n", false,
         std::string(kNoted) + "line 2, task record: the name '" + longName +
             "' was cut to the 75 characters a name holds here"},
        {"long_name.csv", "Description,Start Date,Duration\r\n" + longName + ",3/11/2024,1\r\n",
         false,
         std::string(kNoted) + "line 2: the name '" + longName +
             "' was cut to the 75 characters a name holds here"},
        {"hours24.csv",
         "Description,Start Date,Start Time,End Date,End Time\r\n"
         "Dig,3/11/2024,13:00,3/11/2024,17:00\r\n",
         false, "", "Dig 45362/16 - 45362/31 0d16\n"},
        {"times.csv",
         "Description,Start Date,Start Time,End Date,End Time\r\n"
         "Garbage,3/11/2024,garbage,3/11/2024,xx\r\nLate,3/11/2024,25:00,3/11/2024,17:00\r\n"
         "Pm,3/11/2024,13:00 PM,3/11/2024,17:00\r\nShort,3/11/2024,8:5,3/11/2024,9\r\n"
         "Nine,3/11/2024,9 AM,3/11/2024,10:30\r\nStamp,3/11/2024,3/11/2024 09:00 AM,3/11/2024,"
         "Mon 3/11/2024 11:00\r\n",
         false,
         kNoted + std::string("line 2: the start time 'garbage' is not a time the import reads; "
                              "the day's start stands in its place\r\nline 2: the end time 'xx' "
                              "is not a time the import reads; the day's end stands in its "
                              "place\r\nline 3: the start time '25:00' is not a time the import "
                              "reads; the day's start stands in its place\r\nline 4: the start "
                              "time '13:00 PM' is not a time the import reads; the day's start "
                              "stands in its place\r\nline 5: the end time '9' is not a time the "
                              "import reads; the day's end stands in its place"),
         "Garbage 45362/0 - 45362/31 1d0\nLate 45362/0 - 45362/31 1d0\nPm 45362/0 - 45362/31 "
         "1d0\nShort 45362/0 - 45362/31 1d0\nNine 45362/4 - 45362/9 0d6\nStamp 45362/4 - 45362/11 "
         "0d8\n"},
        {"midnight.csv",
         "Description,Start Date,Start Time,End Date,End Time\r\n"
         "Night,3/11/2024,00:00,3/11/2024,24:00\r\nLate,3/11/2024,24:00,3/12/2024,17:00\r\n",
         false,
         kNoted + std::string("line 2: it starts on Monday 3/11/2024 12:00 AM, a time without "
                              "working hours in the calendar in use; it was placed at the next "
                              "working time, Monday 3/11/2024 08:00 AM\r\nline 3: it starts on "
                              "Monday 3/11/2024 24:00, a time without working hours in the "
                              "calendar in use; it was placed at the next working time, Tuesday "
                              "3/12/2024 08:00 AM"),
         "Night 45362/0 - 45362/31 1d0\nLate 45363/0 - 45363/31 1d0\n"},
        {"early_end.csv",
         "Description,Start Date,Start Time,End Date,End Time\r\n"
         "Dig,3/11/2024,08:00 AM,3/12/2024,07:00 AM\r\n",
         false,
         kNoted + std::string("line 2: it ends on Tuesday 3/12/2024 07:00 AM, a time without "
                              "working hours in the calendar in use; it ends where the working "
                              "time before it ends, Monday 3/11/2024 05:00 PM"),
         "Dig 45362/0 - 45362/31 1d0\n"},
        {"duration.csv",
         "Description,Start Date,Start Time,End Date,End Time,Duration\r\n"
         "Dig,3/11/2024,08:00 AM,3/11/2024,05:00 PM,5\r\n"
         "Half,3/11/2024,08:00 AM,3/11/2024,12:00 PM,.5\r\n"
         "Words,3/11/2024,08:00 AM,3/12/2024,05:00 PM,one day\r\n",
         false,
         kNoted + std::string("line 2: the duration '5' does not agree with its start and end; the "
                              "end was kept, and the task lasts 1 day\r\nline 4: the duration "
                              "'one day' is not a number of days the import reads; the end was "
                              "kept, and the task lasts 2 days"),
         "Dig 45362/0 - 45362/31 1d0\nHalf 45362/0 - 45362/15 0d16\nWords 45362/0 - 45363/31 "
         "2d0\n"},
        {"holidays.csv", "Description,Start Date,Duration\r\nDig,3/11/2024,1\r\n", true,
         "Import Terminated at Task # 1\r\nNo working time follows the start 3/11/2024 within "
         "the 100 days the import searches; the calendar in use has working time again from "
         "Monday 7/29/2024 08:00 AM\r\nline 2",
         "", HundredHolidays},
        {"holidays.mpx", kOtherPlanner + "70,1,Dig,1d,\"\",3/11/2024 08:00 AM,\r\n", true,
         "Error Importing Task  1\r\nProblem : Invalid Start\r\nline 4, task record: no working "
         "time follows its start '3/11/2024 08:00 AM' within the 100 days the import searches; "
         "the calendar in use has working time again from Monday 7/29/2024 08:00 AM",
         "", HundredHolidays},
        {"no_week.csv", "Description,Start Date,Duration\r\nDig,3/11/2024,1\r\n", true,
         "Import Terminated at Task # 1\r\nNo working time follows the start 3/11/2024 in the "
         "calendar in use\r\nline 2",
         "", NoWorkingWeekday},
        {"long_lines.lpi",
         "Title\r\n" + std::string(70, 'R') + "\r\n\t" + std::string(120, 'T') + "\r\n", false,
         std::string(kNoted) + "line 2: the name '" + std::string(70, 'R') +
             "' was cut to the 60 characters a name holds here\r\nline 3: the name '" +
             std::string(120, 'T') + "' was cut to the 75 characters a name holds here",
         std::string(75, 'T') + " " + DayText(today) + "/0 - " + DayText(today) + "/31 1d0\n"},
        {"same_names.mpx",
         kOtherPlanner + "70,1,Dig,1d,\"\",3/11/2024 08:00 AM,\r\n50,1," + std::string(30, 'C') +
             ",1,5,0\r\n50,2," + std::string(30, 'C') + ",1,5,0\r\n",
         false,
         "Imported Resource Name " + std::string(30, 'C') +
             " is already in use.\r\n\r\nTo avoid redundancy, the imported Resource has been "
             "renamed\r\n[ " +
             std::string(28, 'C') + "_1 ]"},
        {"german_links.mpx",
         kTaskModel + std::string("70,1,A,1d,\"\",3/11/2024 08:00 AM,\r\n70,2,B,1d,\"1EA+1t\",,\r\n"
                                  "70,3,C,1d,\"1AA\",,\r\n70,4,D,1d,\"1EE\",,\r\n"
                                  "70,5,E,1d,\"1AE\",,\r\n70,6,F,1d,\"1EA\",,\r\n"
                                  "70,7,G,1d,\"1EA-1t\",,\r\n"),
         false,
         "These links were kept as finish-to-start links without their lag or type:\r\nB: "
         "1EA+1t\r\nC: 1AA\r\nD: 1EE\r\nE: 1AE\r\nG: 1EA-1t"},
        {"nul.lpi", "Title\r\n" + nul + "\r\n", false,
         kNoted + std::string("line 2: control characters were dropped from the name 'DigHole'")},
    };
}

// A row shows as its file, not as its bytes.
void PrintTo(const ReadBackCase& c, std::ostream* out) {
    *out << c.file;
}

// The row's file name as a test name: "self.csv" runs as "self_csv".
std::string ReadBackCaseName(const testing::TestParamInfo<ReadBackCase>& info) {
    std::string name = info.param.file;
    std::ranges::replace(name, '.', '_');
    return name;
}

class ImportReadBackTest : public ImportReadBackFixture,
                           public testing::WithParamInterface<ReadBackCase> {};

TEST_P(ImportReadBackTest, WhatAnImportTakesReadsBackOrItIsRefusedWithTheReason) {
    const ReadBackCase& c = GetParam();
    StartCalendar(false);
    if (c.calendar != nullptr) {
        c.calendar();
    }
    MakeProject("Plan", {{"House", {Task("Footings")}, {"Ground"}}});
    const std::string before = Snapshot();
    const size_t shownBefore = Boxes().Shown().size();
    if (c.content.find("\n25,") != std::string::npos) {
        Boxes().QueueAnswer(answer::kYes);
    }
    if (!c.refused && !c.shown.empty()) {
        Boxes().QueueAnswer(answer::kOk);
    }
    const Status status = Import(c.file, c.content);
    Boxes().DiscardQueuedAnswers();
    if (c.refused) {
        EXPECT_EQ(status.ok() ? "taken" : status.error(), c.shown);
        EXPECT_TRUE(Snapshot() == before);
        return;
    }
    ASSERT_TRUE(status.ok()) << status.error();
    std::string notice;
    for (size_t i = shownBefore; i < Boxes().Shown().size(); ++i) {
        if (Boxes().Shown()[i].style == buttons::kOkOnly) {
            notice = Boxes().Shown()[i].prompt;
        }
    }
    EXPECT_EQ(notice, c.shown);
    const std::string imported = Tasks();
    EXPECT_TRUE(TimesShow());
    if (!c.tasks.empty()) {
        EXPECT_EQ(imported, c.tasks);
    }
    SaveAndOpen();
    EXPECT_EQ(Tasks(), imported);
}

INSTANTIATE_TEST_SUITE_P(Rows, ImportReadBackTest, testing::ValuesIn(ReadBackCases()),
                         ReadBackCaseName);

}  // namespace
}  // namespace kv::test
