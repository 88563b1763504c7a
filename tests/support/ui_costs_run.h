#pragma once
// The run of the tests of ui/costs: the run of ui/main with the cost dialogs' behaviour.

#include "tests/support/ui_main_run.h"

namespace kv::test {

class UiCostsRun : public UiMainRun {
  public:
    static constexpr Level kLevel = Level::UiCosts;

    UiCostsRun();
};

}  // namespace kv::test
