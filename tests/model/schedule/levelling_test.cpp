/*
 * Checks resource levelling, which delays tasks that together need more of a resource than there
 * is. It does so by writing a predecessor into a task's levelling slot and scheduling again. Tests
 * plan a network, give tasks their resources through a fake host, run the levelling and then read
 * the slots, the dates and what the host was told. Tasks are tested in order of their start
 * against the ones before them, and candidates for the new predecessor are tried in order of their
 * end. A result of -1 is expected even where levelling gives up and leaves the plain schedule.
 */
#include "model/schedule/levelling.h"

#include <cstdio>
#include <map>

#include "model/calendar/calendar_model.h"
#include "model/costs/usage_units.h"
#include "tests/model/schedule/schedule_fixture.h"

namespace kv::test {
namespace {

std::string Number(int value) {
    char text[16];
    std::snprintf(text, sizeof text, "%d", value);
    return text;
}

// One resource of a task: the share the task uses and the amount it states as available.
struct Assignment {
    const char* name;
    float usage;
    float max;
};

// Stands in for the user interface and the resource data. It answers from the resources map and
// records each call, so that a test can check messages, removal reports and the moment of a
// cancel.
class FakeHost : public LevellingHost {
  public:
    void OpenPleaseWait() override { ++opened; }
    void LetEventsRun() override {
        ++eventRuns;
        // The counter is raised first, so the default of 0 never matches and no cancel happens
        // unless a test asks for one.
        if (eventRuns == cancelAtEventRun) {
            cancel = true;
        }
    }
    bool CancelRequested() override { return cancel; }
    void ShowProblem(const std::string& prompt) override { problems.push_back(prompt); }
    void ReportRemovals(const std::vector<std::string>& removalLog) override {
        removals.push_back(removalLog);
    }
    // Looking up a record without an assignment creates an empty one in the map, so such a task
    // reports no resources.
    int16_t ResourceCount(int32_t record) override { return resources[record].NResources; }
    TaskResourceRecord Resources(int32_t record) override { return resources[record]; }
    std::string SubprojectTitle(int32_t subproject) override {
        char title[80];
        // Pads the title to 75 characters, so a message that trimmed it would not match.
        std::snprintf(title, sizeof title, "%-75s", ("Project " + Number(subproject)).c_str());
        return title;
    }

    void Assign(int32_t record, std::initializer_list<Assignment> assignments) {
        TaskResourceRecord& record_ = resources[record];
        for (const Assignment& a : assignments) {
            // Resource slots count from 1. A second call for the same record adds to the first, so
            // tests that loop clear the map between rounds.
            int i = ++record_.NResources;
            record_.UsageFactor[i] = a.usage;
            record_.Resources[i].Name = a.name;
            record_.Resources[i].Amount = a.max;
        }
    }

    std::map<int32_t, TaskResourceRecord> resources;
    int opened = 0;
    int eventRuns = 0;
    int cancelAtEventRun = 0;
    bool cancel = false;
    std::vector<std::string> problems;
    std::vector<std::vector<std::string>> removals;
};

// Shown both when the sort exceeds its cap and when no candidate removes a conflict.
const std::string kGiveUp =
    "Problem Encountered Leveling Resources.\r\nWill Present Regular Schedule.";

class LevellingTest : public ScheduleTest {
  protected:
    // Without this the schedule runs would ignore the levelling slots, and a predecessor written
    // there would not move its task.
    LevellingTest() { settings.LevellingEnabled = -1; }

    int16_t Level(ScheduleNetwork& network) {
        return LevelResources(network, schedule, settings, host);
    }
    static int16_t LevellingSlot(const ScheduleNetwork& network, int32_t record) {
        return network.Links[record].words[PredecessorRecord::kLevellingSlot];
    }

