// The timeline window of the largest subproject, maximized on a 1920 x 1080 screen: 200 tasks
// under 20 outline rows over two years, every fifth critical, a third completed and a third
// late, each with a note, every bar text option and Mark Completion on, the chart at today.
// The chart's redraw is its background and its bars into the canvas at each scale; the painted
// run also paints the canvas's display list into an image as the Qt window does. The grid's
// redraw builds its rows and fills it; the painted run also paints the grid's widget. In the
// resource modes 100 project resources share the tasks, up to three a task, and the load's
// redraw rebuilds the load file before the background and the load bars. The zoom on Qt runs
// from the press of the zoom button to the painted window, in and out between month and week.
#include <benchmark/benchmark.h>

#include <QAbstractButton>
#include <QCoreApplication>

#include <algorithm>
#include <exception>
#include <string>
#include <vector>

#include "app/shared_state.h"
#include "base/day_number.h"
#include "base/fixed_text.h"
#include "bench/started_program.h"
#include "forms/f_main1.h"
#include "forms/f_timeline2.h"
#include "model/planning/task_slots.h"
#include "model/tasks/subproject_slots.h"
#include "model/tasks/work_files.h"
#include "platform/platform.h"
#include "platform/qt/canvas_painter.h"
#include "platform/qt/qt_backend.h"
#include "platform/qt/qt_window_system.h"
#include "ui/timeline/resource_load.h"
#include "ui/timeline/timeline_chart.h"
#include "ui/timeline/timeline_grid.h"
#include "ui/timeline/timeline_navigation.h"
#include "ui/timeline/timeline_rows.h"
#include "ui/timeline/timeline_state.h"

