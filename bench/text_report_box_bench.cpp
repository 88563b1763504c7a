// The Project Data Report of every subproject of the largest project (see noted_project.h) in
// its dialog on Qt (offscreen): from the command that opens the dialog again to the text box
// painted with the report's first lines. Goal: under 200 ms.
#include <benchmark/benchmark.h>

#include <QWidget>
#include <algorithm>
#include <exception>
#include <vector>

#include "bench/noted_project.h"
#include "bench/started_program.h"
#include "forms/f_reports1.h"
#include "platform/platform.h"
#include "platform/qt/qt_backend.h"
#include "platform/qt/qt_window_system.h"
#include "ui/reports/reports_handlers.h"

namespace {

using namespace kv;

void BM_ProjectDataReportOfTheLargestProjectInItsTextBox(benchmark::State& state) {
    try {
        bench::TemporaryFolder folder;
        bench::StartedProgram program(bench::WindowSystemKind::Qt, folder.Path(), {1920, 1080});
        if (Status shown = program.RunMain(); !shown) {
            state.SkipWithError(shown.error().c_str());
            return;
        }
        bench::MakeNotedProject();
        F_Reports1Form& dialog = F_Reports1();
        // Every subproject: the click builds the report once more, in the dialog not yet shown.
        dialog.Option1(1).SetValue(true);
        OpenProjectDataReport();
        dialog.Command1(2).click();
        DoEvents();
        auto& windows = dynamic_cast<QtWindowSystem&>(program.GetProgram().Windows());
        size_t length = 0;
        for (auto _ : state) {
            OpenProjectDataReport();
            QWidget* box = windows.Backend().WidgetOf(dialog.Text1);
            if (box == nullptr || !box->isVisible()) {
                state.SkipWithError("the report's text box is not shown");
                return;
            }
            box->repaint();
            state.PauseTiming();
            length = dialog.Text1.Text().size();
            dialog.Command1(2).click();
            DoEvents();
            state.ResumeTiming();
        }
        state.counters["text_MB"] = static_cast<double>(length) / (1024.0 * 1024.0);
    } catch (const std::exception& failure) {
        state.SkipWithError(failure.what());
    }
}
BENCHMARK(BM_ProjectDataReportOfTheLargestProjectInItsTextBox)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ComputeStatistics("min", [](const std::vector<double>& times) {
        return *std::min_element(times.begin(), times.end());
    });

}  // namespace
