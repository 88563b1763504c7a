/*
 * Keeps the pointer behind Reports(). A ReportsScope does not own the state it installs, which
 * must outlive it, and nested scopes must end in reverse order.
 */
#include "ui/reports/reports_state.h"

#include <cstdio>
#include <cstdlib>

namespace kv {

namespace {
ReportsState* installed = nullptr;
}

ReportsState& Reports() {
    // Stops with a message where a null reference would otherwise be handed out.
    if (installed == nullptr) {
        std::fputs("kestrovan: report state used before the program installed it\n", stderr);
        std::abort();
    }
    return *installed;
}

ReportsScope::ReportsScope(ReportsState& state) : previous_(installed) {
    installed = &state;
}

ReportsScope::~ReportsScope() {
    installed = previous_;
}

}  // namespace kv
