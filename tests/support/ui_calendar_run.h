#pragma once
// The run of the tests of ui/calendar: the run of ui/planning with the behaviour and services of
// the calendar window and the time picker.

#include "tests/support/ui_planning_run.h"

namespace kv::test {

class UiCalendarRun : public UiPlanningRun {
  public:
    static constexpr Level kLevel = Level::UiCalendar;

    UiCalendarRun();
};

}  // namespace kv::test