namespace {

using namespace kv;
using bench::WindowSystemKind;

// With 20 outline rows this gives ten tasks to a row.
constexpr int16_t kTasks = 200;
constexpr int16_t kOutlineRows = 20;
constexpr int16_t kResources = 100;

// Needs a started program, since it reads the platform's clock and ticks options on the main form.
// Records, labels, the subproject table and the options are all in place before LoadSubproject
// makes subproject 1 current.
void MakeSubproject() {
    SharedState& shared = Shared();
    const double first = DayNumberFromDate(2023, 9, 1);
    const double today = Platform().clock->Today();
    for (int16_t t = 1; t <= kTasks; ++t) {
        TaskRecord task;
        task.ID = t;
        task.Description = FixedText("Task number " + std::to_string(t), 75);
        // Tasks run down the rows first: task 20 is at row 19, column 0, task 21 at row 0, column
        // 1 and task 200 at row 19, column 9.
        task.Row = static_cast<int16_t>((t - 1) % kOutlineRows);
        task.Col = static_cast<int16_t>((t - 1) / kOutlineRows);
        // Whole-number division spreads the starts over 730 days: task 1 starts at day 0, task 2
        // at day 3 and task 200 at day 726.
        task.Start = first + (t - 1) * 730 / kTasks;
        task.StartUnit = static_cast<int16_t>(t % 4 * 8);
        // The product is taken before the remainder, so durations lie between 20 and 119: task 1
        // gets 57, task 100 gets 20.
        task.Duration = static_cast<int16_t>(20 + t * 37 % 100);
        // The duration is stretched by 7/5 in whole numbers, so 57 becomes 79 days from start to
        // end.
        task.End = task.Start + task.Duration * 7 / 5;
        task.EndUnit = 31;
        task.Critical = t % 5 == 0 ? -1 : 0;
        TaskResourceRecord resources;
        // Tasks 3, 6, 9 and so on are complete up to their end; tasks 1, 4, 7 and so on are partly
        // done; the rest keep the records' default progress.
        if (t % 3 == 0) {
            resources.PercentComplete = 100;
            task.ProgressDate = task.End;
            task.ProgressUnit = 31;
        } else if (t % 3 == 1) {
            resources.PercentComplete = 40;
            // Progress stops three days after the start, but no later than five days before today,
            // so a task that starts in the future has a progress date before its start.
            task.ProgressDate = std::min(today - 5, task.Start + 3);
            task.ProgressUnit = 15;
        }
        // Between none and three assignments: task 4 has none, task 7 has three.
        resources.NResources = static_cast<int16_t>(t % 4);
        for (int g = 1; g <= resources.NResources; ++g) {
            // Gives a number from 1 to 100. Task 3 gets resources 53, 84 and 15; steps of 31 keep
            // the assignments of one task distinct.
            const int resource = (t * 7 + g * 31) % kResources + 1;
            // An assignment refers to its resource by name, so the text and the width of 30 must
            // agree with the project resource list filled below.
            resources.Resources[g].Name = FixedText("Crew " + std::to_string(resource), 30);
            resources.UsageFactor[g] = g == 1 ? 1.0f : 0.5f;
        }
        // The task, its resources and its note share one record number, the slot of task t in
        // subproject 1.
        const int32_t record = SlotRecordNumber(1, t);
        Work().all.tasks.Write(record, task);
        Work().all.resources.Write(record, resources);
        Work().all.notes.Write(
            record, NoteRecord{FixedText("Check the delivery and the crew before starting "
                                         "task " +
                                             std::to_string(t),
                                         1000)});
    }
    for (int16_t row = 1; row <= kOutlineRows; ++row) {
        LabelRecord label;
        // Levels cycle through 2, 3 and 1 from the first row on.
        label.level = static_cast<int16_t>(row % 3 + 1);
        label.d1 = row;
        label.label = FixedText("Phase " + std::to_string(row), 60);
        Work().all.labels.Write(SlotRecordNumber(1, row), label);
    }
    shared.ResourceCount = kResources;
    for (int16_t r = 1; r <= kResources; ++r) {
        shared.ProjectResources[r].Name = FixedText("Crew " + std::to_string(r), 30);
        shared.ProjectResources[r].Amount = 1;
    }
    shared.SubprojectCount = 1;
    // The counts must agree with the 200 task records and 20 labels written above.
    shared.SubprojectTable[1] = {FixedText("Site", 20), kTasks, kOutlineRows};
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

// The values serve both as benchmark arguments and as indexes into the table in ShowScale, so
// their order must stay that of the table.
enum Scale : int64_t { kDay, kWeek, kMonth, kQuarter, kYear };

// The scale must be one of the five enum values, since it indexes the table without a check.
void ShowScale(int64_t scale) {
    using Target = void (*)();
    const Target targets[] = {SetTimelineScaleDay, SetTimelineScaleWeek, SetTimelineScaleMonth,
                              SetTimelineScaleQuarter, SetTimelineScaleYear};
    targets[scale]();
    F_Timeline2().SetWindowState(WindowState::Maximized);
    // Pending events are handled here, before OpenWindow reads how many rows the maximized window
    // has.
    DoEvents();
}

// The window open at the scale with the chart at today, or the reason it is not.
std::string OpenWindow(bench::StartedProgram& program, int64_t scale) {
    // The main program has to run first, because MakeSubproject uses its forms and the platform.
    if (Status shown = program.RunMain(); !shown) {
        return shown.error();
    }
    MakeSubproject();
    ShowScale(scale);
    Shared().ViewStartDate = Platform().clock->Today();
    // A smaller window would draw fewer bars and give times that cannot be compared, so it counts
    // as a failure.
    if (Timeline().TimelineRowsPerScreen < 30) {
        return "the maximized window shows fewer than 30 rows";
    }
    return {};
}

// Called once after the timed loop, so the counters describe the last chart drawn and cost no
// measured time.
void CountChart(benchmark::State& state) {
    const PictureBox& chart = F_Timeline2().Picture4;
    state.counters["rows"] = Timeline().TimelineRowsPerScreen;
    state.counters["items"] = static_cast<double>(chart.Items().size());
    state.counters["boxes"] =
        static_cast<double>(std::ranges::count_if(chart.Items(), [](const DrawItem& item) {
            return std::holds_alternative<DrawnBox>(item);
        }));
}

// The scale comes from the benchmark's first argument. A failed opening or an exception becomes a
// skipped benchmark with its message, so the other benchmarks still run.
void RedrawChart(benchmark::State& state, WindowSystemKind kind, bool painted) {
    try {
        // Declared before the program so that it is destroyed after it: the folder outlives the
        // program that uses it.
        bench::TemporaryFolder folder;
        bench::StartedProgram program(kind, folder.Path(), {1920, 1080});
        if (const std::string failure = OpenWindow(program, state.range(0)); !failure.empty()) {
            state.SkipWithError(failure.c_str());
            return;
        }
        const PictureBox& chart = F_Timeline2().Picture4;
        const TextMetrics& metrics = *Platform().textMetrics;
        for (auto _ : state) {
            DrawTimelineGrid();
            DrawTimelineChart(Shared().ViewStartDate);
            if (painted) {
                // Creating the image and painting it both count towards the time; its bits are
                // handed to DoNotOptimize so that the work is kept.
                const QImage image = RenderCanvas(chart, metrics);
                benchmark::DoNotOptimize(image.constBits());
            }
        }
        CountChart(state);
    } catch (const std::exception& failure) {
        state.SkipWithError(failure.what());
    }
}

void RedrawGrid(benchmark::State& state, WindowSystemKind kind, bool painted) {
    try {
        bench::TemporaryFolder folder;
        bench::StartedProgram program(kind, folder.Path(), {1920, 1080});
        if (const std::string failure = OpenWindow(program, kMonth); !failure.empty()) {
            state.SkipWithError(failure.c_str());
            return;
        }
        // Stays null in the unpainted run, which switches off the rendering in the loop.
        QWidget* widget = nullptr;
        if (painted) {
            // A cast to a reference throws std::bad_cast if the window system is another one, and
            // the handler below reports it.
            auto& windows = dynamic_cast<QtWindowSystem&>(program.GetProgram().Windows());
            widget = windows.Backend().WidgetOf(F_Timeline2().MSFlexGrid1);
        }
        for (auto _ : state) {
            // The rows are built before the grid is filled from them.
            BuildTimelineRows();
            FillTimelineGrid();
            if (widget != nullptr) {
                QImage image(widget->size(), QImage::Format_RGB32);
                widget->render(&image);
                benchmark::DoNotOptimize(image.constBits());
            }
        }
        // This counts all rows of the timeline, while the chart's counter of the same name is the
        // rows that fit on the screen.
        state.counters["rows"] = Timeline().TimelineRowCount;
    } catch (const std::exception& failure) {
        state.SkipWithError(failure.what());
    }
}

// The load file rebuilt and the chart redrawn in a resource mode (0 resources, 1 resources
// by task) at the month or year scale.
void RedrawLoad(benchmark::State& state) {
    try {
        bench::TemporaryFolder folder;
        bench::StartedProgram program(WindowSystemKind::Headless, folder.Path(), {1920, 1080});
        if (const std::string failure = OpenWindow(program, state.range(0)); !failure.empty()) {
            state.SkipWithError(failure.c_str());
            return;
        }
        // The mode is switched only now because MakeSubproject sets the task mode. The rows are
        // then rebuilt and the grid filled again, outside the timing.
        Shared().Rows = state.range(1) == 0 ? RowMode::Resources : RowMode::ResourcesByTask;
        BuildTimelineRows();
        FillTimelineGrid();
        for (auto _ : state) {
            // The load is computed before the chart is drawn, so that the load bars show the
            // current figures.
            ComputeResourceUsage();
            DrawTimelineGrid();
            DrawTimelineChart(Shared().ViewStartDate);
        }
        CountChart(state);
        state.counters["loadRows"] = Timeline().TimelineRowCount;
    } catch (const std::exception& failure) {
        state.SkipWithError(failure.what());
    }
}

void ZoomPainted(benchmark::State& state) {
    try {
        bench::TemporaryFolder folder;
        bench::StartedProgram program(WindowSystemKind::Qt, folder.Path(), {1920, 1080});
        if (const std::string failure = OpenWindow(program, kMonth); !failure.empty()) {
            state.SkipWithError(failure.c_str());
            return;
        }
        auto& windows = dynamic_cast<QtWindowSystem&>(program.GetProgram().Windows());
        // Gives null when the control has no widget or the widget is not a button, which the check
        // below turns into a skipped benchmark.
        const auto button = [&windows](int index) {
            return qobject_cast<QAbstractButton*>(
                windows.Backend().WidgetOf(F_Timeline2().Command1(index)));
        };
        QAbstractButton* zoomIn = button(10);
        QAbstractButton* zoomOut = button(11);
        if (zoomIn == nullptr || zoomOut == nullptr) {
            state.SkipWithError("no zoom buttons");
            return;
        }
        // Events left over from opening the window are handled here, so the first press is not
        // charged for them.
        QCoreApplication::processEvents();
        bool in = true;
        for (auto _ : state) {
            (in ? zoomIn : zoomOut)->click();
            // The click only starts the zoom's repaint; handling the events inside the loop brings
            // the painting into the measured time.
            QCoreApplication::processEvents();
            in = !in;
        }
        // The presses alternate, so the counters describe the week chart after an odd number of
        // them and the month chart after an even number.
        CountChart(state);
    } catch (const std::exception& failure) {
        state.SkipWithError(failure.what());
    }
}

// Five runs each, with their least and their median time.
void WithStatistics(benchmark::internal::Benchmark* bench) {
    bench->Unit(benchmark::kMillisecond);
    bench->Repetitions(5);
    // The library adds the median itself for repeated runs; the least time is the one least
    // disturbed by other load on the machine.
    bench->ComputeStatistics("min", [](const std::vector<double>& times) {
        return *std::min_element(times.begin(), times.end());
    });
}

// Registers one run for each scale, so with five repetitions each benchmark is measured 25 times.
void EveryScale(benchmark::internal::Benchmark* bench) {
    bench->ArgName("scale");
    for (int64_t scale : {kDay, kWeek, kMonth, kQuarter, kYear}) {
        bench->Arg(scale);
    }
    WithStatistics(bench);
}

// Headless and unpainted, so this times the building of the canvas's display list without its
// painting.
void BM_TimelineChartRedraw(benchmark::State& state) {
    RedrawChart(state, WindowSystemKind::Headless, false);
}
BENCHMARK(BM_TimelineChartRedraw)->Apply(EveryScale);

void BM_TimelineChartRedrawPainted(benchmark::State& state) {
    RedrawChart(state, WindowSystemKind::Qt, true);
}
BENCHMARK(BM_TimelineChartRedrawPainted)->Apply(EveryScale);

// Takes no scale argument, since RedrawGrid opens the window at the month scale.
void BM_TimelineGridRedraw(benchmark::State& state) {
    RedrawGrid(state, WindowSystemKind::Headless, false);
}
BENCHMARK(BM_TimelineGridRedraw)->Apply(WithStatistics);

void BM_TimelineGridRedrawPainted(benchmark::State& state) {
    RedrawGrid(state, WindowSystemKind::Qt, true);
}
BENCHMARK(BM_TimelineGridRedrawPainted)->Apply(WithStatistics);

void BM_TimelineLoadRedraw(benchmark::State& state) {
    RedrawLoad(state);
}
// The product gives four runs. The first argument is the scale and the second the mode, in the
// order RedrawLoad reads them.
BENCHMARK(BM_TimelineLoadRedraw)
    ->ArgNames({"scale", "bytask"})
    ->ArgsProduct({{kMonth, kYear}, {0, 1}})
    ->Apply(WithStatistics);

void BM_TimelineZoomPainted(benchmark::State& state) {
    ZoomPainted(state);
}
BENCHMARK(BM_TimelineZoomPainted)->Apply(WithStatistics);

}  // namespace
