/*
 * Checks that MPX files, from this program or from other planners, become tasks, links, lists and
 * a calendar, and that a refused file changes nothing. Most tests build a small file from the
 * model lines below, queue the answers to the boxes it will raise, import it and read the stored
 * records. Mode 0 opens the file as the project with its own lists, mode 1 adds a subproject and
 * asks whether to replace the lists, and mode 2 adds one and appends to the lists unasked. The
 * first subproject stays current in mode 2, so tests read the added one through the all-subproject
 * files.
 */
#include "files/mpx_import.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <random>
#include <string>

#include "base/day_number.h"
#include "base/fixed_text.h"
#include "base/whole_file.h"
#include "files/mpx_export.h"
#include "files/mpx_records_check.h"
#include "model/calendar/calendar_file.h"
#include "model/calendar/calendar_state.h"
#include "model/calendar/working_days.h"
#include "model/calendar/working_time.h"
#include "model/schedule/schedule_operations.h"
#include "model/tasks/subproject_slots.h"
#include "model/tasks/work_files.h"
#include "platform/message_box.h"
#include "tests/files/import_fixture.h"

namespace kv::test {
namespace {

constexpr const char* kModels =
    "MPX,Test,4.0,ANSI\r\n"
    "60,ID,Name,Duration,Predecessors,Start,Finish\r\n"
    "40,ID,Name,Max Units,Standard Rate,Cost Per Use\r\n";

// Days 1 to 6 are Sunday to Friday, with Sunday free. Saturday, day 7, is left out on purpose:
// used alone this is an incomplete week, and a test that needs a full one adds its own line for
// day 7.
constexpr const char* kWorkWeek =
    "25,1\r\n25,2,8:00 AM,12:00 PM,1:00 PM,5:00 PM\r\n25,3,8:00 AM,12:00 PM,1:00 PM,5:00 PM\r\n"
    "25,4,8:00 AM,12:00 PM,1:00 PM,5:00 PM\r\n25,5,8:00 AM,12:00 PM,1:00 PM,5:00 PM\r\n"
    "25,6,8:00 AM,12:00 PM,1:00 PM,5:00 PM\r\n";

class MpxImportTest : public ImportFixture {
  protected:
    MpxImportTest() : ImportFixture("plan.mpx") {}

    static std::filesystem::path Fixture(const std::string& name) {
        return std::filesystem::path(KV_FIXTURE_DIR) / "mpx" / name;
    }
    // Task i of subproject s as stored in the all-subproject files.
    TaskRecord StoredTask(int s, int i) { return Work().all.tasks.Read(SlotRecordNumber(s, i)); }
    PredecessorRecord StoredLinks(int s, int i) {
        return Work().all.predecessors.Read(SlotRecordNumber(s, i));
    }
    TaskResourceRecord StoredResources(int s, int i) {
        return Work().all.resources.Read(SlotRecordNumber(s, i));
    }
    static double Date(int year, int month, int day) { return DayNumberFromDate(year, month, day); }
    std::string CalendarFile() {
        // A calendar file that cannot be read gives an empty text, so a comparison before and
        // after an import also notices a file that was created where none had been.
        Result<std::string> text = ReadWholeFile(CalendarFilePath(Shared().ProgramFolder));
        return text.ok() ? *text : "";
    }
    void SetLists(int resources, int expenditures) {
        Shared().ResourceCount = static_cast<int16_t>(resources);
        Shared().CommonExpenditureCount = static_cast<int16_t>(expenditures);
        for (int i = 1; i <= resources; ++i) {
            // The first resource is named Labor so that an imported "labor" or "Labor" collides
            // with it. The other names stay clear of those the tests import. Entries start at
            // index 1.
            Shared().ProjectResources[static_cast<size_t>(i)] = {
                1, FixedText(i == 1 ? "Labor" : "R" + std::to_string(i), 30), {10, 0}, 0};
        }
        for (int i = 1; i <= expenditures; ++i) {
            Shared().CommonExpenditures[static_cast<size_t>(i)] = {
                0, FixedText("E" + std::to_string(i), 30), {5, 0}, 0};
        }
    }
};

TEST_F(MpxImportTest, AnotherPlannersFileReadsInItsOwnSeparatorsDateOrderAndClock) {
    // Two boxes appear during this import, and the answers are taken in the order they were
    // queued: Yes for the first, OK for the note about links.
    Boxes().QueueAnswer(answer::kYes);
    Boxes().QueueAnswer(answer::kOk);
    ASSERT_TRUE(ImportMpxFile(Fixture("other_planner_semicolon.mpx"), 2).ok());
    ASSERT_EQ(Shared().SubprojectCount, 3);
    EXPECT_EQ(Shared().CurrentSubproject, 1);
    // The project already holds two subprojects, so the added one is number 3, and its tasks are
    // read from that slot.
    EXPECT_EQ(Shared().SubprojectTable[3].NTasks, 3);

    const TaskRecord dig = StoredTask(3, 1);
    EXPECT_EQ(TrimBlanks(dig.Description), "Dig");
    EXPECT_EQ(dig.Start, Date(2014, 11, 10));
    EXPECT_EQ(dig.StartUnit, 0);
    EXPECT_EQ(dig.End, Date(2014, 11, 11));
    // Units within a working day run from 0 to 31, a quarter hour each. End unit 31 is thus the
    // end of a full day, 15 the last quarter before lunch and 16 the first after it. The 1.5 days
    // of Pour are stored as one day and 16 units.
    EXPECT_EQ(dig.EndUnit, 31);
    EXPECT_EQ(dig.Duration, 2);
    const TaskRecord pour = StoredTask(3, 2);
    EXPECT_EQ(pour.Duration, 1);
    EXPECT_EQ(pour.DurationUnits, 16);
    EXPECT_EQ(pour.End, Date(2014, 11, 13));
    EXPECT_EQ(pour.EndUnit, 15);
    EXPECT_EQ(StoredTask(3, 3).StartUnit, 16);
    EXPECT_EQ(StoredLinks(3, 2).Slots()[0], 1);
    // Links are stored as plain task numbers, so the lag of "1FS+1d" and the type of "1SS" have no
    // place in the record. Both links are kept and the user is told what was dropped.
    EXPECT_EQ(StoredLinks(3, 3).Slots()[0], 1);
    EXPECT_EQ(StoredLinks(3, 3).Slots()[1], 2);

    ASSERT_EQ(Shared().ResourceCount, 1);
    EXPECT_EQ(TrimBlanks(Shared().ProjectResources[1].Name), "Mason");
    EXPECT_EQ(Shared().ProjectResources[1].Rate, (Money{25, 50}));
    ASSERT_EQ(Shared().CommonExpenditureCount, 1);
    EXPECT_EQ(Shared().CommonExpenditures[1].Rate, (Money{1120, 0}));
    const TaskResourceRecord assigned = StoredResources(3, 1);
    ASSERT_EQ(assigned.NResources, 1);
    EXPECT_EQ(TrimBlanks(assigned.Resources[1].Name), "Mason");
    EXPECT_EQ(assigned.UsageUnit[1], 1);
    EXPECT_EQ(assigned.UsageFactor[1], 1.0f);
    ASSERT_EQ(assigned.NExpenditures, 1);
    EXPECT_EQ(assigned.Expenditures[1].Amount, 3.0f);

    const std::vector<ShownMessage>& shown = Boxes().Shown();
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0].title, "Note");
    EXPECT_EQ(shown[1].prompt,
              "These links were kept as finish-to-start links without their lag or type:\r\n"
              "Pour: 1FS+1d\r\nCure: 1SS");
}

