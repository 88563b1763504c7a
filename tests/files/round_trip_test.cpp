// Every own export of random projects reads back equal: names of any character a stored name
// holds (quotes, commas, semicolons, Windows-1252 letters), dates at the edges of what a project
// file holds, and two hundred tasks with links.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "base/day_number.h"
#include "base/fixed_text.h"
#include "files/csv_export.h"
#include "files/csv_import.h"
#include "files/lpi_export.h"
#include "files/lpi_import.h"
#include "files/mpx_export.h"
#include "files/mpx_import.h"
#include "model/calendar/duration_text.h"
#include "model/planning/task_slots.h"
#include "model/tasks/subproject_slots.h"
#include "model/tasks/work_files.h"
#include "platform/message_box.h"
#include "tests/files/import_fixture.h"

namespace kv::test {
namespace {

// Each round builds a project with one subproject, exports it, imports the file again as
// subproject 2 and compares the two record by record.
class RoundTripTest : public ImportFixture {
  protected:
    // The tests import from their own paths, built from the out member, so the name given here
    // plays no part in them.
    RoundTripTest() : ImportFixture("unused.csv") {}

    // A name that starts and ends with a letter, as the writers keep no outer blanks.
    std::string RandomName() {
        // One-byte pieces and doubled quotes or commas are mixed. With at most 29 pieces of up to
        // two characters, a name has at most 1 + 58 + 1 = 60 characters, which fits a task
        // description without being cut.
        static const std::vector<std::string> kPieces = {
            "a", "Z", "7", " ", "\"", ",", ";", "\xe9", "\xdf", "\x80", "\x9c", "\"\"", ",,"};
        std::string name = "T";
        const size_t length = random_() % 30;
        for (size_t i = 0; i < length; ++i) {
            name += kPieces[random_() % kPieces.size()];
        }
        return name + "e";
    }

    // A project of one subproject of `count` tasks, each on its own row, dated in working weeks
    // at both ends of the years a project file holds and between, linked to earlier tasks.
    void MakeRandomProject(int count) {
        std::vector<TaskPlan> plans;
        std::vector<std::string> rows;
        for (int i = 0; i < count; ++i) {
            TaskPlan plan = Task(RandomName(), static_cast<int16_t>(i));
            // Distinct links in the first slots, as the planning view keeps them.
            for (size_t slot = 0; slot < 5 && i > 0 && random_() % 2 == 0;) {
                // Task i + 1 is being built, so a link from 1 to i always points to an earlier
                // task and no cycle can form. For i = 3, task 4 may link to tasks 1, 2 and 3.
                const auto link = static_cast<int16_t>(1 + random_() % i);
                // A repeated draw fills no slot, and the loop then tosses again. For i = 1 only
                // link 1 exists, so further draws change nothing until a toss ends the loop.
                if (std::ranges::find(plan.predecessors, link) == plan.predecessors.end()) {
                    plan.predecessors[slot++] = link;
                }
            }
            plans.push_back(plan);
            rows.push_back("Row");
        }
        MakeProject("Plan", {{"Random", plans, rows}});
        // The Tuesday that opens 1980, a Monday of 2024 and the last Monday of 9999.
        const int32_t weeks[] = {DayNumberFromDate(1980, 1, 1) - 1, DayNumberFromDate(2024, 3, 11),
                                 DayNumberFromDate(9999, 12, 27)};
        for (int32_t record = 1; record <= count; ++record) {
            // Record numbers start at 1, while the plans above were counted from 0.
            TaskRecord task = Work().current.tasks.Read(record);
            const double monday = weeks[random_() % 3];
            // The start is a Tuesday or Wednesday and the end at most two days later, so no task
            // touches a weekend. The first week thus starts no earlier than 1 January 1980, and
            // the last ends no later than Friday, 31 December 9999.
            task.Start = monday + 1 + static_cast<double>(random_() % 2);
            task.StartUnit = static_cast<int16_t>(random_() % 32);
            task.End = task.Start + static_cast<double>(random_() % 3);
            task.EndUnit = static_cast<int16_t>(random_() % 32);
            // On a single day the end must not come before the start: units 20 and 5 are swapped
            // to run from 5 to 20.
            if (task.End == task.Start && task.EndUnit < task.StartUnit) {
                std::swap(task.EndUnit, task.StartUnit);
            }
            // About one task in six has no length. Its end is set equal to its start, and the
            // duration call below is told so with -1.
            const bool zero = random_() % 6 == 0;
            if (zero) {
                task.End = task.Start;
                task.EndUnit = task.StartUnit;
            }
            (void)ComputeWorkDurationText(Calendar(), task.Start, task.StartUnit, task.End,
                                          task.EndUnit, zero ? int16_t{-1} : int16_t{0}, -1,
                                          task.DurationUnits, task.Duration);
            // The task is a copy of the record, so the new dates and the duration computed from
            // them reach the work file only here.
            Work().current.tasks.Write(record, task);
        }
    }

