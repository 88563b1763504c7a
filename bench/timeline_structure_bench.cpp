// The timeline window's edits of the largest project's structure, in the task mode with the
// outline shown: "New Task" inserted in front of task 100 (after tasks 99 and 90), with its
// reschedule and the window's refresh, in a current subproject one task short of full; and a
// link dragged from task 5 to task 100, with its cycle test, reschedule and refresh.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <vector>

#include "app/shared_state.h"
#include "bench/current_task_for_benchmark.h"
#include "bench/largest_project.h"
#include "bench/timeline_bench_steps.h"
#include "forms/f_timeline2.h"
#include "model/planning/task_slots.h"
#include "model/tasks/subproject_slots.h"
#include "model/tasks/work_files.h"
#include "platform/clock.h"
#include "platform/platform.h"
#include "ui/timeline/timeline_drag_commands.h"
#include "ui/timeline/timeline_insertion.h"
#include "ui/timeline/timeline_opening.h"
#include "ui/timeline/timeline_state.h"
#include "ui/timeline/timeline_update_guard.h"

namespace {

using namespace kv;
using bench::LargestProject;

constexpr int16_t kTarget = LargestProject::kCurrentTask;
constexpr int16_t kSource = 5;

void SelectGridRow(int row) {
    BeginTimelineUpdate();
    F_Timeline2().MSFlexGrid1.SetRow(row);
    EndTimelineUpdate();
}

void BM_TimelineInsertTask(benchmark::State& state) {
    LargestProject project;
    if (!LargestProject::Schedules()) {
        state.SkipWithError("the project does not schedule");
    }
    // Room for one more task.
    RemoveTaskReferences(LargestProject::kTasks);
    StoreSubproject(LargestProject::kCurrentSubproject);
    bench::ShowTimeline();
    const bench::SubprojectCopy before(LargestProject::kTasks);
    for (auto _ : state) {
        state.PauseTiming();
        MakeTaskCurrentForBenchmark(Shared(), kTarget);
        SelectGridRow(bench::GridRowOfTask(kTarget));
        state.ResumeTiming();
        InsertTaskAtRow();
        state.PauseTiming();
        if (Shared().TaskCount != LargestProject::kTasks) {
            state.SkipWithError("no task was inserted");
            break;
        }
        before.Restore();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_TimelineInsertTask)
    ->Unit(benchmark::kMillisecond)
    ->ComputeStatistics("min", [](const std::vector<double>& times) {
        return *std::min_element(times.begin(), times.end());
    });

void BM_TimelineLinkByDrag(benchmark::State& state) {
    LargestProject project;
    if (!LargestProject::Schedules()) {
        state.SkipWithError("the project does not schedule");
    }
    bench::ShowTimeline();
    RecordStore<PredecessorRecord>& links = Work().current.predecessors;
    const PredecessorRecord before = links.Read(kTarget);
    for (auto _ : state) {
        MakeTaskCurrentForBenchmark(Shared(), kSource);
        AddPredecessorByDrag(kSource, kTarget);
        state.PauseTiming();
        if (links.Read(kTarget).SlotOf(kSource) == 0) {
            state.SkipWithError("no link was made");
            break;
        }
        links.Write(kTarget, before);
        StoreSubproject(LargestProject::kCurrentSubproject);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_TimelineLinkByDrag)
    ->Unit(benchmark::kMillisecond)
    ->ComputeStatistics("min", [](const std::vector<double>& times) {
        return *std::min_element(times.begin(), times.end());
    });

}  // namespace
