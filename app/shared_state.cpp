/*
 * Keeps one pointer to the state in use; a scope replaces it and restores the former one, so
 * nested scopes must end in reverse order.
 */
#include "app/shared_state.h"

#include <cstdio>
#include <cstdlib>

namespace kv {

namespace {
SharedState* installed = nullptr;
}

SharedState& Shared() {
    if (installed == nullptr) {
        std::fputs("kestrovan: shared state used before the program installed it\n", stderr);
        std::abort();
    }
    return *installed;
}

SharedStateScope::SharedStateScope(SharedState& state) : previous_(installed) {
    installed = &state;
}

SharedStateScope::~SharedStateScope() {
    installed = previous_;
}

}  // namespace kv
