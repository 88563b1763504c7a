// The summary window over the largest project: 100 subprojects of 200 tasks each, with titles,
// field values and comments. Showing the window is its layout and a full refresh; a row switch
// stores the subproject left, loads and normalises the one chosen, lays the window out and
// refreshes it. The roll-up builds the summary time-line's subproject, as each key released in
// one of its row titles does. Headless and on Qt's offscreen platform, where the painted runs
// also paint the window.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <exception>
#include <string>
#include <vector>

#include "app/shared_state.h"
#include "base/day_number.h"
#include "base/fixed_text.h"
#include "bench/started_program.h"
#include "forms/f_summary.h"
#include "model/planning/subproject_rollup.h"
#include "model/tasks/subproject_slots.h"
#include "model/tasks/work_files.h"
#include "platform/qt/qt_backend.h"
#include "platform/qt/qt_window_system.h"
#include "ui/summary/summary_list.h"
#include "ui/summary/summary_refresh.h"
#include "ui/summary/summary_views.h"
#include "ui/summary/summary_window.h"

namespace {

using namespace kv;
using bench::WindowSystemKind;

// int16_t like the record fields they fill, so the braced table entry below needs no narrowing.
constexpr int16_t kSubprojects = 100;
constexpr int16_t kTasks = 200;

// Writes the records straight into the files of all subprojects and fills the shared tables, then
// loads subproject 1 as the current one. It needs a started program, whose shared state and work
// files it fills.
void MakeProject() {
    SharedState& shared = Shared();
    const double first = DayNumberFromDate(2024, 1, 8);
    WorkFiles& work = Work();
    for (int16_t s = 1; s <= kSubprojects; ++s) {
        for (int16_t t = 1; t <= kTasks; ++t) {
            TaskRecord task;
            task.ID = t;
            task.Description = FixedText("Task " + std::to_string(t), 75);
            // Twenty tasks to a row, counted from 0: task 45 lands in row 2, column 4.
            task.Row = static_cast<int16_t>((t - 1) / 20);
            task.Col = static_cast<int16_t>((t - 1) % 20);
            task.Start = first + s + t;
            // Cycles through 8, 16, 24 and 0.
            task.StartUnit = static_cast<int16_t>(t % 4 * 8);
            task.Duration = static_cast<int16_t>(1 + t % 9);
            // Task 10 has duration 2 (1 + 10 % 9) and so ends 4 days after its start.
            task.End = task.Start + task.Duration + 2;
            task.EndUnit = 31;
            const int32_t record = SlotRecordNumber(s, t);
            work.all.tasks.Write(record, task);
            TaskResourceRecord resources;
            // Runs through 25, 50, 75, 100 and 0 percent, so unstarted, partly done and finished
            // tasks are mixed.
            resources.PercentComplete = static_cast<int16_t>(t % 5 * 25);
            work.all.resources.Write(record, resources);
        }
        shared.SubprojectTable[static_cast<size_t>(s)] = {
            FixedText("Part " + std::to_string(s), 20), kTasks, 0};
        SummaryRecord& summary = shared.SummaryRecords[static_cast<size_t>(s)];
        summary.Title = FixedText("Subproject number " + std::to_string(s), 75);
        summary.FieldValue1 = FixedText("Account " + std::to_string(1000 + s), 50);
        summary.FieldValue2 = FixedText(s % 2 == 0 ? "High" : "Low", 50);
        summary.Comments = FixedText(std::string(1500, 'c'), 2000);
        // List order equals subproject order. The two tables are each other's inverse and have to
        // be filled together.
        shared.SubprojectListPosition[static_cast<size_t>(s)] = s;
        shared.SubprojectAtPosition[static_cast<size_t>(s)] = s;
    }
    // The count and the current number are set before the load, so the shared state already
    // describes the project when subproject 1 is read.
    shared.SubprojectCount = kSubprojects;
    shared.CurrentSubproject = 1;
    LoadSubproject(1);
}

// Paints the whole window as the screen would show it.
void Paint(QWidget* window) {
    // The window is null in headless runs, which therefore measure the step alone.
    if (window != nullptr) {
        QImage image(window->size(), QImage::Format_RGB32);
        window->render(&image);
        // Marks the pixels as used, so that the painting cannot be dropped as work without a
        // result.
        benchmark::DoNotOptimize(image.constBits());
    }
}

// Starts a program, fills it with the project, shows the summary and then times the step with its
// painting. The library may call a benchmark several times while it looks for an iteration count,
// and each call begins with a fresh program and project.
template <class Step>
void RunShown(benchmark::State& state, WindowSystemKind kind, Step step) {
    try {
        // Declared before the program, so it is removed only after the program has ended.
        bench::TemporaryFolder folder;
        bench::StartedProgram program(kind, folder.Path(), {1280, 1024});
        if (Status started = program.RunMain(); !started) {
            state.SkipWithError(started.error().c_str());
            return;
        }
        // Comes after RunMain, so the start-up runs without the large project, and before the view
        // is shown, which then has its rows to list.
        MakeProject();
        ShowSummaryView();
        QWidget* window = nullptr;
        if (kind == WindowSystemKind::Qt) {
            // A cast to a reference throws when the type does not fit, and the handler below
            // reports that as a skipped run.
            auto& windows = dynamic_cast<QtWindowSystem&>(program.GetProgram().Windows());
            window = windows.Backend().WindowOf(F_Summary());
        }
        int iteration = 0;
        for (auto _ : state) {
            // The step gets the pass number, counted from 0, so that it can alternate between
            // states.
            step(iteration++);
            Paint(window);
        }
    } catch (const std::exception& failure) {
        state.SkipWithError(failure.what());
    }
}

// The unnamed parameter is there only to fit the call in RunShown; each pass does the same work.
void ShowWindow(int) {
    LayoutSummaryForm();
    RefreshSummaryView(0);
}

// Between the first two rows, each a subproject of 200 tasks.
void SwitchRow(int iteration) {
    // Subproject 1 is current at the start, so pass 0 chooses row 2, pass 1 row 1, pass 2 row 2
    // again. Each pass is thus a real change of row; choosing the same one twice would not measure
    // a switch.
    F_Summary().MSFlexGrid1.SetRow(iteration % 2 == 0 ? 2 : 1);
    SelectSummaryRow();
}

void RollUp(int) {
    RollUpSubprojectSchedules();
}

void WithStatistics(benchmark::internal::Benchmark* bench) {
    bench->Unit(benchmark::kMillisecond);
    bench->Repetitions(5);
    // Adds the fastest of the five repetitions to the library's own statistics, as the figure
    // least disturbed by other load on the machine. The list must not be empty, since the result
    // of min_element is dereferenced.
    bench->ComputeStatistics("min", [](const std::vector<double>& times) {
        return *std::min_element(times.begin(), times.end());
    });
}

void BM_SummaryShowRefresh(benchmark::State& state) {
    RunShown(state, WindowSystemKind::Headless, ShowWindow);
}
BENCHMARK(BM_SummaryShowRefresh)->Apply(WithStatistics);

// Differs from the headless run in the window system as well as in the painting, so the gap
// between the two is not the cost of painting alone.
void BM_SummaryShowRefreshPainted(benchmark::State& state) {
    RunShown(state, WindowSystemKind::Qt, ShowWindow);
}
BENCHMARK(BM_SummaryShowRefreshPainted)->Apply(WithStatistics);

void BM_SummaryRowSwitchRefresh(benchmark::State& state) {
    RunShown(state, WindowSystemKind::Headless, SwitchRow);
}
BENCHMARK(BM_SummaryRowSwitchRefresh)->Apply(WithStatistics);

void BM_SummaryRowSwitchRefreshPainted(benchmark::State& state) {
    RunShown(state, WindowSystemKind::Qt, SwitchRow);
}
BENCHMARK(BM_SummaryRowSwitchRefreshPainted)->Apply(WithStatistics);

// Headless only, as the roll-up is called directly, without a refresh of the window.
void BM_SummaryRollUp(benchmark::State& state) {
    RunShown(state, WindowSystemKind::Headless, RollUp);
}
BENCHMARK(BM_SummaryRollUp)->Apply(WithStatistics);

}  // namespace
