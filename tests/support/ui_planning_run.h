#pragma once
// The run of the tests of ui/planning: the run of ui/dialogs with the behaviour and services of
// the planning board and task field bar, and the registry the chart views above it join.

#include "tests/support/ui_dialogs_run.h"
#include "ui/planning/chart_views.h"

namespace kv::test {

class UiPlanningRun : public UiDialogsRun {
  public:
    static constexpr Level kLevel = Level::UiPlanning;

    UiPlanningRun();

  private:
    ChartViews chartViews_;
    ChartViewsScope chartViewsScope_{chartViews_};
};

}  // namespace kv::test
