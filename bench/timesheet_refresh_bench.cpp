// The main window's time-line of the largest subproject at display size level 4 (30 rows): 200
// tasks under 40 label rows over two years, every fifth critical, a third completed and a third
// late, each with a note, every bar text option and Mark Completion on, the view at today. The
// refresh is the whole redraw (background, row editor and legend, caption, header and bars)
// into the canvas at each of the six scales; the painted run also paints the canvas's display
// list into an image as the Qt window does.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <exception>
#include <string>
#include <vector>

#include "app/shared_state.h"
#include "base/day_number.h"
#include "base/fixed_text.h"
#include "bench/started_program.h"
#include "forms/f_main1.h"
#include "model/planning/task_slots.h"
#include "model/tasks/subproject_slots.h"
#include "model/tasks/work_files.h"
#include "platform/platform.h"
#include "platform/qt/canvas_painter.h"
#include "ui/timesheet/timesheet_navigation.h"
#include "ui/timesheet/timesheet_refresh.h"
#include "ui/timesheet/timesheet_state.h"

namespace {

using namespace kv;
using bench::WindowSystemKind;

// Measures a whole redraw of a large subproject at a chosen scale, with or without painting.
// Refresh starts the program and hands it to ShowTimeSheet, which runs it, writes the subproject,
// sets size and start date and then picks the scale through ShowScale; an empty string back means
// the view is ready. Only then does the loop run RefreshTimeSheet and, for a painted run,
// RenderCanvas over PictureGrid1. The scale number is the benchmark's argument throughout.
constexpr int16_t kTasks = 200;
constexpr int16_t kLabelRows = 40;

void MakeSubproject() {
    SharedState& shared = Shared();
    const double first = DayNumberFromDate(2023, 9, 1);
    // The clock is read from the platform, so the program must be started first. The tasks' start
    // dates are fixed, while today is whatever that clock gives.
    const double today = Platform().clock->Today();
    for (int16_t t = 1; t <= kTasks; ++t) {
        TaskRecord task;
        task.ID = t;
        task.Description = FixedText("Task number " + std::to_string(t), 75);
        task.Row = static_cast<int16_t>((t - 1) % kLabelRows);
        task.Col = static_cast<int16_t>((t - 1) / kLabelRows);
        // Multiplied before dividing, because (t - 1) / kTasks is 0 in whole numbers for every
        // task. Starts are spread over days 0 to 726: task 2 is at day 3.
        task.Start = first + (t - 1) * 730 / kTasks;
        task.StartUnit = static_cast<int16_t>(t % 4 * 8);
        // 37 and 100 share no factor, so the 200 tasks take each duration from 20 to 119 twice;
        // task 1 gets 57, which is 79 calendar days.
        task.Duration = static_cast<int16_t>(20 + t * 37 % 100);
        task.End = task.Start + task.Duration * 7 / 5;
        task.EndUnit = 31;
        task.Critical = t % 5 == 0 ? -1 : 0;
        TaskResourceRecord resources;
        if (t % 3 == 0) {
            resources.PercentComplete = 100;
            task.ProgressDate = task.End;
            task.ProgressUnit = 31;
        } else if (t % 3 == 1) {
            resources.PercentComplete = 40;
            // At the latest five days before today, however late the task starts; a task begun
            // long ago gets the third day after its start.
            task.ProgressDate = std::min(today - 5, task.Start + 3);
            task.ProgressUnit = 15;
        }
        const int32_t record = SlotRecordNumber(1, t);
        Work().all.tasks.Write(record, task);
        Work().all.resources.Write(record, resources);
        Work().all.notes.Write(
            record, NoteRecord{FixedText("Check the delivery and the crew before starting "
                                         "task " +
                                             std::to_string(t),
                                         1000)});
    }
    for (int16_t row = 1; row <= kLabelRows; ++row) {
        LabelRecord label;
        // Levels cycle 2, 3, 1 down the rows.
        label.level = static_cast<int16_t>(row % 3 + 1);
        label.d1 = row;
        label.label = FixedText("Phase " + std::to_string(row), 60);
        Work().all.labels.Write(SlotRecordNumber(1, row), label);
    }
    shared.SubprojectCount = 1;
    shared.SubprojectTable[1] = {FixedText("Site", 20), kTasks, kLabelRows};
    shared.CurrentSubproject = 1;
    shared.Options.TaskNumberingStyle = 3;
    shared.Options.DisplaySummaryInformation = -1;
    LoadSubproject(1);
    NormalizeCellPositions();
    F_MAIN1Form& main = F_MAIN1();
    for (MenuItem* option : {&main.m1_TimelineShowTaskDescription,
                             &main.m1_TimelineShowTaskStartEnd, &main.m1_TimelineShowTaskDuration,
                             &main.m1_TimelineShowTaskNotes, &main.m1_TimeSheetMarkCompletion}) {
        option->SetChecked(true);
    }
    shared.Rows = RowMode::Tasks;
}

// The values index the targets in ShowScale, so both orders must agree.
enum Scale : int64_t { kDay, kWeek, kMonth, kQuarter, kYear, kTwoYears };

void ShowScale(int64_t scale) {
    using Target = void (*)();
    const Target targets[] = {SetTimeSheetScaleDay,   SetTimeSheetScaleWeek,
                              SetTimeSheetScaleMonth, SetTimeSheetScaleQuarter,
                              SetTimeSheetScaleYear,  SetTimeSheetScaleYear};
    // Both year scales call the same target and differ only in this number, so it is set before
    // the call, and set back to 1 for the other scales.
    Shared().YearsShown = scale == kTwoYears ? 2 : 1;
    targets[scale]();
    DoEvents();
}

// The time-line shown at the scale from today, or the reason it is not.
std::string ShowTimeSheet(bench::StartedProgram& program, int64_t scale) {
    if (Status shown = program.RunMain(); !shown) {
        return shown.error();
    }
    MakeSubproject();
    Shared().DisplaySizeLevel = 4;
    Shared().ViewStartDate = Platform().clock->Today();
    ShowScale(scale);
    // Times are comparable only for the same number of rows, so any other count is reported as a
    // failure.
    if (Shared().TimeSheetRowsPerScreen != 30) {
        return "the time-line shows no 30 rows";
    }
    return {};
}

void Refresh(benchmark::State& state, WindowSystemKind kind, bool painted) {
    try {
        bench::TemporaryFolder folder;
        bench::StartedProgram program(kind, folder.Path(), {1920, 1080});
        // The string stays alive through the if body, which c_str() needs.
        if (const std::string failure = ShowTimeSheet(program, state.range(0)); !failure.empty()) {
            state.SkipWithError(failure.c_str());
            return;
        }
        const PictureBox& grid = F_MAIN1().PictureGrid1;
        const TextMetrics& metrics = *Platform().textMetrics;
        for (auto _ : state) {
            RefreshTimeSheet();
            if (painted) {
                const QImage image = RenderCanvas(grid, metrics);
                // Keeps the compiler from dropping an image nobody reads.
                benchmark::DoNotOptimize(image.constBits());
            }
        }
        state.counters["rows"] = TimeSheet().TimeSheetRowCount;
        state.counters["items"] = static_cast<double>(grid.Items().size());
    } catch (const std::exception& failure) {
        state.SkipWithError(failure.what());
    }
}

// Five runs at each scale, with their least and their median time.
void EveryScale(benchmark::internal::Benchmark* bench) {
    bench->ArgName("scale");
    for (int64_t scale : {kDay, kWeek, kMonth, kQuarter, kYear, kTwoYears}) {
        bench->Arg(scale);
    }
    bench->Unit(benchmark::kMillisecond);
    bench->Repetitions(5);
    bench->ComputeStatistics("min", [](const std::vector<double>& times) {
        return *std::min_element(times.begin(), times.end());
    });
}

void BM_TimeSheetRefresh(benchmark::State& state) {
    Refresh(state, WindowSystemKind::Headless, false);
}
BENCHMARK(BM_TimeSheetRefresh)->Apply(EveryScale);

// Differs from the run above in the window system as well as in painting, so the gap between the
// two need not be painting alone.
void BM_TimeSheetRefreshPainted(benchmark::State& state) {
    Refresh(state, WindowSystemKind::Qt, true);
}
BENCHMARK(BM_TimeSheetRefreshPainted)->Apply(EveryScale);

}  // namespace