    // The tasks of subproject 2, read back, against those of subproject 1, written.
    void ExpectSecondEqualsFirst(int count, bool sameIds) {
        for (int i = 1; i <= count; ++i) {
            // Both subprojects are read from the combined files, where SlotRecordNumber turns a
            // subproject and a task number counted from 1 into a record number.
            const TaskRecord written = Work().all.tasks.Read(SlotRecordNumber(1, i));
            const TaskRecord read = Work().all.tasks.Read(SlotRecordNumber(2, i));
            EXPECT_EQ(read.Description, written.Description) << i;
            // The comma-separated formats pass false here, so their IDs are not compared.
            if (sameIds) {
                EXPECT_EQ(read.ID, written.ID) << i;
            }
            EXPECT_EQ(read.Start, written.Start) << i;
            EXPECT_EQ(read.StartUnit, written.StartUnit) << i;
            EXPECT_EQ(read.End, written.End) << i;
            EXPECT_EQ(read.EndUnit, written.EndUnit) << i;
            EXPECT_EQ(read.Duration, written.Duration) << i;
            EXPECT_EQ(read.DurationUnits, written.DurationUnits) << i;
            EXPECT_TRUE(
                std::ranges::equal(Work().all.predecessors.Read(SlotRecordNumber(2, i)).Slots(),
                                   Work().all.predecessors.Read(SlotRecordNumber(1, i)).Slots()))
                << i;
        }
    }

