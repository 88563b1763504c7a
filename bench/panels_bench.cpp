// The task panels on the largest project (100 subprojects of 200 tasks, five links a task,
// one in ten an interlock; two tasks of every subproject succeed the current task): opening
// the link manager, and filling the task details of a task with 100 resource assignments.
#include <benchmark/benchmark.h>

#include <random>
#include <string>

#include "app/shared_state.h"
#include "base/day_number.h"
#include "base/fixed_text.h"
#include "bench/bench_program.h"
#include "bench/current_task_for_benchmark.h"
#include "forms/f_main1.h"
#include "model/tasks/subproject_slots.h"
#include "model/tasks/work_files.h"
#include "ui/dialogs/link_manager.h"
#include "ui/planning/task_details.h"

namespace {

using namespace kv;

constexpr int kSubprojects = 100;
constexpr int kTasks = 200;
constexpr int16_t kCurrentSubproject = 50;
constexpr int16_t kCurrentTask = 100;

// Owns a running program and fills it with the project, so each benchmark gets a fresh one that
// lasts as long as this object. The member program_ is constructed before the constructor's body,
// which takes the shared state and work files from it.
class LargestProject {
  public:
    LargestProject() {
        SharedState& shared = program_.GetProgram().State();
        WorkFiles& work = program_.GetProgram().Files();
        const double today = DayNumberFromDate(2024, 3, 15);
        shared.SubprojectCount = kSubprojects;
        shared.Options.TaskNumberingStyle = 2;
        std::mt19937 random(7);
        for (int s = 1; s <= kSubprojects; ++s) {
            const auto slot = static_cast<size_t>(s);
            // List order and subproject number are the same here. The two tables are each other's
            // inverse, so a change to one needs the matching change to the other.
            shared.SubprojectListPosition[slot] = static_cast<int16_t>(s);
            shared.SubprojectAtPosition[slot] = static_cast<int16_t>(s);
            shared.SubprojectTable[slot] = {FixedText("Part " + std::to_string(s), 20), kTasks,
                                            kTasks};
            shared.SummaryRecords[slot].Title = FixedText("Part " + std::to_string(s), 75);
            for (int t = 1; t <= kTasks; ++t) {
                const int32_t record = SlotRecordNumber(s, t);
                TaskRecord task;
                task.ID = static_cast<int16_t>(t);
                task.Description = FixedText("Task " + std::to_string(t), 75);
                task.Row = static_cast<int16_t>(t / 10);
                task.Col = static_cast<int16_t>(t % 10);
                task.Start = today;
                task.End = today + 2;
                task.EndUnit = 31;
                task.Duration = 3;
                work.all.tasks.Write(record, task);
                PredecessorRecord predecessors;
                for (int16_t& value : predecessors.Slots()) {
                    const bool interlock = random() % 10 == 0;
                    const int other = 1 + static_cast<int>(random() % kSubprojects);
                    const int link = 1 + static_cast<int>(random() % kTasks);
                    // Subproject 7, task 30 is stored as 200 * 7 + 30 = 1430. A plain link lies
                    // between 1 and 200 and an interlock is at least 201, so the value alone tells
                    // which it is.
                    value = static_cast<int16_t>(interlock ? 200 * other + link : link);
                }
                // Replaces the first link after all five are drawn, so the random sequence for
                // later tasks is unaffected. Within subproject 50 the current task is the plain
                // number 100; from another subproject it is the interlock 200 * 50 + 100 = 10100.
                if (t % 100 == 0) {
                    predecessors.words[1] = s == kCurrentSubproject
                                                ? kCurrentTask
                                                : 200 * kCurrentSubproject + kCurrentTask;
                }
                work.all.predecessors.Write(record, predecessors);
                TaskResourceRecord resources;
                // Must agree with the loop below, which fills the entries 1 to 100; entry 0 is not
                // written.
                resources.NResources = 100;
                for (int r = 1; r <= 100; ++r) {
                    resources.UsageFactor[r] = 1;
                    resources.UsageValue[r] = 1;
                    resources.UsageUnit[r] = 1;
                    resources.Resources[r] = {2, FixedText("Crew", 30), {20 + r, 50}, 0};
                }
                work.all.resources.Write(record, resources);
            }
        }
        // Done once every slot is written: the current subproject and task are chosen, the
        // subproject is loaded from its slot, and the main window is shown last.
        shared.CurrentSubproject = kCurrentSubproject;
        MakeTaskCurrentForBenchmark(shared, kCurrentTask);
        LoadSubproject(kCurrentSubproject);
        F_MAIN1().Show();
    }

  private:
    bench::BenchProgram program_;
};

void BM_OpenLinkManager(benchmark::State& state) {
    // Built before the timed loop, so the writing of 100 * 200 = 20,000 tasks is not part of the
    // time.
    LargestProject project;
    for (auto _ : state) {
        OpenLinkManager();
    }
}
BENCHMARK(BM_OpenLinkManager)->Unit(benchmark::kMillisecond);

void BM_ShowTaskDetailsOf100Assignments(benchmark::State& state) {
    LargestProject project;
    for (auto _ : state) {
        // Every task of the project holds 100 assignments; this one belongs to the loaded
        // subproject and is also its current task.
        ShowTaskDetails(kCurrentTask);
    }
}
BENCHMARK(BM_ShowTaskDetailsOf100Assignments)->Unit(benchmark::kMicrosecond);

}  // namespace
