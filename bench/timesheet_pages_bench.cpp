// One full Month page of the main window's time-line (size 8, portrait: 45 rows) drawn on the
// page picture and saved as a .bmp file through QImage, on Qt's offscreen platform: 45 tasks
// under 5 label rows across the month, every fifth critical, a third completed and a third
// under way, with every bar text option on; in tasks mode, and in resources mode with 45
// resources each on two tasks.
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
#include "forms/f_printer_dialog.h"
#include "model/planning/task_slots.h"
#include "model/tasks/subproject_slots.h"
#include "model/tasks/work_files.h"
#include "platform/platform.h"
#include "ui/printing/printer_dialog.h"
#include "ui/printing/timesheet_page_pictures.h"
#include "ui/timesheet/timesheet_state.h"

namespace {

using namespace kv;
using bench::WindowSystemKind;

// Fills one subproject with a month of tasks and times the drawing and saving of its page.
// FilePage does the work for both benchmarks, which differ only in the row mode: it starts the
// program, then writes the tasks, sets the mode and the printer dialog, and repeats
// SaveTimeSheetPagePictures in the timed loop. Afterwards it reads the page counts in the shared
// state, to refuse a timing that covers more than one page.
constexpr int16_t kTasks = 45;
constexpr int16_t kLabelRows = 5;
constexpr int16_t kResources = 45;

std::string ResourceName(int k) {
    return FixedText("Resource " + std::to_string(k), 30);
}

// The records go into the work files and the counts into SubprojectTable before LoadSubproject(1);
// the cell positions are normalized only after the load. FilePage calls this once RunMain has
// succeeded, as it also sets menu options of the main form.
void MakeMonthOfTasks() {
    SharedState& shared = Shared();
    const double first = DayNumberFromDate(2025, 3, 1);
    for (int16_t t = 1; t <= kTasks; ++t) {
        TaskRecord task;
        task.ID = t;
        task.Description = FixedText("Task number " + std::to_string(t), 75);
        task.Row = static_cast<int16_t>((t - 1) % kLabelRows);
        task.Col = static_cast<int16_t>((t - 1) / kLabelRows);
        task.Start = first + (t - 1) % 20;
        task.StartUnit = static_cast<int16_t>(t % 4 * 8);
        task.Duration = static_cast<int16_t>(3 + t % 8);
        // Turns five-day weeks of work into calendar days, in whole numbers before the date is
        // added. Task 39 has duration 10, so 14 days: from 19 March to 2 April.
        task.End = task.Start + task.Duration * 7 / 5;
        task.EndUnit = 31;
        task.Critical = t % 5 == 0 ? -1 : 0;
        TaskResourceRecord resources;
        // Task numbers with remainder 2 take neither branch and keep the records' initial
        // progress. In the second branch the progress date stays inside the task, as the shortest
        // duration, 3, already gives 4 days.
        if (t % 3 == 0) {
            resources.PercentComplete = 100;
            task.ProgressDate = task.End;
            task.ProgressUnit = 31;
        } else if (t % 3 == 1) {
            resources.PercentComplete = 40;
            task.ProgressDate = task.Start + 1;
            task.ProgressUnit = 15;
        }
        resources.NResources = 1;
        // With as many resources as tasks the remainder changes nothing: task t gets resource t,
        // and its name equals the one in ProjectResources.
        resources.Resources[1].Name = ResourceName((t - 1) % kResources + 1);
        resources.UsageFactor[1] = 1;
        // The task and resource records of one task share this number.
        const int32_t record = SlotRecordNumber(1, t);
        Work().all.tasks.Write(record, task);
        Work().all.resources.Write(record, resources);
    }
    for (int16_t row = 1; row <= kLabelRows; ++row) {
        LabelRecord label;
        label.level = 1;
        label.d1 = row;
        label.label = FixedText("Phase " + std::to_string(row), 60);
        Work().all.labels.Write(SlotRecordNumber(1, row), label);
    }
    for (int16_t k = 1; k <= kResources; ++k) {
        shared.ProjectResources[k].Name = ResourceName(k);
        shared.ProjectResources[k].Amount = 2;
    }
    shared.ResourceCount = kResources;
    shared.SubprojectCount = 1;
    shared.SubprojectTable[1] = {FixedText("Site", 20), kTasks, kLabelRows};
    shared.CurrentSubproject = 1;
    LoadSubproject(1);
    NormalizeCellPositions();
    F_MAIN1Form& main = F_MAIN1();
    for (MenuItem* option : {&main.m1_TimelineShowTaskDescription,
                             &main.m1_TimelineShowTaskStartEnd, &main.m1_TimelineShowTaskDuration,
                             &main.m1_TimelineShowTaskNotes, &main.m1_TimeSheetMarkCompletion}) {
        option->SetChecked(true);
    }
    shared.ViewKey = "TimeSheet-Month";
    shared.ViewStartDate = first;
}

// The dialog set for the current month's page, portrait at size 8.
void ChooseOnePortraitPage() {
    F_PrinterDialogForm& dialog = F_PrinterDialog();
    InitPrintDialogFontSizes();
    dialog.Option2(0).SetValue(true);
    dialog.Option1(1).SetValue(true);
    Shared().Options.PageSize = "A";
}

void FilePage(benchmark::State& state, RowMode mode) {
    try {
        // Declared before the program, so the folder is destroyed after it, also when an exception
        // passes.
        bench::TemporaryFolder folder;
        bench::StartedProgram program(WindowSystemKind::Qt, folder.Path(), {1280, 1024});
        if (Status shown = program.RunMain(); !shown) {
            state.SkipWithError(shown.error().c_str());
            return;
        }
        MakeMonthOfTasks();
        Shared().Rows = mode;
        ChooseOnePortraitPage();
        for (auto _ : state) {
            SaveTimeSheetPagePictures(1, -1);
        }
        if (Shared().PreviewPageRows != 1 || Shared().PreviewPageColumns != 1) {
            state.SkipWithError("the time-line took more than one page");
            return;
        }
        state.counters["rows"] = TimeSheet().TimeSheetRowCount;
        state.counters["items"] = static_cast<double>(F_MAIN1().Picture19.Items().size());
    } catch (const std::exception& failure) {
        // An exception leaving the function would end the whole run; caught here, it only skips
        // this case.
        state.SkipWithError(failure.what());
    }
}

void WithStatistics(benchmark::internal::Benchmark* bench) {
    bench->Unit(benchmark::kMillisecond);
    // Five repetitions are set here, so the minimum is there without a command-line flag.
    bench->Repetitions(5);
    bench->ComputeStatistics("min", [](const std::vector<double>& times) {
        return *std::min_element(times.begin(), times.end());
    });
}

void BM_PreviewPageTimelineTasks(benchmark::State& state) {
    FilePage(state, RowMode::Tasks);
}
BENCHMARK(BM_PreviewPageTimelineTasks)->Apply(WithStatistics);

void BM_PreviewPageTimelineResources(benchmark::State& state) {
    FilePage(state, RowMode::Resources);
}
BENCHMARK(BM_PreviewPageTimelineResources)->Apply(WithStatistics);

}  // namespace