TEST_F(MpxImportTest, NumberModelsNameColumnsAfterTheRecordNumberAndSkippedTasksTakeTheirLines) {
    ASSERT_TRUE(ImportMpxFile(Fixture("number_models.mpx"), 0).ok());
    ASSERT_EQ(Shared().SubprojectCount, 1);
    ASSERT_EQ(Shared().TaskCount, 2);
    const TaskRecord bricks = Work().current.tasks.Read(1);
    EXPECT_EQ(TrimBlanks(bricks.Description), "Lay bricks");
    // Sixteen hours are two standard days.
    EXPECT_EQ(bricks.Duration, 2);
    EXPECT_EQ(bricks.DurationUnits, 0);
    EXPECT_EQ(bricks.EndUnit, 31);
    EXPECT_EQ(TrimBlanks(Work().current.tasks.Read(2).Description), "Paint");
    // The link must name Lay bricks by its record number here, and the assignment in the file must
    // land on record 1 and not on record 2. Both would go wrong if a skipped task left its
    // dependent lines to its neighbours.
    EXPECT_EQ(Work().current.predecessors.Read(2).Slots()[0], 1);
    ASSERT_EQ(Shared().ResourceCount, 1);
    EXPECT_EQ(Shared().ProjectResources[1].Rate, (Money{80, 0}));
    EXPECT_EQ(Shared().ProjectResources[1].Amount, 1.5f);
    EXPECT_EQ(Work().current.resources.Read(1).NResources, 1);
    EXPECT_EQ(Work().current.resources.Read(2).NResources, 0);
    EXPECT_EQ(calls.front(), "RepositionTasks 1");
}

// Other planners write only the fields they use; only a model without ID or Name tells nothing.
TEST_F(MpxImportTest, AModelThatLeavesOutFieldsReadsThemEmptyAndTheDatesFollowFromTheRest) {
    const double monday = Date(2024, 3, 11);
    // A task without dates starts today, or on the next working date if today is free. Going
    // through the same calendar keeps the expected values right on whichever day the test runs.
    const double today = NextWorkingDate(Calendar(), Today(), 0);
    // Two of start, finish and duration give the third: Monday 8:00 AM to Tuesday 5:00 PM is two
    // days, and two days back from that finish is Monday again. With a duration alone the task
    // starts today, and with none of the three it is a milestone of zero length at unit 0. In the
    // last two cases the numbers of record 61 decide the columns, whether it stands before or
    // after the names in record 60.
    const struct {
        const char* model;
        const char* task;
        double start;
        int16_t startUnit;
        double end;
        int16_t endUnit;
        int16_t days;
    } cases[] = {
        {"60,ID,Name,Start,Finish", "70,1,A,3/11/2024 08:00 AM,3/12/2024 05:00 PM", monday, 0,
         monday + 1, 31, 2},
        {"60,ID,Name,Duration,Start", "70,1,A,2d,3/11/2024 08:00 AM", monday, 0, monday + 1, 31, 2},
        {"60,ID,Name,Finish,Duration", "70,1,A,3/12/2024 05:00 PM,2d", monday, 0, monday + 1, 31,
         2},
        {"60,Name,ID,Duration", "70,A,1,1d", today, 0, today, 31, 1},
        {"60,ID,Name", "70,1,A", today, 0, today, 0, 0},
        // A name model in another language changes nothing where the numbers are given.
        {"60,Nr.,Vorgangsname,Dauer,Anfang,Ende\r\n61,90,1,40,50,51",
         "70,1,A,2d,3/11/2024 08:00 AM,3/12/2024 05:00 PM", monday, 0, monday + 1, 31, 2},
        {"61,90,1,40,50,51\r\n60,Nr.,Vorgangsname,Dauer,Anfang,Ende",
         "70,1,A,2d,3/11/2024 08:00 AM,3/12/2024 05:00 PM", monday, 0, monday + 1, 31, 2},
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(ImportMpxFile(File(std::string(c.model) + "\r\n" + c.task + "\r\n"), 0).ok())
            << c.model;
        const TaskRecord task = Work().current.tasks.Read(1);
        EXPECT_EQ(TrimBlanks(task.Description), "A") << c.model;
        EXPECT_EQ(task.Start, c.start) << c.model;
        EXPECT_EQ(task.StartUnit, c.startUnit) << c.model;
        EXPECT_EQ(task.End, c.end) << c.model;
        EXPECT_EQ(task.EndUnit, c.endUnit) << c.model;
        EXPECT_EQ(task.Duration, c.days) << c.model;
        EXPECT_EQ(task.DurationUnits, 0) << c.model;
    }
}

TEST_F(MpxImportTest, AResourceModelWithoutRatesOrMaxReadsThemAsNothing) {
    // The numbers of record 41 put the name first and the ID second, so "50,Crew,1" is resource 1
    // named Crew. The words in record 40 follow it and must not override that order. Fields
    // missing from the model are read as zero.
    const std::string file =
        "60,ID,Name\r\n70,1,A\r\n"
        "41,1,40\r\n40,Nr.,Name,Standardsatz\r\n50,Crew,1\r\n";
    ASSERT_TRUE(ImportMpxFile(File(file), 0).ok());
    ASSERT_EQ(Shared().ResourceCount, 1);
    EXPECT_EQ(TrimBlanks(Shared().ProjectResources[1].Name), "Crew");
    EXPECT_EQ(Shared().ProjectResources[1].Rate, (Money{0, 0}));
    EXPECT_EQ(Shared().ProjectResources[1].Amount, 0.0f);
}

// Record 12 declares how the file writes its dates; a task record reads in that form.
TEST_F(MpxImportTest, TaskDatesReadInTheFormTheDateSettingsDeclare) {
    // 14 November 2005 is a Monday, so four days later is Friday the 18th, the day each row spells
    // in its own form. The rows differ in the order of day, month and year, in separators and in
    // the use of a 12- or 24-hour clock.
    const double friday = Date(2005, 11, 14) + 4;
    const struct {
        const char* settings;
        const char* start;
        const char* finish;
    } cases[] = {
        {"12,1,1,480,/,:,,,8", "Fri 18/11/05 08:00", "Fri 18/11/05 17:00"},
        {"12,1,1,480,.,:,,,2", "18 November 2005 08:00", "18 November 2005 17:00"},
        {"12,0,0,480,/,:,am,pm,10", "Fri Nov 18 '05 8:00 am", "Fri Nov 18 '05 5:00 pm"},
        {"12,2,1,480,-,.,,,20", "2005-11-18 08.00", "2005-11-18 17.00"},
    };
    for (const auto& c : cases) {
        // The settings line comes before the task record, as the dates of that record are read by
        // it.
        const std::string file = std::string(c.settings) + "\r\n" + kModels + "70,1,A,1d,\"\"," +
                                 c.start + "," + c.finish + "\r\n";
        ASSERT_TRUE(ImportMpxFile(File(file), 0).ok()) << c.settings;
        const TaskRecord task = Work().current.tasks.Read(1);
        EXPECT_EQ(task.Start, friday) << c.settings;
        EXPECT_EQ(task.StartUnit, 0) << c.settings;
        EXPECT_EQ(task.End, friday) << c.settings;
        EXPECT_EQ(task.EndUnit, 31) << c.settings;
    }
}

