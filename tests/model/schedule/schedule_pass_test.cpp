/*
 * Schedules small networks held in memory and checks what the pass leaves behind: dates,
 * predecessor slots, settled marks, log lines and the visiting order. A test sets durations with
 * Plan and predecessors with Links, runs the pass, and reads the results from the same network,
 * because the pass writes into it. The visiting order is kept in the fixture's `schedule` between
 * runs, so a second run in a test starts from the order the first one left. Results and marks use
 * -1 for success or settled and 0 for failure or not settled.
 */
#include "model/schedule/schedule_pass.h"

#include "tests/model/schedule/schedule_fixture.h"

namespace kv::test {
namespace {

using SchedulePassTest = ScheduleTest;
using Order = std::vector<ScheduleOrderEntry>;

// Slots count from 1; word 0 is not a predecessor slot and is left out.
std::array<int16_t, 6> LinkSlots(const ScheduleNetwork& network, int32_t record) {
    const auto& w = network.Links[record].words;
    return {w[1], w[2], w[3], w[4], w[5], w[6]};
}

// Entry 0 of the order is unused, hence the + 1. The iterators are not checked, so `entries` must
// not exceed what the order holds.
Order OrderPrefix(const ScheduleState& state, size_t entries) {
    return Order(state.ScheduleOrder.begin() + 1, state.ScheduleOrder.begin() + 1 + entries);
}

TEST_F(SchedulePassTest, AChainGetsItsDatesAndEveryTaskIsMarkedSettled) {
    ScheduleNetwork network = Network({3});
    Plan(network, 1, 1, kMon, 0, 1);
    Plan(network, 1, 2, kMon, 0, 1);
    Plan(network, 1, 3, kMon, 0, 1);
    Links(network, 1, 1, {2});  // 2 -> 1 -> 3, so the first pass settles 2 only
    Links(network, 1, 3, {1});
    ScheduleRunResult run = ScheduleAllSubprojects(network, schedule, settings);
    EXPECT_EQ(run.Result, -1);
    EXPECT_TRUE(run.RemovalLog.empty());
    // A one-day task fills units 0 to 31 of its day, so each successor starts a day later: task 2
    // on Monday, 1 on Tuesday, 3 on Wednesday. In subproject 1 the record number equals the task
    // number.
    EXPECT_EQ(network.Tasks[2].Start, kMon);
    EXPECT_EQ(network.Tasks[1].Start, kTue);
    EXPECT_EQ(network.Tasks[3].Start, kWed);
    EXPECT_EQ(network.Tasks[3].EndUnit, 31);
    for (int32_t record : {1, 2, 3}) {
        EXPECT_EQ(network.Links[record].words[PredecessorRecord::kMarkWord], -1);
    }
}

TEST_F(SchedulePassTest, InterlocksAcrossSubprojectsAreFollowed) {
    ScheduleNetwork network = Network({2, 2});
    // Two days from Monday end on Tuesday, which puts task 1.1 on Wednesday and task 2.1, which
    // waits for it, on Thursday.
    Plan(network, 2, 2, kMon, 0, 2);
    Plan(network, 1, 1, kMon, 0, 1);
    // An interlock is subproject * 200 + task, here 2 * 200 + 2. That is 200 more than the record
    // number Rec(2, 2), which is 202.
    Links(network, 1, 1, {402});  // task 2 of subproject 2
    Plan(network, 2, 1, kMon, 0, 1);
    Links(network, 2, 1, {201});  // task 1 of subproject 1, named from subproject 2
    EXPECT_EQ(ScheduleAllSubprojects(network, schedule, settings).Result, -1);
    EXPECT_EQ(network.Tasks[Rec(1, 1)].Start, kWed);
    EXPECT_EQ(network.Tasks[Rec(2, 1)].Start, kThu);
}

TEST_F(SchedulePassTest, APredecessorBeyondTheTaskCountIsRemovedAndLoggedOnce) {
    ScheduleNetwork network = Network({5});
    Links(network, 1, 2, {7, 1, 9, 3});
    network.Tasks[2].Description = "  Pour concrete   ";
    ScheduleRunResult run = ScheduleAllSubprojects(network, schedule, settings);
    EXPECT_EQ(run.Result, -1);
    EXPECT_EQ(run.RemovalLog, std::vector<std::string>{"Pour concrete \\ Sub 1"});
    // Of five tasks, 7 and 9 do not exist. The valid 1 and 3 move down to close the gaps and keep
    // their order.
    EXPECT_EQ(LinkSlots(network, 2), (std::array<int16_t, 6>{1, 3, 0, 0, 0, 0}));

    ScheduleRunResult again = ScheduleAllSubprojects(network, schedule, settings);
    EXPECT_TRUE(again.RemovalLog.empty());
}

TEST_F(SchedulePassTest, AnInterlockBeyondItsSubprojectIsLoggedWithThatSubproject) {
    ScheduleNetwork network = Network({1, 4});
    // 405 is task 5 of subproject 2, which has four. The log line names subproject 2, where the
    // target was sought, and the blank description is replaced by the placeholder.
    Links(network, 1, 1, {405});
    network.Tasks[1].Description = std::string(75, ' ');
    ScheduleRunResult run = ScheduleAllSubprojects(network, schedule, settings);
    EXPECT_EQ(run.RemovalLog, std::vector<std::string>{"[ no name listed ] \\ Sub 2"});
    EXPECT_EQ(LinkSlots(network, 1), (std::array<int16_t, 6>{}));
}

TEST_F(SchedulePassTest, ValuesThatNameNoTaskAreAllRemoved) {
    ScheduleNetwork network = Network({3, 1});
    // Gives index 3 a name although the project counts two subprojects, so a log line that wrongly
    // used it would show "Gone".
    network.SubprojectNames.resize(4, std::string(20, ' '));
    network.SubprojectNames[3] = "Gone";
    // Below zero, an interlock into subproject 3 of a project of 2, and one into a task that
    // subproject 2 does not have.
    Links(network, 1, 3, {-4, 601, 1, 402});
    ScheduleRunResult run = ScheduleAllSubprojects(network, schedule, settings);
    EXPECT_EQ(run.Result, -1);
    EXPECT_EQ(run.RemovalLog, std::vector<std::string>{"T1.3 \\ Sub 1"});
    EXPECT_EQ(LinkSlots(network, 3), (std::array<int16_t, 6>{1, 0, 0, 0, 0, 0}));
}

// A visit stops at the first predecessor that is not settled; removals behind it wait for
// a later visit, which logs its own line.
TEST_F(SchedulePassTest, EachVisitThatRemovesValuesLogsOneLine) {
    ScheduleNetwork network = Network({3, 1});
    // The first visit drops 9 and stops at 2, which still waits for 3. Only once 2 is settled does
    // a later visit reach 402 and drop it, since subproject 2 has one task.
    Links(network, 1, 1, {9, 2, 402});
    Links(network, 1, 2, {3});
    ScheduleRunResult run = ScheduleAllSubprojects(network, schedule, settings);
    EXPECT_EQ(run.Result, -1);
    EXPECT_EQ(run.RemovalLog, (std::vector<std::string>{"T1.1 \\ Sub 1", "T1.1 \\ Sub 2"}));
    EXPECT_EQ(LinkSlots(network, 1), (std::array<int16_t, 6>{2, 0, 0, 0, 0, 0}));
}

TEST_F(SchedulePassTest, TheLevellingSlotIsReadAndCleanedOnlyWhileLevellingIsOn) {
    ScheduleNetwork network = Network({2});
    network.Links[1].words[PredecessorRecord::kLevellingSlot] = 5;
    // Links writes as many slots as it is given values, so the 5 in the levelling slot stays. With
    // two tasks, 5 names none.
    Links(network, 1, 1, {2});
    EXPECT_TRUE(ScheduleAllSubprojects(network, schedule, settings).RemovalLog.empty());
    EXPECT_EQ(network.Links[1].words[PredecessorRecord::kLevellingSlot], 5);

    settings.LevellingEnabled = -1;
    ScheduleRunResult run = ScheduleAllSubprojects(network, schedule, settings);
    EXPECT_EQ(run.RemovalLog.size(), 1u);
    EXPECT_EQ(LinkSlots(network, 1), (std::array<int16_t, 6>{2, 0, 0, 0, 0, 0}));
}

TEST_F(SchedulePassTest, ATaskWhosePredecessorsWereAllInvalidStartsAtTheProjectStart) {
    ScheduleNetwork network = Network({1});
    network.ProjectStartDate = kTue;
    Plan(network, 1, 1, kThu, 5, 1);
    // Losing its last predecessor puts the task at the project start, Tuesday unit 0. It does not
    // fall back to its own Thursday unit 5.
    Links(network, 1, 1, {3});
    network.Tasks[1].Start = kThu;
    ScheduleAllSubprojects(network, schedule, settings);
    // Its own start lies after the project start, so the project start stays.
    EXPECT_EQ(network.ProjectStartDate, kTue);
    EXPECT_EQ(network.Tasks[1].Start, kTue);
    EXPECT_EQ(network.Tasks[1].StartUnit, 0);
}

TEST_F(SchedulePassTest, TheProjectStartIsLoweredToTheEarliestStart) {
    ScheduleNetwork network = Network({2});
    network.ProjectStartDate = kWed;
    // Task 1 still has Monday from Network(), so the new project start has to be the smaller of
    // two starts that both lie before Wednesday.
    Plan(network, 1, 2, kMon - 7, 3, 1);
    ScheduleAllSubprojects(network, schedule, settings);
    EXPECT_EQ(network.ProjectStartDate, kMon - 7);
}

TEST_F(SchedulePassTest, ACycleFailsTheRunWithoutCriticalPathOrAlapPass) {
    ScheduleNetwork network = Network({3});
    Plan(network, 1, 1, kMon, 0, 1);
    Plan(network, 1, 2, kMon, 0, 1);
    Plan(network, 1, 3, kTue, 0, 1);
    network.Tasks[3].Asap = 0;
    Links(network, 1, 1, {2});
    Links(network, 1, 2, {1});
    Links(network, 1, 3, {2});  // waits on the cycle too
    // 5 is neither 0 nor -1, so finding it again shows that the flag was not written.
    network.Tasks[1].Critical = 5;
    ScheduleRunResult run = ScheduleAllSubprojects(network, schedule, settings);
    EXPECT_EQ(run.Result, 0);
    EXPECT_EQ(network.Tasks[1].Critical, 5);
    for (int32_t record : {1, 2, 3}) {
        EXPECT_EQ(network.Links[record].words[PredecessorRecord::kMarkWord], 0);
    }
    EXPECT_EQ(HasNoDependencyCycle(network), 0);
    // A 0 empties slot 1 of task 2. Task 2 is then free, and 1 and 3 merely follow it.
    Links(network, 1, 2, {0});
    EXPECT_EQ(HasNoDependencyCycle(network), -1);
}

TEST_F(SchedulePassTest, TheCycleTestMarksWhatDoesNotDependOnACycle) {
    ScheduleNetwork network = Network({4, 1});
    Links(network, 1, 2, {3});
    Links(network, 1, 3, {2});
    Links(network, 1, 4, {1, 201});
    Links(network, 2, 1, {202});  // waits on the cycle through an interlock
    network.Links[Rec(1, 1)].words[PredecessorRecord::kLevellingSlot] =
        2;  // the levelling slot is not read
    EXPECT_EQ(HasNoDependencyCycle(network), 0);
    std::vector<int16_t> marks;
    for (int32_t record : {Rec(1, 1), Rec(1, 2), Rec(1, 3), Rec(1, 4), Rec(2, 1)}) {
        marks.push_back(network.Links[record].words[PredecessorRecord::kMarkWord]);
    }
    // Tasks 1.2 and 1.3 wait for each other, and 2.1 waits for 1.2 (202), so these stay 0. Task
    // 1.4 needs only 1.1, which it names twice, as 1 and as 201.
    EXPECT_EQ(marks, (std::vector<int16_t>{-1, 0, 0, -1, 0}));
}

TEST_F(SchedulePassTest, TheOrderIsBuiltBySubprojectThenReplacedByTheComputedOrder) {
    ScheduleNetwork network = Network({2, 2});
    Links(network, 1, 1, {402});
    Links(network, 2, 1, {201});
    ScheduleAllSubprojects(network, schedule, settings);
    // The order built first is 1.1, 1.2, 2.1, 2.2. Its first pass settles 1.2 and 2.2, the second
    // 1.1 and then 2.1; the tasks are stored in the order they were settled.
    Order computed{{1, 2}, {2, 2}, {1, 1}, {2, 1}};
    EXPECT_EQ(OrderPrefix(schedule, 4), computed);
    EXPECT_EQ(schedule.ScheduleOrderTaskCount, 4);

    // The next run visits the computed order, so it needs a single pass and keeps it.
    ScheduleAllSubprojects(network, schedule, settings);
    EXPECT_EQ(OrderPrefix(schedule, 4), computed);

    // One more task: the order is built afresh.
    network.TaskCounts[1] = 3;
    Links(network, 1, 3, {0});
    ScheduleAllSubprojects(network, schedule, settings);
    EXPECT_EQ(OrderPrefix(schedule, 5), (Order{{1, 2}, {1, 3}, {2, 2}, {1, 1}, {2, 1}}));
}

TEST_F(SchedulePassTest, AStaleOrderIsBuiltAfreshWhenMarkedOrWhenItNoLongerFits) {
    ScheduleNetwork network = Network({2, 1});
    Links(network, 1, 1, {2});
    ScheduleAllSubprojects(network, schedule, settings);
    ASSERT_EQ(OrderPrefix(schedule, 3), (Order{{1, 2}, {2, 1}, {1, 1}}));

    // Task 0 in the first entry marks the order as stale. The count still fits, so the mark alone
    // causes the rebuild.
    schedule.ScheduleOrder[1].Task = 0;
    ScheduleAllSubprojects(network, schedule, settings);
    EXPECT_EQ(OrderPrefix(schedule, 3), (Order{{1, 2}, {2, 1}, {1, 1}}));

    // A task moved from subproject 2 to 1 without the order being marked: the total is the
    // same, but the old order lacks the new task and would wait for it forever.
    network.TaskCounts = {0, 3, 0};
    ScheduleRunResult run = ScheduleAllSubprojects(network, schedule, settings);
    EXPECT_EQ(run.Result, -1);
    EXPECT_EQ(OrderPrefix(schedule, 3), (Order{{1, 2}, {1, 3}, {1, 1}}));
}

TEST_F(SchedulePassTest, AnEmptyProjectSucceeds) {
    // With no task to wait for, nothing stays unsettled and the run counts as a success.
    ScheduleNetwork network = Network({0});
    EXPECT_EQ(ScheduleAllSubprojects(network, schedule, settings).Result, -1);
}

TEST_F(SchedulePassTest, RemovalLogLinesTrimBothNames) {
    // Blanks inside a name stay. A blank description gets the placeholder, while a blank
    // subproject name simply leaves the line ending after the separator.
    EXPECT_EQ(RemovalLogLine("  a b  ", "  Phase 2   "), "a b \\ Phase 2");
    EXPECT_EQ(RemovalLogLine("   ", ""), "[ no name listed ] \\ ");
}

}  // namespace
}  // namespace kv::test
