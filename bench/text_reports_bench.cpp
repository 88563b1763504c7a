// The Project Data Report of every subproject of the largest project (100 subprojects of 200
// tasks, each with a note of several lines, five links of which one in ten an interlock, three
// resource assignments and three expenditures), every include box ticked: to a text file and
// to the dialog's text box. Goal: under 200 ms each.
#include <benchmark/benchmark.h>

#include <random>
#include <string>

#include "app/shared_state.h"
#include "base/day_number.h"
#include "base/fixed_text.h"
#include "bench/bench_program.h"
#include "forms/f_reports1.h"
#include "model/tasks/project_list_upkeep.h"
#include "model/tasks/subproject_slots.h"
#include "model/tasks/work_files.h"
#include "ui/reports/project_data_report.h"
#include "ui/reports/report_output.h"

namespace {

using namespace kv;

constexpr int kSubprojects = 100;
constexpr int kTasks = 200;

class LargestProject {
  public:
    LargestProject() {
        SharedState& shared = program_.GetProgram().State();
        WorkFiles& work = program_.GetProgram().Files();
        const double today = DayNumberFromDate(2024, 3, 15);
        shared.SubprojectCount = kSubprojects;
        shared.ProjectName = "largest";
        std::mt19937 random(7);
        const std::string note =
            "Check the drawings with the site manager before the work starts.\r\n"
            "Order the material a week ahead.\r\nKeep the access road clear.";
        for (int s = 1; s <= kSubprojects; ++s) {
            const auto slot = static_cast<size_t>(s);
            shared.SubprojectTable[slot] = {FixedText("Part " + std::to_string(s), 20), kTasks,
                                            kTasks / 10 + 1};
            for (int t = 1; t <= kTasks; ++t) {
                const int32_t record = SlotRecordNumber(s, t);
                TaskRecord task;
                task.ID = static_cast<int16_t>(t);
                task.Description = FixedText("Task " + std::to_string(t) + " of the works", 75);
                task.Row = static_cast<int16_t>(t / 10);
                task.Col = static_cast<int16_t>(t % 10);
                task.Start = today;
                task.End = today + 2;
                task.EndUnit = 31;
                task.Duration = 3;
                task.Critical = t % 3 == 0 ? -1 : 0;
                work.all.tasks.Write(record, task);
                PredecessorRecord predecessors;
                for (int16_t& value : predecessors.Slots()) {
                    const bool interlock = random() % 10 == 0;
                    const int other = 1 + static_cast<int>(random() % kSubprojects);
                    const int link = 1 + static_cast<int>(random() % kTasks);
                    value = static_cast<int16_t>(interlock ? 200 * other + link : link);
                }
                work.all.predecessors.Write(record, predecessors);
                work.all.notes.Write(record, NoteRecord{FixedText(note, 1000)});
                TaskResourceRecord resources;
                resources.NResources = 3;
                resources.NExpenditures = 3;
                for (int r = 1; r <= 3; ++r) {
                    resources.UsageFactor[r] = 1;
                    resources.Resources[r] = {
                        1, FixedText("Crew " + std::to_string(r), 30), {20 + r, 50}, 0};
                    resources.Expenditures[r] = {
                        2, FixedText("Material " + std::to_string(r), 30), {r, 5}, 0};
                }
                work.all.resources.Write(record, resources);
            }
            for (int row = 1; row <= kTasks / 10 + 1; ++row) {
                LabelRecord label;
                label.level = 1;
                label.label = FixedText("Stage " + std::to_string(row), 60);
                work.all.labels.Write(SlotRecordNumber(s, row), label);
            }
        }
        // As reading the project's file would, so the cost panel's lists hold every item.
        SyncTaskItemsWithProjectLists();
        shared.CurrentSubproject = 1;
        LoadSubproject(1);
        F_Reports1().Option1(1).SetValue(true);
        path_ = (program_.Folder() / "largest.txt").string();
    }

    // One run of the report for the target.
    void Report(const char* target) {
        Shared().ReportOutputTarget = target;
        OpenProjectDataOutput(path_);
        ReportOutline();
        if (!CloseProjectDataOutput().ok()) {
            std::abort();
        }
    }

  private:
    bench::BenchProgram program_;
    std::string path_;
};

void BM_ProjectDataReportOfTheLargestProjectToAFile(benchmark::State& state) {
    LargestProject project;
    for (auto _ : state) {
        project.Report("file");
    }
}
BENCHMARK(BM_ProjectDataReportOfTheLargestProjectToAFile)->Unit(benchmark::kMillisecond);

void BM_ProjectDataReportOfTheLargestProjectOnTheScreen(benchmark::State& state) {
    LargestProject project;
    for (auto _ : state) {
        project.Report("screen");
    }
}
BENCHMARK(BM_ProjectDataReportOfTheLargestProjectOnTheScreen)->Unit(benchmark::kMillisecond);

}  // namespace
