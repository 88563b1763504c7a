#pragma once
// The run of the tests of ui/subprojects: the run of ui/costs with the subproject dialogs'
// behaviour.

#include "tests/support/ui_costs_run.h"

namespace kv::test {

class UiSubprojectsRun : public UiCostsRun {
  public:
    static constexpr Level kLevel = Level::UiSubprojects;

    UiSubprojectsRun();
};

}  // namespace kv::test
