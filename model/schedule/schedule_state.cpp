/*
 * Keeps a single pointer to the installed state; Schedule() aborts while it is null.
 */
#include "model/schedule/schedule_state.h"

#include <cstdio>
#include <cstdlib>

namespace kv {

namespace {
ScheduleState* installed = nullptr;
}

ScheduleState& Schedule() {
    if (installed == nullptr) {
        std::fputs("kestrovan: schedule state used before the program installed it\n", stderr);
        std::abort();
    }
    return *installed;
}

// Scopes must end in reverse order, or an older state is put back.
ScheduleStateScope::ScheduleStateScope(ScheduleState& state) : previous_(installed) {
    installed = &state;
}

ScheduleStateScope::~ScheduleStateScope() {
    installed = previous_;
}

}  // namespace kv
