/*
 * Checks which tasks are marked critical, with -1 in their Critical flag. The marking starts from
 * the tasks that end last in the whole network and walks back through their predecessors,
 * following those that end latest. Tests either run the scheduler, which also marks the path, or
 * set end dates by hand and call the marking alone. The option in settings has to be chosen before
 * the marking runs.
 */
#include "model/schedule/critical_path.h"

#include "model/schedule/schedule_pass.h"
#include "tests/model/schedule/schedule_fixture.h"

namespace kv::test {
namespace {

class CriticalPathTest : public ScheduleTest {
  protected:
    // Records 1.. of subproject 1 that are critical.
    static std::vector<int32_t> Critical(const ScheduleNetwork& network) {
        // The records come in ForEachTask order over the whole network, so the second task of
        // subproject 2 would be listed as 202.
        std::vector<int32_t> critical;
        network.ForEachTask([&](int32_t record) {
            if (network.Tasks[record].Critical == -1) {
                critical.push_back(record);
            }
        });
        return critical;
    }
    // A -> B -> C one day each from Monday, and D of `dDays` days from Monday, unlinked.
    ScheduleNetwork ChainAndLoner(int16_t dDays) {
        ScheduleNetwork network = Network({4});
        for (int t = 1; t <= 3; ++t) {
            Plan(network, 1, t, kMon, 0, 1);
        }
        Plan(network, 1, 4, kMon, 0, dDays);
        Links(network, 1, 2, {1});
        Links(network, 1, 3, {2});
        // The run marks the critical path as well, under the option that settings holds at this
        // moment, so a caller sets the option first.
        EXPECT_EQ(ScheduleAllSubprojects(network, schedule, settings).Result, -1);
        return network;
    }
};

TEST_F(CriticalPathTest, AllCriticalAndNoneCriticalMarkEveryTaskWithoutAWalk) {
    ScheduleNetwork network = ChainAndLoner(2);
    // D ends a day before C and has no links, so it would not be critical by its dates. Here it is
    // marked all the same.
    settings.CriticalPath = CriticalPathOption::AllCritical;
    MarkCriticalPath(network, settings);
    EXPECT_EQ(Critical(network), (std::vector<int32_t>{1, 2, 3, 4}));
    // This call works on flags the one before has set to -1, so it also has to clear them.
    settings.CriticalPath = CriticalPathOption::NonCritical;
    MarkCriticalPath(network, settings);
    EXPECT_TRUE(Critical(network).empty());
}

TEST_F(CriticalPathTest, TheChainThatEndsLastIsCritical) {
    for (CriticalPathOption option : {CriticalPathOption::Normal, CriticalPathOption::Important}) {
        settings.CriticalPath = option;
        ScheduleNetwork network = ChainAndLoner(2);  // D ends Tuesday, C Wednesday
        EXPECT_EQ(Critical(network), (std::vector<int32_t>{1, 2, 3}));
        network = ChainAndLoner(3);  // D ends with C: both chains
        EXPECT_EQ(Critical(network), (std::vector<int32_t>{1, 2, 3, 4}));
    }
}

TEST_F(CriticalPathTest, PredecessorsThatEndTogetherAreAllFollowed) {
    ScheduleNetwork network = Network({6});
    Plan(network, 1, 1, kMon, 0, 1);  // A, before it X
    Plan(network, 1, 2, kMon, 0, 1);  // B, before it Y
    Plan(network, 1, 3, kMon, 0, 1);  // C after A and B
    Plan(network, 1, 4, kMon, 0, 0, 4);
    Plan(network, 1, 5, kMon, 0, 0, 4);
    Links(network, 1, 3, {1, 2});
    Links(network, 1, 1, {4});
    Links(network, 1, 2, {5});
    Plan(network, 1, 6, kMon, 0, 0, 1);  // an early loner
    ScheduleAllSubprojects(network, schedule, settings);
    // X and Y take units 0 to 3 of Monday, so A and B both end on Tuesday unit 3. The tie makes
    // the walk from C follow both branches.
    EXPECT_EQ(Critical(network), (std::vector<int32_t>{1, 2, 3, 4, 5}));

    // B now ends on Tuesday unit 2 and A still on unit 3. C waits for A alone, so B and the task
    // before it drop out.
    Plan(network, 1, 2, kMon, 0, 0, 31);  // B now ends one quarter before A
    ScheduleAllSubprojects(network, schedule, settings);
    EXPECT_EQ(Critical(network), (std::vector<int32_t>{1, 3, 4}));
}

TEST_F(CriticalPathTest, TheWalkFollowsInterlocksAndTheLatestEndOfAllSubprojects) {
    ScheduleNetwork network = Network({2, 2});
    Plan(network, 1, 1, kMon, 0, 2);
    Plan(network, 1, 2, kMon, 0, 1);
    Plan(network, 2, 1, kMon, 0, 1);
    Plan(network, 2, 2, kMon, 0, 1);
    // 201 is 200 * 1 + 1, the code for task 1 of subproject 1.
    Links(network, 2, 2, {201});
    ScheduleAllSubprojects(network, schedule, settings);
    // Task 2 of subproject 2 ends last, on Wednesday. Task 1 of subproject 1 ends on Tuesday and
    // becomes critical only through the interlock, not for being the last of its own subproject.
    EXPECT_EQ(Critical(network), (std::vector<int32_t>{Rec(1, 1), Rec(2, 2)}));
}

TEST_F(CriticalPathTest, ASingleTaskIsCritical) {
    ScheduleNetwork network = Network({1});
    ScheduleAllSubprojects(network, schedule, settings);
    EXPECT_EQ(Critical(network), std::vector<int32_t>{1});
}

TEST_F(CriticalPathTest, TheLastSlotOfASubprojectWalksWithinItsSubproject) {
    // Record 200 is the last slot of subproject 1, where dividing by 200 without subtracting 1
    // first would give subproject 2. That subproject has a task 3 too, so a wrong step would mark
    // record 203 in place of 3.
    ScheduleNetwork network = Network({200, 3});
    Plan(network, 1, 200, kWed, 0, 1);
    Plan(network, 1, 3, kMon, 0, 1);
    Links(network, 1, 200, {3});
    Plan(network, 2, 3, kMon, 0, 1);
    ScheduleAllSubprojects(network, schedule, settings);
    EXPECT_EQ(Critical(network), (std::vector<int32_t>{3, 200}));
}

TEST_F(CriticalPathTest, TheLevellingSlotIsWalkedOnlyWhileLevellingIsOn) {
    ScheduleNetwork network = Network({2});
    // The dates are set by hand and no run follows, so the marking is tested apart from the
    // scheduler.
    network.Tasks[1].End = kMon;
    network.Tasks[2].End = kTue;
    network.Links[2].words[PredecessorRecord::kLevellingSlot] = 1;
    MarkCriticalPath(network, settings);
    EXPECT_EQ(Critical(network), std::vector<int32_t>{2});

    // Only the setting changes. The same link in the levelling slot now leads the walk from task 2
    // to task 1.
    settings.LevellingEnabled = -1;
    MarkCriticalPath(network, settings);
    EXPECT_EQ(Critical(network), (std::vector<int32_t>{1, 2}));
}

// A levelling predecessor can close a cycle; a walk called on such links ends.
TEST_F(CriticalPathTest, AWalkRoundACycleEnds) {
    ScheduleNetwork network = Network({2});
    network.Tasks[1].End = kTue;
    network.Tasks[2].End = kMon;
    Links(network, 1, 1, {2});
    Links(network, 1, 2, {1});
    // Task 1 ends last and heads the walk, which goes to task 2 and from there back to task 1,
    // where it has to stop.
    MarkCriticalPath(network, settings);
    EXPECT_EQ(Critical(network), (std::vector<int32_t>{1, 2}));
}

TEST_F(CriticalPathTest, OnlyTheFirstThousandTasksEndingLastHeadAWalk) {
    ScheduleNetwork network = Network({200, 200, 200, 200, 200, 200});
    std::vector<int32_t> latest;
    network.ForEachTask([&](int32_t record) {
        // Each of the 1001 tasks ends on Tuesday and none has a link, so a task can become
        // critical only as the head of a walk. The last of them, record 1001, is one too many.
        if (latest.size() < 1001) {
            network.Tasks[record].End = kTue;
            latest.push_back(record);
        }
    });
    MarkCriticalPath(network, settings);
    std::vector<int32_t> critical = Critical(network);
    EXPECT_EQ(critical, std::vector<int32_t>(latest.begin(), latest.begin() + 1000));
}

}  // namespace
}  // namespace kv::test