// A finish on a day without working time ends with the last working quarter before it, so
// that the start a duration reaches back to is never after the finish.
TEST_F(MpxImportTest, AFinishOnADayWithoutWorkEndsWithTheWorkingDayBefore) {
    // 15 March 2024 is a Friday, so the finishes on the 16th and 17th fall on the weekend and move
    // back to Friday's last quarter, unit 31. From there one day reaches back to Friday unit 0,
    // half a day to unit 16, and two days to Thursday. In the last case the start is given, and
    // the two days follow from Thursday to Friday.
    const double friday = Date(2024, 3, 15);
    const struct {
        const char* fields;
        double start;
        int16_t days;
    } cases[] = {
        {"1d,\"\",,3/16/2024", friday, 1},
        {"0.5d,\"\",,3/17/2024 10:00 AM", friday, 0},
        {"2d,\"\",,3/16/2024 5:00 PM", friday - 1, 2},
        {",\"\",3/14/2024,3/16/2024", friday - 1, 2},
    };
    for (const auto& c : cases) {
        Boxes().QueueAnswer(answer::kOk);
        ASSERT_TRUE(
            ImportMpxFile(File(kModels + std::string("70,1,A,") + c.fields + "\r\n"), 0).ok())
            << c.fields;
        EXPECT_NE(Boxes().Shown().back().prompt.find(
                      "a day without working hours in the calendar in use"),
                  std::string::npos)
            << c.fields;
        const TaskRecord task = Work().current.tasks.Read(1);
        EXPECT_EQ(task.Start, c.start) << c.fields;
        // The half-day case is the one with zero whole days. Its 16 units fill the afternoon,
        // units 16 to 31, so it starts at 16 where the others start at 0.
        EXPECT_EQ(task.StartUnit, c.days == 0 ? 16 : 0) << c.fields;
        EXPECT_EQ(task.End, friday) << c.fields;
        EXPECT_EQ(task.EndUnit, 31) << c.fields;
        EXPECT_EQ(task.Duration, c.days) << c.fields;
    }
}

// A task named among its own predecessors would be a loop that refuses every later link.
TEST_F(MpxImportTest, ATaskNamedAsItsOwnPredecessorKeepsOnlyItsOtherLinks) {
    // The queued OK answers the one box this import may show.
    Boxes().QueueAnswer(answer::kOk);
    ASSERT_TRUE(ImportMpxFile(File(kModels + std::string("70,1,Survey,1d,\"\",,\r\n"
                                                         "70,2,Pour,1d,\"2,1\",,\r\n")),
                              0)
                    .ok());
    const PredecessorRecord links = Work().current.predecessors.Read(2);
    // The dropped link leaves no gap: of "2,1" the link to task 1 moves into the first slot and
    // the second is 0.
    EXPECT_EQ(links.Slots()[0], 1);
    EXPECT_EQ(links.Slots()[1], 0);
    EXPECT_NE(HasNoDependencyCycle(), 0);
}

// An ID past what a subproject holds is no record number, yet the file's links still name it.
TEST_F(MpxImportTest, LinksFindTheirTasksByTheFilesIdsAlsoPastTwoHundred) {
    ASSERT_TRUE(ImportMpxFile(File(kModels + std::string("70,1,Survey,1d,\"\",,\r\n"
                                                         "70,205,Order,1d,\"1\",,\r\n"
                                                         "70,2,Dig,1d,\"1\",,\r\n"
                                                         "70,3,Pour,1d,\"2,205\",,\r\n")),
                              0)
                    .ok());
    // Survey, Order, Dig and Pour all count as tasks, and Pour with file ID 3 ends up as record 4.
    // The file's IDs and the record numbers therefore differ, and links must be translated from
    // one to the other after reading.
    ASSERT_EQ(Shared().TaskCount, 4);
    EXPECT_EQ(Work().current.predecessors.Read(2).Slots()[0], 1);
    const PredecessorRecord pour = Work().current.predecessors.Read(4);
    // Following the slot to the task's name checks that the link reaches the right task without
    // fixing which record number that task received.
    EXPECT_EQ(TrimBlanks(Work().current.tasks.Read(pour.Slots()[0]).Description), "Dig");
    EXPECT_EQ(TrimBlanks(Work().current.tasks.Read(pour.Slots()[1]).Description), "Order");
}

TEST_F(MpxImportTest, TasksPastTheTwoHundredthAreSkippedWithTheirAssignments) {
    std::string file = kModels + std::string("50,1,Crew,1,5,0\r\n");
    for (int t = 1; t <= 202; ++t) {
        // Each task has one assignment, so a count of 1 on task 200 shows that the assignments of
        // tasks 201 and 202 were dropped with their tasks. Had they gone to the last stored task,
        // it would hold three.
        file += "70," + std::to_string(t) + ",T" + std::to_string(t) + ",1d,\"\",,\r\n75,1,1\r\n";
    }
    ASSERT_TRUE(ImportMpxFile(File(file), 2).ok());
    EXPECT_EQ(Shared().SubprojectTable[3].NTasks, 200);
    EXPECT_EQ(TrimBlanks(StoredTask(3, 200).Description), "T200");
    EXPECT_EQ(StoredResources(3, 200).NResources, 1);
}

