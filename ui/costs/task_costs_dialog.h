#pragma once
// The Task Costs dialog F_TaskResources: the headcount resources and expenditures of the
// current task. Every action reads the task's resource record, changes it and writes it back
// at once; nothing waits for Done.

#include <cstdint>
#include <string>

namespace kv {

// The two drop-downs and the current task's lists, as the openers show the dialog.
void RefreshResourceLists();
void FillResourceChoices();
void FillExpenditureChoices();
// The task's assignment and expenditure lines and its cost summary.
void FillTaskResourceList(int16_t task);

void AssignResourceToTask(int16_t task);
void DeleteAssignedResource();
void UpdateAssignedResource(int16_t task);
void AddTaskExpenditure(int16_t task);
void DeleteTaskExpenditure();
void UpdateTaskExpenditure(int16_t task);

// Opens the dialog from the main window for the current task, under this caption, without
// waiting for it.
void ShowTaskCostsDialog(const std::string& caption);

void InstallTaskCostsDialogHandlers();

}  // namespace kv
