#pragma once
// The run of the tests of ui/pert: the run of ui/timeline with the PERT view's services.

#include "tests/support/ui_timeline_run.h"

namespace kv::test {

class UiPertRun : public UiTimelineRun {
  public:
    static constexpr Level kLevel = Level::UiPert;

    UiPertRun();
};

}  // namespace kv::test
