// The Project Schedule report of the largest project, built into the report line store: 100
// subprojects of 200 tasks on 20 titled rows, each task with a note of several lines, two
// predecessors (one of them in the next subproject), three assignments and two expenditures;
// All Projects and every detail box ticked.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/shared_state.h"
#include "base/fixed_text.h"
#include "bench/bench_program.h"
#include "forms/f_report_generator.h"
#include "model/tasks/subproject_slots.h"
#include "model/tasks/work_files.h"
#include "ui/report_generator/project_schedule_report.h"
#include "ui/report_generator/report_state.h"

namespace {

using namespace kv;

constexpr int16_t kSubprojects = 100;
constexpr int16_t kTasks = 200;
constexpr int16_t kRows = 20;

void MakeProject() {
    SharedState& shared = Shared();
    WorkFileSet& all = Work().all;
    const std::string note = FixedText(
        "Check the drawings with the site office before work starts.\nOrder the parts two "
        "weeks ahead; the supplier needs the final sizes.\n\nCall the client when done.",
        1000);
    for (int16_t s = 1; s <= kSubprojects; ++s) {
        for (int16_t task = 1; task <= kTasks; ++task) {
            const int32_t slot = SlotRecordNumber(s, task);
            TaskRecord record;
            record.ID = task;
            record.Description = FixedText("Task " + std::to_string(task) + " of the works", 75);
            record.Row = static_cast<int16_t>((task - 1) % kRows);
            record.Col = static_cast<int16_t>((task - 1) / kRows);
            record.Start = 45366 + task;
            record.End = 45367 + task;
            record.EndUnit = 31;
            record.Duration = 2;
            record.Critical = task % 3 == 0 ? -1 : 0;
            all.tasks.Write(slot, record);
            PredecessorRecord links;
            links.Slots()[0] = task > 1 ? static_cast<int16_t>(task - 1) : 0;
            links.Slots()[1] = static_cast<int16_t>(200 * (s % kSubprojects + 1) + task);
            all.predecessors.Write(slot, links);
            all.notes.Write(slot, NoteRecord{note});
            TaskResourceRecord assignments;
            assignments.NResources = 3;
            assignments.NExpenditures = 2;
            for (int a = 1; a <= 3; ++a) {
                assignments.UsageFactor[a] = 0.5f * a;
                assignments.Resources[a] = {
                    1, FixedText("Crew " + std::to_string(a), 30), {40, 0}, 0};
            }
            for (int e = 1; e <= 2; ++e) {
                assignments.Expenditures[e] = {
                    2, FixedText("Part " + std::to_string(e), 30), {12, 50}, 0};
            }
            all.resources.Write(slot, assignments);
        }
        for (int16_t row = 1; row <= kRows; ++row) {
            LabelRecord label;
            label.level = 1;
            label.d1 = row;
            label.label = FixedText("Phase " + std::to_string(row), 60);
            all.labels.Write(SlotRecordNumber(s, row), label);
        }
        shared.SubprojectTable[s] = {FixedText("Works " + std::to_string(s), 20), kTasks, kRows};
        shared.SubprojectAtPosition[s] = s;
    }
    shared.SubprojectCount = kSubprojects;
    shared.CurrentSubproject = 1;
    LoadSubproject(1);
}

// Ticked without a build, as the window puts saved boxes back.
void TickEveryDetail() {
    Shared().ReportUpdateHold = -1;
    F_ReportGeneratorForm& window = F_ReportGenerator();
    for (int index = 0; index < 9; ++index) {
        window.Check1(index).SetValue(CheckState::Checked);
    }
    window.Check5(1).SetValue(CheckState::Checked);
    Shared().ReportUpdateHold = 0;
}

void BM_ProjectScheduleReportOfTheLargestProject(benchmark::State& state) {
    bench::BenchProgram program;
    MakeProject();
    TickEveryDetail();
    for (auto _ : state) {
        BuildProjectScheduleReport();
    }
    state.counters["lines"] = ReportGenerator().Store.LineCount();
}
BENCHMARK(BM_ProjectScheduleReportOfTheLargestProject)
    ->Unit(benchmark::kMillisecond)
    ->ComputeStatistics("min", [](const std::vector<double>& times) {
        return *std::min_element(times.begin(), times.end());
    });

}  // namespace
