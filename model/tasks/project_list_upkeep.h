#pragma once
// Keeping the resources and expenditures of every task of every subproject in step with the
// project's resource and common-expenditure lists. Every pass stores the current subproject
// first and leaves CurrentSubproject, CurrentTask and the current set as it found them, with
// its changes applied.

#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

#include "records/cost_records.h"

namespace kv {

// Removes assignment i (with its usage) or expenditure j of a task's record; the later ones
// move up one place. The caller checks that the item is there.
void RemoveTaskResource(TaskResourceRecord& record, int i);
void RemoveTaskExpenditure(TaskResourceRecord& record, int j);

// Each assignment takes the Max and rate of the project resource whose trimmed name matches
// with case; an assignment of an unlisted name gets Max 1 and keeps its rate.
void ApplyResourceRatesToAllTasks();

// Removes project resource `index` from every task and from the list; an index that names no
// entry does nothing.
void DeleteProjectResource(int16_t index);
void DeleteProjectExpenditure(int16_t index);

// Removes from every task every item named like list entry `index` (trimmed, any case); the
// list is unchanged.
void RemoveResourceFromAllTasks(int16_t index);
void RemoveExpenditureFromAllTasks(int16_t index);

// Gives every task item named `oldName` (trimmed, any case) the entry's name and rate; its
// amount, usage value and unit stay.
void CarryResourceEntryToAllTasks(std::string_view oldName, const CostItem& entry);
void CarryExpenditureEntryToAllTasks(std::string_view oldName, const CostItem& entry);

// Gives every task item the first list entry of its name (trimmed, any case): a resource
// assignment takes the whole entry (name, rate, Max, import number) and keeps its usage; an
// expenditure takes the name and rate and keeps its quantity and import number.
void CopyResourceEntriesToTasks();
void CopyExpenditureEntriesToTasks();

// Renames every task item named `oldName` (trimmed, any case) to `newName`; nothing else
// changes.
void RenameResourceInTasks(std::string_view oldName, std::string_view newName);
void RenameExpenditureInTasks(std::string_view oldName, std::string_view newName);

// Refreshes every task item from the list entry of its name (trimmed, any case) and adds the
// names the lists lack while they have room; a full list refreshes no item of its kind.
void SyncTaskItemsWithProjectLists();

// The refresh above on the items of tasks that are not stored yet. `forEveryTask` runs the
// refresh it is given on every task of the project, in the order of their records, with copies
// of the task's resources and expenditures (slot 0 unused, 1 to the counts, as in its record);
// where the refresh says an item changed, the task takes all of them back, as the refresh of
// a stored task writes them. The lists grow as they would by the refresh of the stored tasks.
using TaskItemRefresh =
    std::function<bool(std::vector<CostItem>& resources, int resourceCount,
                       std::vector<CostItem>& expenditures, int expenditureCount)>;
void SyncTaskItemsBeforeStoring(const std::function<void(const TaskItemRefresh&)>& forEveryTask);

// Tells the refresh above that the stored task items agree with the lists as they are now: it
// skips its walk until something it reads changes.
void MarkTaskItemsSynced();

}  // namespace kv
