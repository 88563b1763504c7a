/*
 * Gives access to the one installed FieldBarState through a global pointer that FieldBarScope sets
 * and restores; asking for it with none installed aborts.
 */
#include "ui/planning/field_bar_state.h"

#include <cstdio>
#include <cstdlib>

#include "app/shared_state.h"

namespace kv {

namespace {
FieldBarState* installedFieldBar = nullptr;
}

TaskOfBox TaskOfBox::Current() {
    const SharedState& shared = Shared();
    return {shared.CurrentSubproject, shared.CurrentTask};
}

bool TaskOfBox::IsCurrent() const {
    return task > 0 && *this == Current();
}

FieldBarState& FieldBar() {
    if (installedFieldBar == nullptr) {
        std::fputs("kestrovan: field bar state used before the program installed it\n", stderr);
        std::abort();
    }
    return *installedFieldBar;
}

FieldBarScope::FieldBarScope(FieldBarState& state) : previous_(installedFieldBar) {
    installedFieldBar = &state;
}

FieldBarScope::~FieldBarScope() {
    // Nested scopes must end in reverse order, or the pointer would go back to the wrong state.
    installedFieldBar = previous_;
}

}  // namespace kv
