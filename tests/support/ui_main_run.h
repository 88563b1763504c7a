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

// Whether the run's program ended: the resource lists kept for the next start and every window
// hidden.
bool ProgramEnded(const TestRun& run);

}  // namespace kv::test
