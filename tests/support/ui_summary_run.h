#pragma once
// The run of the tests of ui/summary: the run of ui/timeline with the summary window's events
// and services.

#include "tests/support/ui_timeline_run.h"

namespace kv::test {

class UiSummaryRun : public UiTimelineRun {
  public:
    static constexpr Level kLevel = Level::UiSummary;

    UiSummaryRun();
};

}  // namespace kv::test
