#pragma once
// The run of the tests of ui/reports: the run of ui/timeline with the text reports' state and
// their dialogs' events.

#include "tests/support/ui_timesheet_run.h"
#include "ui/reports/reports_state.h"

namespace kv::test {

class UiReportsRun : public UiTimesheetRun {
  public:
    static constexpr Level kLevel = Level::UiReports;

    UiReportsRun();

  private:
    ReportsState reports_;
    ReportsScope reportsScope_{reports_};
};

}  // namespace kv::test
