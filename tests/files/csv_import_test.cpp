/*
 * Checks the import of tasks from CSV text, both with hand-written files and by reading back what
 * the two exports write. A test passes a file and a mode: 0 puts the file in place of the whole
 * project, while 1 and 2 add it as a further subproject and leave the current one loaded. Files
 * that are refused must leave the state as it was and return the error; files taken with changes
 * report them in a message box, for which the test queues an answer before it imports.
 */
#include "files/csv_import.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <random>
#include <string>

#include "base/day_number.h"
#include "base/fixed_text.h"
#include "files/csv_export.h"
#include "model/calendar/duration_text.h"
#include "model/schedule/schedule_operations.h"
#include "model/tasks/subproject_slots.h"
#include "model/tasks/work_files.h"
#include "platform/message_box.h"
#include "tests/files/import_fixture.h"

namespace kv::test {
namespace {

class CsvImportTest : public ImportFixture {
  protected:
    CsvImportTest() : ImportFixture("tasks.csv") {}

    static double March(int day) { return DayNumberFromDate(2024, 3, day); }
    // Reads the current subproject's files, which hold the imported tasks only after a
    // whole-project import; an added subproject is read through its slot in the all files.
    TaskRecord Imported(int32_t record) { return Work().current.tasks.Read(record); }
};

TEST_F(CsvImportTest, AFileThatFailsChangesNothing) {
    std::string tooMany = "Description,Start Date,Duration\r\n";
    for (int i = 0; i < 201; ++i) {
        tooMany += "T,3/11/2024,1\r\n";
    }
    const std::string missing = "Import Terminated at Task # 1\r\n";
    const struct {
        std::string content;
        std::string error;
    } cases[] = {
        {"Task,Start Date\r\nA,3/11/2024\r\n",
         "The file cannot be accepted.\r\nRequired Field 'Description' is missing in the first "
         "line.\r\nPlease see the Help file for details."},
        {"Description,Start\r\n",
         "The file cannot be accepted.\r\nRequired Field 'Start Date' is missing in the first "
         "line.\r\nPlease see the Help file for details."},
        {"Description,Start Date\r\nA,3/11/2024\r\n",
         missing + "Missing both End Date and Duration.\r\nAt least one is required.\r\nline 2"},
        {"Description,Start Date,Duration\r\nA,3/11/2024,2\r\nB, ,2\r\n",
         "Import Terminated at Task # 2\r\nInvalid Line - Blank Data Item\r\nEach line must have "
         "non-blank entries for every\r\nfield declared in the first row.\r\nline 3"},
        {"Description,Start Date,Duration\r\nA,3/11/2024,-1\r\n",
         missing + "Duration <0 is Unacceptable\r\nline 2"},
        {"Description,Start Date,Duration\r\n\r\nA,3/11/2024,abc\r\n",
         missing + "Duration <0 is Unacceptable\r\nline 3"},
        {"Description,Start Date,Duration\r\nA,3/11/2024,500.6\r\n",
         missing + "Duration >500 days is Unacceptable\r\nline 2"},
        {"Description,Start Date,Start Time,End Date,End Time\r\nA,3/11/2024,01:00 PM,3/11/2024,"
         "10:00 AM\r\n",
         missing + "Cannot Set End before Start\r\nline 2"},
        {"Description,Start Date,Duration\r\nOld,12/31/1979,1\r\n",
         missing + "the task 'Old' starts on 12/31/1979, before 1980, where a project file's dates "
                   "begin\r\nline 2"},
        {"Description,Start Date,Duration,Predecessors\r\nA,3/11/2024,1,2\r\nB,3/11/2024,1,1\r\n",
         "The links of " + File("").string() +
             " go round in a circle; no schedule can order these tasks until a link is "
             "removed:\r\nTasks linked in a cycle: task 1 'A', task 2 'B'."},
        {tooMany, "Import Terminated.\r\nFile Has More Than The 200 Tasks Supported\r\nline 202"},
    };
    for (const auto& c : cases) {
        for (int16_t mode : {int16_t{0}, int16_t{2}}) {
            // A failed import must not leave half its work behind in either mode, so the snapshot
            // is taken anew before each run.
            const std::string before = Snapshot();
            Boxes().QueueAnswer(answer::kOk);
            const Status status = ImportCsvFile(File(c.content), mode);
            ASSERT_FALSE(status.ok()) << c.error;
            EXPECT_EQ(status.error(), c.error);
            EXPECT_EQ(Snapshot(), before) << c.error;
            // An answer that no box used would otherwise be waiting for the next run.
            Boxes().DiscardQueuedAnswers();
        }
    }
    const Status gone = ImportCsvFile(Folder() / "none.csv", 0);
    ASSERT_FALSE(gone.ok());
    EXPECT_EQ(gone.error(),
              "Cannot Open File\r\nFile may Be In Use By Another Application.\r\nCannot open " +
                  (Folder() / "none.csv").string() + ": No such file or directory.");
}

TEST_F(CsvImportTest, DurationsBecomeWholeDaysAndAUnitRestThatIsNeverNegative) {
    // The fraction is rounded to units of 1/32 day: 0.7 * 32 = 22.4 gives 22, and 0.99 * 32 =
    // 31.68 gives 32, which carries into a whole day. -0.4 is taken as zero, though the table
    // above refuses -1; 500.5 is taken, though it refuses 500.6.
    const struct {
        std::string duration;
        int16_t days;
        int16_t units;
    } cases[] = {{"2.5", 2, 16}, {"2.7", 2, 22}, {"500.5", 500, 16},
                 {"0.99", 1, 0}, {"-0.4", 0, 0}, {"3", 3, 0}};
    for (const auto& c : cases) {
        ASSERT_TRUE(
            ImportCsvFile(File("Description,Start Date,Duration\r\nA,3/11/2024," + c.duration), 0)
                .ok());
        EXPECT_EQ(Imported(1).Duration, c.days) << c.duration;
        EXPECT_EQ(Imported(1).DurationUnits, c.units) << c.duration;
    }
    // The file ends right after the comma: the empty last field is read as a duration of zero.
    ASSERT_TRUE(ImportCsvFile(File("Description,Start Date,Duration\r\nA,3/11/2024,"), 0).ok());
    EXPECT_EQ(Imported(1).Duration, 0);
}

TEST_F(CsvImportTest, AWholeProjectTakesEachLineAsATaskOnItsOwnRow) {
    Boxes().QueueAnswer(answer::kOk);
    // The lines end in CRLF or in a bare line feed, and the blank line at the end makes no task,
    // so three tasks come of it.
    const Status status = ImportCsvFile(
        File("Description,Start Date,Duration,Predecessors\r\nSurvey,3/16/2024,2,\"\"\r\n"
             "a,,1,\"\"\nPour,3/18/2024,1,\"2,250,x\"\r\n\r\n"),
        0);
    ASSERT_TRUE(status.ok()) << status.error();
    EXPECT_EQ(Boxes().Shown().back().prompt,
              "These lines were taken in part or in a changed form:\r\nline 2: it starts on "
              "Saturday 3/16/2024, a day without working hours in the calendar in use; it was "
              "placed at the next working time, Monday 3/18/2024 08:00 AM\r\nline 3: it has no "
              "start date; today's date stands in its place\r\nline 4: its "
              "predecessors '2,250,x' were kept only where they are task numbers up to 200, and "
              "not past a piece that is no number");
    SharedState& shared = Shared();
    EXPECT_EQ(shared.SubprojectCount, 1);
    EXPECT_EQ(shared.CurrentSubproject, 1);
    EXPECT_EQ(shared.TaskCount, 3);
    EXPECT_EQ(shared.LabelRowCount, 4);
    EXPECT_EQ(shared.ProjectChanged, -1);
    EXPECT_EQ(Imported(1).Start, March(18));  // a Saturday moves to the Monday
    EXPECT_EQ(TrimBlanks(Imported(2).Description), "a");
    EXPECT_EQ(Imported(2).Start, Today());  // the empty field read as "x": today
    // Rows count from 0, so record 1 lies on row 0; its label is the first 60 characters of the
    // description.
    for (int32_t record = 1; record <= 3; ++record) {
        EXPECT_EQ(Imported(record).Row, record - 1);
        EXPECT_EQ(Imported(record).Col, 0);
        EXPECT_EQ(Work().current.labels.Read(record).label,
                  Imported(record).Description.substr(0, 60));
    }
    EXPECT_EQ(Work().current.predecessors.Read(3).Slots()[0], 2);
    EXPECT_EQ(Work().current.predecessors.Read(3).Slots()[1], 0);
    EXPECT_NE(std::ranges::find(calls, "RepositionTasks 1"), calls.end());
}

// A task named among its own predecessors would be a loop that refuses every later link.
TEST_F(CsvImportTest, ATaskNamedAsItsOwnPredecessorKeepsOnlyItsOtherLinks) {
    Boxes().QueueAnswer(answer::kOk);
    ASSERT_TRUE(ImportCsvFile(File("Description,Start Date,Duration,Predecessors\r\n"
                                   "Survey,3/11/2024,1,\"\"\r\nPour,3/11/2024,1,\"2,1\"\r\n"),
                              0)
                    .ok());
    const PredecessorRecord links = Work().current.predecessors.Read(2);
    // The task's own number 2 is dropped and link 1 moves up, so no empty slot comes before it.
    EXPECT_EQ(links.Slots()[0], 1);
    EXPECT_EQ(links.Slots()[1], 0);
    EXPECT_NE(HasNoDependencyCycle(), 0);
}

TEST_F(CsvImportTest, TheOtherPlannersLayoutReadsItsCombinedDateAndTimeColumns) {
    // Its duration, which disagrees, is named; the end is kept.
    Boxes().QueueAnswer(answer::kOk);
    ASSERT_TRUE(ImportCsvFile(File("ID,Task_Name,Duration,Start_Date,Finish_Date,Predecessors,"
                                   "Resource_Names\r\n 1,Frame, 9d,3/11/2024 01:00 PM,3/12/2024 "
                                   "12:00 PM,\"\",,\r\n"),
                              0)
                    .ok());
    const TaskRecord task = Imported(1);
    EXPECT_EQ(TrimBlanks(task.Description), "Frame");
    EXPECT_EQ(task.Start, March(11));
    // 01:00 PM as a start is unit 16, and 12:00 PM as an end is unit 15, the last one before noon.
    // Units 16 to 31 of the first day and 0 to 15 of the second make 32, which is one day and no
    // rest.
    EXPECT_EQ(task.StartUnit, 16);
    EXPECT_EQ(task.End, March(12));
    EXPECT_EQ(task.EndUnit, 15);
    EXPECT_EQ(task.Duration, 1);
    EXPECT_EQ(task.DurationUnits, 0);
    ASSERT_EQ(Boxes().Shown().size(), 1u);
    EXPECT_TRUE(
        Boxes().Shown()[0].prompt.ends_with("line 2: the duration '9d' does not agree with "
                                            "its start and end; the end was kept, and "
                                            "the task lasts 1 day"));
}

// An earlier end date does not stop the import, unlike an earlier clock time on the same day in
// the table of failures: the task is kept with no duration and the box names it.
TEST_F(CsvImportTest, AnEndBeforeTheStartIsToldAndTheTaskEndsAtItsStart) {
    Boxes().QueueAnswer(answer::kOk);
    ASSERT_TRUE(
        ImportCsvFile(File("Description,Start Date,End Date\r\n Dig ,3/13/2024,3/11/2024"), 0)
            .ok());
    ASSERT_EQ(Boxes().Shown().size(), 1u);
    EXPECT_EQ(Boxes().Shown()[0].prompt,
              "Error  in taks #  1\r\nTask Name : Dig\r\nCannot Set End before Start");
    const TaskRecord task = Imported(1);
    EXPECT_EQ(task.End, task.Start);
    EXPECT_EQ(task.EndUnit, task.StartUnit);
    EXPECT_EQ(task.Duration + task.DurationUnits, 0);
}

TEST_F(CsvImportTest, TwoHundredLinesFitASlotWithTheirLabelRows) {
    std::string content = "Description,Start Date,Duration\r\n";
    for (int i = 0; i < 200; ++i) {
        content += "T,3/11/2024,1\r\n";
    }
    ASSERT_TRUE(ImportCsvFile(File(content), 2).ok());
    EXPECT_EQ(Shared().SubprojectTable[3].NTasks, 200);
    EXPECT_EQ(Shared().SubprojectTable[3].NRows, 200);
    // The first record of the next slot must still be blank: 200 tasks fill slot 3 and may not run
    // over.
    EXPECT_EQ(Work().all.tasks.Read(SlotRecordNumber(4, 1)).Description, TaskRecord{}.Description);
}

TEST_F(CsvImportTest, ASubprojectIsAddedLastWithTheCurrentOneBack) {
    const std::string house = Snapshot();
    ASSERT_TRUE(
        ImportCsvFile(File("Description,Start Date,Duration\r\nPaint,3/11/2024,1\r\n"), 2).ok());
    EXPECT_EQ(Shared().SubprojectCount, 3);
    // After the import the current files hold the earlier subproject and its selected task, while
    // the new task is found in slot 3 of the all files.
    EXPECT_EQ(Shared().CurrentSubproject, 1);
    EXPECT_EQ(Shared().CurrentTask, 2);
    EXPECT_EQ(Shared().TaskCount, 2);
    EXPECT_EQ(Shared().SubprojectListPosition[3], 3);
    EXPECT_EQ(TrimBlanks(Work().current.tasks.Read(1).Description), "Footings");
    EXPECT_EQ(TrimBlanks(Work().all.tasks.Read(SlotRecordNumber(3, 1)).Description), "Paint");
    EXPECT_EQ(Shared().SubprojectTable[3].NTasks, 1);
}

// Random subprojects written in either layout and imported back as a subproject keep their
// tasks: descriptions (quotes and commas too), dates and units, durations and predecessors.
TEST_F(CsvImportTest, BothOwnLayoutsReadBackAsTheyWereWritten) {
    const char* const kNameEnds[] = {"", ", part", " 3/4\" wide", ",,", "\"quoted\"", "\""};
    // A fixed seed and plain remainders give the same rounds on every run, so a failing round can
    // be repeated.
    std::mt19937 random(7);
    for (int round = 0; round < 24; ++round) {
        const int count = 1 + static_cast<int>(random() % 12);
        std::vector<TaskPlan> plans;
        for (int i = 0; i < count; ++i) {
            TaskPlan plan = Task("Task " + std::to_string(i + 1) + kNameEnds[random() % 6],
                                 static_cast<int16_t>(i));
            // A link leads to an earlier task: for i = 3, which is task 4, it is 1 to 3. So no
            // task links to itself and no cycle can arise, which the import would refuse.
            if (i > 0 && random() % 2 == 0) {
                plan.predecessors[0] =
                    static_cast<int16_t>(1 + random() % static_cast<unsigned>(i));
            }
            plans.push_back(plan);
        }
        MakeProject("Plan", {{"Random", plans, {"Row"}}});
        for (int32_t record = 1; record <= count; ++record) {
            TaskRecord task = Work().current.tasks.Read(record);
            // Monday to Friday of one week: every date a working day.
            task.Start = March(11) + static_cast<double>(random() % 3);
            task.StartUnit = static_cast<int16_t>(random() % 32);
            task.End = task.Start + static_cast<double>(random() % 3);
            task.EndUnit = static_cast<int16_t>(random() % 32);
            // An end before the start on the same day would be refused by the import.
            if (task.End == task.Start && task.EndUnit < task.StartUnit) {
                std::swap(task.EndUnit, task.StartUnit);
            }
            // A zero-duration task starts and ends at the same unit, and so does one that lasts a
            // single unit; the flag given to the duration call tells them apart.
            const bool zero = random() % 6 == 0;
            if (zero) {
                task.End = task.Start;
                task.EndUnit = task.StartUnit;
            }
            // The duration is worked out from the dates, since the import reports a duration that
            // disagrees with the start and end. The call fills units before days.
            int16_t units = 0;
            int16_t days = 0;
            (void)ComputeWorkDurationText(Calendar(), task.Start, task.StartUnit, task.End,
                                          task.EndUnit, zero ? int16_t{-1} : int16_t{0}, -1, units,
                                          days);
            task.Duration = days;
            task.DurationUnits = units;
            Work().current.tasks.Write(record, task);
        }
        const FilePathParts file{Folder().string() + "/", "round", "csv", "OK   "};
        ASSERT_EQ(round % 2 == 0 ? WriteCsvExportFile(file) : WriteMsProjectCsvFile(file), -1);
        // The project has one subproject, so the imported one lands in slot 2, while the current
        // files keep the written tasks for the comparison.
        ASSERT_TRUE(ImportCsvFile(Folder() / "round.csv", 1).ok());
        for (int32_t record = 1; record <= count; ++record) {
            const TaskRecord written = Work().current.tasks.Read(record);
            const TaskRecord read = Work().all.tasks.Read(SlotRecordNumber(2, record));
            EXPECT_EQ(read.Description, written.Description);
            EXPECT_EQ(read.Start, written.Start) << round << " " << record;
            EXPECT_EQ(read.StartUnit, written.StartUnit) << round << " " << record;
            EXPECT_EQ(read.End, written.End) << round << " " << record;
            EXPECT_EQ(read.EndUnit, written.EndUnit) << round << " " << record;
            EXPECT_EQ(read.Duration, written.Duration) << round << " " << record;
            EXPECT_EQ(read.DurationUnits, written.DurationUnits) << round << " " << record;
            EXPECT_EQ(Work().all.predecessors.Read(SlotRecordNumber(2, record)).Slots()[0],
                      Work().current.predecessors.Read(record).Slots()[0]);
        }
    }
}

}  // namespace
}  // namespace kv::test
