// The Project Data Report of every subproject of the largest project (see noted_project.h),
// every include box ticked: to a text file and to the dialog's text box, headless (the box on
// Qt is text_report_box_bench.cpp's). Goal: under 200 ms each.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>

#include "app/shared_state.h"
#include "bench/bench_program.h"
#include "bench/noted_project.h"
#include "forms/f_reports1.h"
#include "ui/reports/project_data_report.h"
#include "ui/reports/report_output.h"

namespace {

using namespace kv;

class LargestProject {
  public:
    LargestProject() {
        bench::MakeNotedProject();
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
