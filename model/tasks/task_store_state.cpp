/*
 * Keeps a pointer to the installed state without owning it; each scope puts back the one it
 * replaced, so nested scopes must end in reverse order.
 */
#include "model/tasks/task_store_state.h"

#include <cstdio>
#include <cstdlib>

namespace kv {

namespace {
TaskStoreState* installed = nullptr;
}

TaskStoreState& TaskStore() {
    if (installed == nullptr) {
        std::fputs("kestrovan: task store state used before the program installed it\n", stderr);
        std::abort();
    }
    return *installed;
}

TaskStoreScope::TaskStoreScope(TaskStoreState& state) : previous_(installed) {
    installed = &state;
}

TaskStoreScope::~TaskStoreScope() {
    installed = previous_;
}

}  // namespace kv
