#pragma once
// The task store's own variables, reached through TaskStore() once a Program (or a test's
// scope) has installed them.

#include <cstdint>

#include "records/task_bundle.h"

namespace kv {

struct TaskStoreState {
    // The latest end of the current subproject's tasks, as FindLatestTaskEnd found it.
    double SubprojectLatestEnd = 0;
    // The one task that copy and paste carry; CopyBufferFilled says whether it holds one.
    TaskBundle TaskCopyBuffer;

    void reset() { *this = TaskStoreState{}; }
};

TaskStoreState& TaskStore();

// Installs a state for as long as it lives and puts the previous one back at its end.
class TaskStoreScope {
  public:
    explicit TaskStoreScope(TaskStoreState& state);
    ~TaskStoreScope();
    TaskStoreScope(const TaskStoreScope&) = delete;
    TaskStoreScope& operator=(const TaskStoreScope&) = delete;

  private:
    TaskStoreState* previous_;
};

}  // namespace kv
