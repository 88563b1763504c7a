// The schedule run, the ALAP pass and the cycle test of the engine against their
// step-by-step forms on thousands of random networks: invalid values, cycles, interlocks,
// levelling slots, ALAP tasks, odd durations and visiting orders included. Every observable
// result must agree.

#include <algorithm>
#include <cstdio>
#include <optional>
#include <random>

#include "model/calendar/calendar_model.h"
#include "model/schedule/alap_pass.h"
#include "model/schedule/critical_path.h"
#include "model/schedule/link_graph.h"
#include "model/schedule/schedule_pass.h"
#include "tests/model/schedule/literal_passes.h"
#include "tests/model/schedule/schedule_fixture.h"
#include "tests/support/long_runs.h"

namespace kv::test {
namespace {

// Builds random networks, calendars and settings, and compares the engine's results with those of
// the literal forms. A test makes two equal copies, runs one implementation on each and compares
// every task and link record afterwards. The helpers draw from one shared generator, so an added
// or removed draw changes all networks that follow it.
class DifferentialTest : public ScheduleTest {
  protected:
    // Both bounds are included.
    int Pick(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random_); }
    // The draw runs from 1 to 100, so 0 percent never holds and 100 percent always does.
    bool Chance(int percent) { return Pick(1, 100) <= percent; }

    // A predecessor value for a task of subproject s: mostly an earlier task (so that most
    // networks can be scheduled), sometimes any task, an interlock, or a value naming none.
    int16_t RandomLink(const ScheduleNetwork& network, int32_t s, int32_t t) {
        // One draw selects the kind. The first task of a subproject has no earlier task, so its
        // draws up to 55 fall through to the interlocks, which then get 75 percent instead of 20.
        int kind = Pick(1, 100);
        if (kind <= 55 && t > 1) {
            return static_cast<int16_t>(Pick(1, t - 1));
        }
        if (kind <= 75) {
            int32_t p = Pick(1, network.SubprojectCount);
            // An empty subproject counts as one task, because Pick needs a range that is not
            // empty. The value then names a task that does not exist, such as 401 for an empty
            // subproject 2. The subproject drawn may also be the task's own.
            int32_t count = std::max<int32_t>(network.TaskCounts[p], 1);
            return static_cast<int16_t>(200 * p + Pick(1, count));
        }
        if (kind <= 85) {
            // The upper bound lies two past the last task, so the value can name the task itself,
            // a later one or none.
            return static_cast<int16_t>(Pick(1, network.TaskCounts[s] + 2));
        }
        // Values below, between and beyond the valid codes. 401 is 200 * 2 + 1, so it does name a
        // task when a second subproject with tasks exists.
        const int16_t invalid[] = {-3, 199, 200, 401, 20001, 30000};
        return invalid[Pick(0, 5)];
    }

