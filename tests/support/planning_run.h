#pragma once
// The run of the tests of model/planning: the run of model/tasks with the planning view's
// state.

#include "model/planning/planning_state.h"
#include "tests/support/tasks_run.h"

namespace kv::test {

class PlanningRun : public TasksRun {
  public:
    static constexpr Level kLevel = Level::Planning;

    PlanningRun();

  private:
    PlanningState planning_;
    PlanningScope planningScope_{planning_};
};

}  // namespace kv::test