// Planners write the unit of a duration in their user's language.
TEST_F(MpxImportTest, DurationsReadInTheUnitWordsOfOtherLanguages) {
    // Days and units are the expected split: a week is 5 days, a month 20, an hour 4 units and 90
    // minutes 6. A lone "m" means minutes, while "mo", "mon", "ms" and "mes" mean months, and a
    // lone "s" means weeks. An "e" in front for elapsed time does not change the amount. The last
    // row shows that capitals are accepted and that a question mark after the unit is passed over.
    const struct {
        const char* duration;
        int16_t days;
        int16_t units;
    } cases[] = {
        {"50t", 50, 0}, {"2ed", 2, 0},   {"3 j", 3, 0},  {"4g", 4, 0},    {"1.5d", 1, 16},
        {"2w", 10, 0},  {"2wo", 10, 0},  {"1s", 5, 0},   {"1es", 5, 0},   {"1sem", 5, 0},
        {"1mo", 20, 0}, {"1mon", 20, 0}, {"1ms", 20, 0}, {"1mes", 20, 0}, {"1emo", 20, 0},
        {"6h", 0, 24},  {"6std", 0, 24}, {"6o", 0, 24},  {"6eo", 0, 24},  {"6 hr", 0, 24},
        {"90m", 0, 6},  {"90min", 0, 6}, {"90mn", 0, 6}, {"90em", 0, 6},  {"2T?", 2, 0},
    };
    for (const auto& c : cases) {
        const std::string file = kModels + std::string("70,1,A,\"") + c.duration + "\",\"\",,\r\n";
        ASSERT_TRUE(ImportMpxFile(File(file), 0).ok()) << c.duration;
        const TaskRecord task = Work().current.tasks.Read(1);
        EXPECT_EQ(task.Duration, c.days) << c.duration;
        EXPECT_EQ(task.DurationUnits, c.units) << c.duration;
    }
    // A unit outside the list refuses the file instead of falling back to days, which could give a
    // task a wrong length without notice.
    const Status unknown = ImportMpxFile(File(kModels + std::string("70,1,A,50x,\"\",,\r\n")), 0);
    ASSERT_FALSE(unknown.ok());
    EXPECT_EQ(unknown.error(),
              "Error Importing Task  1\r\nProblem : Invalid Duration\r\nline 4, task record: the "
              "duration '50x' has the unit 'x', which is none of the units read: m, min, mn "
              "(minutes), h, hr, std, o (hours), d, t, j, g (days), w, wo, s, sem (weeks), mo, "
              "mon, ms, mes (months), each also with e before it for elapsed time");
}

TEST_F(MpxImportTest, AFileThatFailsLeavesProjectListsAndCalendarAsTheyWere) {
    const std::string task = "70,1,A,1d,\"\",3/11/2024 08:00 AM,3/11/2024 05:00 PM\r\n";
    const std::string week = std::string(kWorkWeek) + "25,7,8:00 AM,12:00 PM\r\n";
    // Ten working hours on each weekday differ from the standard day in use. A file with this week
    // would change the length of the day, so a late failure shows whether that change leaked out.
    std::string longDays = "25,1\r\n25,7\r\n";
    for (int day = 2; day <= 6; ++day) {
        longDays += "25," + std::to_string(day) + ",7:00 AM,12:00 PM,1:00 PM,6:00 PM\r\n";
    }
    const std::string invalidLine = "Can't Read File - Found Invalid Format Line.\r\n";
    const std::string tooLong =
        " Error in task entry [ 1 ]\r\nIndividual Task Duration must be\r\nless than 500 days or "
        "4000 hours.\r\nline 4, task record: the duration ";
    const struct {
        std::string content;
        std::string error;
    } cases[] = {
        {kModels, "Nothing To read!"},
        {"60,ID,Duration,Start,Finish\r\n" + task,
         invalidLine + "line 1, task model record: it lists no Name field"},
        {"61,1,40,50,51\r\n" + task,
         invalidLine + "line 1, task model record: it lists no ID field (90)"},
        {"MPX,x\r\n" + task,
         "Error Importing Task  1\r\nProblem : Invalid Task ID\r\nline 2, task record: no task "
         "model record comes before it"},
        {kModels + task + "70,2,B,abc,\"\",,\r\n",
         "Error Importing Task  2\r\nProblem : Invalid Duration\r\nline 5, task record: the "
         "duration 'abc' is not a duration"},
        {kModels + std::string("70,1,A,501d,\"\",,\r\n"), tooLong + "'501d' is too long"},
        {kModels + std::string("70,1,A,4001h,\"\",,\r\n"), tooLong + "'4001h' is too long"},
        {kModels + std::string("70,1,A,1d,\"2,x\",,\r\n"),
         "Error Importing Task  1\r\nProblem : Invalid Predecessors\r\nline 4, task record: the "
         "predecessor 'x' is not a task ID"},
        {kModels + std::string("70,1,A,1d,\"\",3/45/2024,\r\n"),
         "Error Importing Task  1\r\nProblem : Invalid Start\r\nline 4, task record: the start "
         "'3/45/2024' is not a date in the file's date form"},
        {kModels + std::string("70,1,A,1d,\"\",,Thu 31.02.2024\r\n"),
         "Error Importing Task  1\r\nProblem : Invalid Finish\r\nline 4, task record: the finish "
         "'Thu 31.02.2024' is not a date in the file's date form"},
        // A project file could not give these dates back.
        {kModels + std::string("70,1,Old,1d,\"\",12/31/1979 08:00 AM,\r\n"),
         "Error Importing Task  1\r\nProblem : Invalid Start\r\nline 4, task record: the task "
         "'Old' starts on 12/31/1979, before 1980, where a project file's dates begin"},
        {kModels + std::string("70,1,Old,1d,\"\",,1/6/75\r\n"),
         "Error Importing Task  1\r\nProblem : Invalid Start\r\nline 4, task record: the task "
         "'Old' starts on 1/6/1975, before 1980, where a project file's dates begin"},
        // Links that go round in a circle are named, longer circles too.
        {kModels + std::string("70,1,A,1d,\"2\",,\r\n70,2,B,1d,\"1\",,\r\n"),
         "The links of " + File("").string() +
             " go round in a circle; no schedule can order these tasks until a link is "
             "removed:\r\nTasks linked in a cycle: task 1 'A', task 2 'B'."},
        {kModels + std::string("70,7,A,1d,\"9\",,\r\n70,8,B,1d,\"7\",,\r\n70,9,C,1d,\"8\",,\r\n"),
         "The links of " + File("").string() +
             " go round in a circle; no schedule can order these tasks until a link is "
             "removed:\r\nTasks linked in a cycle: task 1 'A', task 3 'C', task 2 'B'."},
        {kModels + std::string("50,1,Crew,1,abc,0\r\n") + task,
         "Error Importing Resource 1\r\nProblem : Invalid Resource Entry\r\nline 4, resource "
         "record: the standard rate 'abc' is not a number this program can hold"},
        {kModels + std::string("50,1,Crew,1,5,0\r\n75,1,1\r\n") + task,
         "Error Importing Resource Data for Task  0\r\nline 5, assignment record: no task record "
         "comes before it"},
        {kModels + task + "75,x,1\r\n",
         "Error Importing Resource Data for Task  1\r\nline 5, assignment record: the resource ID "
         "'x' is not a number"},
        {kModels + week + task + "70,2,B,1d,\"x\",,\r\n",
         "Error Importing Task  2\r\nProblem : Invalid Predecessors\r\nline 12, task record: the "
         "predecessor 'x' is not a task ID"},
        // Late in a file, after a week with a standard day of its own and a resource.
        {kModels + longDays + "50,1,Crew,1,5,0\r\n" + task + "75,1,1\r\n70,2,B,1d,\"x\",,\r\n",
         "Error Importing Task  2\r\nProblem : Invalid Predecessors\r\nline 14, task record: the "
         "predecessor 'x' is not a task ID"},
        {kModels + std::string("25,9,8:00 AM,5:00 PM\r\n") + task,
         invalidLine + "line 4, calendar hours record: the day '9' is not a weekday from 1 to 7"},
        {kModels + std::string("25,2,8:00 AM,5:99 PM\r\n") + task,
         invalidLine + "line 4, calendar hours record: the time '5:99 PM' is not a time of day"},
    };
    // One resource is listed beforehand so that the snapshots can show a change to an existing
    // list, beyond additions to an empty one.
    SetLists(1, 0);
    const std::string calendarFile = CalendarFile();
    // This is a copy, not a reference, so it keeps the old values to compare with while Calendar()
    // may change under the import.
    const CalendarState calendar = Calendar();
    const int16_t unitsPerDay = Calendar().UnitsPerStandardDay;
    for (const auto& c : cases) {
        for (int16_t mode : {int16_t{0}, int16_t{2}}) {
            const std::string before = Snapshot();
            // The Yes agrees to the file's calendar where the question comes up. This is the
            // harder case, since an agreed calendar must still not take effect when a later line
            // fails.
            Boxes().QueueAnswer(answer::kYes);
            const Status status = ImportMpxFile(File(c.content), mode);
            ASSERT_FALSE(status.ok()) << c.error;
            EXPECT_EQ(status.error(), c.error);
            EXPECT_EQ(Snapshot(), before) << c.error;
            EXPECT_TRUE(Calendar().WeekdayTable == calendar.WeekdayTable) << c.error;
            EXPECT_TRUE(Calendar().StandardDaySaved == calendar.StandardDaySaved) << c.error;
            EXPECT_TRUE(Calendar().StandardDayTimes == calendar.StandardDayTimes) << c.error;
            EXPECT_EQ(Calendar().UnitsPerStandardDay, unitsPerDay) << c.error;
            // The calendar is also kept in a file of its own. Comparing its text catches a
            // calendar that was put back in memory but had already been saved.
            EXPECT_EQ(CalendarFile(), calendarFile) << c.error;
            // Many cases fail before the question is asked, and their answer stays in the queue.
            // It is removed here so that it cannot answer a box of the next case.
            Boxes().DiscardQueuedAnswers();
        }
    }
    const Status gone = ImportMpxFile(Folder() / "none.mpx", 0);
    ASSERT_FALSE(gone.ok());
    EXPECT_EQ(gone.error(), "Nothing To read!\r\nCannot open " + (Folder() / "none.mpx").string() +
                                ": No such file or directory.");
}

