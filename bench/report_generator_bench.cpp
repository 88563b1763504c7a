// The reports of the largest project: 100 subprojects of 200 tasks on 20 titled rows, each
// task with a note of several lines, two predecessors (one of them in the next subproject),
// three assignments and two expenditures; All Projects and every detail box ticked. The
// Project Schedule report built into the report line store and saved as text pages; the
// grouped reports over a project whose names are mostly distinct (one in ten shared).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "app/shared_state.h"
#include "base/fixed_text.h"
#include "bench/bench_program.h"
#include "forms/f_report_generator.h"
#include "model/tasks/subproject_slots.h"
#include "model/tasks/work_files.h"
#include "platform/message_box.h"
#include "ui/report_generator/expenditures_generator_report.h"
#include "ui/report_generator/project_schedule_report.h"
#include "ui/report_generator/report_state.h"
#include "ui/report_generator/report_text_file.h"
#include "ui/report_generator/staffing_report.h"

namespace {

using namespace kv;

constexpr int16_t kSubprojects = 100;
constexpr int16_t kTasks = 200;
// 200 tasks on 20 rows fill 10 columns.
constexpr int16_t kRows = 20;

// Mostly distinct names: every tenth task's items bear the shared names.
std::string ItemName(const char* kind, int16_t s, int16_t task, int item) {
    // Task 10 of every subproject gets "Crew 1", while task 17 of subproject 3 gets "Crew 3-17-1",
    // a name no other task has.
    if (task % 10 == 0) {
        return std::string(kind) + " " + std::to_string(item);
    }
    return std::string(kind) + " " + std::to_string(s) + "-" + std::to_string(task) + "-" +
           std::to_string(item);
}

// Fills the work files and the shared state of the program now running, so a BenchProgram must
// exist first. Without distinctNames every task carries the same three crews and two parts, which
// leaves few names to group.
void MakeProject(bool distinctNames = false) {
    SharedState& shared = Shared();
    WorkFileSet& all = Work().all;
    const std::string note = FixedText(
        "Check the drawings with the site office before work starts.\nOrder the parts two "
        "weeks ahead; the supplier needs the final sizes.\n\nCall the client when done.",
        1000);
    for (int16_t s = 1; s <= kSubprojects; ++s) {
        for (int16_t task = 1; task <= kTasks; ++task) {
            // One record number serves the task, its links, its note and its assignments.
            const int32_t slot = SlotRecordNumber(s, task);
            TaskRecord record;
            record.ID = task;
            record.Description = FixedText("Task " + std::to_string(task) + " of the works", 75);
            // Fills the board column by column, counting from 0: task 20 lands in row 19 of column
            // 0, task 21 in row 0 of column 1.
            record.Row = static_cast<int16_t>((task - 1) % kRows);
            record.Col = static_cast<int16_t>((task - 1) / kRows);
            record.Start = 45366 + task;
            // One day after the start; both days count, hence the duration of 2. Task 2 therefore
            // starts on the day task 1 ends.
            record.End = 45367 + task;
            record.EndUnit = 31;
            record.Duration = 2;
            // Flags are -1 for true, as elsewhere in the shared state. Every third task is
            // critical, 66 of the 200.
            record.Critical = task % 3 == 0 ? -1 : 0;
            all.tasks.Write(slot, record);
            PredecessorRecord links;
            // Task 1 has no task before it in its subproject, so its first link is 0.
            links.Slots()[0] = task > 1 ? static_cast<int16_t>(task - 1) : 0;
            // A link to another subproject packs both numbers as 200 times the subproject plus the
            // task: task 5 of subproject 1 links to 200 * 2 + 5 = 405. The remainder sends
            // subproject 100 back to 1, and the largest value, 20200, still fits 16 bits.
            links.Slots()[1] = static_cast<int16_t>(200 * (s % kSubprojects + 1) + task);
            all.predecessors.Write(slot, links);
            all.notes.Write(slot, NoteRecord{note});
            TaskResourceRecord assignments;
            assignments.NResources = 3;
            assignments.NExpenditures = 2;
            for (int a = 1; a <= 3; ++a) {
                // Gives the three assignments the factors 0.5, 1 and 1.5.
                assignments.UsageFactor[a] = 0.5f * a;
                assignments.Resources[a] = {1,
                                            FixedText(distinctNames ? ItemName("Crew", s, task, a)
                                                                    : "Crew " + std::to_string(a),
                                                      30),
                                            {40, 0},
                                            0};
            }
            for (int e = 1; e <= 2; ++e) {
                assignments.Expenditures[e] = {
                    2,
                    FixedText(
                        distinctNames ? ItemName("Part", s, task, e) : "Part " + std::to_string(e),
                        30),
                    {12, 50},
                    0};
            }
            all.resources.Write(slot, assignments);
        }
        for (int16_t row = 1; row <= kRows; ++row) {
            LabelRecord label;
            label.level = 1;
            label.d1 = row;
            label.label = FixedText("Phase " + std::to_string(row), 60);
            // Label rows count from 1, though the tasks' rows count from 0, so "Phase 1" is the
            // record of the first row.
            all.labels.Write(SlotRecordNumber(s, row), label);
        }
        shared.SubprojectTable[s] = {FixedText("Works " + std::to_string(s), 20), kTasks, kRows};
        // List order equals subproject number.
        shared.SubprojectAtPosition[s] = s;
    }
    shared.SubprojectCount = kSubprojects;
    shared.CurrentSubproject = 1;
    // Follows the writes, so that subproject 1 is loaded from complete records.
    LoadSubproject(1);
}

// The saved settings load the timeline window, whose cost panel asks whether to delete a
// resource of the list it fills; the bench keeps every resource.
void KeepResources(bench::BenchProgram& program) {
    // The answers have to be queued before the question comes up, so each benchmark calls this
    // right after starting its program, ahead of anything that touches the report window.
    for (int n = 0; n < 100; ++n) {
        program.Windows().messageBoxes.QueueAnswer(answer::kNo);
    }
}

// Ticked without a build, as the window puts saved boxes back.
void TickEveryDetail() {
    // Held at -1 while the boxes change and released only after the last one. Clearing the hold is
    // a plain assignment and builds nothing; the benchmarks start the build themselves.
    Shared().ReportUpdateHold = -1;
    F_ReportGeneratorForm& window = F_ReportGenerator();
    for (int index = 0; index < 9; ++index) {
        window.Check1(index).SetValue(CheckState::Checked);
    }
    // Both boxes are set outright, so the outcome does not depend on the saved settings.
    window.Check5(0).SetValue(CheckState::Unchecked);
    window.Check5(1).SetValue(CheckState::Checked);
    Shared().ReportUpdateHold = 0;
}

// Times the build alone; the project and the ticked boxes are prepared once. The line count is
// read after the loop and is what the last build left in the store.
void BM_ProjectScheduleReportOfTheLargestProject(benchmark::State& state) {
    bench::BenchProgram program;
    KeepResources(program);
    MakeProject();
    TickEveryDetail();
    for (auto _ : state) {
        BuildProjectScheduleReport();
    }
    state.counters["lines"] = ReportGenerator().Store.LineCount();
}

// The library passes one value for each repetition. The list must not be empty, since the result
// of min_element is dereferenced unchecked.
double Least(const std::vector<double>& times) {
    return *std::min_element(times.begin(), times.end());
}

BENCHMARK(BM_ProjectScheduleReportOfTheLargestProject)
    ->Unit(benchmark::kMillisecond)
    ->ComputeStatistics("min", Least);

void BM_ProjectScheduleReportOfTheLargestProjectSavedAsText(benchmark::State& state) {
    bench::BenchProgram program;
    KeepResources(program);
    MakeProject();
    TickEveryDetail();
    // Built once before the loop, so that only the writing of the text is timed. Each iteration
    // writes to the same file name.
    BuildProjectScheduleReport();
    const std::filesystem::path file = Shared().ProgramFolder / "schedule.txt";
    for (auto _ : state) {
        if (!WriteReportTextFile(file, Shared().ProgramFolder)) {
            state.SkipWithError("the text file was not written");
        }
    }
    state.counters["bytes"] = static_cast<double>(std::filesystem::file_size(file));
}
BENCHMARK(BM_ProjectScheduleReportOfTheLargestProjectSavedAsText)
    ->Unit(benchmark::kMillisecond)
    ->ComputeStatistics("min", Least);

// The report to build is a template argument, so the three grouped reports share one setup and one
// loop. It must be a function without parameters.
template <void (*Build)()>
void BM_GroupedReportOfTheLargestProject(benchmark::State& state) {
    bench::BenchProgram program;
    KeepResources(program);
    // Asks for the mostly distinct names, which give the grouping many groups to form.
    MakeProject(true);
    TickEveryDetail();
    for (auto _ : state) {
        Build();
    }
    state.counters["lines"] = ReportGenerator().Store.LineCount();
    state.counters["shared"] = Shared().ReportNameCount;
}
// Binds the argument 0, because the template takes only functions without parameters;
// StaffingCosts does the same with -1.
void StaffingAssignments() {
    BuildStaffingReport(0);
}
void StaffingCosts() {
    BuildStaffingReport(-1);
}
// Name replaces the generated name, which would carry the template argument, with a plain one in
// the style of the other benchmarks.
BENCHMARK_TEMPLATE(BM_GroupedReportOfTheLargestProject, BuildExpendituresReport)
    ->Name("BM_ExpendituresReportOfTheLargestProject")
    ->Unit(benchmark::kMillisecond)
    ->ComputeStatistics("min", Least);
BENCHMARK_TEMPLATE(BM_GroupedReportOfTheLargestProject, StaffingAssignments)
    ->Name("BM_StaffingAssignmentsReportOfTheLargestProject")
    ->Unit(benchmark::kMillisecond)
    ->ComputeStatistics("min", Least);
BENCHMARK_TEMPLATE(BM_GroupedReportOfTheLargestProject, StaffingCosts)
    ->Name("BM_StaffingCostsReportOfTheLargestProject")
    ->Unit(benchmark::kMillisecond)
    ->ComputeStatistics("min", Least);

}  // namespace
