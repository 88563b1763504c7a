#pragma once
// Small questions asked of the current subproject's stored tasks.

#include <cstdint>
#include <vector>

namespace kv {

// The current task's record number in the all-subproject files; 0 without a current task, so
// that no slot of another subproject is ever written.
int32_t CurrentTaskSlot();

// The record number of the first task whose ID is the number; 0 when none bears it.
int16_t FindTaskById(int16_t id);

// FindTaskById of each ID from 1 to the last, in ID order, the IDs no task bears left out; one
// pass over the tasks, for walks that visit every ID.
std::vector<int16_t> TasksInIdOrder(int16_t lastId);

// -1 when the task (1 to TaskCount) has a predecessor in slots 1 to 5; else 0. The
// levelling slot does not count.
int16_t TaskHasPredecessors(int16_t task);

// Sets SubprojectLatestEnd to the latest end date of the tasks, starting from task 1's start;
// the end units play no part.
void FindLatestTaskEnd();

}  // namespace kv
