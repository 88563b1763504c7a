/*
 * Keeps a pointer to the installed timeline state, which the caller owns; using it before a scope
 * installs one aborts the program.
 */
#include "ui/timeline/timeline_state.h"

#include <cstdio>
#include <cstdlib>

namespace kv {

namespace {
TimelineState* installed = nullptr;
}

TimelineState& Timeline() {
    if (installed == nullptr) {
        std::fputs("kestrovan: timeline state used before the program installed it\n", stderr);
        std::abort();
    }
    return *installed;
}

TimelineScope::TimelineScope(TimelineState& state) : previous_(installed) {
    installed = &state;
}

// Nested scopes must end in reverse order.
TimelineScope::~TimelineScope() {
    installed = previous_;
}

}  // namespace kv
