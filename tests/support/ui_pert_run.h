#pragma once
// The run of the tests of ui/pert: the run of ui/gantt with the PERT view's services.

#include "tests/support/ui_gantt_run.h"

namespace kv::test {

class UiPertRun : public UiGanttRun {
  public:
    static constexpr Level kLevel = Level::UiPert;

    UiPertRun();
};

}  // namespace kv::test
