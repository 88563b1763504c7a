#pragma once
// What makes the project changed in the cost windows: a task's cost record or a project list
// that is different afterwards. Opening, browsing and closing them change nothing.

#include <cstdint>
#include <functional>

#include "records/cost_records.h"

namespace kv {

// The edit reached the work files or the project lists: leaving the project asks to save it.
void MarkProjectChanged();

// Writes the task's record of the current subproject when it differs from the stored one, and
// marks the project changed then.
void StoreTaskResources(int16_t task, const TaskResourceRecord& record);

// Runs an edit of the project resource and common expenditure lists, and marks the project
// changed when either list is different afterwards.
void EditProjectLists(const std::function<void()>& edit);

}  // namespace kv
