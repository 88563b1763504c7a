#pragma once
// The run of the tests of ui/reports: the run of files/ with the text reports' state and their
// dialogs' events.

#include "tests/support/files_run.h"
#include "ui/reports/reports_state.h"

namespace kv::test {

// The text reports' state and their dialogs' events, installed while it lives; the report
// generator's run holds them too.
class ReportsInstalled {
  public:
    ReportsInstalled();

  private:
    ReportsState reports_;
    ReportsScope reportsScope_{reports_};
};

class UiReportsRun : public FilesRun {
  public:
    static constexpr Level kLevel = Level::UiReports;

  private:
    ReportsInstalled reports_;
};

}  // namespace kv::test
