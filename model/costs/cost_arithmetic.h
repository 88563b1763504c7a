#pragma once
// Usage factors, labour and expense cost of one task, computed from its resource record and
// its duration of `days` whole working days plus `units` quarter-hours, where a standard day
// has `unitsPerDay` quarter-hours. Nothing here reads or writes a file.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "records/cost_records.h"

namespace kv {

// The assignments or expenditures a count stands for: 0 to 100, whatever the record holds.
int UsableItemCount(int16_t count);

double TaskHours(int16_t days, int16_t units, int16_t unitsPerDay);
double TaskDays(int16_t days, int16_t units, int16_t unitsPerDay);

// A quantity or factor as a Single: past the Single range it stops at the largest Single of its
// sign, for an infinite one would turn every cost made from it into nothing.
float QuantityAsSingle(double value);

// The factor of one assignment by its usage unit and value; `stored` for the typed unit 0
// and any unknown code.
float UsageFactorFor(int32_t unit, float value, float stored, int16_t days, int16_t units,
                     int16_t unitsPerDay);

// Recomputes in place the usage factors packed in `factors` (4 bytes an assignment, as many as
// it holds) from the usage units and values packed alike for the same assignments, as a
// TaskResourceRecord holds them; the stores call it for every task they copy. Returns whether a
// factor's bytes changed.
bool RecomputeUsageFactors(std::span<char> factors, std::string_view usageUnits,
                           std::string_view usageValues, int16_t days, int16_t units,
                           int16_t unitsPerDay);

double MoneyValue(const Money& money);

// The sum of rate x usage factor x task hours over the assignments, with the stored factors.
double LaborCost(const TaskResourceRecord& record, int16_t days, int16_t units,
                 int16_t unitsPerDay);
// The sum of rate x quantity over the expenditures.
double ExpenseCost(const TaskResourceRecord& record);
// The task's full-time equivalent: its factors added as their shortest decimal texts.
double SumUsageFactors(const TaskResourceRecord& record);
double EarnedValue(double totalCost, int16_t percentComplete);

// Items are one and the same when their names match trimmed and without regard to case.
bool SameItemName(std::string_view a, std::string_view b);

}  // namespace kv
