#pragma once
// The run of the tests of ui/gantt: the run of ui/main with the Gantt view's state, its
// controls' events and its services.

#include "tests/support/ui_main_run.h"
#include "ui/gantt/gantt_state.h"

namespace kv::test {

class UiGanttRun : public UiMainRun {
  public:
    static constexpr Level kLevel = Level::UiGantt;

    UiGanttRun();

  private:
    GanttState gantt_;
    GanttScope ganttScope_{gantt_};
};

}  // namespace kv::test