TEST_F(MpxImportTest, TheListsQuestionOfAnAddedFileReplacesOrAppendsOnlyWhenItSucceeds) {
    MakeProject("Plan", {{"House", {Task("Footings")}, {"Ground"}}});
    // Crew-like entries have a rate per hour, while Fee has a cost per use and a rate of 0. That
    // makes "labor" a resource and Fee a common expenditure. Assignments name both by their ID in
    // the file, and record 75 for ID 2 therefore lands among the task's expenditures.
    const std::string file = kModels + std::string(
                                           "50,1,labor,1,20.00/h,0\r\n50,2,Fee,,0,7.5\r\n"
                                           "70,1,A,1d,\"\",,\r\n75,1,1\r\n75,2,2\r\n");
    SetLists(2, 1);
    Boxes().QueueAnswer(answer::kYes);
    ASSERT_TRUE(ImportMpxFile(File(file), 1).ok());
    EXPECT_EQ(Boxes().Shown()[0].title, "Please Choose");
    // Yes replaces the two listed resources and the one expenditure, so one of each is left, both
    // from the file. The name "labor" no longer collides and is kept as it is.
    EXPECT_EQ(Shared().ResourceCount, 1);
    EXPECT_EQ(TrimBlanks(Shared().ProjectResources[1].Name), "labor");
    EXPECT_EQ(Shared().CommonExpenditureCount, 1);
    EXPECT_EQ(Shared().CommonExpenditures[1].Rate, (Money{7, 50}));
    EXPECT_EQ(StoredResources(2, 1).NExpenditures, 1);

    MakeProject("Plan", {{"House", {Task("Footings")}, {"Ground"}}});
    SetLists(2, 1);
    Boxes().QueueAnswer(answer::kNo);
    Boxes().QueueAnswer(answer::kOk);
    ASSERT_TRUE(ImportMpxFile(File(file), 1).ok());
    // No appends: two resources become three. The imported "labor" collides with Labor although
    // the case differs, so it is renamed.
    EXPECT_EQ(Shared().ResourceCount, 3);
    EXPECT_EQ(TrimBlanks(Shared().ProjectResources[3].Name), "labor_2");
    EXPECT_EQ(Boxes().Shown().back().prompt,
              "Imported Resource Name labor is already in use.\r\n\r\nTo avoid redundancy, the "
              "imported Resource has been renamed\r\n[ labor_2 ]");
    // The assignment has to use the new name too, because assignments hold a resource by name and
    // the old one would point at the resource already in the project.
    EXPECT_EQ(TrimBlanks(StoredResources(2, 1).Resources[1].Name), "labor_2");

    MakeProject("Plan", {{"House", {Task("Footings")}, {"Ground"}}});
    SetLists(2, 1);
    const std::string before = Snapshot();
    Boxes().QueueAnswer(answer::kYes);
    // The last line fails after Yes was given, so lists that were to be replaced must still be
    // whole.
    EXPECT_FALSE(ImportMpxFile(File(file + "75,x,1\r\n"), 1).ok());
    EXPECT_EQ(Snapshot(), before);
}

TEST_F(MpxImportTest, AnOpenedFileStartsFromItsOwnListsUnasked) {
    MakeProject("Plan", {{"House", {Task("Footings"), Task("Walls", 0, 1)}, {"Ground"}}});
    SetLists(2, 1);
    const std::string file = kModels + std::string(
                                           "50,1,labor,1,20.00/h,0\r\n50,2,Fee,,0,7.5\r\n"
                                           "70,1,A,1d,\"\",,\r\n75,1,1\r\n");
    const std::string before = Snapshot();
    // No answer is queued: in mode 0 neither this refused import nor the one below may ask about
    // the lists, and the check for shown boxes further down covers both.
    EXPECT_FALSE(ImportMpxFile(File(file + "75,x,1\r\n"), 0).ok());
    EXPECT_EQ(Snapshot(), before);

    ASSERT_TRUE(ImportMpxFile(File(file), 0).ok());
    EXPECT_TRUE(Boxes().Shown().empty());
    ASSERT_EQ(Shared().ResourceCount, 1);
    EXPECT_EQ(TrimBlanks(Shared().ProjectResources[1].Name), "labor");
    ASSERT_EQ(Shared().CommonExpenditureCount, 1);
    EXPECT_EQ(TrimBlanks(Shared().CommonExpenditures[1].Name), "Fee");
}

