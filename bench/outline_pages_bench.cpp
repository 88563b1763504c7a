// The outline's page pictures on Qt's offscreen platform: one full block of the planning grid,
// a task in every cell with five links to the tasks of the column before it, drawn on the page
// picture with its task list and saved as .bmp files through QImage (the list runs on over
// continuation sheets, each saved too); and the first page image loaded into the preview's
// page and painted as its window paints it.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <exception>
#include <string>
#include <vector>

#include "app/shared_state.h"
#include "base/fixed_text.h"
#include "bench/started_program.h"
#include "forms/f_main1.h"
#include "forms/f_preview.h"
#include "model/tasks/subproject_slots.h"
#include "model/tasks/work_files.h"
#include "platform/platform.h"
#include "platform/qt/canvas_painter.h"
#include "ui/printing/outline_page_pictures.h"
#include "ui/printing/printing_state.h"

namespace {

using namespace kv;
using bench::WindowSystemKind;

constexpr int16_t kRows = 10;
constexpr int16_t kColumns = 20;

// Numbers run down each column from 1, while row and column count from 0: row 3, column 2 is task
// 2 * 10 + 3 + 1 = 24.
int16_t TaskAt(int16_t row, int16_t column) {
    return static_cast<int16_t>(column * kRows + row + 1);
}

// Builds the block in slot 1 of the all-subprojects files and then loads it from there. The
// program must be started first, as the dates come from the platform's clock.
void MakeFullBlock() {
    SharedState& shared = Shared();
    const double today = Platform().clock->Today();
    for (int16_t column = 0; column < kColumns; ++column) {
        for (int16_t row = 0; row < kRows; ++row) {
            const int16_t t = TaskAt(row, column);
            TaskRecord task;
            task.ID = t;
            task.Description = FixedText("Task number " + std::to_string(t), 75);
            task.Row = row;
            task.Col = column;
            // Each column starts a day after the one before it, while a task covers three days, so
            // tasks of neighbouring columns share two days.
            task.Start = today + column;
            task.End = task.Start + 2;
            task.EndUnit = 31;
            task.Duration = 3;
            task.Critical = t % 5 == 0 ? -1 : 0;
            PredecessorRecord links;
            // For column 0 the condition fails at once, so no link to a column -1 is made.
            // Elsewhere the row wraps round: row 8 links to rows 8, 9, 0, 1 and 2 of the column
            // before, five different tasks.
            for (int slot = 0; column > 0 && slot < 5; ++slot) {
                links.Slots()[static_cast<size_t>(slot)] = TaskAt(
                    static_cast<int16_t>((row + slot) % kRows), static_cast<int16_t>(column - 1));
            }
            const int32_t record = SlotRecordNumber(1, t);
            Work().all.tasks.Write(record, task);
            Work().all.predecessors.Write(record, links);
        }
    }
    // Label records count from 1 while the tasks' Row counts from 0, so the ten labels take the
    // numbers 1 to 10.
    for (int16_t row = 1; row <= kRows; ++row) {
        LabelRecord label;
        label.level = 1;
        label.d1 = row;
        label.label = FixedText("Phase " + std::to_string(row), 60);
        Work().all.labels.Write(SlotRecordNumber(1, row), label);
    }
    shared.SubprojectCount = 1;
    shared.SubprojectTable[1] = {FixedText("Site", 20), kRows * kColumns, kRows};
    shared.CurrentSubproject = 1;
    shared.Options.TaskNumberingStyle = 2;
    // Comes after the records and the table entry, so that the load finds the whole block in its
    // slot.
    LoadSubproject(1);
}

void WithStatistics(benchmark::internal::Benchmark* bench) {
    bench->Unit(benchmark::kMillisecond);
    bench->Repetitions(5);
    // The fastest of the five repetitions is the one least disturbed by other work on the machine.
    // It is reported beside the aggregates the library computes itself.
    bench->ComputeStatistics("min", [](const std::vector<double>& times) {
        return *std::min_element(times.begin(), times.end());
    });
}

void BM_OutlinePageFiledAsPictures(benchmark::State& state) {
    try {
        bench::TemporaryFolder folder;
        bench::StartedProgram program(WindowSystemKind::Qt, folder.Path(), {1280, 1024});
        if (Status shown = program.RunMain(); !shown) {
            state.SkipWithError(shown.error().c_str());
            return;
        }
        MakeFullBlock();
        for (auto _ : state) {
            FileOutlinePages(1, -1);
        }
        // Read after the loop, so both counters describe the last filing.
        state.counters["pages"] = Shared().PreviewPageRows * Shared().PreviewPageColumns;
        state.counters["sheets"] = Printing().OutlinePageNumber;
    } catch (const std::exception& failure) {
        // An exception that left this function would end the whole benchmark program; here it
        // becomes the error of this benchmark and the others still run.
        state.SkipWithError(failure.what());
    }
}
BENCHMARK(BM_OutlinePageFiledAsPictures)->Apply(WithStatistics);

void BM_PreviewPageLoadedAndPainted(benchmark::State& state) {
    try {
        bench::TemporaryFolder folder;
        bench::StartedProgram program(WindowSystemKind::Qt, folder.Path(), {1280, 1024});
        if (Status shown = program.RunMain(); !shown) {
            state.SkipWithError(shown.error().c_str());
            return;
        }
        MakeFullBlock();
        // Filed once ahead of the loop, so that the image to load exists and its making is not
        // part of the time.
        FileOutlinePages(1, -1);
        PictureBox& page = F_Preview().Picture3;
        const std::filesystem::path file = Shared().ProgramFolder / "graphics" / "outl1.bmp";
        for (auto _ : state) {
            if (!page.LoadPicture(file)) {
                // SkipWithError does not leave a running loop by itself, so the return is needed
                // to stop at the first failed load.
                state.SkipWithError("the page image did not load");
                return;
            }
            const QImage image = RenderCanvas(page, *Platform().textMetrics);
            // The image is not used otherwise; handing its pixels to the benchmark keeps the
            // compiler from dropping the rendering.
            benchmark::DoNotOptimize(image.constBits());
        }
    } catch (const std::exception& failure) {
        state.SkipWithError(failure.what());
    }
}
BENCHMARK(BM_PreviewPageLoadedAndPainted)->Apply(WithStatistics);

}  // namespace
