#include "files/project_states.h"

namespace kv {

ProjectStates::ProjectStates()
    : calendarScope_(calendar_),
      taskStoreScope_(taskStore_),
      scheduleScope_(schedule_),
      planningScope_(planning_),
      filesScope_(files_),
      workFilesScope_(workFiles_) {}

ProjectStates::~ProjectStates() {
    workFiles_.CloseAndDelete();
}

}  // namespace kv
