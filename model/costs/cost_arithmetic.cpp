/*
 * Converts a task's duration and resource record into hours, usage factors and costs, keeping no
 * state of its own. UsageFactorFor turns one usage unit and value into a factor, and
 * RecomputeUsageFactors applies it to packed records in place. LaborCost and SumUsageFactors only
 * read the stored factors, so after a change of duration or usage the factors must be recomputed
 * before either gives current figures.
 */
#include "model/costs/cost_arithmetic.h"

#include <algorithm>
#include <cstring>
#include <limits>

#include "base/fixed_text.h"
#include "base/numbers.h"
#include "base/packed.h"
#include "model/costs/usage_units.h"

namespace kv {

namespace {

// Items are numbered from 1, so slot 0 is not counted.
constexpr int kMaxItems = TaskResourceRecord::kSlots - 1;

}  // namespace

float QuantityAsSingle(double value) {
    constexpr double kLargest = std::numeric_limits<float>::max();
    // The clamp must precede the cast, since converting a double beyond the float range is
    // undefined.
    return static_cast<float>(std::clamp(value, -kLargest, kLargest));
}

int UsableItemCount(int16_t count) {
    return std::clamp<int>(count, 0, kMaxItems);
}

double TaskHours(int16_t days, int16_t units, int16_t unitsPerDay) {
    return static_cast<double>(days) * unitsPerDay / 4.0 + units / 4.0;
}

double TaskDays(int16_t days, int16_t units, int16_t unitsPerDay) {
    // A calendar without a standard day counts the whole days alone.
    if (unitsPerDay <= 0) {
        return days;
    }
    return days + static_cast<double>(units) / unitsPerDay;
}

float UsageFactorFor(int32_t unit, float value, float stored, int16_t days, int16_t units,
                     int16_t unitsPerDay) {
    switch (unit) {
        case kUsageFullTime:
            return value;
        case kUsagePercent:
            return static_cast<float>(value / 100.0);
        case kUsageDays: {
            double length = TaskDays(days, units, unitsPerDay);
            // The length can be 0 although the duration is not: 0 days and 5 units without a
            // standard day. Both cases give 0 instead of a division by zero. Otherwise 3 days of
            // use over a length of 1.5 days give 2.
            return days + units == 0 || length == 0 ? 0.0f : QuantityAsSingle(value / length);
        }
        case kUsageHours: {
            double length = TaskHours(days, units, unitsPerDay);
            return days + units == 0 || length == 0 ? 0.0f : QuantityAsSingle(value / length);
        }
        // These last three units divide by a fixed 5 days, 8 hours or 40 hours and ignore
        // unitsPerDay: 20 hours a week give 0.5 on any calendar.
        case kUsageDaysPerWeek:
            return static_cast<float>(value / 5.0);
        case kUsageHoursPerDay:
            return static_cast<float>(value / 8.0);
        case kUsageHoursPerWeek:
            return static_cast<float>(value / 40.0);
        default:
            return stored;
    }
}

bool RecomputeUsageFactors(std::span<char> factors, std::string_view usageUnits,
                           std::string_view usageValues, int16_t days, int16_t units,
                           int16_t unitsPerDay) {
    PackedReader unitsIn(usageUnits);
    PackedReader valuesIn(usageValues);
    bool changed = false;
    // The three packed texts advance together, one 4-byte field per assignment; a tail shorter
    // than 4 bytes is left as it is.
    for (size_t at = 0; at + 4 <= factors.size(); at += 4) {
        PackedReader stored(std::string_view(factors.data() + at, 4));
        float factor = UsageFactorFor(unitsIn.Int32(), valuesIn.Single(), stored.Single(), days,
                                      units, unitsPerDay);
        // A four-byte field fits the text's own room, so no factor costs an allocation.
        std::string field;
        PackedWriter out(field, 4);
        out.Single(factor);
        // Bytes are compared, not numbers, so 0 against -0 counts as a change. Once changed is set
        // the comparison is skipped, but the copy below still runs for each factor.
        changed = changed || std::memcmp(factors.data() + at, field.data(), field.size()) != 0;
        std::memcpy(factors.data() + at, field.data(), field.size());
    }
    return changed;
}

double MoneyValue(const Money& money) {
    return money.Whole + money.Cents / 100.0;
}

double LaborCost(const TaskResourceRecord& record, int16_t days, int16_t units,
                 int16_t unitsPerDay) {
    double hours = TaskHours(days, units, unitsPerDay);
    double sum = 0;
    for (int i = 1; i <= UsableItemCount(record.NResources); ++i) {
        // A rate of 20.00 with factor 0.5 over 16 hours adds 160.
        sum += MoneyValue(record.Resources[i].Rate) * (record.UsageFactor[i] * hours);
    }
    return sum;
}

double ExpenseCost(const TaskResourceRecord& record) {
    double sum = 0;
    for (int j = 1; j <= UsableItemCount(record.NExpenditures); ++j) {
        sum += MoneyValue(record.Expenditures[j].Rate) * record.Expenditures[j].Amount;
    }
    return sum;
}

double SumUsageFactors(const TaskResourceRecord& record) {
    double sum = 0;
    for (int i = 1; i <= UsableItemCount(record.NResources); ++i) {
        // Going through text drops the widening error of a Single: 0.1 would otherwise enter the
        // sum as 0.10000000149.
        sum += LeadingNumber(NumberTextTrimmed(record.UsageFactor[i], Precision::Single));
    }
    return sum;
}

double EarnedValue(double totalCost, int16_t percentComplete) {
    // The product is a double before the division, so no percent is cut off: 250 at 40 percent
    // gives 100.
    return totalCost * percentComplete / 100.0;
}

bool SameItemName(std::string_view a, std::string_view b) {
    return ToLowerAscii(TrimBlanks(a)) == ToLowerAscii(TrimBlanks(b));
}

}  // namespace kv
