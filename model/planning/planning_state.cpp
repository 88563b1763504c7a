/*
 * Keeps one process-wide pointer to the installed planning state. Scopes nest: each saves the
 * pointer it replaces, so they must end in reverse order of creation.
 */
#include "model/planning/planning_state.h"

#include <cstdio>
#include <cstdlib>

namespace kv {

namespace {
PlanningState* installed = nullptr;
}

PlanningState& Planning() {
    if (installed == nullptr) {
        std::fputs("kestrovan: planning state used before the program installed it\n", stderr);
        std::abort();
    }
    return *installed;
}

PlanningScope::PlanningScope(PlanningState& state) : previous_(installed) {
    installed = &state;
}

PlanningScope::~PlanningScope() {
    installed = previous_;
}

}  // namespace kv
