#pragma once
// The run of the tests of model/tasks and of the model folders on it: the run of app/ with the
// calendar, the task store and the work files, open in the program folder.

#include "model/calendar/calendar_state.h"
#include "model/tasks/task_store_state.h"
#include "model/tasks/work_files.h"
#include "tests/support/test_run.h"

namespace kv::test {

class TasksRun : public AppRun {
  public:
    static constexpr Level kLevel = Level::Tasks;

    TasksRun();

    WorkFiles& Files() { return workFiles_; }

  private:
    CalendarState calendar_;
    CalendarStateScope calendarScope_{calendar_};
    TaskStoreState taskStore_;
    TaskStoreScope taskStoreScope_{taskStore_};
    WorkFiles workFiles_;
    WorkFilesScope workFilesScope_{workFiles_};
};

}  // namespace kv::test