    ScheduleNetwork RandomNetwork(int maxSubprojects = 4, int maxTasks = 12) {
        int subprojects = Pick(1, maxSubprojects);
        // Subprojects count from 1, so entry 0 only fills the place. A count of 0 is allowed, and
        // so a network may hold no task at all.
        std::vector<int16_t> counts{0};
        for (int s = 1; s <= subprojects; ++s) {
            counts.push_back(static_cast<int16_t>(Pick(0, maxTasks)));
        }
        ScheduleNetwork network = ScheduleNetwork::WithCounts(counts);
        // Entries 1 to 9 get the names B to J. That covers the nine subprojects of the largest
        // networks built here, whatever number was drawn.
        network.SubprojectNames.resize(10);
        for (size_t s = 1; s < network.SubprojectNames.size(); ++s) {
            network.SubprojectNames[s] = std::string(1, static_cast<char>('A' + s));
        }
        network.ProjectStartDate = kMon + Pick(-5, 5);
        network.ForEachTask([&](int32_t record) {
            int32_t s = ScheduleNetwork::SubprojectOf(record);
            // The number within the subproject, from 1: record 203 lies in subproject 2 and is its
            // task 3.
            int32_t t = record - (s - 1) * 200;
            TaskRecord& task = network.Tasks[record];
            // Each task has its own description, so removal logs that name different tasks cannot
            // compare equal by chance.
            task.Description = std::to_string(record);
            task.Start = kMon + Pick(-10, 30);
            // One in ten start units may fall outside the day's range of 0 to 31. Durations and
            // percentages get such stray values as well.
            task.StartUnit = static_cast<int16_t>(Chance(90) ? Pick(0, 31) : Pick(-2, 40));
            task.End = task.Start + Pick(0, 10);
            task.EndUnit = static_cast<int16_t>(Pick(0, 31));
            task.Duration = static_cast<int16_t>(Chance(95) ? Pick(0, 4) : Pick(-1, 60));
            task.DurationUnits = static_cast<int16_t>(Chance(90) ? Pick(0, 8) : Pick(-3, 40));
            task.Asap = Chance(30) ? 0 : -1;
            network.PercentComplete[record] =
                static_cast<int16_t>(Chance(80) ? Pick(0, 100) : Pick(-10, 120));
            PredecessorRecord& links = network.Links[record];
            int used = Pick(0, 5);
            // Slots within the used range stay 0 in 15 percent of the cases, so gaps occur between
            // the links and code that stops at the first empty slot would be found out.
            for (int m = 1; m <= used; ++m) {
                links.words[m] = Chance(85) ? RandomLink(network, s, t) : 0;
            }
            links.words[PredecessorRecord::kLevellingSlot] =
                Chance(20) ? RandomLink(network, s, t) : 0;
            // Starts the mark word at either value, as an earlier pass may have left it, so both
            // forms have to cope with old marks.
            links.words[PredecessorRecord::kMarkWord] = static_cast<int16_t>(Pick(-1, 0));
        });
        return network;
    }

    // Weekends, holidays and custom days over two decades, so that long chains of tasks make
    // the run rebuild its work-unit table many times.
    void SparseCalendar() {
        calendar.resetDays();
        for (int w = 1; w <= 7; ++w) {
            calendar.WeekdayTable[w].Weekend = Chance(40) ? -1 : 0;
        }
        // The loop above can turn all seven weekdays off. This puts one of the days 2 to 6 back to
        // work, so that long tasks can find an end.
        calendar.WeekdayTable[Pick(2, 6)].Weekend = 0;
        for (int i = 0; i < 60; ++i) {
            InsertHoliday(kMon + Pick(-100, 7000));
        }
        for (int i = 0; i < 30; ++i) {
            int16_t index = 0;
            const double day = kMon + Pick(-100, 7000);
            // A day drawn twice keeps its first entry, so fewer than 30 custom days may result.
            if (!FindCustomDay(Calendar(), day, index)) {
                InsertCustomDay(day, index);
                DayShifts& shifts = calendar.CustomDays[index].Shifts;
                shifts.StartUnit[0] = static_cast<int16_t>(Pick(0, 60));
                // The end unit is inclusive, so an offset of -1 gives an empty shift, for instance
                // 20 to 19, and 0 gives one of a single quarter.
                shifts.EndUnit[0] = static_cast<int16_t>(shifts.StartUnit[0] + Pick(-1, 30));
                // An end of -1 lies before any start and keeps the second and third shifts empty.
                shifts.EndUnit[1] = shifts.EndUnit[2] = -1;
            }
        }
        // As the calendar window does after a change.
        BuildWorkUnitTable(Calendar(), kMon);
    }

    // Compares the encoded form of the records, not their fields. A failed ASSERT leaves only the
    // lambda, so the loop goes on to the next task, and the caller has to ask HasFatalFailure
    // before it continues.
    static void ExpectSameBytes(const ScheduleNetwork& engine, const ScheduleNetwork& literal,
                                int round) {
        engine.ForEachTask([&](int32_t record) {
            ASSERT_EQ(engine.Tasks[record].Encode(), literal.Tasks[record].Encode())
                << "round " << round << ", task " << record;
            ASSERT_EQ(engine.Links[record].Encode(), literal.Links[record].Encode())
                << "round " << round << ", task " << record;
        });
    }