TEST_F(MpxImportTest, FullListsSkipFurtherEntriesAndATaskHoldsAHundredAssignments) {
    // The resource list is full at 100, so Extra is skipped without an error. The expenditure list
    // has its own limit and still takes Fee.
    SetLists(100, 0);
    std::string file =
        kModels + std::string("50,1,Extra,1,5,0\r\n50,2,Fee,,0,3\r\n") + "70,1,A,1d,\"\",,\r\n";
    ASSERT_TRUE(ImportMpxFile(File(file), 2).ok());
    EXPECT_EQ(Shared().ResourceCount, 100);
    EXPECT_EQ(Shared().CommonExpenditureCount, 1);

    for (int i = 0; i < 101; ++i) {
        file += "75,2,1\r\n";
    }
    const std::string before = Snapshot();
    const Status full = ImportMpxFile(File(file), 2);
    ASSERT_FALSE(full.ok());
    EXPECT_EQ(full.error(),
              "Error Importing Resource Data for Task  1\r\nline 107, assignment record: the task "
              "already holds the most expenditures it can");
    EXPECT_EQ(Snapshot(), before);
}

TEST_F(MpxImportTest, ResourceRecordsPastWhatAListHoldsAreStillCheckedAndNoted) {
    std::string file = kModels + std::string("70,1,A,1d,\"\",,\r\n");
    for (int i = 1; i <= 100; ++i) {
        file += "50," + std::to_string(i) + ",R" + std::to_string(i) + ",1,5,0\r\n";
    }
    file += "50,101," + std::string(35, 'n') + ",1,5,0\r\n";
    const std::string before = Snapshot();
    const Status refused = ImportMpxFile(File(file + "50,102,Bad,1,x,0\r\n"), 2);
    ASSERT_FALSE(refused.ok());
    EXPECT_EQ(refused.error(),
              "Error Importing Resource 102\r\nProblem : Invalid Resource Entry\r\nline 106, "
              "resource record: the standard rate 'x' is not a number this program can hold");
    EXPECT_EQ(Snapshot(), before);

    Boxes().QueueAnswer(answer::kOk);
    ASSERT_TRUE(ImportMpxFile(File(file), 2).ok());
    EXPECT_EQ(Shared().ResourceCount, 100);
    ASSERT_EQ(Boxes().Shown().size(), 1u);
    // Resource 101 has no room in the list, yet its name of 35 letters is still reported as cut to
    // 30. Checks and notes do not stop where storing does.
    EXPECT_NE(Boxes().Shown()[0].prompt.find("line 105, resource record: the name '" +
                                             std::string(35, 'n') + "' was cut to the 30"),
              std::string::npos)
        << Boxes().Shown()[0].prompt;
}

TEST_F(MpxImportTest, ManyRenamedResourcesAreToldInOneNote) {
    SetLists(1, 0);
    std::string file = kModels + std::string("70,1,A,1d,\"\",,\r\n");
    for (int i = 1; i <= 150; ++i) {
        file += "50," + std::to_string(i) + ",Labor,1,5,0\r\n";
    }
    Boxes().QueueAnswer(answer::kOk);
    ASSERT_TRUE(ImportMpxFile(File(file), 2).ok());
    // One resource was there before, so 99 of the 150 fit and the last new name is Labor_99. The
    // entries without room are neither renamed nor mentioned. A single note lists them all, since
    // a box for each name would have to be closed 99 times.
    EXPECT_EQ(Shared().ResourceCount, 100);
    ASSERT_EQ(Boxes().Shown().size(), 1u);
    const std::string& prompt = Boxes().Shown()[0].prompt;
    EXPECT_TRUE(prompt.starts_with("Imported names are already in use.")) << prompt;
    EXPECT_NE(prompt.find("\r\nResource Labor [ Labor_1 ]\r\nResource Labor [ Labor_2 ]"),
              std::string::npos);
    EXPECT_TRUE(prompt.ends_with("\r\nResource Labor [ Labor_99 ]")) << prompt;
}

TEST_F(MpxImportTest, TheCalendarWeekTakesEffectOnlyWhenAllSevenDaysAreReadAndAgreedTo) {
    const std::string task = "70,1,A,1d,\"\",,\r\n";
    // A copy, kept to compare with after each of the three imports below.
    const CalendarState before = Calendar();
    const std::string calendarFile = CalendarFile();
    // Six days change nothing, and the note says so.
    Boxes().QueueAnswer(answer::kYes);
    Boxes().QueueAnswer(answer::kOk);
    ASSERT_TRUE(ImportMpxFile(File(kModels + std::string(kWorkWeek) + task), 2).ok());
    EXPECT_TRUE(Calendar().WeekdayTable == before.WeekdayTable);
    EXPECT_EQ(Boxes().Shown().back().prompt,
              "These lines were taken in part or in a changed form:\r\nlines 4, 5, 6, 7, 8, 9, "
              "calendar hours records: no calendar was applied, as the week has no hours for "
              "Saturday");
    // No leaves the calendar as it was.
    Boxes().QueueAnswer(answer::kNo);
    ASSERT_TRUE(ImportMpxFile(
                    File(kModels + std::string(kWorkWeek) + "25,7,8:00 AM,12:00 PM\r\n" + task), 2)
                    .ok());
    EXPECT_TRUE(Calendar().WeekdayTable == before.WeekdayTable);
    // Saturday mornings become a repetitive custom work day; the standard day stays.
    Boxes().QueueAnswer(answer::kYes);
    ASSERT_TRUE(ImportMpxFile(
                    File(kModels + std::string(kWorkWeek) + "25,7,8:00 AM,12:00 PM\r\n" + task), 2)
                    .ok());
    const CalendarState& week = Calendar();
    EXPECT_EQ(week.WeekdayTable[1].Weekend, -1);
    EXPECT_EQ(week.WeekdayTable[1].Part, 0);
    EXPECT_EQ(week.WeekdayTable[2].Weekend, 0);
    // Saturday remains a weekend day and is marked as having part hours, where Sunday is a weekend
    // day with none. Calendar units count quarter hours from midnight: 8:00 AM is 32, and a shift
    // up to 12:00 PM ends with quarter 47.
    EXPECT_EQ(week.WeekdayTable[7].Weekend, -1);
    EXPECT_EQ(week.WeekdayTable[7].Part, -1);
    EXPECT_EQ(week.WeekdayTable[7].Shifts.StartUnit[0], 32);
    EXPECT_EQ(week.WeekdayTable[7].Shifts.EndUnit[0], 47);
    // Monday to Friday match the standard day already in use, so it does not have to change for
    // the one shorter Saturday.
    EXPECT_TRUE(week.StandardDaySaved == before.StandardDaySaved);
    EXPECT_NE(CalendarFile(), calendarFile);
}

