#pragma once
// The run of the tests of ui/report_generator: the run of ui/dialogs with the text reports and
// the report generator's state, its windows' behaviour and its opener.

#include "tests/support/ui_dialogs_run.h"
#include "tests/support/ui_reports_run.h"
#include "ui/report_generator/report_state.h"

namespace kv::test {

class UiReportGeneratorRun : public UiDialogsRun {
  public:
    static constexpr Level kLevel = Level::UiReportGenerator;

    UiReportGeneratorRun();

  private:
    ReportsInstalled textReports_;
    ReportGeneratorState reports_;
    ReportGeneratorScope reportsScope_{reports_};
};

}  // namespace kv::test
