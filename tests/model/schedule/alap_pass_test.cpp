/*
 * Checks where the scheduler puts tasks whose Asap flag is 0, which are pushed back as late as the
 * rest of the network allows. Most tests plan a small network, link it and run the whole
 * scheduler, where the forward pass dates every task before the ALAP placement moves some of them.
 * The others call the helpers of the ALAP pass directly on dates set by hand. Dates are a day plus
 * a quarter unit, 0 to 31 on a working day of the default calendar, and ends are inclusive, so one
 * day from unit 0 ends at unit 31. A result of -1 means success.
 */
#include "model/schedule/alap_pass.h"

#include "model/calendar/calendar_model.h"
#include "model/schedule/schedule_pass.h"
#include "model/schedule/task_dates.h"
#include "tests/model/schedule/schedule_fixture.h"

namespace kv::test {
namespace {

class AlapPassTest : public ScheduleTest {
  protected:
    // The record number goes into each message because one test checks several tasks through this
    // helper.
    void ExpectDates(const ScheduleNetwork& network, int32_t record, double start,
                     int16_t startUnit, double end, int16_t endUnit) {
        const TaskRecord& task = network.Tasks[record];
        EXPECT_EQ(task.Start, start) << "task " << record;
        EXPECT_EQ(task.StartUnit, startUnit) << "task " << record;
        EXPECT_EQ(task.End, end) << "task " << record;
        EXPECT_EQ(task.EndUnit, endUnit) << "task " << record;
    }
};

// The forward pass puts B on Tuesday, right after A. X holds C until Thursday, which leaves B a
// day of slack, so B moves to end on Wednesday unit 31, the last quarter before C starts.
TEST_F(AlapPassTest, AnAlapTaskEndsRightBeforeItsEarliestSuccessor) {
    ScheduleNetwork network = Network({4});
    Plan(network, 1, 1, kMon, 0, 1);  // A
    Plan(network, 1, 2, kMon, 0, 1);  // B, ALAP, after A
    network.Tasks[2].Asap = 0;
    Links(network, 1, 2, {1});
    Plan(network, 1, 3, kMon, 0, 1);  // C after B and X
    Links(network, 1, 3, {2, 4});
    Plan(network, 1, 4, kMon, 0, 3);  // X, Monday to Wednesday
    EXPECT_EQ(ScheduleAllSubprojects(network, schedule, settings).Result, -1);
    ExpectDates(network, 3, kThu, 0, kThu, 31);
    ExpectDates(network, 2, kWed, 0, kWed, 31);
}

TEST_F(AlapPassTest, BeforeAMondayStartAnAlapTaskEndsOnTheFridaysLastQuarter) {
    ScheduleNetwork network = Network({4});
    Plan(network, 1, 1, kMon, 0, 1);
    Plan(network, 1, 2, kMon, 0, 0, 8);
    network.Tasks[2].Asap = 0;
    Links(network, 1, 2, {1});
    Plan(network, 1, 3, kMon, 0, 1);
    Links(network, 1, 3, {2, 4});
    Plan(network, 1, 4, kMon, 0, 5);  // holds the successor until next Monday
    EXPECT_EQ(ScheduleAllSubprojects(network, schedule, settings).Result, -1);
    ExpectDates(network, 3, kNextMon, 0, kNextMon, 31);
    // Eight quarters that end on unit 31 start on 31 - 8 + 1 = 24. The weekend between is skipped,
    // as it holds no working quarter.
    ExpectDates(network, 2, kFri, 24, kFri, 31);
}

TEST_F(AlapPassTest, WithoutSuccessorsAnAlapTaskEndsOnTheProjectsLatestEnd) {
    ScheduleNetwork network = Network({3});
    Plan(network, 1, 1, kMon, 0, 1);
    Plan(network, 1, 2, kMon, 0, 1);
    network.Tasks[2].Asap = 0;
    Links(network, 1, 2, {1});
    Plan(network, 1, 3, kMon, 0, 3, 4);  // ends Thursday unit 3
    EXPECT_EQ(ScheduleAllSubprojects(network, schedule, settings).Result, -1);
    // The last task takes three days and four quarters, so it ends on Thursday unit 3. Counting 32
    // quarters back from there uses units 0 to 3 of Thursday and 28 of Wednesday, which gives a
    // start on unit 4.
    ExpectDates(network, 2, kWed, 4, kThu, 3);
    EXPECT_EQ(schedule.ProjectLatestEnd, kThu);
    EXPECT_EQ(schedule.ProjectLatestEndUnit, 3);

    // As the task that ends last it stays where the forward pass put it.
    Plan(network, 1, 2, kMon, 0, 5);
    // After the one-day task on Monday, five days run from Tuesday over the weekend to next
    // Monday. That is now the latest end itself, so there is no slack to use up.
    EXPECT_EQ(ScheduleAllSubprojects(network, schedule, settings).Result, -1);
    ExpectDates(network, 2, kTue, 0, kNextMon, 31);
}

TEST_F(AlapPassTest, AZeroDurationAlapTaskSitsOnItsSuccessorsFirstQuarter) {
    ScheduleNetwork network = Network({4});
    Plan(network, 1, 1, kMon, 0, 0, 1);
    Plan(network, 1, 2, kMon, 0, 0);
    network.Tasks[2].Asap = 0;
    Links(network, 1, 2, {1});
    Plan(network, 1, 3, kMon, 0, 1);
    Links(network, 1, 3, {2, 4});
    Plan(network, 1, 4, kMon, 0, 2, 5);  // ends Wednesday unit 4
    EXPECT_EQ(ScheduleAllSubprojects(network, schedule, settings).Result, -1);
    // The holding task ends on Wednesday unit 4, so the successor takes units 5 to 31 of
    // Wednesday, 27 quarters, and 5 more on Thursday.
    ExpectDates(network, 3, kWed, 5, kThu, 4);
    // A task with a duration ends one quarter before its successor starts. One without any shares
    // the successor's first quarter, with start and end on the same unit.
    ExpectDates(network, 2, kWed, 5, kWed, 5);
}

TEST_F(AlapPassTest, AnAlapTaskWithoutPredecessorsKeepsItsForwardDates) {
    ScheduleNetwork network = Network({2});
    Plan(network, 1, 1, kMon, 0, 1);
    network.Tasks[1].Asap = 0;
    Plan(network, 1, 2, kMon, 0, 4);
    EXPECT_EQ(ScheduleAllSubprojects(network, schedule, settings).Result, -1);
    // The project runs until Thursday, yet the task stays on Monday: slack alone does not move a
    // task that follows nothing.
    ExpectDates(network, 1, kMon, 0, kMon, 31);
}

TEST_F(AlapPassTest, ChainedAlapTasksArePlacedLatestFirstWhateverTheirRecordOrder) {
    // The chain is the same in both rounds, and only the records of its two ALAP tasks are
    // swapped. The last of the chain has to be placed first, since the one before it is measured
    // against its new start: Friday for the last, then Thursday for the other.
    for (bool dFirst : {false, true}) {
        int32_t b = dFirst ? 3 : 2;
        int32_t d = dFirst ? 2 : 3;
        ScheduleNetwork network = Network({4});
        Plan(network, 1, 1, kMon, 0, 1);
        Plan(network, 1, b, kMon, 0, 1);
        Plan(network, 1, d, kMon, 0, 1);
        Plan(network, 1, 4, kMon, 0, 5);
        network.Tasks[b].Asap = 0;
        network.Tasks[d].Asap = 0;
        Links(network, 1, b, {1});
        Links(network, 1, d, {static_cast<int16_t>(b)});
        EXPECT_EQ(ScheduleAllSubprojects(network, schedule, settings).Result, -1);
        ExpectDates(network, d, kFri, 0, kFri, 31);
        ExpectDates(network, b, kThu, 0, kThu, 31);
        EXPECT_EQ(network.Links[b].words[PredecessorRecord::kMarkWord], -1);
    }
}

TEST_F(AlapPassTest, AnAlapTaskOnTheCriticalChainStaysCritical) {
    ScheduleNetwork network = Network({3});
    Plan(network, 1, 1, kMon, 0, 1);
    Plan(network, 1, 2, kMon, 0, 1);
    network.Tasks[2].Asap = 0;
    Links(network, 1, 2, {1});
    Plan(network, 1, 3, kMon, 0, 2);
    EXPECT_EQ(ScheduleAllSubprojects(network, schedule, settings).Result, -1);
    // The task already ends on Tuesday, the latest end of the project, so the pass leaves it there
    // and the critical walk still reaches task 1 through it.
    EXPECT_EQ(network.Tasks[2].Critical, -1);
    EXPECT_EQ(network.Tasks[3].Critical, -1);
    EXPECT_EQ(network.Tasks[1].Critical, -1);
}

TEST_F(AlapPassTest, AnyTaskIsAlapLooksAtEverySubproject) {
    // The empty second subproject must not stop the search before it reaches the third.
    ScheduleNetwork network = Network({2, 0, 3});
    EXPECT_EQ(AnyTaskIsAlap(network), 0);
    Task(network, 3, 3).Asap = 0;
    EXPECT_EQ(AnyTaskIsAlap(network), -1);
}

TEST_F(AlapPassTest, TheLatestProjectEndComesFromAnySubproject) {
    ScheduleNetwork network = Network({1, 1, 2});
    network.ProjectStartDate = kMon;
    Task(network, 3, 2).End = kThu;
    Task(network, 3, 2).EndUnit = 7;
    // Both tasks end on Thursday, so the unit decides, and 9 beats 7 although it belongs to an
    // earlier subproject.
    Task(network, 2, 1).End = kThu;
    Task(network, 2, 1).EndUnit = 9;
    FindLatestProjectEnd(network, schedule);
    EXPECT_EQ(schedule.ProjectLatestEnd, kThu);
    EXPECT_EQ(schedule.ProjectLatestEndUnit, 9);
}

TEST_F(AlapPassTest, LongSpansArePlacedBackFromTheirEnd) {
    // One working day a week: 500 days of duration span almost ten years.
    for (int w = 1; w <= 7; ++w) {
        calendar.WeekdayTable[w].Weekend = w == 4 ? 0 : -1;  // Wednesdays
    }
    // The table is derived from the calendar, so it is rebuilt after the weekdays change and
    // before anything is scheduled.
    BuildWorkUnitTable(Calendar(), kWed);
    ScheduleNetwork network = Network({3});
    Plan(network, 1, 1, kWed, 0, 1);
    Plan(network, 1, 2, kWed, 0, 500);
    network.Tasks[2].Asap = 0;
    Links(network, 1, 2, {1});
    Plan(network, 1, 3, kWed, 0, 600);
    EXPECT_EQ(ScheduleAllSubprojects(network, schedule, settings).Result, -1);
    const TaskRecord& task = network.Tasks[2];
    EXPECT_EQ(task.End, network.Tasks[3].End);
    // Checks the backward placement by going forward: 500 working days from the start that was
    // found must lead to the same end.
    std::optional<WorkingQuarter> end =
        AddWorkingSpan(Calendar(), task.Start, task.StartUnit, 500, 0);
    ASSERT_TRUE(end.has_value());
    EXPECT_EQ(end->Date, task.End);
    EXPECT_EQ(end->Unit, task.EndUnit);
}

TEST_F(AlapPassTest, WithoutAWorkingDayBeforeItsSuccessorAnAlapTaskKeepsItsDates) {
    for (int w = 1; w <= 7; ++w) {
        calendar.WeekdayTable[w].Weekend = -1;
    }
    // With each weekday off, this custom Wednesday is the only working day there is. Its shift
    // covers quarters 32 to 63, which gives the usual 32 units.
    int16_t index = 0;
    InsertCustomDay(kWed, index);
    calendar.CustomDays[index].Shifts.StartUnit = {32, 0, 0, 0};
    calendar.CustomDays[index].Shifts.EndUnit = {63, -1, -1, 0};
    BuildWorkUnitTable(Calendar(), kMon);
    ScheduleNetwork network = Network({3});
    Plan(network, 1, 1, kWed, 0, 0);
    Plan(network, 1, 2, kWed, 0, 0, 4);
    network.Tasks[2].Asap = 0;
    // No forward pass runs in this test, so the end is set by hand: four quarters from unit 0 end
    // on unit 3.
    network.Tasks[2].End = kWed;
    network.Tasks[2].EndUnit = 3;
    Links(network, 1, 2, {1});
    Plan(network, 1, 3, kWed, 0, 0);
    Links(network, 1, 3, {2});
    TaskRecord before = network.Tasks[2];
    // The successor starts on unit 0 of the only working day, so no working quarter lies before
    // it. The pass still reports success, and the whole record has to stay as it was.
    EXPECT_EQ(ScheduleAlapTasks(network, schedule, settings), -1);
    EXPECT_EQ(network.Tasks[2], before);
}

}  // namespace
}  // namespace kv::test
