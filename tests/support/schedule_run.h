#pragma once
// The run of the tests of model/schedule: the run of model/tasks with the schedule's state.

#include "model/schedule/schedule_state.h"
#include "tests/support/tasks_run.h"

namespace kv::test {

class ScheduleRun : public TasksRun {
  public:
    static constexpr Level kLevel = Level::Schedule;

    ScheduleRun();

  private:
    ScheduleState schedule_;
    ScheduleStateScope scheduleScope_{schedule_};
};

}  // namespace kv::test
