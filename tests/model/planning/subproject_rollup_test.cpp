/*
 * Checks how subprojects are summarised as one task row apiece and how an edited row is written
 * back. Test data goes into the slots of the all-subproject files and list positions into the
 * shared state; RollUpSubprojectSchedules then builds its rows in the slot after the last
 * subproject, which becomes the current one. The tests therefore read results from the current set
 * and compare them with the slots. SyncSubprojectFromSummaryRow covers the opposite direction and
 * is called after the edited roll-up has been stored.
 */
#include "model/planning/subproject_rollup.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/subproject_order.h"
#include "base/day_number.h"
#include "base/fixed_text.h"
#include "model/tasks/subproject_slots.h"
#include "tests/support/custom_days.h"
#include "tests/support/open_project.h"
#include "tests/support/planning_run.h"

namespace kv::test {
namespace {

class SubprojectRollUpTest : public OpenProjectTest<PlanningRun> {
  protected:
    const double friday = DayNumberFromDate(2024, 3, 15);

    // Subprojects "A", "B", ... with these task counts, one day each from Friday.
    void MakeSubprojects(const std::vector<int>& taskCounts) {
        std::vector<SubprojectPlan> plans;
        for (size_t s = 0; s < taskCounts.size(); ++s) {
            SubprojectPlan plan{std::string(1, static_cast<char>('A' + s % 26)), {}, {"Row"}};
            for (int t = 0; t < taskCounts[s]; ++t) {
                // One column per task in grid row 0 keeps the cells distinct.
                plan.tasks.push_back(Task("task", 0, static_cast<int16_t>(t)));
            }
            plans.push_back(plan);
        }
        MakeProject("Rolled", plans);
    }
    // Subproject s's task: its dates, duration and percent, in its slot and the current set.
    void SetSlotTask(int16_t s, int16_t task, double start, int16_t startUnit, double end,
                     int16_t endUnit, int16_t days, int16_t units, int16_t percent) {
        const int32_t record = SlotRecordNumber(s, task);
        TaskRecord t = work_.all.tasks.Read(record);
        t.Start = start;
        t.StartUnit = startUnit;
        t.End = end;
        t.EndUnit = endUnit;
        t.Duration = days;
        t.DurationUnits = units;
        work_.all.tasks.Write(record, t);
        TaskResourceRecord resources = work_.all.resources.Read(record);
        resources.PercentComplete = percent;
        work_.all.resources.Write(record, resources);
        // The roll-up stores the current subproject first.
        LoadSubproject(Shared().CurrentSubproject);
    }
    // Takes subproject numbers from the top of the list down and stores the inverse: {2, 3, 1}
    // gives subproject 2 position 1, subproject 3 position 2 and subproject 1 position 3. The
    // order index is rebuilt afterwards because it depends on these positions.
    void ListInOrder(const std::vector<int16_t>& subprojects) {
        for (size_t p = 0; p < subprojects.size(); ++p) {
            Shared().SubprojectListPosition[static_cast<size_t>(subprojects[p])] =
                static_cast<int16_t>(p + 1);
        }
        BuildSubprojectOrderIndex();
    }
    // Meaningful after a roll-up, when the summary rows are the current set; before that it reads
    // an ordinary task.
    TaskRecord RolledUp(int16_t position) { return work_.current.tasks.Read(position); }
};

TEST_F(SubprojectRollUpTest, OneTaskPerListPositionInTheSpareSlotWhichStaysCurrent) {
    MakeSubprojects({1, 2, 1});
    SetSlotTask(2, 1, friday + 3, 8, friday + 3, 31, 1, 0, 0);
    // Units 0 to 31 make a standard day, so Tuesday unit 0 through Wednesday unit 12 is 1 day and
    // 13 units.
    SetSlotTask(2, 2, friday + 4, 0, friday + 5, 12, 1, 13, 0);
    // Subproject 3 is listed second, so the mark has to show up in row 2 and not in row 3.
    Shared().SummaryRecords[3].Important = -1;
    ListInOrder({2, 3, 1});
    RollUpSubprojectSchedules();

    SharedState& shared = Shared();
    // The three subprojects occupy slots 1 to 3, so the roll-up takes slot 4 and list position 4.
    EXPECT_EQ(shared.CurrentSubproject, 4);
    EXPECT_EQ(shared.TaskCount, 3);
    EXPECT_EQ(shared.SubprojectListPosition[4], 4);
    EXPECT_EQ(shared.SubprojectAtPosition[4], 4);
    const char* titles[] = {"B title", "C title", "A title"};
    for (int16_t c = 1; c <= 3; ++c) {
        const TaskRecord task = RolledUp(c);
        EXPECT_EQ(TrimBlanks(task.Description), titles[c - 1]) << c;
        EXPECT_EQ(task.ID, c);
        EXPECT_EQ(task.Row, 0);
        // The rows share grid row 0 and stand in successive columns.
        EXPECT_EQ(task.Col, c - 1);
        EXPECT_EQ(task.Asap, -1);
    }
    // Row 1 spans both tasks of subproject 2: the earliest start, Monday unit 8, and the latest
    // end, Wednesday unit 12.
    EXPECT_EQ(RolledUp(1).Start, friday + 3);
    EXPECT_EQ(RolledUp(1).StartUnit, 8);
    EXPECT_EQ(RolledUp(1).End, friday + 5);
    EXPECT_EQ(RolledUp(1).EndUnit, 12);
    EXPECT_EQ(RolledUp(2).Important, -1);
    EXPECT_EQ(RolledUp(3).Important, 0);
    // Task 1's note and links of the subproject come along.
    EXPECT_EQ(work_.current.notes.Read(1), work_.all.notes.Read(SlotRecordNumber(2, 1)));
    EXPECT_EQ(work_.current.predecessors.Read(2),
              work_.all.predecessors.Read(SlotRecordNumber(3, 1)));
}

TEST_F(SubprojectRollUpTest, ProgressPointFollowsTheRolledUpPercent) {
    struct Case {
        int16_t percent;
        double date;
        int16_t unit;
    };
    // Ten working days from Friday 15 March to Thursday 28 March.
    const Case cases[] = {{0, friday, 0}, {100, friday + 13, 31}, {40, friday + 5, 31}};
    // At 0 percent the point is the start and at 100 percent the end. 40 percent of 10 days is 4
    // working days, Friday, Monday, Tuesday and Wednesday, so the point falls on the last unit of
    // Wednesday, friday + 5; the weekend does not count.
    for (const Case& row : cases) {
        MakeSubprojects({1});
        SetSlotTask(1, 1, friday, 0, friday + 13, 31, 10, 0, row.percent);
        RollUpSubprojectSchedules();
        EXPECT_EQ(RolledUp(1).Duration, 10) << row.percent;
        EXPECT_EQ(RolledUp(1).ProgressDate, row.date) << row.percent;
        EXPECT_EQ(RolledUp(1).ProgressUnit, row.unit) << row.percent;
        EXPECT_EQ(work_.current.resources.Read(1).PercentComplete, row.percent);
    }
}

// The task ends in Saturday's last unit, 95, whose shift closes at 12:00 AM. That moment already
// belongs to Sunday, so End becomes saturday + 1; when Sunday has the same kind of shift, End
// stays on Saturday.
TEST_F(SubprojectRollUpTest, AnEndAtMidnightStaysOnTheNextDayUnlessThatDayAlsoEndsAtMidnight) {
    const double saturday = friday + 1;
    for (bool sundayToo : {false, true}) {
        MakeSubprojects({1});
        InsertOneShiftDay(saturday, "12:00 AM", 0, "12:00 AM", 95);
        if (sundayToo) {
            InsertOneShiftDay(saturday + 1, "12:00 AM", 0, "12:00 AM", 95);
        }
        // Units 0 to 95 are 96 units, which at 32 to a standard day make the duration of 3.
        SetSlotTask(1, 1, saturday, 0, saturday, 95, 3, 0, 0);
        RollUpSubprojectSchedules();
        EXPECT_EQ(RolledUp(1).End, sundayToo ? saturday : saturday + 1) << sundayToo;
    }
}

// The row still runs from the earliest task to the latest, Friday to Monday, but its duration
// stays 0 and is not the working time between those dates.
TEST_F(SubprojectRollUpTest, ZeroLengthTasksOnlyMakeAZeroLengthRow) {
    MakeSubprojects({2});
    SetSlotTask(1, 1, friday, 4, friday, 4, 0, 0, 0);
    SetSlotTask(1, 2, friday + 3, 0, friday + 3, 0, 0, 0, 0);
    RollUpSubprojectSchedules();
    const TaskRecord row = RolledUp(1);
    EXPECT_EQ(row.Start, friday);
    EXPECT_EQ(row.StartUnit, 4);
    EXPECT_EQ(row.End, friday + 3);
    EXPECT_EQ(row.EndUnit, 0);
    EXPECT_EQ(row.Duration, 0);
    EXPECT_EQ(row.DurationUnits, 0);
}

TEST_F(SubprojectRollUpTest, AHundredSubprojectsRollUpIntoSlot101) {
    MakeSubprojects(std::vector<int>(100, 1));
    // Reverses the list: position p shows subproject 101 - p, so a mix-up of the two numbers
    // cannot go unnoticed.
    ListInOrder([] {
        std::vector<int16_t> reversed;
        for (int16_t s = 100; s >= 1; --s) {
            reversed.push_back(s);
        }
        return reversed;
    }());
    RollUpSubprojectSchedules();
    SharedState& shared = Shared();
    EXPECT_EQ(shared.CurrentSubproject, 101);
    EXPECT_EQ(shared.TaskCount, 100);
    EXPECT_EQ(shared.SubprojectListPosition[101], 101);
    EXPECT_EQ(shared.SubprojectAtPosition[101], 101);
    // Position 1 lists subproject 100, "V" (the 100th letter round the alphabet).
    EXPECT_EQ(TrimBlanks(RolledUp(1).Description), "V title");
    EXPECT_EQ(TrimBlanks(RolledUp(100).Description), "A title");
}

TEST_F(SubprojectRollUpTest, AnEditedRowGoesBackIntoAOneTaskSubprojectOnly) {
    MakeSubprojects({1, 2});
    RollUpSubprojectSchedules();
    for (int16_t row = 1; row <= 2; ++row) {
        TaskRecord edited = RolledUp(row);
        // The leading blanks have to be gone from the title and description that are written back.
        edited.Description = FixedText("  Renamed " + std::to_string(row), 75);
        edited.Start = friday + 7;
        work_.current.tasks.Write(row, edited);
        NoteRecord note{FixedText("edited note", 1000)};
        work_.current.notes.Write(row, note);
    }
    // Until here the edits exist in the current set alone; this puts them into the roll-up's slot
    // before the rows are synced.
    StoreSubproject(3);
    // Subproject 2 has two tasks, so its row stands for neither of them: the title takes the new
    // name, but the first task has to stay as it is.
    const TaskRecord severalBefore = work_.all.tasks.Read(SlotRecordNumber(2, 1));
    SyncSubprojectFromSummaryRow(1);
    SyncSubprojectFromSummaryRow(2);

    SharedState& shared = Shared();
    EXPECT_EQ(shared.SummaryRecords[1].Title, FixedText("Renamed 1", 75));
    EXPECT_EQ(shared.SummaryRecords[2].Title, FixedText("Renamed 2", 75));
    const TaskRecord single = work_.all.tasks.Read(SlotRecordNumber(1, 1));
    EXPECT_EQ(single.Description, FixedText("Renamed 1", 75));
    EXPECT_EQ(single.Start, friday + 7);
    EXPECT_EQ(single.Col, 0);
    EXPECT_EQ(TrimBlanks(work_.all.notes.Read(SlotRecordNumber(1, 1)).NoteText), "edited note");
    EXPECT_EQ(work_.all.tasks.Read(SlotRecordNumber(2, 1)), severalBefore);
    // The roll-up stays current and loaded.
    EXPECT_EQ(shared.CurrentSubproject, 3);
    EXPECT_EQ(shared.TaskCount, 2);
    EXPECT_EQ(TrimBlanks(RolledUp(2).Description), "Renamed 2");
}

}  // namespace
}  // namespace kv::test