    FakeHost host;
};

TEST_F(LevellingTest, FewerThanTwoResourceTasksLeaveThePlainSchedule) {
    ScheduleNetwork network = Network({3});
    Plan(network, 1, 1, kMon, 0, 1);
    Plan(network, 1, 2, kMon, 0, 0);                                // resources but no duration
    Plan(network, 1, 3, kMon, 0, 1);                                // a duration but no resources
    network.Links[3].words[PredecessorRecord::kLevellingSlot] = 1;  // left by an earlier levelling
    host.Assign(1, {{"Crane", 1, 1}});
    host.Assign(2, {{"Crane", 1, 1}});
    EXPECT_EQ(Level(network), -1);
    // Only task 1 has both a duration and a resource, so there is nothing to level. The old value
    // in the slot still has to go, or task 3 would follow task 1.
    EXPECT_EQ(LevellingSlot(network, 3), 0);
    EXPECT_EQ(network.Tasks[3].Start, kMon);
    EXPECT_EQ(host.opened, 1);
    EXPECT_TRUE(host.problems.empty());
}

TEST_F(LevellingTest, TheLaterOfTwoOverlappingTasksFollowsTheOther) {
    ScheduleNetwork network = Network({2});
    Plan(network, 1, 1, kMon, 0, 1);
    Plan(network, 1, 2, kMon, 0, 1);
    host.Assign(1, {{"Crane", 1, 1}});
    // The spaces around the name do not make it another resource, so the two tasks compete for one
    // crane.
    host.Assign(2, {{" Crane  ", 1, 1}});
    EXPECT_EQ(Level(network), -1);
    EXPECT_EQ(LevellingSlot(network, 1), 0);
    EXPECT_EQ(LevellingSlot(network, 2), 1);
    EXPECT_EQ(network.Tasks[2].Start, kTue);
}

// Two overlapping tasks of two days, each with the crane for 8 of its 16 hours: half time each,
// which one crane covers, whatever factor a duration of one day left stored.
TEST_F(LevellingTest, EachFactorIsThatOfItsTasksDurationAsItStands) {
    ScheduleNetwork network = Network({2});
    Plan(network, 1, 1, kMon, 0, 2);
    Plan(network, 1, 2, kMon, 0, 2);
    for (int32_t record : {1, 2}) {
        host.Assign(record, {{"Crane", 1, 1}});
        // The stored factor stays 1, and 1 + 1 would exceed the one crane. Worked out from the
        // hours, each factor is 8 / 16 = 0.5, and the sum of 1 just fits.
        host.resources[record].UsageUnit[1] = kUsageHours;
        host.resources[record].UsageValue[1] = 8;
    }
    EXPECT_EQ(Level(network), -1);
    EXPECT_EQ(LevellingSlot(network, 2), 0);
    EXPECT_EQ(network.Tasks[2].Start, kMon);
}

TEST_F(LevellingTest, ResourceNamesAreCaseSensitive) {
    ScheduleNetwork network = Network({2});
    Plan(network, 1, 1, kMon, 0, 1);
    Plan(network, 1, 2, kMon, 0, 1);
    host.Assign(1, {{"Crane", 1, 1}});
    host.Assign(2, {{"crane", 1, 1}});
    Level(network);
    EXPECT_EQ(LevellingSlot(network, 2), 0);
}

TEST_F(LevellingTest, TheFirstCandidateByEndThatRemovesTheConflictWinsWhateverItUses) {
    ScheduleNetwork network = Network({3});
    Plan(network, 1, 1, kMon, 0, 0, 8);  // a truck job that ends first
    Plan(network, 1, 2, kMon, 0, 1);
    Plan(network, 1, 3, kMon, 0, 1);
    host.Assign(1, {{"Truck", 1, 1}});
    host.Assign(2, {{"Crane", 1, 1}});
    host.Assign(3, {{"Crane", 1, 1}});
    Level(network);
    // Following the truck job is not enough, so the second candidate is tried.
    EXPECT_EQ(LevellingSlot(network, 3), 2);
    EXPECT_EQ(network.Tasks[3].Start, kTue);
}

TEST_F(LevellingTest, ALevellingPredecessorCanMoveATaskEarlier) {
    ScheduleNetwork network = Network({3});
    Plan(network, 1, 1, kMon, 0, 0, 8);  // a truck job on Monday morning
    Plan(network, 1, 2, kTue, 0, 2);     // Crane, Tuesday and Wednesday
    Plan(network, 1, 3, kWed, 0, 0, 8);  // Crane, Wednesday morning
    host.Assign(1, {{"Truck", 1, 1}});
    host.Assign(2, {{"Crane", 1, 1}});
    host.Assign(3, {{"Crane", 1, 1}});
    Level(network);
    // The truck job ends first and is tried first. Following it puts task 3 on Monday units 8 to
    // 15, a day before the crane is needed, so the conflict is gone and no later candidate is
    // tried.
    EXPECT_EQ(LevellingSlot(network, 3), 1);
    EXPECT_EQ(network.Tasks[3].Start, kMon);
    EXPECT_EQ(network.Tasks[3].StartUnit, 8);
}

TEST_F(LevellingTest, OverlapIncludesTheEndQuarter) {
    for (int16_t startUnit : {20, 21}) {
        ScheduleNetwork network = Network({2});
        Plan(network, 1, 1, kMon, 0, 0, 21);  // ends Monday unit 20
        Plan(network, 1, 2, kMon, startUnit, 0, 4);
        host.resources.clear();
        host.Assign(1, {{"Crane", 1, 1}});
        host.Assign(2, {{"Crane", 1, 1}});
        Level(network);
        EXPECT_EQ(LevellingSlot(network, 2), startUnit == 20 ? 1 : 0) << startUnit;
        // Both rounds end with a start on unit 21, once moved there and once planned there. Only
        // the slot shows whether an overlap was found.
        EXPECT_EQ(network.Tasks[2].StartUnit, 21) << startUnit;
    }
}

TEST_F(LevellingTest, DemandAddsEveryEarlierOverlappingTask) {
    ScheduleNetwork network = Network({3});
    Plan(network, 1, 1, kMon, 0, 2);
    Plan(network, 1, 2, kMon, 0, 2);
    Plan(network, 1, 3, kTue, 0, 1);
    host.Assign(1, {{"Crane", 1, 5}});
    host.Assign(2, {{"Crane", 1, 5}});
    // Each task is measured against the amount it states itself. Task 2 needs 1 + 1 of 5 and
    // stays. Task 3 needs 1 + 1 + 1 of 2 and has to wait until the others end on Tuesday.
    host.Assign(3, {{"Crane", 1, 2}});
    Level(network);
    EXPECT_EQ(LevellingSlot(network, 2), 0);
    EXPECT_EQ(LevellingSlot(network, 3), 1);
    EXPECT_EQ(network.Tasks[3].Start, kWed);
}

TEST_F(LevellingTest, EqualStartsPutTheLowerSubprojectFirstAndInterlocksAreCoded) {
    ScheduleNetwork network = Network({1, 1});
    // Subproject 2 is planned and assigned first, so the expected order cannot come from the order
    // of these calls.
    Plan(network, 2, 1, kMon, 0, 1);
    Plan(network, 1, 1, kMon, 0, 1);
    host.Assign(Rec(2, 1), {{"Crane", 1, 1}});
    host.Assign(Rec(1, 1), {{"Crane", 1, 1}});
    Level(network);
    EXPECT_EQ(LevellingSlot(network, Rec(1, 1)), 0);
    // The code 201 is 200 * 1 + 1, task 1 of subproject 1, as in an interlock a user enters.
    EXPECT_EQ(LevellingSlot(network, Rec(2, 1)), 201);
    EXPECT_EQ(Task(network, 2, 1).Start, kTue);
}

TEST_F(LevellingTest, AnOwnOverAllocationIsReportedOnlyAfterTheFirstPosition) {
    ScheduleNetwork network = Network({2});
    Plan(network, 1, 1, kMon, 0, 1);
    Plan(network, 1, 2, kTue, 0, 1);
    host.Assign(1, {{"Crane", 2, 1}});
    host.Assign(2, {{"Truck", 1, 1}});
    Level(network);
    // Task 1 needs two cranes and has one, but it starts first, and the task at the first position
    // is not tested.
    EXPECT_TRUE(host.problems.empty());

    Plan(network, 1, 1, kWed, 0, 1);  // now it starts second
    // Ten characters and 65 spaces make 75, so the message has to carry the description with its
    // padding.
    std::string description = "Lift beams" + std::string(65, ' ');
    network.Tasks[1].Description = description;
    EXPECT_EQ(Level(network), -1);
    ASSERT_EQ(host.problems.size(), 1u);
    EXPECT_EQ(host.problems[0],
              "Cannot level resources.\r\nTask : " + description +
                  "\r\nin project : " + host.SubprojectTitle(1) +
                  "\r\nrequires more of resource: Crane\r\nthan has been specified as "
                  "available.");
}

TEST_F(LevellingTest, AnOwnOverAllocationKeepsTheLevellingSoFar) {
    ScheduleNetwork network = Network({3});
    Plan(network, 1, 1, kMon, 0, 1);
    Plan(network, 1, 2, kMon, 0, 1);
    Plan(network, 1, 3, kWed, 0, 1);
    host.Assign(1, {{"Crane", 1, 1}});
    host.Assign(2, {{"Crane", 1, 1}});
    host.Assign(3, {{"Crane", 3, 1}});
    Level(network);
    // Task 2 was levelled before task 3 turned out to need three cranes of one. The report ends
    // the work but does not undo that slot.
    EXPECT_EQ(LevellingSlot(network, 2), 1);
    EXPECT_EQ(host.problems.size(), 1u);
}

// Insertion sorts are capped at 99,999 comparisons: 447 tasks that arrive in order take
// 99,681, 448 take 100,128.
TEST_F(LevellingTest, FourHundredAndFortySevenTasksInOrderSortAndMoreDoNot) {
    for (int tasks : {447, 448}) {
        ScheduleNetwork network = Network({200, 200, 48});
        // The network is built with 48 slots in the third subproject, and the count is lowered to
        // 47 for the smaller case.
        network.TaskCounts[3] = static_cast<int16_t>(tasks - 400);
        host.resources.clear();
        host.problems.clear();
        int i = 0;
        network.ForEachTask([&](int32_t record) {
            Plan(network, ScheduleNetwork::SubprojectOf(record),
                 record % 200 == 0 ? 200 : record % 200, kMon, 0, 1);
            // A name of its own for each task, so that no conflict arises except the one set up
            // below.
            std::string name = Number(i++);
            host.resources[record].NResources = 1;
            host.resources[record].UsageFactor[1] = 1;
            host.resources[record].Resources[1].Amount = 1;
            host.resources[record].Resources[1].Name = name;
        });
        // Two tasks share one resource, so a levelled run would chain them.
        host.resources[Rec(3, 1)].Resources[1].Name = host.resources[Rec(1, 1)].Resources[1].Name;
        EXPECT_EQ(Level(network), -1);
        if (tasks == 447) {
            EXPECT_TRUE(host.problems.empty());
            // With 447 tasks the sort stays below the cap and the shared resource is levelled. One
            // task more gives the message and an empty slot.
            EXPECT_NE(LevellingSlot(network, Rec(3, 1)), 0);
        } else {
            EXPECT_EQ(host.problems, std::vector<std::string>{kGiveUp});
            EXPECT_EQ(LevellingSlot(network, Rec(3, 1)), 0);
        }
    }
}

TEST_F(LevellingTest, CancelPutsBackTheDatesAndKeepsTheLevellingPredecessors) {
    ScheduleNetwork network = Network({3});
    Plan(network, 1, 1, kMon, 0, 1);
    Plan(network, 1, 2, kMon, 0, 1);
    Plan(network, 1, 3, kMon, 0, 1);
    for (int32_t record : {1, 2, 3}) {
        host.Assign(record, {{"Crane", 1, 1}});
        network.Tasks[record].End = kFri;  // dates as the caller left them
    }
    // Takes in record 0 as well, which holds no task, because records count from 1.
    std::vector<TaskRecord> before(network.Tasks.begin(), network.Tasks.begin() + 4);
    host.cancelAtEventRun = 2;  // before the task at the third position is tested
    Level(network);
    // The first event run comes before the second position is tested, so task 2 already has its
    // predecessor when the cancel arrives. Task 3 is not reached.
    EXPECT_EQ(LevellingSlot(network, 2), 1);
    EXPECT_EQ(LevellingSlot(network, 3), 0);
    // The ends on Friday come back, although the runs in between had worked out other dates.
    EXPECT_EQ(std::vector<TaskRecord>(network.Tasks.begin(), network.Tasks.begin() + 4), before);
}

TEST_F(LevellingTest, AConflictNoCandidateRemovesGivesUpWithThePlainSchedule) {
    // Only this week works: nothing can be moved beyond Friday.
    for (int w = 1; w <= 7; ++w) {
        calendar.WeekdayTable[w].Weekend = -1;
    }
    for (double day = kMon; day <= kFri; ++day) {
        int16_t index = 0;
        InsertCustomDay(day, index);
        calendar.CustomDays[index].Shifts.StartUnit = {32, 0, 0, 0};
        calendar.CustomDays[index].Shifts.EndUnit = {63, -1, -1, 0};
    }
    // Rebuilt after the days have changed, with a start a week before the first task.
    BuildWorkUnitTable(Calendar(), kMon - 7);
    ScheduleNetwork network = Network({2});
    Plan(network, 1, 1, kMon, 0, 1);
    Plan(network, 1, 2, kMon, 0, 5);
    host.Assign(1, {{"Crane", 1, 1}});
    host.Assign(2, {{"Crane", 1, 1}});
    EXPECT_EQ(Level(network), -1);
    EXPECT_EQ(host.problems, std::vector<std::string>{kGiveUp});
    // Task 2 fills Monday to Friday. Behind task 1 it would start on Tuesday and need a fifth
    // working day that does not exist, so the only candidate fails and its slot is cleared again.
    EXPECT_EQ(LevellingSlot(network, 2), 0);
    EXPECT_EQ(network.Tasks[2].Start, kMon);
}

TEST_F(LevellingTest, ACandidateThatClosesACycleDoesNotStopLevelling) {
    ScheduleNetwork network = Network({3});
    Plan(network, 1, 1, kMon, 0, 1);
    Plan(network, 1, 2, kMon, 0, 1);
    Plan(network, 1, 3, kMon, 0, 1);
    Links(network, 1, 3, {2});  // 3 follows 2, so 2 after 3 would be a cycle
    host.Assign(2, {{"Crane", 1, 1}});
    host.Assign(3, {{"Truck", 1, 1}});
    host.Assign(1, {{"Crane", 1, 1}});
    // End order: 1 and 2 (Monday), then 3 (Tuesday). Task 2 is tested against task 1 and
    // follows it; the run succeeds.
    EXPECT_EQ(Level(network), -1);
    EXPECT_EQ(LevellingSlot(network, 2), 1);
    // Task 1 keeps Monday, task 2 moves to Tuesday, and task 3 follows it to Wednesday through its
    // ordinary link.
    EXPECT_EQ(network.Tasks[3].Start, kWed);
}

TEST_F(LevellingTest, EveryRunReportsTheValuesItRemoved) {
    ScheduleNetwork network = Network({2});
    Plan(network, 1, 1, kMon, 0, 1);
    Plan(network, 1, 2, kMon, 0, 1);
    // The subproject has two tasks, so 9 names none and the schedule run removes it.
    Links(network, 1, 1, {9});
    host.Assign(1, {{"Crane", 1, 1}});
    host.Assign(2, {{"Crane", 1, 1}});
    Level(network);
    // One report with one line is expected, although levelling schedules the network more than
    // once. The line joins the task's description and the name of its subproject.
    EXPECT_EQ(host.removals, std::vector<std::vector<std::string>>{{"T1.1 \\ Sub 1"}});
}

}  // namespace
}  // namespace kv::test
