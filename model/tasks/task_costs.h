#pragma once
// Cost figures of a task of the current subproject (record 1 to TaskCount of the current set).

#include <cstdint>

#include "records/assignments_view.h"
#include "records/cost_records.h"
#include "records/task_records.h"

namespace kv {

// Recomputes the usage factors of the task's assignments and writes its resource record back;
// does nothing for a number that is not a task of the current set.
void ComputeUsageFactors(int16_t task);
// ComputeUsageFactors for every task of the current set, in order, whether or not a task is
// current.
void ComputeAllUsageFactors();

// A stored factor is that of the duration and the standard day its task had when the factor was
// last recomputed. Whatever shows, counts or exports a task's factors, from either set of work
// files, takes them from these: each as the task's duration now gives it (ComputeUsageFactors'
// rule), a factor typed (unit 0) as stored. A project file holds them as stored.
float CurrentUsageFactor(const TaskRecord& task, int32_t unit, float value, float stored);
float CurrentUsageFactor(const TaskRecord& task, const AssignmentsView& items, int k);
// Every assignment's factor of the record, in place.
void RefreshUsageFactors(const TaskRecord& task, TaskResourceRecord& resources);

// The labour cost, after the task's usage factors have been recomputed.
double ComputeTaskLaborCost(int16_t task);
double ComputeTaskExpenseCost(int16_t task);
double SumTaskUsageFactors(int16_t task);

}  // namespace kv
