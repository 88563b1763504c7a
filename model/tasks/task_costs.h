#pragma once
// Cost figures of a task of the current subproject (record 1 to TaskCount of the current set).

#include <cstdint>

namespace kv {

// Recomputes the usage factors of the task's assignments and writes its resource record back;
// does nothing for a number that is not a task of the current set.
void ComputeUsageFactors(int16_t task);
// ComputeUsageFactors for every task of the current set, in order, whether or not a task is
// current: every report and total reads the factors of each task's duration as it stands.
void ComputeAllUsageFactors();

// The labour cost, after the task's usage factors have been recomputed.
double ComputeTaskLaborCost(int16_t task);
double ComputeTaskExpenseCost(int16_t task);
double SumTaskUsageFactors(int16_t task);

}  // namespace kv
