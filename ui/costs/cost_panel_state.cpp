/*
 * One plain pointer names the state in use; nested scopes must end in reverse order, or a
 * destructor reinstates a pointer to a state that may be gone.
 */
#include "ui/costs/cost_panel_state.h"

#include <cstdio>
#include <cstdlib>

namespace kv {

namespace {
CostPanelState* installed = nullptr;
}

CostPanelState& CostPanel() {
    if (installed == nullptr) {
        std::fputs("kestrovan: cost panel state used before the program installed it\n", stderr);
        std::abort();
    }
    return *installed;
}

CostPanelScope::CostPanelScope(CostPanelState& state) : previous_(installed) {
    installed = &state;
}

CostPanelScope::~CostPanelScope() {
    installed = previous_;
}

}  // namespace kv
