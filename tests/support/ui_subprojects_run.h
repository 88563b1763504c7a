#pragma once
// The run of the tests of ui/subprojects: the run of ui/main with the subproject dialogs'
// behaviour.

#include "tests/support/ui_main_run.h"

namespace kv::test {

class UiSubprojectsRun : public UiMainRun {
  public:
    static constexpr Level kLevel = Level::UiSubprojects;

    UiSubprojectsRun();
};

}  // namespace kv::test
