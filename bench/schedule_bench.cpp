// A full reschedule of the largest project (100 subprojects of 200 tasks, each task with five
// distinct predecessors, about one link in ten an interlock) and of smaller ones, with the
// cached visiting order and with a fresh one, and after an edit of one task's duration; and
// resource levelling of 400 tasks sharing 10 resources.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include "app/shared_state.h"
#include "base/day_number.h"
#include "bench/bench_program.h"
#include "model/calendar/working_time.h"
#include "model/schedule/reschedule.h"
#include "model/schedule/schedule_network.h"
#include "model/schedule/schedule_state.h"
#include "model/tasks/work_files.h"

namespace {

using namespace kv;

const double kMonday = DayNumberFromDate(2024, 1, 1);

// About one link in ten is an interlock; the rest name one of the 16 tasks worked on
// just before, as a task close to the start of its subproject does with interlocks.
template <class Pick>
PredecessorRecord FiveLinks(int s, int rank, const std::vector<int>& workOrder, Pick& pick) {
    PredecessorRecord links;
    const int available = rank + (s > 1 ? 200 * (s - 1) : 0);
    const int count = std::min(PredecessorRecord::kSlots, available);
    for (int m = 1; m <= count;) {
        const bool interlock = s > 1 && (rank == 0 || pick(0, 9) == 0);
        const int value = interlock ? 200 * pick(1, s - 1) + pick(1, 200)
                                    : workOrder[pick(std::max(0, rank - 16), rank - 1)];
        const auto word = static_cast<int16_t>(value);
        if (std::find(links.words.begin() + 1, links.words.begin() + m, word) ==
            links.words.begin() + m) {
            links.words[m++] = word;
        }
    }
    return links;
}

// A program with its work files open and a project written into them.
class World {
  public:
    World() {
        Shared().ReferenceDate = kMonday;
        Shared().ProjectStartDate = kMonday;
        BuildWorkUnitTable(Calendar(), kMonday);
    }

    // A random acyclic network: within a subproject, tasks follow tasks that come shortly
    // before them in a random order of work (not the order of their records); an interlock
    // follows a task of an earlier subproject. Every task has five distinct predecessors but
    // the first few of the first subproject, which have fewer before them.
    void MakeNetwork(int subprojects, std::mt19937& random) {
        SharedState& shared = Shared();
        shared.SubprojectCount = static_cast<int16_t>(subprojects);
        auto pick = [&](int low, int high) {
            return std::uniform_int_distribution<int>(low, high)(random);
        };
        for (int s = 1; s <= subprojects; ++s) {
            shared.SubprojectTable[s].NTasks = 200;
            shared.SubprojectTable[s].Name = "Phase";
            std::vector<int> workOrder(200);
            for (int i = 0; i < 200; ++i) {
                workOrder[i] = i + 1;
            }
            std::shuffle(workOrder.begin(), workOrder.end(), random);
            for (int rank = 0; rank < 200; ++rank) {
                int t = workOrder[rank];
                int32_t record = SlotRecordNumber(s, t);
                TaskRecord task;
                task.Description = "Task";
                task.Start = kMonday;
                task.Duration = static_cast<int16_t>(pick(0, 19) == 0 ? 0 : pick(1, 5));
                task.DurationUnits = static_cast<int16_t>(pick(0, 3) == 0 ? pick(1, 31) : 0);
                task.Asap = pick(0, 49) == 0 ? 0 : -1;
                PredecessorRecord links = FiveLinks(s, rank, workOrder, pick);
                TaskResourceRecord resources;
                resources.PercentComplete =
                    static_cast<int16_t>(pick(0, 3) == 0 ? pick(0, 100) : 0);
                Work().all.tasks.Write(record, task);
                Work().all.predecessors.Write(record, links);
                Work().all.resources.Write(record, resources);
            }
        }
    }

    bench::BenchProgram program_;
    ScheduleState schedule_;

