#include "ui/costs/cost_panel.h"

#include "base/pending.h"

namespace kv {

void ArrangeCostPanel() {
    pending("ArrangeCostPanel");
}

void RefreshCostPanel() {
    pending("RefreshCostPanel");
}

}  // namespace kv
