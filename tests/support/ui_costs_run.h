#pragma once
// The run of the tests of ui/costs: the run of ui/pert with the cost dialogs' and the cost
// panel's behaviour.

#include "tests/support/ui_pert_run.h"
#include "ui/costs/cost_panel_editor.h"
#include "ui/costs/cost_panel_state.h"
#include "ui/costs/project_resources_dialog.h"

namespace kv::test {

class UiCostsRun : public UiPertRun {
  public:
    static constexpr Level kLevel = Level::UiCosts;

    UiCostsRun();

  private:
    CostPanelState costPanel_;
    CostPanelScope costPanelScope_{costPanel_};
    CostPanelEditor costEditor_;
    CostEditorScope costEditorScope_{costEditor_};
    ProjectResourcesOpener projectResourcesOpener_;
    ProjectResourcesOpenerScope projectResourcesOpenerScope_{projectResourcesOpener_};
};

}  // namespace kv::test