    void RandomSettings() {
        settings.LevellingEnabled = Chance(30) ? -1 : 0;
        // The reference day ranges from before the first tasks to well after many of them, so that
        // tasks fall on either side of it.
        settings.LateReferenceDay = kMon + Pick(-5, 40);
    }

    // As with the byte comparison, a failure here does not end the calling test by itself.
    void ExpectSame(const ScheduleNetwork& engine, const ScheduleNetwork& literal, int round) {
        engine.ForEachTask([&](int32_t record) {
            ASSERT_EQ(engine.Tasks[record], literal.Tasks[record])
                << "round " << round << ", task " << record;
            ASSERT_EQ(engine.Links[record], literal.Links[record])
                << "round " << round << ", task " << record;
        });
    }

    // Runs the scheduler on engine and the step-by-step form on literal, which start alike;
    // their results, logs and project starts agree.
    void RunBoth(ScheduleNetwork& engine, ScheduleState& engineState, ScheduleNetwork& literal,
                 ScheduleState& literalState, int round, ScheduleRunResult& engineRun) {
        // Every other round over links the caller keeps, as a reschedule does: the run then
        // works the dates out in the links' own order.
        std::optional<LinkGraph> keptLinks;
        engineRun = ScheduleAllSubprojects(engine, engineState, settings, nullptr,
                                           round % 2 == 0 ? &keptLinks : nullptr);
        ScheduleRunResult literalRun =
            LiteralScheduleAllSubprojects(literal, literalState, settings);
        // ASSERT macros return from the function they stand in and need it to be void. The
        // engine's result therefore leaves through a parameter, and callers check HasFatalFailure.
        ASSERT_EQ(engineRun.Result, literalRun.Result) << "round " << round;
        ASSERT_EQ(engineRun.RemovalLog, literalRun.RemovalLog) << "round " << round;
        ASSERT_EQ(engine.ProjectStartDate, literal.ProjectStartDate) << "round " << round;
    }

