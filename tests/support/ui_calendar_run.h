#pragma once
// The run of the tests of ui/calendar: the run of ui/planning with the behaviour and services of
// the calendar window and the time picker, and the openers those windows keep.

#include "tests/support/ui_planning_run.h"
#include "ui/calendar/picker_openers.h"

namespace kv::test {

class UiCalendarRun : public UiPlanningRun {
  public:
    static constexpr Level kLevel = Level::UiCalendar;

    UiCalendarRun();

  private:
    PickerOpeners pickerOpeners_;
    PickerOpenersScope pickerOpenersScope_{pickerOpeners_};
};

}  // namespace kv::test
