// The timeline window's resources-by-task rows of the largest subproject: 200 tasks on 20
// titled rows, each task with three assignments from a list of 100 resources.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/shared_state.h"
#include "base/fixed_text.h"
#include "bench/bench_program.h"
#include "model/tasks/subproject_slots.h"
#include "model/tasks/work_files.h"
#include "ui/timeline/timeline_rows.h"
#include "ui/timeline/timeline_state.h"

namespace {

using namespace kv;

constexpr int16_t kTasks = 200;
constexpr int16_t kRows = 20;
constexpr int16_t kResources = 100;

// Used for both the assignments and the project's resource list, so that the padded names are
// equal.
std::string ResourceName(int k) {
    return FixedText("Resource " + std::to_string(k), 30);
}

void MakeProject() {
    SharedState& shared = Shared();
    WorkFileSet& all = Work().all;
    for (int16_t task = 1; task <= kTasks; ++task) {
        TaskRecord record;
        record.ID = task;
        record.Description = FixedText("Task " + std::to_string(task), 75);
        // Task 1 is at row 0, column 0, task 21 at row 0, column 1 and task 200 at row 19, column
        // 9.
        record.Row = static_cast<int16_t>((task - 1) % kRows);
        record.Col = static_cast<int16_t>((task - 1) / kRows);
        // The task number serves directly as the record number, which relies on subproject 1
        // holding the first slots of the store.
        all.tasks.Write(task, record);
        TaskResourceRecord assignments;
        assignments.NResources = 3;
        for (int a = 1; a <= 3; ++a) {
            // Numbers run from 1 to 100 and differ within a task: task 1 gets resources 39, 70 and
            // 1.
            assignments.Resources[a].Name = ResourceName((task * 7 + a * 31) % kResources + 1);
        }
        all.resources.Write(task, assignments);
    }
    for (int16_t row = 1; row <= kRows; ++row) {
        LabelRecord label;
        label.level = static_cast<int16_t>(row % 3 + 1);
        label.label = FixedText("Phase " + std::to_string(row), 60);
        all.labels.Write(row, label);
    }
    for (int16_t k = 1; k <= kResources; ++k) {
        shared.ProjectResources[k].Name = ResourceName(k);
    }
    shared.ResourceCount = kResources;
    // The counts must agree with the task and label records written above.
    shared.SubprojectTable[1] = {FixedText("Sub", 20), kTasks, kRows};
    shared.SubprojectCount = 1;
    shared.CurrentSubproject = 1;
    shared.Options.TaskNumberingStyle = 3;
    shared.Options.DisplaySummaryInformation = -1;
    shared.Rows = RowMode::ResourcesByTask;
    // Comes last, once the records, the table and the row mode are set.
    LoadSubproject(1);
}

// No timeline window is opened: the loop times the building of the rows alone, without filling a
// grid.
void BM_BuildTimelineRowsResourcesByTask(benchmark::State& state) {
    bench::BenchProgram program;
    MakeProject();
    for (auto _ : state) {
        BuildTimelineRows();
    }
    state.counters["rows"] = Timeline().TimelineRowCount;
}
// No repetitions are set here, so the least time appears only when the run is started with
// repetitions.
BENCHMARK(BM_BuildTimelineRowsResourcesByTask)
    ->Unit(benchmark::kMillisecond)
    ->ComputeStatistics("min", [](const std::vector<double>& times) {
        return *std::min_element(times.begin(), times.end());
    });

}  // namespace
