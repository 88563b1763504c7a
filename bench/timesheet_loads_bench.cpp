// The main window's time-line of the summary outline in the resource modes: 100 subprojects of
// 200 tasks, each task on three of 50 resources, spread over a year; the load file of the Month
// and Year scales rebuilt, and the refresh that paints its bars.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/shared_state.h"
#include "base/day_number.h"
#include "base/fixed_text.h"
#include "bench/bench_program.h"
#include "forms/f_main1.h"
#include "model/tasks/subproject_slots.h"
#include "model/tasks/work_files.h"
#include "ui/timesheet/timesheet_loads.h"
#include "ui/timesheet/timesheet_metrics.h"
#include "ui/timesheet/timesheet_panel.h"
#include "ui/timesheet/timesheet_refresh.h"
#include "ui/timesheet/timesheet_state.h"

namespace {

using namespace kv;

// Builds a project in the shared state and the work files, chooses a row mode and scale, and times
// two stages of the load view. Each benchmark function calls MakeProject, then Show with the case
// number it was given, and only then enters its timed loop. The first times
// ComputeTimeSheetResourceUsage itself; the second runs it once beforehand and times
// RefreshTimeSheet alone. The setup is therefore kept out of the measured time.
constexpr int16_t kSubprojects = 100;
constexpr int16_t kTasks = 200;
constexpr int16_t kResources = 50;

std::string ResourceName(int k) {
    return FixedText("Resource " + std::to_string(k), 30);
}

void MakeProject() {
    SharedState& shared = Shared();
    WorkFileSet& all = Work().all;
    const double first = DayNumberFromDate(2024, 1, 1);
    for (int16_t s = 1; s <= kSubprojects; ++s) {
        for (int16_t t = 1; t <= kTasks; ++t) {
            TaskRecord task;
            task.ID = t;
            task.Description = FixedText("Task " + std::to_string(t), 75);
            // Rows and columns count from 0: the 200 tasks fill 20 rows by 10 columns, so task 21
            // is at row 0, column 1.
            task.Row = static_cast<int16_t>((t - 1) % 20);
            task.Col = static_cast<int16_t>((t - 1) / 20);
            // Offsets run from 0 to 329 and a task lasts at most 19 days more, so all dates stay
            // within 2024. Subproject 1, task 1 gives 20, which is 21 January.
            task.Start = first + (s * 7 + t * 13) % 330;
            task.StartUnit = static_cast<int16_t>(t % 4 * 8);
            task.End = task.Start + t % 20;
            task.EndUnit = 31;
            task.Critical = t % 5 == 0 ? -1 : 0;
            all.tasks.Write(SlotRecordNumber(s, t), task);
            TaskResourceRecord assignments;
            assignments.NResources = 3;
            for (int a = 1; a <= 3; ++a) {
                // The three terms 17, 34 and 51 differ modulo 50, so a task never names one
                // resource twice: subproject 1, task 1 gets 26, 43 and 10. Results are 1 to 50,
                // the numbers named in ProjectResources below.
                assignments.Resources[a].Name = ResourceName((t * 7 + s + a * 17) % kResources + 1);
                assignments.UsageFactor[a] = 0.5F * static_cast<float>(a);
            }
            all.resources.Write(SlotRecordNumber(s, t), assignments);
        }
        shared.SubprojectTable[s] = {FixedText("Sub " + std::to_string(s), 20), kTasks, 0};
        shared.SubprojectAtPosition[s] = s;
        shared.SubprojectListPosition[s] = s;
    }
    for (int16_t k = 1; k <= kResources; ++k) {
        shared.ProjectResources[k].Name = ResourceName(k);
        shared.ProjectResources[k].Amount = 2;
    }
    shared.ResourceCount = kResources;
    shared.SubprojectCount = kSubprojects;
    // The summary outline: every subproject before the current one.
    shared.CurrentSubproject = kSubprojects + 1;
    shared.CallingFormName = "F_Summary";
    shared.SummaryModeWord = "summary";
    // 30 April 2024, so tasks lie on both sides of the view's start.
    shared.ViewStartDate = first + 120;
    shared.DisplaySizeLevel = 4;
}

// Show compares with <= to tell the scales apart, so both Month cases must stay before both Year
// cases.
enum Case : int64_t { kMonthResources, kMonthByTask, kYearResources, kYearByTask };

void Show(int64_t which) {
    SharedState& shared = Shared();
    shared.Rows = which == kMonthResources || which == kYearResources ? RowMode::Resources
                                                                      : RowMode::ResourcesByTask;
    shared.ViewKey = which <= kMonthByTask ? "TimeSheet-Month" : "TimeSheet-Year";
    SetTimeSheetMetrics();
    ArrangeTimeSheetPanel();
}

void CaseNames(benchmark::internal::Benchmark* bench) {
    bench->ArgName("month_res_bytask_year_res_bytask");
    for (int64_t which : {kMonthResources, kMonthByTask, kYearResources, kYearByTask}) {
        bench->Arg(which);
    }
    bench->Unit(benchmark::kMillisecond);
    // The least of the runs --benchmark_repetitions asks for.
    bench->ComputeStatistics("min", [](const std::vector<double>& times) {
        // The library computes statistics only from two repetitions up, so the list is not empty
        // here.
        return *std::min_element(times.begin(), times.end());
    });
}

void BM_ComputeTimeSheetResourceUsage(benchmark::State& state) {
    bench::BenchProgram program;
    MakeProject();
    Show(state.range(0));
    for (auto _ : state) {
        // SkipWithError does not leave the loop, so the function has to return.
        if (!ComputeTimeSheetResourceUsage().ok()) {
            state.SkipWithError("no load file");
            return;
        }
    }
    state.counters["rows"] = TimeSheet().TimeSheetRowCount;
}
BENCHMARK(BM_ComputeTimeSheetResourceUsage)->Apply(CaseNames);

void BM_TimeSheetLoadRefresh(benchmark::State& state) {
    bench::BenchProgram program;
    MakeProject();
    Show(state.range(0));
    if (!ComputeTimeSheetResourceUsage().ok()) {
        state.SkipWithError("no load file");
        return;
    }
    for (auto _ : state) {
        RefreshTimeSheet();
    }
    state.counters["items"] = static_cast<double>(F_MAIN1().PictureGrid1.Items().size());
}
BENCHMARK(BM_TimeSheetLoadRefresh)->Apply(CaseNames);

}  // namespace
