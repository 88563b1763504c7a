#pragma once
// The run of the tests of ui/planning: the run of ui/dialogs with the behaviour and services of
// the planning board and task field bar.

#include "tests/support/ui_dialogs_run.h"

namespace kv::test {

class UiPlanningRun : public UiDialogsRun {
  public:
    static constexpr Level kLevel = Level::UiPlanning;

    UiPlanningRun();
};

}  // namespace kv::test
