/*
 * Checks how a usage unit and value become a factor, and how rates, factors and quantities become
 * costs. Single factors come first; then a random test holds the in-place recomputation on a
 * record's bytes to a plain decode, compute and encode. The cost tests fill records by hand:
 * assignments start at slot 1, and the record's count decides how many slots take part. Task
 * lengths are whole days plus quarter hours.
 */
#include "model/costs/cost_arithmetic.h"

#include <gtest/gtest.h>

#include <limits>
#include <random>
#include <string>
#include <string_view>

#include "base/packed.h"
#include "model/costs/usage_units.h"

namespace kv {
namespace {

// A working day in quarter hours: 2 days and 16 units make 20 hours, so 32 units are 8 hours.
constexpr int16_t kStandardDay = 32;

TEST(UsageFactor, FollowsTheUnitOnATaskOfTwoAndAHalfDays) {
    struct Row {
        int32_t unit;
        float value;
        float factor;
    };
    // On this task of 20 hours or 2.5 days, 5 days give 5 / 2.5 = 2 and 10 hours give 10 / 20 =
    // 0.5. The rates per week and per day divide by 5 days, 40 hours and 8 hours. These factors
    // are exact in binary, so plain equality works.
    const Row rows[] = {
        {kUsageFullTime, 3, 3},
        {kUsagePercent, 50, 0.5f},
        {kUsageDays, 5, 2},
        {kUsageHours, 10, 0.5f},
        {kUsageDaysPerWeek, 2.5f, 0.5f},
        {kUsageHoursPerDay, 4, 0.5f},
        {kUsageHoursPerWeek, 20, 0.5f},
        {kUsageTyped, 7, 0.75f},
        {9, 7, 0.75f},  // the stored factor stays
    };
    for (const Row& row : rows) {
        EXPECT_EQ(UsageFactorFor(row.unit, row.value, 0.75f, 2, 16, kStandardDay), row.factor)
            << "unit " << row.unit;
    }
    EXPECT_EQ(TaskHours(2, 16, kStandardDay), 20.0);
    EXPECT_EQ(TaskDays(2, 16, kStandardDay), 2.5);
}

TEST(UsageFactor, FixedWeekDivisorsIgnoreTheStandardDay) {
    // A day of 10 hours still gives 4 / 8 here, while the plain hours on the next line follow it
    // with 5 / 10.
    EXPECT_EQ(UsageFactorFor(kUsageHoursPerDay, 4, 0, 1, 0, 40), 0.5f);
    EXPECT_EQ(UsageFactorFor(kUsageHours, 5, 0, 1, 0, 40), 0.5f);  // a day of 10 hours
}

TEST(UsageFactor, AFactorPastTheSingleRangeStopsAtTheLargestSingle) {
    constexpr float kLargest = std::numeric_limits<float>::max();
    // One quarter hour is 0.25 hours or 1/32 of a day, so dividing by it makes the largest single
    // 4 or 32 times too big. The result stops at the limit with its sign kept instead of becoming
    // infinite.
    EXPECT_EQ(UsageFactorFor(kUsageHours, kLargest, 0, 0, 1, kStandardDay), kLargest);
    EXPECT_EQ(UsageFactorFor(kUsageDays, -kLargest, 0, 0, 1, kStandardDay), -kLargest);
    EXPECT_EQ(QuantityAsSingle(1e39), kLargest);
    EXPECT_EQ(QuantityAsSingle(2.5), 2.5f);
}

TEST(UsageFactor, ZeroDurationGivesZeroForDaysAndHours) {
    // The stored factor 3 is not kept either: a task of no length gives 0 instead of a division by
    // zero.
    EXPECT_EQ(UsageFactorFor(kUsageDays, 5, 3, 0, 0, kStandardDay), 0.0f);
    EXPECT_EQ(UsageFactorFor(kUsageHours, 5, 3, 0, 0, kStandardDay), 0.0f);
    EXPECT_EQ(UsageFactorFor(kUsageDays, 5, 3, 0, 4, 0), 0.0f);  // no standard day at all
}

// The literal way: decode the record, set each factor, encode it again.
std::string RecomputeByDecoding(const std::string& bytes, int16_t days, int16_t units) {
    TaskResourceRecord record = TaskResourceRecord::Decode(bytes);
    // Slot 0 is no assignment, and the stored count may be negative or past the arrays, hence the
    // start at 1 and the usable count.
    for (int i = 1; i <= UsableItemCount(record.NResources); ++i) {
        record.UsageFactor[i] = UsageFactorFor(record.UsageUnit[i], record.UsageValue[i],
                                               record.UsageFactor[i], days, units, kStandardDay);
    }
    return record.Encode();
}

// The factors of assignments 1 to the record's count recomputed in place in its bytes; returns
// whether one changed.
bool RecomputeCountedFactors(std::string& bytes, int16_t days, int16_t units) {
    using R = TaskResourceRecord;
    const auto count = static_cast<size_t>(UsableItemCount(PackedReader(bytes).Int16()));
    const std::string_view record(bytes);
    // Entries are 4 bytes wide, so the extra 4 skips slot 0. The factors are a copy because they
    // are rewritten; units and values stay views into the bytes, which must not change before the
    // call returns.
    std::string factors(record.substr(R::kUsageFactorOffset + 4, 4 * count));
    const bool changed = RecomputeUsageFactors(
        factors, record.substr(R::kUsageUnitOffset + 4, 4 * count),
        record.substr(R::kUsageValueOffset + 4, 4 * count), days, units, kStandardDay);
    bytes.replace(R::kUsageFactorOffset + 4, factors.size(), factors);
    return changed;
}

TEST(RecomputeUsageFactors, AgreesWithDecodingOnRandomRecords) {
    std::mt19937 random(103);
    std::uniform_int_distribution<int> count(-5, 130);
    std::uniform_int_distribution<int> unit(0, 8);
    std::uniform_real_distribution<float> value(0, 200);
    std::uniform_int_distribution<int> length(0, 40);
    for (int round = 0; round < 200; ++round) {
        TaskResourceRecord record;
        record.NResources = static_cast<int16_t>(count(random));
        record.NExpenditures = 3;
        for (int i = 0; i < TaskResourceRecord::kSlots; ++i) {
            record.UsageUnit[i] = unit(random);
            record.UsageValue[i] = value(random);
            record.UsageFactor[i] = value(random);
            record.Resources[i].Name = std::to_string(i);
        }
        std::string bytes = record.Encode();
        // About a quarter of the rounds get 0 days and a third 0 units, so tasks of no length come
        // up too.
        auto days = static_cast<int16_t>(length(random) % 4 == 0 ? 0 : length(random));
        auto units = static_cast<int16_t>(length(random) % 3 == 0 ? 0 : length(random));
        const std::string expected = RecomputeByDecoding(bytes, days, units);
        // Taken before the in-place call, which rewrites the bytes. It counts on decode and encode
        // giving back the same bytes when no factor changes.
        const bool changed = expected != bytes;
        ASSERT_EQ(RecomputeCountedFactors(bytes, days, units), changed) << "round " << round;
        ASSERT_EQ(bytes, expected) << "round " << round;
    }
}

TEST(RecomputeUsageFactors, LeavesEntriesBeyondTheCountAlone) {
    TaskResourceRecord record;
    record.NResources = 2;
    for (int i = 0; i <= 3; ++i) {
        record.UsageUnit[i] = kUsagePercent;
        record.UsageValue[i] = 50;
        record.UsageFactor[i] = 9;
    }
    std::string bytes = record.Encode();
    RecomputeCountedFactors(bytes, 1, 0);
    TaskResourceRecord after = TaskResourceRecord::Decode(bytes);
    EXPECT_EQ(after.UsageFactor[0], 9.0f);
    EXPECT_EQ(after.UsageFactor[1], 0.5f);
    EXPECT_EQ(after.UsageFactor[2], 0.5f);
    EXPECT_EQ(after.UsageFactor[3], 9.0f);
}

TaskResourceRecord WithResource(int32_t whole, int16_t cents, float factor) {
    TaskResourceRecord record;
    record.NResources = 1;
    record.Resources[1].Rate = {whole, cents};
    record.UsageFactor[1] = factor;
    return record;
}

TEST(LaborCost, IsRateTimesFactorTimesTaskHours) {
    // 25.50 times 8 hours is 204. The second task lasts 8 quarter hours, so its two assignments
    // cost 10 and 80.
    EXPECT_DOUBLE_EQ(LaborCost(WithResource(25, 50, 1), 1, 0, kStandardDay), 204.0);
    TaskResourceRecord two = WithResource(10, 0, 0.5f);
    two.NResources = 2;
    two.Resources[2].Rate = {20, 0};
    two.UsageFactor[2] = 2;
    EXPECT_DOUBLE_EQ(LaborCost(two, 0, 8, kStandardDay), 10 * 0.5 * 2 + 20 * 2 * 2);
}

TEST(LaborCost, CountsNoLeftoversAndNoAssignmentsOfAZeroLengthTask) {
    TaskResourceRecord leftovers = WithResource(25, 50, 1);
    leftovers.NResources = 0;
    EXPECT_EQ(LaborCost(leftovers, 3, 0, kStandardDay), 0.0);
    EXPECT_EQ(LaborCost(WithResource(25, 50, 1), 0, 0, kStandardDay), 0.0);
}

TEST(ExpenseCost, IsRateTimesQuantity) {
    TaskResourceRecord record;
    record.NExpenditures = 1;
    record.Expenditures[1].Rate = {9, 99};
    record.Expenditures[1].Amount = 3;
    record.Expenditures[2].Rate = {1000, 0};  // beyond the count
    record.Expenditures[2].Amount = 1;
    EXPECT_NEAR(ExpenseCost(record), 29.97, 1e-9);
}

TEST(CostCounts, AreHeldToTheArrays) {
    TaskResourceRecord record = WithResource(1, 0, 1);
    record.NResources = 5000;
    record.NExpenditures = -3;
    // The count of 5000 is cut to 100, and the unfilled slots add nothing to 1 times 8 hours.
    EXPECT_DOUBLE_EQ(LaborCost(record, 1, 0, kStandardDay), 8.0);
    EXPECT_EQ(ExpenseCost(record), 0.0);
    EXPECT_EQ(UsableItemCount(101), 100);
    EXPECT_EQ(UsableItemCount(-1), 0);
}

TEST(SumUsageFactors, AddsTheFactorsAsTheirDecimalTexts) {
    TaskResourceRecord record;
    record.NResources = 2;
    record.UsageFactor[1] = 0.1f;
    record.UsageFactor[2] = 0.2f;
    record.UsageFactor[3] = 5;  // beyond the count
    // 0.1f widened to a double is about 0.1000000015, so a direct sum would miss this exact
    // comparison; reading the short decimal text gives the double 0.1 itself.
    EXPECT_EQ(SumUsageFactors(record), 0.1 + 0.2);
}

TEST(EarnedValue, IsTheCompletedShareOfTheTotal) {
    EXPECT_DOUBLE_EQ(EarnedValue(233.97, 50), 116.985);
    EXPECT_EQ(EarnedValue(100, 0), 0.0);
}

TEST(SameItemName, ComparesTrimmedAndWithoutCase) {
    EXPECT_TRUE(SameItemName("Crane     ", "Crane"));
    EXPECT_TRUE(SameItemName("  crane", "CRANE   "));
    EXPECT_FALSE(SameItemName("Crane", "Cranes"));
    EXPECT_FALSE(SameItemName("Crane", ""));
}

TEST(UsageUnitWord, NamesEachCode) {
    const char* words[] = {"",      "FullTime",  "%",         "Days",
                           "Hours", "Days/Week", "Hours/Day", "Hours/Week"};
    for (int32_t code = 0; code < 8; ++code) {
        EXPECT_EQ(UsageUnitWord(code), words[code]);
    }
    EXPECT_EQ(UsageUnitWord(8), "");
    EXPECT_EQ(UsageUnitWord(-1), "");
}

}  // namespace
}  // namespace kv
