/*
 * Opens the work files once the base run and the scopes stand; a failure throws, so no half-made
 * run reaches a test.
 */
#include "tests/support/tasks_run.h"

#include <stdexcept>

namespace kv::test {

TasksRun::TasksRun() {
    if (Status opened = workFiles_.Open(Folder()); !opened) {
        throw std::runtime_error(opened.error());
    }
}

}  // namespace kv::test
