// What an import shows is what a save and a fresh open give back: a file taken in part says
// which lines and what was left out, and one that cannot be taken so is refused with the reason.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "base/fixed_text.h"
#include "files/csv_import.h"
#include "files/lpi_import.h"
#include "files/mpx_import.h"
#include "files/project_file_reader.h"
#include "files/project_file_writer.h"
#include "model/calendar/calendar_file.h"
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

// A week from Sunday whose days are "" (no hours) or their shifts.
std::string Week(const std::vector<std::string>& days) {
    std::string week;
    for (size_t d = 0; d < days.size(); ++d) {
        week += "25," + std::to_string(d + 1) + (days[d].empty() ? "" : "," + days[d]) + "\r\n";
    }
    return week;
}

class ImportReadBackTest : public ImportFixture {
  protected:
    ImportReadBackTest() : ImportFixture("unused.mpx") {}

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
            text += TrimBlanks(task.Description) + " " + std::to_string(task.Start) + "/" +
                    std::to_string(task.StartUnit) + " - " + std::to_string(task.End) + "/" +
                    std::to_string(task.EndUnit) + " " + std::to_string(task.Duration) + "d" +
                    std::to_string(task.DurationUnits) + "\n";
        }
        return text;
    }

    // Saved, then opened afresh with the calendar file as a new run reads it.
    void SaveAndOpen() {
        ASSERT_TRUE(WriteProjectFile(ProjectPath()).ok());
        MakeProject("Other", {{"Only", {Task("Alone")}, {"Row"}}});
        (void)InitializeCalendar(CalendarFilePath(Shared().ProgramFolder));
        ASSERT_TRUE(ReadProjectFile(Folder() / "Plan.prm", 0).ok());
    }
};

TEST_F(ImportReadBackTest, WhatAnImportTakesReadsBackOrItIsRefusedWithTheReason) {
    const std::string saturdays =
        Week({"", "", "", "", "", "", "8:00 AM,12:00 PM,1:00 PM,5:00 PM"});
    const std::string nights = Week(std::vector<std::string>(7, "12:00 AM,12:00 AM"));
    const std::string workWeek = Week({"", "8:00 AM,5:00 PM", "8:00 AM,5:00 PM", "8:00 AM,5:00 PM",
                                       "8:00 AM,5:00 PM", "8:00 AM,5:00 PM"});
    const std::string oneMinute = Week({"", "8:00 AM,8:01 AM", "", "", "", "", ""});
    const std::string nul = std::string("Dig") + '\0' + "Hole";
    const struct {
        const char* file;
        std::string content;
        bool refused;
        std::string shown;  // the refusal, or the notice; empty for none
    } cases[] = {
        {"saturdays.mpx", kTaskModel + saturdays + kTwoTasks, true,
         kRefusedCalendar + std::string("task 1 'Dig' starts on Monday 3/11/2024, a day without "
                                        "working hours in this calendar")},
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
        {"nul.lpi", "Title\r\n" + nul + "\r\n", false,
         kNoted + std::string("line 2: control characters were dropped from the name 'DigHole'")},
    };
    for (const auto& c : cases) {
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
            EXPECT_EQ(status.ok() ? "taken" : status.error(), c.shown) << c.file;
            EXPECT_TRUE(Snapshot() == before) << c.file;
            continue;
        }
        if (!status.ok()) {
            ADD_FAILURE() << c.file << ": " << status.error();
            continue;
        }
        std::string notice;
        for (size_t i = shownBefore; i < Boxes().Shown().size(); ++i) {
            if (Boxes().Shown()[i].style == buttons::kOkOnly) {
                notice = Boxes().Shown()[i].prompt;
            }
        }
        EXPECT_EQ(notice, c.shown) << c.file;
        const std::string imported = Tasks();
        SaveAndOpen();
        EXPECT_EQ(Tasks(), imported) << c.file;
    }
}

}  // namespace
}  // namespace kv::test
