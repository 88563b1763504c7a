// Sorting the summary list of the largest project, 100 subprojects of 200 tasks, by start
// date: the sort data prepared (every subproject loaded and rolled up once) and the list
// sorted from it.
#include <benchmark/benchmark.h>

#include <string>

#include "app/shared_state.h"
#include "base/day_number.h"
#include "base/fixed_text.h"
#include "bench/bench_program.h"
#include "forms/f_summary.h"
#include "model/tasks/subproject_slots.h"
#include "model/tasks/work_files.h"
#include "ui/summary/summary_sort.h"

namespace {

using namespace kv;

// MakeProject, both setup loops and the project's subproject count use this; SubprojectTable takes
// kTasks as each entry's task count, so it must match the number of records written.
constexpr int16_t kSubprojects = 100;
constexpr int16_t kTasks = 200;

// The factor 37 scatters the subprojects over 53 day offsets: subproject 1 gets 37, subproject 2
// gets 74 % 53 = 21, and subproject 54 gets 37 again, which makes the ties.
void MakeProject() {
    SharedState& shared = Shared();
    const double first = DayNumberFromDate(2024, 1, 8);
    WorkFiles& work = Work();
    for (int16_t s = 1; s <= kSubprojects; ++s) {
        for (int16_t t = 1; t <= kTasks; ++t) {
            TaskRecord task;
            task.ID = t;
            task.Description = FixedText("Task " + std::to_string(t), 75);
            // Twenty tasks to a row: task 1 is at row 0, column 0, task 21 at row 1, column 0 and
            // task 200 at row 9, column 19.
            task.Row = static_cast<int16_t>((t - 1) / 20);
            task.Col = static_cast<int16_t>((t - 1) % 20);
            // Starts in no order of the subproject numbers, with ties.
            task.Start = first + (s * 37) % 53 + t;
            task.StartUnit = static_cast<int16_t>(t % 4 * 8);
            task.Duration = static_cast<int16_t>(1 + t % 9);
            task.End = task.Start + task.Duration + 2;
            task.EndUnit = 31;
            // The records go to the store of all subprojects, which LoadSubproject reads from, so
            // they must be written before it is called.
            work.all.tasks.Write(SlotRecordNumber(s, t), task);
        }
        shared.SubprojectTable[static_cast<size_t>(s)] = {
            FixedText("Part " + std::to_string(s), 20), kTasks, 0};
        shared.SummaryRecords[static_cast<size_t>(s)].Title =
            FixedText("Subproject number " + std::to_string(s), 75);
        // The two arrays are inverses of each other, and both start with subproject s at position
        // s.
        shared.SubprojectListPosition[static_cast<size_t>(s)] = s;
        shared.SubprojectAtPosition[static_cast<size_t>(s)] = s;
    }
    shared.SubprojectCount = kSubprojects;
    shared.CurrentSubproject = 1;
    LoadSubproject(1);
}

void BM_PrepareAndSortByStartDate(benchmark::State& state) {
    bench::BenchProgram program;
    MakeProject();
    F_Summary();
    for (auto _ : state) {
        // The list is not put back between iterations: MakeProject fills it once, outside the
        // timing.
        PrepareProjectSortData();
        SortProjectList(kSortByStart, true);
        benchmark::DoNotOptimize(Shared().SubprojectAtPosition.data());
    }
}
BENCHMARK(BM_PrepareAndSortByStartDate)->Unit(benchmark::kMillisecond);

void BM_SortByStartDate(benchmark::State& state) {
    bench::BenchProgram program;
    MakeProject();
    F_Summary();
    // Prepared before the loop, so the loop times the sort alone.
    PrepareProjectSortData();
    for (auto _ : state) {
        SortProjectList(kSortByStart, true);
        benchmark::DoNotOptimize(Shared().SubprojectAtPosition.data());
    }
}
BENCHMARK(BM_SortByStartDate)->Unit(benchmark::kMillisecond);

}  // namespace