TEST_F(MpxImportTest, AWeekWithoutTheStandardDayTakesItsModelDay) {
    const std::string nine = "9:00 AM,1:00 PM,2:00 PM,6:00 PM";
    std::string week = "25,1\r\n25,7\r\n";
    for (int day = 2; day <= 6; ++day) {
        week += "25," + std::to_string(day) + "," + nine + "\r\n";
    }
    Boxes().QueueAnswer(answer::kYes);
    ASSERT_TRUE(
        ImportMpxFile(File(kModels + week + "70,1,A,1d,\"\",3/11/2024 09:00 AM,\r\n"), 2).ok());
    // In quarter hours from midnight, 9:00 AM is 36, and 71 is the last quarter before 6:00 PM.
    // Entry 0 holds the first start of the standard day and entry 4 its last end.
    EXPECT_EQ(Calendar().StandardDaySaved[0].Unit, 36);
    EXPECT_EQ(Calendar().StandardDaySaved[4].Unit, 71);
    EXPECT_EQ(Calendar().WeekdayTable[3].Weekend, 0);
    // A task's start unit counts from the beginning of the working day, not from midnight. 9:00 AM
    // is 0 only because the new standard day is in force when the task is placed; placed by the
    // old day from 8:00 AM it would be 4.
    EXPECT_EQ(StoredTask(3, 1).StartUnit, 0);
}

// The check reads and places the tasks in the calendar it is given, whose standard day is a
// morning and whose Saturday works, and leaves the program's calendar as it was.
TEST_F(MpxImportTest, TheCheckPlacesTasksInTheCalendarItIsGivenAndLeavesTheProgramsAsItWas) {
    // The given calendar is a copy, so the changes below do not touch the calendar of the program.
    WorkingCalendar given = Calendar();
    given.WeekdayTable[7].Weekend = 0;
    // Both forms of the standard day are shortened alike, so that they keep agreeing with each
    // other.
    for (ScheduleCopy* copy : {&given.StandardDayTimes, &given.StandardDaySaved}) {
        (*copy)[1] = {"", 0};
        (*copy)[4] = {"", -1};
    }
    // Built after the day is shortened, so that the table of work units matches the morning and
    // not the full day it was copied with.
    BuildWorkUnitTable(given, given.WorkUnitTableBase);
    const CalendarState before = Calendar();

    Result<MpxCheckedImport> checked = CheckMpxRecords(
        ReadMpxRecords({"MPX,Test,4.0,ANSI", "60,ID,Name,Duration,Predecessors,Start,Finish",
                        "70,1,A,1.5d,\"\",3/16/2024 08:00 AM,"}),
        {}, given);
    ASSERT_TRUE(checked.ok()) << checked.error();
    ASSERT_EQ(checked->tasks.size(), 1U);
    const TaskRecord& task = checked->tasks[0].task;
    // The shorter day has 16 units, so 1.5 days are one day and 8 units. Saturday the 16th takes
    // the full day, Sunday is free, and the other 8 units fill Monday the 18th from 0 to 7. In the
    // program's own calendar Saturday would not be a working day.
    EXPECT_EQ(task.Duration, 1);
    EXPECT_EQ(task.DurationUnits, 8);
    EXPECT_EQ(task.Start, Date(2024, 3, 16));
    EXPECT_EQ(task.StartUnit, 0);
    EXPECT_EQ(task.End, Date(2024, 3, 18));
    EXPECT_EQ(task.EndUnit, 7);
    EXPECT_TRUE(Calendar() == before);
}

// A calendar that cannot serve is refused before it replaces anything.
TEST_F(MpxImportTest, AnUnusableCalendarIsRefusedWithItsReasonAndTheCalendarInUseStays) {
    const std::string task = "70,1,A,1d,\"\",,\r\n";
    const std::string refused =
        "The file's calendar cannot be used; the calendar in use stays.\r\n";
    // Six days without hours; each case adds Monday, day 2, and so completes the week. The week
    // must be complete for its hours to be judged at all, as an incomplete one is only noted and
    // not applied.
    const std::string weekend = "25,1\r\n25,3\r\n25,4\r\n25,5\r\n25,6\r\n25,7\r\n";
    // The cases are no hours at all, an end before its start, a second shift that begins before
    // the first has ended, and a start with no end. The midnight pair falls under the third kind,
    // as 12:00 AM comes before the 12:00 PM at which the morning ends.
    const struct {
        std::string monday;
        std::string error;
    } cases[] = {
        {"25,2", refused + "no day of its week has working hours"},
        {"25,2,5:00 PM,8:00 AM",
         refused + "Monday's hours 05:00 PM - 08:00 AM end before they start"},
        {"25,2,8:00 AM,12:00 PM,11:00 AM,5:00 PM",
         refused + "Monday's hours 11:00 AM - 05:00 PM start before the hours "
                   "before them end"},
        {"25,2,8:00 AM,12:00 PM,12:00 AM,12:00 AM",
         refused + "Monday's hours 12:00 AM - 12:00 AM start before the hours "
                   "before them end"},
        {"25,2,8:00 AM", refused + "Monday's hours 08:00 AM lack a start or an end"},
    };
    const std::string calendarFile = CalendarFile();
    const CalendarState calendar = Calendar();
    for (const auto& c : cases) {
        const std::string before = Snapshot();
        // The refusal comes after the user has agreed. With No the calendar would not be used, and
        // its hours would not matter.
        Boxes().QueueAnswer(answer::kYes);
        const Status status = ImportMpxFile(File(kModels + weekend + c.monday + "\r\n" + task), 0);
        ASSERT_FALSE(status.ok()) << c.monday;
        EXPECT_EQ(status.error(), c.error);
        EXPECT_EQ(Snapshot(), before) << c.monday;
        EXPECT_TRUE(Calendar().WeekdayTable == calendar.WeekdayTable) << c.monday;
        EXPECT_TRUE(Calendar().StandardDaySaved == calendar.StandardDaySaved) << c.monday;
        EXPECT_EQ(CalendarFile(), calendarFile) << c.monday;
    }
}

// A file may define several base calendars; its project header names the project's.
TEST_F(MpxImportTest, YesAppliesTheCalendarTheProjectHeaderNames) {
    // Record 20 opens a calendar and the day records after it belong to that one. Night comes
    // last, so a reader that simply kept the latest days would apply it and start the day at 8:00
    // PM.
    std::string night = "20,Night,0,1,1,1,1,1,0\r\n25,1\r\n25,7\r\n";
    std::string standard = "20,Standard,0,1,1,1,1,1,0\r\n25,1\r\n";
    for (int day = 2; day <= 6; ++day) {
        night += "25," + std::to_string(day) + ",8:00 PM,12:00 AM\r\n";
        standard += "25," + std::to_string(day) + ",7:00 AM,11:00 AM,12:00 PM,4:00 PM\r\n";
    }
    standard += "25,7,8:00 AM,12:00 PM\r\n";
    // The header follows both calendars, so which of them applies is known only after all of their
    // days have been read.
    const std::string header = "30,Site,,,Standard,3/11/2024\r\n";
    Boxes().QueueAnswer(answer::kYes);
    ASSERT_TRUE(
        ImportMpxFile(File(kModels + standard + night + header + "70,1,A,1d,\"\",,\r\n"), 2).ok());
    // 7:00 AM is quarter 28 counted from midnight; the Night calendar would give 80. The part day
    // on Saturday also belongs to Standard alone.
    EXPECT_EQ(Calendar().StandardDaySaved[0].Unit, 28);
    EXPECT_EQ(Calendar().WeekdayTable[2].Shifts.StartUnit[0], 28);
    EXPECT_EQ(Calendar().WeekdayTable[7].Part, -1);
}

