#pragma once
// The run of the tests of ui/costs: the run of ui/gantt with the cost dialogs' and the cost
// panel's behaviour.

#include "tests/support/ui_gantt_run.h"
#include "ui/costs/cost_panel_state.h"

namespace kv::test {

class UiCostsRun : public UiGanttRun {
  public:
    static constexpr Level kLevel = Level::UiCosts;

    UiCostsRun();

  private:
    CostPanelState costPanel_;
    CostPanelScope costPanelScope_{costPanel_};
};

}  // namespace kv::test
