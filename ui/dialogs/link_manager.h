#pragma once
// The link manager F_LinkManager: the current task's line, its predecessors and successors
// across subprojects, and the projects and their tasks to link it to.

#include <cstdint>
#include <string>

namespace kv {

// Disables the main window and shows the dialog filled for CurrentTask.
void OpenLinkManager();
// The opener of the Links buttons: only while a task of the subproject is current.
void OpenTaskLinks();

void ShowCurrentTaskLine();
// Also rewrites the current task's slots 1 to 5 in the order listed.
void ListPredecessors();
void ListSuccessors();
void FillProjectList();
// The tasks of subproject k, less the current task when k is the current subproject.
void FillTaskList(int16_t subproject);

// The task's number within any subproject; empty for a task outside it.
std::string OutlineNumberInSubproject(int16_t subproject, int16_t task);
// The first task of the subproject with that ID; 1 when none bears it.
int16_t TaskIndexByIdInSubproject(int16_t subproject, int16_t id);

void InstallLinkManagerHandlers();

}  // namespace kv