TEST_F(MpxImportTest, ProgramsOwnFilesImportBackEqual) {
    // The fixed seed makes the same 20 projects on each run, so a failure can be repeated. A
    // change to the order or number of the random calls below changes all the projects after it.
    std::mt19937 random(52);
    for (int round = 0; round < 20; ++round) {
        const int count = 1 + static_cast<int>(random() % 12);
        std::vector<TaskPlan> tasks;
        for (int i = 1; i <= count; ++i) {
            // Names with a comma or a quotation mark have to be quoted in the file and unquoted
            // again. Task 12 has both.
            TaskPlan task = Task("Task " + std::to_string(i) + (i % 3 == 0 ? ", part" : "") +
                                     (i % 4 == 0 ? " 3/4\" wide" : ""),
                                 static_cast<int16_t>(i - 1));
            task.start = Today() - 4 + static_cast<double>(random() % 3);
            task.days = static_cast<int16_t>(1 + random() % 2);
            task.resources = static_cast<int>(random() % 3);
            // A link goes to an earlier task, 1 to i - 1, so no circle can arise that the importer
            // would refuse. The first task gets none, which also keeps the remainder from dividing
            // by zero. The separate index k fills the slots without gaps, the way imported links
            // are stored; the same task may appear twice.
            for (size_t s = 0, k = 0; s < 5 && i > 1; ++s) {
                if (random() % 2 == 0) {
                    task.predecessors[k++] = static_cast<int16_t>(1 + random() % (i - 1));
                }
            }
            tasks.push_back(task);
        }
        MakeProject("Plan", {{"House", tasks, {"Row"}}, {"Garden", {Task("Lawn")}, {"Lawn"}}});
        Shared().ResourceCount = 0;
        Shared().CommonExpenditureCount = 0;
        for (int r = 1; r <= 2; ++r) {
            Shared().ProjectResources[static_cast<size_t>(++Shared().ResourceCount)] = {
                2, FixedText("Crew " + std::to_string(r), 30), {20 + r, 50}, 0};
            Shared().CommonExpenditures[static_cast<size_t>(++Shared().CommonExpenditureCount)] = {
                0, FixedText("Job " + std::to_string(r), 30), {r, 5}, 0};
        }
        // Two electricians and 300 m of cable, and quantities no short text holds.
        for (int i = 1; i <= count; ++i) {
            TaskResourceRecord assigned = Work().current.resources.Read(i);
            // One third and 0.1 have no exact short decimal form, so they come back equal only if
            // the file carries enough digits. The usage value is set along with the factor,
            // because the writer works out the factor from the value.
            for (size_t r = 1; r <= static_cast<size_t>(assigned.NResources); ++r) {
                assigned.UsageFactor[r] = r == 1 ? 2.0f : 1.0f / 3.0f;
                assigned.UsageValue[r] = assigned.UsageFactor[r];
                assigned.Expenditures[r].Amount = r == 1 ? 300.0f : 0.1f;
            }
            Work().current.resources.Write(i, assigned);
        }
        // Copied before the import, which writes its own entries over the same places once the
        // counts are set to zero.
        const std::vector<CostItem> resources = Shared().ProjectResources;
        const std::vector<CostItem> expenditures = Shared().CommonExpenditures;
        ASSERT_EQ(WriteMpxFile({Folder().string() + "/", "round", "", "OK   "}), -1);
        // The importer appends the lists' entries anew; compare with a project without them.
        Shared().ResourceCount = 0;
        Shared().CommonExpenditureCount = 0;
        // No declines the calendar in the file, so the tasks are placed by the same calendar they
        // were exported with.
        Boxes().QueueAnswer(answer::kNo);
        ASSERT_TRUE(ImportMpxFile(Folder() / "round.mpx", 2).ok());
        ASSERT_EQ(Shared().SubprojectTable[3].NTasks, count);
        ASSERT_EQ(Shared().ResourceCount, 2);
        ASSERT_EQ(Shared().CommonExpenditureCount, 2);
        for (size_t r = 1; r <= 2; ++r) {
            CostItem resource = Shared().ProjectResources[r];
            CostItem expenditure = Shared().CommonExpenditures[r];
            // After the import each entry keeps the number it had in the file: resources 1 and 2,
            // then expenditures 3 and 4. The originals have 0 there, so the number is checked
            // first and then cleared, which lets the whole entries be compared.
            EXPECT_EQ(resource.ImportNumber, static_cast<int16_t>(r));
            EXPECT_EQ(expenditure.ImportNumber, static_cast<int16_t>(2 + r));
            resource.ImportNumber = 0;
            expenditure.ImportNumber = 0;
            EXPECT_EQ(resource, resources[r]);
            EXPECT_EQ(expenditure, expenditures[r]);
        }
        for (int i = 1; i <= count; ++i) {
            // The exported House is subproject 1 and its imported copy is subproject 3, behind
            // Garden. Adding the copy leaves the original in place, so both can be read side by
            // side from the same files.
            const TaskRecord original = StoredTask(1, i);
            const TaskRecord imported = StoredTask(3, i);
            EXPECT_EQ(imported.ID, original.ID);
            EXPECT_EQ(imported.Description, original.Description);
            EXPECT_EQ(imported.Start, original.Start);
            EXPECT_EQ(imported.StartUnit, original.StartUnit);
            EXPECT_EQ(imported.End, original.End);
            EXPECT_EQ(imported.EndUnit, original.EndUnit);
            EXPECT_EQ(imported.Duration, original.Duration);
            EXPECT_EQ(imported.DurationUnits, original.DurationUnits);
            const PredecessorRecord links = StoredLinks(3, i);
            const PredecessorRecord originalLinks = StoredLinks(1, i);
            EXPECT_TRUE(std::ranges::equal(links.Slots(), originalLinks.Slots()));
            const TaskResourceRecord assigned = StoredResources(3, i);
            const TaskResourceRecord originalAssigned = StoredResources(1, i);
            ASSERT_EQ(assigned.NResources, originalAssigned.NResources);
            ASSERT_EQ(assigned.NExpenditures, originalAssigned.NExpenditures);
            for (size_t r = 1; r <= static_cast<size_t>(assigned.NResources); ++r) {
                EXPECT_EQ(assigned.Resources[r].Name, originalAssigned.Resources[r].Name);
                // The factors are compared for exact equality and not within a tolerance, so a
                // loss in the last digit of a quantity counts as a failure.
                EXPECT_EQ(assigned.UsageFactor[r], originalAssigned.UsageFactor[r]);
                EXPECT_EQ(assigned.Expenditures[r].Name, originalAssigned.Expenditures[r].Name);
                EXPECT_EQ(assigned.Expenditures[r].Amount, originalAssigned.Expenditures[r].Amount);
            }
        }
    }
}

}  // namespace
}  // namespace kv::test