    ScheduleStateScope scheduleScope_{schedule_};
};

enum class BeforeEachRun { Nothing, FreshOrder, EditOneTask };

// Gives a random task another duration of 1 to 5 days, as the user's edit of one task does.
void EditOneTask(int subprojects, std::mt19937& random) {
    const int32_t record = std::uniform_int_distribution<int32_t>(1, subprojects * 200)(random);
    TaskRecord task = Work().all.tasks.Read(record);
    task.Duration = static_cast<int16_t>(task.Duration % 5 + 1);
    Work().all.tasks.Write(record, task);
}

void RescheduleProject(benchmark::State& state, BeforeEachRun before) {
    World world;
    std::mt19937 random(7);
    const int subprojects = static_cast<int>(state.range(0));
    world.MakeNetwork(subprojects, random);
    if (Reschedule() != -1) {
        state.SkipWithError("the project could not be scheduled");
        return;
    }
    for (auto _ : state) {
        if (before == BeforeEachRun::FreshOrder) {
            Schedule().ScheduleOrder[1].Task = 0;
        } else if (before == BeforeEachRun::EditOneTask) {
            state.PauseTiming();
            EditOneTask(subprojects, random);
            state.ResumeTiming();
        }
        if (Reschedule() != -1) {
            state.SkipWithError("the project could not be scheduled");
            return;
        }
    }
    // Every run of this program reports the same counters, so that its CSV has one header.
    state.counters["tasks"] = static_cast<double>(state.range(0) * 200);
    state.counters["levelled_tasks"] = 0;
}

// 400 tasks in two subprojects, in chains, each using one of 10 resources of which two units
// are available; all start on the same Monday.
void LevelResources(benchmark::State& state) {
    World world;
    std::mt19937 random(11);
    auto pick = [&](int low, int high) {
        return std::uniform_int_distribution<int>(low, high)(random);
    };
    SharedState& shared = Shared();
    shared.SubprojectCount = 2;
    std::vector<std::string> tasks;
    std::vector<std::string> links;
    for (int s = 1; s <= 2; ++s) {
        shared.SubprojectTable[s].NTasks = 200;
        for (int t = 1; t <= 200; ++t) {
            int32_t record = SlotRecordNumber(s, t);
            TaskRecord task;
            task.Start = kMonday;
            task.Duration = static_cast<int16_t>(pick(1, 3));
            PredecessorRecord predecessors;
            if (t > 1 && pick(0, 2) != 0) {
                predecessors.words[1] = static_cast<int16_t>(pick(std::max(1, t - 20), t - 1));
            }
            TaskResourceRecord resources;
            resources.NResources = 1;
            resources.UsageFactor[1] = 1;
            resources.Resources[1].Amount = 2;
            char name[8];
            std::snprintf(name, sizeof name, "R%d", pick(0, 9));
            resources.Resources[1].Name = name;
            Work().all.tasks.Write(record, task);
            Work().all.predecessors.Write(record, predecessors);
            Work().all.resources.Write(record, resources);
        }
    }
    auto writeAgain = [&](const std::vector<std::string>& taskBytes,
                          const std::vector<std::string>& linkBytes) {
        for (int32_t record = 1; record <= 400; ++record) {
            Work().all.tasks.WriteBytes(record, taskBytes[record - 1]);
            Work().all.predecessors.WriteBytes(record, linkBytes[record - 1]);
        }
    };
    for (int32_t record = 1; record <= 400; ++record) {
        tasks.push_back(Work().all.tasks.ReadBytes(record));
        links.push_back(Work().all.predecessors.ReadBytes(record));
    }
    Schedule().LevellingEnabled = -1;
    int32_t levelled = 0;
    for (auto _ : state) {
        state.PauseTiming();
        writeAgain(tasks, links);
        state.ResumeTiming();
        if (Reschedule() != -1 || !world.program_.Windows().messageBoxes.Shown().empty()) {
            state.SkipWithError("levelling did not complete");
            return;
        }
        state.PauseTiming();
        levelled = 0;
        for (int32_t record = 1; record <= 400; ++record) {
            levelled +=
                Work().all.predecessors.Read(record).words[PredecessorRecord::kLevellingSlot] != 0
                    ? 1
                    : 0;
        }
        state.ResumeTiming();
    }
    state.counters["tasks"] = 400;
    state.counters["levelled_tasks"] = levelled;
}

BENCHMARK(LevelResources)->Unit(benchmark::kMillisecond);

BENCHMARK_CAPTURE(RescheduleProject, cached_order, BeforeEachRun::Nothing)
    ->Arg(25)
    ->Arg(50)
    ->Arg(100)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(RescheduleProject, after_one_task_edit, BeforeEachRun::EditOneTask)
    ->Arg(25)
    ->Arg(50)
    ->Arg(100)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(RescheduleProject, fresh_order, BeforeEachRun::FreshOrder)
    ->Arg(25)
    ->Arg(50)
    ->Arg(100)
    ->Unit(benchmark::kMillisecond);

}  // namespace
