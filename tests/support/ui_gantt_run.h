#pragma once
// The run of the tests of ui/gantt: the run of ui/summary with the Gantt view's state, its
// controls' events and its services.

#include "tests/support/ui_summary_run.h"
#include "ui/gantt/gantt_state.h"

namespace kv::test {

class UiGanttRun : public UiSummaryRun {
  public:
    static constexpr Level kLevel = Level::UiGantt;

    UiGanttRun();

  private:
    GanttState gantt_;
    GanttScope ganttScope_{gantt_};
};

}  // namespace kv::test