    // Prints one line per task. Dates appear as days from kMon, so a task that starts on Wednesday
    // unit 4 shows S=2/4, while the project start in the heading is the plain value.
    static void Dump(const ScheduleNetwork& n, const char* title) {
        std::printf("== %s PSD=%g\n", title, n.ProjectStartDate);
        n.ForEachTask([&](int32_t r) {
            const TaskRecord& t = n.Tasks[r];
            const auto& w = n.Links[r].words;
            std::printf(
                "%4d S=%g/%d E=%g/%d P=%g/%d D=%d/%d asap=%d late=%d pc=%d L=[%d %d %d %d %d | %d] "
                "m=%d\n",
                r, t.Start - kMon, t.StartUnit, t.End - kMon, t.EndUnit, t.ProgressDate - kMon,
                t.ProgressUnit, t.Duration, t.DurationUnits, t.Asap, t.Late, n.PercentComplete[r],
                w[1], w[2], w[3], w[4], w[5], w[6], w[7]);
        });
    }
    // Each test gets a fixture object of its own, so it starts from this seed whichever tests ran
    // before, and a failing round can be repeated. The distribution's results may differ between
    // standard libraries, so round numbers match only within one.
    std::mt19937 random_{20240101};
};

TEST_F(DifferentialTest, ScheduleRunAgreesWithItsStepByStepForm) {
    int succeeded = 0;
    int logged = 0;
    const int rounds = CasesToTry(1000, 12000);
    for (int round = 0; round < rounds; ++round) {
        RandomSettings();
        // Covers the four options, so the marking at the end of the run is compared too.
        settings.CriticalPath = static_cast<CriticalPathOption>(Pick(0, 3));
        ScheduleNetwork engine = RandomNetwork();
        // A flag other than -1 or 0, as a damaged file may hold, is not ASAP either.
        engine.ForEachTask([&](int32_t record) {
            // Only flags that are already 0 change, so the share of ASAP tasks stays as drawn.
            if (engine.Tasks[record].Asap == 0 && Chance(10)) {
                engine.Tasks[record].Asap = static_cast<int16_t>(Pick(1, 3));
            }
        });
        ScheduleState engineState;
        // A cached order in any sequence of the tasks, one that no longer fits, the one an
        // earlier run left, or none.
        int32_t total = engine.TotalTasks();
        if (Chance(25)) {
            // The earlier run works on a copy. The engine keeps its unscheduled network and gets
            // only the state that run left behind.
            ScheduleNetwork earlier = engine;
            ScheduleAllSubprojects(earlier, engineState, settings);
        } else if (Chance(80) && total > 0) {
            std::vector<ScheduleOrderEntry> order;
            engine.ForEachTask([&](int32_t record) {
                int32_t s = ScheduleNetwork::SubprojectOf(record);
                order.push_back(
                    {static_cast<int16_t>(s), static_cast<int16_t>(record - (s - 1) * 200)});
            });
            std::shuffle(order.begin(), order.end(), random_);
            if (Chance(10)) {
                // Repeats the first entry in place of the last, so that with two or more tasks one
                // is listed twice and another is missing. The count still fits, so the count alone
                // cannot show that the order is unusable.
                order.back() = order.front();
            }
            // The cached order counts from 1, so entry 0 is left alone.
            std::copy(order.begin(), order.end(), engineState.ScheduleOrder.begin() + 1);
            engineState.ScheduleOrderTaskCount = static_cast<int16_t>(total);
        }
        // Copied only after the flags and the cached order are final, since both sides must start
        // from the same input.
        ScheduleNetwork literal = engine;
        ScheduleState literalState = engineState;

        ScheduleRunResult engineRun;
        RunBoth(engine, engineState, literal, literalState, round, engineRun);
        if (HasFatalFailure()) {
            return;
        }
        ASSERT_EQ(engineState.ScheduleOrderTaskCount, literalState.ScheduleOrderTaskCount);
        // Compares entry 0 and the entries of all tasks. What lies beyond them in the array is not
        // part of the result.
        ASSERT_TRUE(std::equal(engineState.ScheduleOrder.begin(),
                               engineState.ScheduleOrder.begin() + total + 1,
                               literalState.ScheduleOrder.begin()))
            << "round " << round;
        ASSERT_EQ(engineState.ProjectLatestEnd, literalState.ProjectLatestEnd);
        ASSERT_EQ(engineState.ProjectLatestEndUnit, literalState.ProjectLatestEndUnit);
        ExpectSame(engine, literal, round);
        if (HasFatalFailure()) {
            return;
        }
        succeeded += engineRun.Result == -1 ? 1 : 0;
        // Counts runs whose removal log has at least two lines, which also compares the order of
        // the lines.
        logged += engineRun.RemovalLog.size() > 1 ? 1 : 0;
    }
    // Both outcomes and logs of several lines occurred.
    EXPECT_GT(succeeded, rounds / 20);
    EXPECT_LT(succeeded, rounds * 19 / 20);
    EXPECT_GT(logged, rounds / 20);
}

// Chains of long tasks on a sparse calendar: the run works through decades of days.
TEST_F(DifferentialTest, LongRunsOnASparseCalendarAgreeWithTheStepByStepForm) {
    int succeeded = 0;
    for (int round = 0; round < 100; ++round) {
        // Each calendar serves ten rounds, so several networks meet the same mix of days.
        if (round % 10 == 0) {
            SparseCalendar();
        }
        RandomSettings();
        ScheduleNetwork engine = RandomNetwork(4, 40);
        // Mostly chains through earlier tasks, so that most runs place every task.
        engine.ForEachTask([&](int32_t record) {
            // Up to 400 working days a task, against 4 in the usual networks. One task in five
            // gets no whole days, so short steps occur between the long ones.
            engine.Tasks[record].Duration = static_cast<int16_t>(Chance(20) ? 0 : Pick(1, 400));
            const int32_t t = record - (ScheduleNetwork::SubprojectOf(record) - 1) * 200;
            for (int m = 1; m <= PredecessorRecord::kSlots && t > 1; ++m) {
                int16_t& value = engine.Links[record].words[m];
                if (value != 0 && Chance(90)) {
                    // Points the link at one of the four tasks before this one: task 10 gets 6 to
                    // 9 and task 2 can only get 1. Links that lead backwards cannot close a cycle,
                    // and the tenth left unchanged still can.
                    value = static_cast<int16_t>(Pick(std::max(1, t - 4), t - 1));
                }
            }
        });
        ScheduleNetwork literal = engine;
        ScheduleState engineState;
        ScheduleState literalState;
        ScheduleRunResult engineRun;
        RunBoth(engine, engineState, literal, literalState, round, engineRun);
        if (HasFatalFailure()) {
            return;
        }
        ExpectSameBytes(engine, literal, round);
        if (HasFatalFailure()) {
            return;
        }
        succeeded += engineRun.Result == -1 ? 1 : 0;
    }
    // Without enough runs that place their tasks, the long spans this test is about would hardly
    // be reached.
    EXPECT_GT(succeeded, 10);
}

// Levelling repeats runs over one network, changing a levelling slot between them, and lets
// the runs share a memo of the tasks' dates.
TEST_F(DifferentialTest, RepeatedRunsSharingAMemoAgreeWithFreshRuns) {
    for (int round = 0; round < 1000; ++round) {
        RandomSettings();
        ScheduleNetwork withMemo = RandomNetwork();
        ScheduleNetwork fresh = withMemo;
        ScheduleState memoState;
        ScheduleState freshState;
        // The memo lives for one round, because its contents belong to the tasks of one network.
        TaskDatesMemo memo;
        // Each run starts from the dates the run before has left, on both sides, so a difference
        // would carry over into the later runs.
        for (int run = 0; run < 6; ++run) {
            ScheduleRunResult memoRun =
                ScheduleAllSubprojects(withMemo, memoState, settings, &memo);
            ScheduleRunResult freshRun = ScheduleAllSubprojects(fresh, freshState, settings);
            ASSERT_EQ(memoRun.Result, freshRun.Result) << "round " << round;
            ASSERT_EQ(memoRun.RemovalLog, freshRun.RemovalLog) << "round " << round;
            ExpectSame(withMemo, fresh, round);
            if (HasFatalFailure()) {
                return;
            }
            if (withMemo.TotalTasks() == 0) {
                // Without a task there is no slot to change, and the search below would leave
                // record at 0.
                break;
            }
            // The next candidate: another levelling predecessor for some task.
            int32_t record = 0;
            withMemo.ForEachTask([&](int32_t r) {
                // The first task is always taken and each later one replaces it with a chance of
                // 20 percent, so a valid record comes out in any case.
                if (record == 0 || Chance(20)) {
                    record = r;
                }
            });
            // Passing 1 as the task number skips the branch for earlier tasks, so the value is an
            // interlock, any task of the subproject or a stray value, and may well close a cycle.
            int16_t value = RandomLink(withMemo, ScheduleNetwork::SubprojectOf(record), 1);
            withMemo.Links[record].words[PredecessorRecord::kLevellingSlot] = value;
            // The same change goes into both networks. Only the memo may tell the two sides apart.
            fresh.Links[record].words[PredecessorRecord::kLevellingSlot] = value;
        }
    }
}

TEST_F(DifferentialTest, AlapPassAgreesWithItsStepByStepForm) {
    int scheduled = 0;
    const int rounds = CasesToTry(300, 8000);
    for (int round = 0; round < rounds; ++round) {
        RandomSettings();
        ScheduleNetwork original = RandomNetwork();
        // On the raw network, and on the one the forward pass leaves behind.
        ScheduleNetwork afterForward = original;
        bool forwardSucceeded =
            ScheduleAllSubprojects(afterForward, schedule, settings).Result == -1;
        scheduled += forwardSucceeded ? 1 : 0;
        for (const ScheduleNetwork* input : {&original, &afterForward}) {
            ScheduleNetwork engine = *input;
            ScheduleNetwork literal = *input;
            // The literal form gets a new state each time, while the engine goes on with the one
            // the forward run and earlier rounds have used. Equal results show that nothing left
            // in it matters.
            ScheduleState literalState;
            int16_t engineResult = ScheduleAlapTasks(engine, schedule, settings);
            int16_t literalResult = LiteralScheduleAlapTasks(literal, literalState, settings);
            ASSERT_EQ(engineResult, literalResult) << "round " << round;
            ASSERT_EQ(schedule.ProjectLatestEnd, literalState.ProjectLatestEnd);
            ASSERT_EQ(schedule.ProjectLatestEndUnit, literalState.ProjectLatestEndUnit);
            ExpectSame(engine, literal, round);
            // Stops at the first difference and prints the input with both results, since the
            // failure message shows only single records.
            if (HasFatalFailure()) {
                std::printf("levelling %d lateref %g\n", settings.LevellingEnabled,
                            settings.LateReferenceDay - kMon);
                Dump(*input, "input");
                Dump(engine, "engine");
                Dump(literal, "literal");
                return;
            }
        }
    }
    // Both kinds of network occurred.
    EXPECT_GT(scheduled, rounds / 20);
    EXPECT_LT(scheduled, rounds * 9 / 10);
}

TEST_F(DifferentialTest, CriticalPathAgreesWithItsStepByStepForm) {
    for (int round = 0; round < 3000; ++round) {
        RandomSettings();
        settings.CriticalPath =
            Chance(80) ? CriticalPathOption::Normal : static_cast<CriticalPathOption>(Pick(0, 3));
        ScheduleNetwork engine = RandomNetwork();
        // Few distinct ends, so that ties are common.
        if (Chance(50)) {
            engine.ForEachTask([&](int32_t record) {
                // Three days with two units each make six possible ends, so many tasks share the
                // latest one.
                engine.Tasks[record].End = kMon + Pick(0, 2);
                engine.Tasks[record].EndUnit = static_cast<int16_t>(Pick(0, 1));
            });
        }
        ScheduleNetwork literal = engine;
        // The marking runs on networks that were never scheduled, so the walk also meets cycles,
        // stray links and ends that contradict the links.
        MarkCriticalPath(engine, settings);
        LiteralMarkCriticalPath(literal, settings);
        ExpectSame(engine, literal, round);
        if (HasFatalFailure()) {
            return;
        }
    }
}

// Thousands of tasks with few distinct ends: the chain heads fill up, and walks stop early.
TEST_F(DifferentialTest, CriticalPathOfLargeNetworksAgreesWithItsStepByStepForm) {
    for (int round = 0; round < 12; ++round) {
        RandomSettings();
        settings.CriticalPath = CriticalPathOption::Normal;
        // Nine subprojects of up to 200 tasks give at most 1800 tasks.
        ScheduleNetwork engine = RandomNetwork(9, 200);
        engine.ForEachTask([&](int32_t record) {
            engine.Tasks[record].End = kMon + Pick(0, 2);
            engine.Tasks[record].EndUnit = static_cast<int16_t>(Pick(0, 1));
        });
        ScheduleNetwork literal = engine;
        MarkCriticalPath(engine, settings);
        LiteralMarkCriticalPath(literal, settings);
        ExpectSame(engine, literal, round);
        if (HasFatalFailure()) {
            return;
        }
    }
}

TEST_F(DifferentialTest, CycleTestAgreesWithItsStepByStepForm) {
    int withoutCycle = 0;
    for (int round = 0; round < 3000; ++round) {
        ScheduleNetwork engine = RandomNetwork();
        ScheduleNetwork literal = engine;
        int16_t result = HasNoDependencyCycle(engine);
        ASSERT_EQ(result, LiteralHasNoDependencyCycle(literal)) << "round " << round;
        withoutCycle += result == -1 ? 1 : 0;
        // The cycle test takes the network itself, so the comparison also covers what it leaves in
        // the records.
        ExpectSame(engine, literal, round);
        if (HasFatalFailure()) {
            return;
        }
    }
    // Networks with and without a cycle must each make up more than a tenth of the 3000 rounds.
    EXPECT_GT(withoutCycle, 300);
    EXPECT_LT(withoutCycle, 2700);
}

}  // namespace
}  // namespace kv::test
