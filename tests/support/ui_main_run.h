#pragma once
// The run of the tests of ui/main: the run of ui/calendar with the behaviour and services of the
// main window's frame. The main window's menus, tool strip and keys stay unbound: the program
// binds them.

#include "tests/support/ui_calendar_run.h"

namespace kv::test {

class UiMainRun : public UiCalendarRun {
  public:
    static constexpr Level kLevel = Level::UiMain;

    UiMainRun();
};

}  // namespace kv::test
