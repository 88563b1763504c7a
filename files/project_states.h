#pragma once
// The states of model/ and files/ for one run, installed while they live, and the run's work
// files, which hold only this run's copy of the project and go with it: the project file
// keeps the project.

#include <filesystem>

#include "base/atomic_write.h"
#include "base/result.h"
#include "files/files_state.h"
#include "model/calendar/calendar_state.h"
#include "model/planning/planning_state.h"
#include "model/schedule/schedule_state.h"
#include "model/tasks/task_store_state.h"
#include "model/tasks/work_files.h"

namespace kv {

class ProjectStates {
  public:
    ProjectStates();
    ~ProjectStates();
    ProjectStates(const ProjectStates&) = delete;
    ProjectStates& operator=(const ProjectStates&) = delete;

    [[nodiscard]] Status OpenWorkFiles(const std::filesystem::path& folder) {
        return workFiles_.Open(folder);
    }
    WorkFiles& Files() { return workFiles_; }

  private:
    CalendarState calendar_;
    CalendarStateScope calendarScope_;
    TaskStoreState taskStore_;
    TaskStoreScope taskStoreScope_;
    ScheduleState schedule_;
    ScheduleStateScope scheduleScope_;
    PlanningState planning_;
    PlanningScope planningScope_;
    FilesState files_;
    FilesStateScope filesScope_;
    WorkFiles workFiles_;
    WorkFilesScope workFilesScope_;
    PairedFileEndings pairedEndings_;
    PairedFileEndingsScope pairedEndingsScope_;
};

}  // namespace kv
