// The PERT chart of the largest subproject (200 tasks on 20 rows) printed on letter paper in
// portrait to a headless printer, and filed as its page pictures, headless and through Qt's
// images on the offscreen platform; each reported per page.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <exception>
#include <vector>

#include "app/shared_state.h"
#include "bench/linked_subproject.h"
#include "bench/started_program.h"
#include "forms/f_printer_dialog2.h"
#include "platform/platform.h"
#include "platform/printer.h"
#include "ui/main/view_switching.h"
#include "ui/pert/pert_page_metrics.h"
#include "ui/pert/pert_page_pictures.h"
#include "ui/pert/pert_print_job.h"

namespace {

using namespace kv;
using bench::WindowSystemKind;

constexpr int16_t kPreviewMode = -1;

void WithStatistics(benchmark::internal::Benchmark* bench) {
    bench->Unit(benchmark::kMillisecond);
    bench->Repetitions(5);
    // The library passes one time for each repetition, five here, so min_element has an element to
    // point at.
    bench->ComputeStatistics("min", [](const std::vector<double>& times) {
        return *std::min_element(times.begin(), times.end());
    });
}

// Seconds a page, reported in the run's unit.
void CountPages(benchmark::State& state, int pages) {
    state.counters["pages"] = pages;
    // The rate is pages times iterations over the elapsed time, and kInvert turns it over into
    // time for one page: 10 iterations of 4 pages in 2 seconds give 2 / 40 = 0.05 seconds.
    state.counters["per_page"] = benchmark::Counter(
        pages, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void BM_PertPrintedToTheHeadlessPrinter(benchmark::State& state) {
    try {
        bench::TemporaryFolder folder;
        bench::StartedProgram program(WindowSystemKind::Headless, folder.Path(), {1280, 1024});
        if (Status shown = program.RunMain(); !shown) {
            state.SkipWithError(shown.error().c_str());
            return;
        }
        FakePrinters printers;
        PrinterInfo office;
        office.deviceName = "Office";
        // The only printer offers the letter paper and the Arial font that the chart's print
        // settings below ask for.
        office.paperSizes = {paper::kLetter};
        office.fonts = {"Arial"};
        printers.Install(office);
        Printer printer(printers, *Platform().textMetrics);
        // Kept so that it can be put back after the loop, as the printer installed in its place is
        // a local of this block.
        Printer* installed = Platform().printer;
        Platform().printer = &printer;
        // Written before the PERT view is opened, so that the view is laid out from these tasks.
        bench::MakeLinkedSubproject();
        ShowPertView();
        SharedState& shared = Shared();
        shared.ChartPrintOrientation = kPortrait;
        shared.ChartPrintFontName = "Arial";
        // Shown once ahead of the loop, so its opening is not part of the printing time.
        F_PrinterDialog2().Show();
        for (auto _ : state) {
            PrintPertChart();
        }
        // Counts the pages of the last document alone, not the sum over all iterations, since
        // CountPages expects the pages of one iteration.
        CountPages(state, static_cast<int>(printers.Documents().back().pages.size()));
        // Locals are destroyed in reverse order, so printer goes before program. The platform must
        // have its own printer back by then, or it would point at a destroyed one while the
        // program closes.
        Platform().printer = installed;
    } catch (const std::exception& failure) {
        state.SkipWithError(failure.what());
    }
}
BENCHMARK(BM_PertPrintedToTheHeadlessPrinter)->Apply(WithStatistics);

// The common body of both picture benchmarks. Only the window system differs between them, so
// their times can be compared directly.
void FilePictures(benchmark::State& state, WindowSystemKind kind) {
    try {
        bench::TemporaryFolder folder;
        bench::StartedProgram program(kind, folder.Path(), {1280, 1024});
        if (Status shown = program.RunMain(); !shown) {
            state.SkipWithError(shown.error().c_str());
            return;
        }
        bench::MakeLinkedSubproject();
        ShowPertView();
        SharedState& shared = Shared();
        // Set before the loop, so that every filing works with the same page setup.
        shared.Options.PageSize = "A";
        shared.Options.PageOrientation = "portrait";
        for (auto _ : state) {
            FileChartAsBitmaps(1, kPreviewMode);
        }
        // The pages form a grid, so 2 rows of 3 columns count as 6 pages.
        CountPages(state, shared.PreviewPageRows * shared.PreviewPageColumns);
    } catch (const std::exception& failure) {
        state.SkipWithError(failure.what());
    }
}

void BM_PertPagePicturesHeadless(benchmark::State& state) {
    FilePictures(state, WindowSystemKind::Headless);
}
BENCHMARK(BM_PertPagePicturesHeadless)->Apply(WithStatistics);

void BM_PertPagePicturesThroughQt(benchmark::State& state) {
    FilePictures(state, WindowSystemKind::Qt);
}
BENCHMARK(BM_PertPagePicturesThroughQt)->Apply(WithStatistics);

}  // namespace
