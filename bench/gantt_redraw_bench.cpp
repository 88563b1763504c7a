// The Gantt view of the largest subproject at display size level 4 (25 rows, 40 columns): 200
// tasks under 40 label rows over two years, every fifth critical, a third completed and a third
// begun, with Mark Completion on. Each run rebuilds the outline row table and redraws the chart
// (task list, header and bars) into the canvas by days and by weeks; the painted run also
// paints the canvas's display list into an image as the Qt window does.
#include <benchmark/benchmark.h>

#include <exception>
#include <string>

#include "app/shared_state.h"
#include "base/day_number.h"
#include "base/fixed_text.h"
#include "bench/started_program.h"
#include "forms/f_main1.h"
#include "model/planning/outline_rows.h"
#include "model/planning/task_slots.h"
#include "model/tasks/subproject_slots.h"
#include "model/tasks/work_files.h"
#include "platform/platform.h"
#include "platform/qt/canvas_painter.h"
#include "ui/gantt/gantt_frame.h"
#include "ui/gantt/gantt_state.h"
#include "ui/gantt/gantt_view.h"

namespace {

using namespace kv;
using bench::WindowSystemKind;

constexpr int16_t kTasks = 200;
constexpr int16_t kLabelRows = 40;

void MakeSubproject() {
    SharedState& shared = Shared();
    const double first = DayNumberFromDate(2023, 9, 1);
    for (int16_t t = 1; t <= kTasks; ++t) {
        TaskRecord task;
        task.ID = t;
        task.Description = FixedText("Task number " + std::to_string(t), 75);
        task.Row = static_cast<int16_t>((t - 1) % kLabelRows);
        task.Col = static_cast<int16_t>((t - 1) / kLabelRows);
        task.Start = first + (t - 1) * 730 / kTasks;
        task.Duration = static_cast<int16_t>(t % 9 == 0 ? 0 : 5 + t * 37 % 60);
        task.End = task.Start + task.Duration * 7 / 5;
        task.Critical = t % 5 == 0 ? -1 : 0;
        TaskResourceRecord resources;
        resources.PercentComplete = static_cast<int16_t>(t % 3 == 0 ? 100 : t % 3 == 1 ? 40 : 0);
        const int32_t record = SlotRecordNumber(1, t);
        Work().all.tasks.Write(record, task);
        Work().all.resources.Write(record, resources);
    }
    for (int16_t row = 1; row <= kLabelRows; ++row) {
        LabelRecord label;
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
    F_MAIN1().m1_MarkGanttCompletion.SetChecked(true);
}

// The Gantt view shown by days (scale 1) or weeks (0), or the reason it is not.
std::string ShowGantt(bench::StartedProgram& program, int64_t days) {
    if (Status shown = program.RunMain(); !shown) {
        return shown.error();
    }
    MakeSubproject();
    Shared().Options.GanttScaleDays = days != 0 ? -1 : 0;
    Shared().DisplaySizeLevel = 4;
    ShowGanttView();
    DoEvents();
    if (Gantt().VisibleRows != 25 || Gantt().VisibleColumns != 40) {
        return "the Gantt view is not 25 rows of 40 columns";
    }
    return {};
}

void Redraw(benchmark::State& state, WindowSystemKind kind, bool painted) {
    try {
        bench::TemporaryFolder folder;
        bench::StartedProgram program(kind, folder.Path(), {1920, 1080});
        if (const std::string failure = ShowGantt(program, state.range(0)); !failure.empty()) {
            state.SkipWithError(failure.c_str());
            return;
        }
        const PictureBox& canvas = F_MAIN1().Picture1;
        const TextMetrics& metrics = *Platform().textMetrics;
        for (auto _ : state) {
            BuildGanttRowOrder();
            RedrawGanttChart();
            if (painted) {
                const QImage image = RenderCanvas(canvas, metrics);
                benchmark::DoNotOptimize(image.constBits());
            }
        }
        state.counters["items"] = static_cast<double>(canvas.Items().size());
    } catch (const std::exception& failure) {
        state.SkipWithError(failure.what());
    }
}

void BM_GanttRedraw(benchmark::State& state) {
    Redraw(state, WindowSystemKind::Headless, false);
}
BENCHMARK(BM_GanttRedraw)->ArgName("days")->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

void BM_GanttRedrawPainted(benchmark::State& state) {
    Redraw(state, WindowSystemKind::Qt, true);
}
BENCHMARK(BM_GanttRedrawPainted)->ArgName("days")->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

}  // namespace
