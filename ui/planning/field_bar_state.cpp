#include "ui/planning/field_bar_state.h"

#include <cstdio>
#include <cstdlib>

namespace kv {

namespace {
FieldBarState* installedFieldBar = nullptr;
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
    installedFieldBar = previous_;
}

}  // namespace kv
