#pragma once
// The run of the tests of ui/report_generator: the run of ui/gantt with the report
// generator's state, its windows' behaviour and its opener.

#include "tests/support/ui_gantt_run.h"
#include "ui/report_generator/report_state.h"

namespace kv::test {

class UiReportGeneratorRun : public UiGanttRun {
  public:
    static constexpr Level kLevel = Level::UiReportGenerator;

    UiReportGeneratorRun();

  private:
    ReportGeneratorState reports_;
    ReportGeneratorScope reportsScope_{reports_};
};

}  // namespace kv::test
