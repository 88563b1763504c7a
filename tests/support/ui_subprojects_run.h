#pragma once
// The run of the tests of ui/subprojects: the run of ui/timesheet with the subproject dialogs'
// behaviour.

#include "tests/support/ui_timesheet_run.h"

namespace kv::test {

class UiSubprojectsRun : public UiTimesheetRun {
  public:
    static constexpr Level kLevel = Level::UiSubprojects;

    UiSubprojectsRun();
};

}  // namespace kv::test
