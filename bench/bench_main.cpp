// The main of every benchmark program. It fails when a benchmark reported an error or threw, which
// the library alone shows only in its output, so that the single pass in the tests notices.
// Qt's offscreen platform is picked before Qt starts, so those that run on Qt need no display.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <memory>
#include <string>
#include <vector>

namespace {

// Shows the runs as the display reporter the flags ask for would, and keeps those that erred.
class ErrorKeepingReporter : public benchmark::BenchmarkReporter {
  public:
    bool ReportContext(const Context& context) override { return shown_->ReportContext(context); }

    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            if (run.error_occurred) {
                errors_.push_back(run.benchmark_name() + ": " + run.error_message);
            }
        }
        shown_->ReportRuns(runs);
    }

    void Finalize() override { shown_->Finalize(); }

    const std::vector<std::string>& Errors() const { return errors_; }

  private:
    std::unique_ptr<benchmark::BenchmarkReporter> shown_{benchmark::CreateDefaultDisplayReporter()};
    std::vector<std::string> errors_;
};

}  // namespace

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    ErrorKeepingReporter reporter;
    try {
        benchmark::RunSpecifiedBenchmarks(&reporter);
    } catch (const std::exception& thrown) {
        std::fprintf(stderr, "A benchmark threw: %s\n", thrown.what());
        return 1;
    }
    benchmark::Shutdown();
    for (const std::string& error : reporter.Errors()) {
        std::fprintf(stderr, "Failed: %s\n", error.c_str());
    }
    return reporter.Errors().empty() ? 0 : 1;
}
