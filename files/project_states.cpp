/*
 * Installs the run's states on construction, each one built before the scope that refers to it,
 * and deletes the work files at the end.
 */
#include "files/project_states.h"

#include <string>

#include "files/project_paths.h"

namespace kv {

ProjectStates::ProjectStates()
    : calendarScope_(calendar_),
      taskStoreScope_(taskStore_),
      scheduleScope_(schedule_),
      planningScope_(planning_),
      filesScope_(files_),
      workFilesScope_(workFiles_),
      pairedEndings_{{std::string(kProjectFileEnding), std::string(kResourceListEnding)}},
      pairedEndingsScope_(pairedEndings_) {}

ProjectStates::~ProjectStates() {
    // This runs before any member is destroyed, so the scopes are still installed.
    workFiles_.CloseAndDelete();
}

}  // namespace kv