    // The extension is left empty because each writer adds its own: the tests then look for
    // round.mpx, round.csv and round.lpi.
    const FilePathParts out{Folder().string() + "/", "round", "", "OK   "};
    // The fixed seed makes a failure repeat on the next run. Each test gets a new fixture and
    // starts from the same seed, while the rounds within one test continue the sequence and so
    // differ.
    std::mt19937 random_{60};
};

TEST_F(RoundTripTest, MpxAndBothCommaSeparatedLayoutsReadBackEqual) {
    // Both comma-separated layouts go through the same importer, which has to tell them apart from
    // the file itself, as nothing in the call names the layout.
    const struct {
        const char* format;
        std::function<int16_t(const FilePathParts&)> write;
        const char* extension;
        std::function<Status(const std::filesystem::path&, int16_t)> import;
        bool sameIds;
    } formats[] = {
        {"mpx", WriteMpxFile, ".mpx", ImportMpxFile, true},
        {"own csv", WriteCsvExportFile, ".csv", ImportCsvFile, false},
        {"other csv", WriteMsProjectCsvFile, ".csv", ImportCsvFile, false},
    };
    for (const auto& format : formats) {
        // The first pass has the full two hundred tasks, the second a random count from 1 to 30.
        for (int count : {200, 1 + static_cast<int>(random_() % 30)}) {
            MakeRandomProject(count);
            // The writers return -1 for success. Each pass overwrites the file of the one before.
            ASSERT_EQ(format.write(out), -1) << format.format;
            Boxes().QueueAnswer(answer::kNo);  // the MPX file's calendar question
            const Status read = format.import(Folder() / ("round" + std::string(format.extension)),
                                              Shared().SubprojectCount);
            ASSERT_TRUE(read.ok()) << format.format << ": " << read.error();
            // An import that asks nothing leaves the answer queued, and it would then be waiting
            // for some box in a later pass.
            Boxes().DiscardQueuedAnswers();
            // The count is checked first, since the comparison below only visits tasks up to it
            // and would miss extra ones.
            ASSERT_EQ(Shared().SubprojectTable[2].NTasks, count) << format.format;
            ExpectSecondEqualsFirst(count, format.sameIds);
        }
    }
}

// The outline's rows with their levels and labels, and the tasks of each row in order.
TEST_F(RoundTripTest, LpiReadsBackTheOutlineEqual) {
    Shared().Options.TaskNumberingStyle = 2;
    Shared().Options.DisplaySummaryInformation = -1;
    for (int round = 0; round < 4; ++round) {
        const int rows = 1 + static_cast<int>(random_() % 60);
        std::vector<TaskPlan> plans;
        std::vector<std::string> labels;
        for (int16_t row = 0; row < rows; ++row) {
            labels.push_back(RandomName());
            const int tasks = 1 + static_cast<int>(random_() % 4);
            // Up to 60 rows of up to 4 tasks could give 240, so the total is stopped at 200. Rows
            // after that keep their label but have no task.
            for (int16_t col = 0; col < tasks && plans.size() < 200; ++col) {
                plans.push_back(Task(RandomName(), row, col));
            }
        }
        MakeProject("Plan", {{"Outline", plans, labels}});
        NormalizeCellPositions();
        int16_t level = 1;
        for (int32_t row = 1; row <= rows; ++row) {
            LabelRecord label = Work().current.labels.Read(row);
            label.level = level;
            Work().current.labels.Write(row, label);
            // The level moves by -1, 0 or 1 and is held between 1 and 5: a draw of 0 at level 1
            // gives 0, which becomes 1, and a draw of 2 at level 5 gives 6, which becomes 5. The
            // outline therefore never goes deeper by more than one level at a time.
            level = static_cast<int16_t>(
                std::max(1, std::min(5, level + static_cast<int>(random_() % 3) - 1)));
        }
        ASSERT_EQ(WriteLpiFile(out), -1);
        // The levels were set through the current subproject's files, while the comparison below
        // reads subproject 1 from the combined ones.
        StoreSubproject(1);
        ASSERT_TRUE(ImportLpiFile(Folder() / "round.lpi", Shared().SubprojectCount).ok());
        ASSERT_EQ(Shared().SubprojectTable[2].NTasks, static_cast<int16_t>(plans.size()));
        // Rows without a task are compared as well, so a label must survive the trip on its own.
        for (int32_t row = 1; row <= rows; ++row) {
            const LabelRecord written = Work().all.labels.Read(SlotRecordNumber(1, row));
            const LabelRecord read = Work().all.labels.Read(SlotRecordNumber(2, row));
            EXPECT_EQ(read.label, written.label) << row;
            EXPECT_EQ(read.level, written.level) << row;
        }
        for (int i = 1; i <= static_cast<int>(plans.size()); ++i) {
            const TaskRecord written = Work().all.tasks.Read(SlotRecordNumber(1, i));
            const TaskRecord read = Work().all.tasks.Read(SlotRecordNumber(2, i));
            EXPECT_EQ(read.Description, written.Description) << i;
            EXPECT_EQ(read.Row, written.Row) << i;
            EXPECT_EQ(read.Col, written.Col) << i;
        }
    }
}

}  // namespace
}  // namespace kv::test
