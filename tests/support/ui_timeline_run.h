#pragma once
// The run of the tests of ui/timeline: the run of ui/costs with the timeline window's
// state, its own events and its services.

#include "tests/support/ui_costs_run.h"
#include "ui/timeline/timeline_state.h"

namespace kv::test {

class UiTimelineRun : public UiCostsRun {
  public:
    static constexpr Level kLevel = Level::UiTimeline;

    UiTimelineRun();

  private:
    TimelineState timeline_;
    TimelineScope timelineScope_{timeline_};
};

}  // namespace kv::test
