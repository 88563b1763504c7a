#pragma once
// The run of the tests of ui/timesheet: the run of ui/timeline with the main window's
// time-line state, its panel's events and its services.

#include "tests/support/ui_timeline_run.h"
#include "ui/timesheet/timesheet_state.h"

namespace kv::test {

class UiTimesheetRun : public UiTimelineRun {
  public:
    static constexpr Level kLevel = Level::UiTimesheet;

    UiTimesheetRun();

  private:
    TimeSheetState timeSheet_;
    TimeSheetScope timeSheetScope_{timeSheet_};
};

}  // namespace kv::test
