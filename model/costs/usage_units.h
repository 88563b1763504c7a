#pragma once
// The usage unit of a resource assignment: how its typed usage value turns into a factor.

#include <cstdint>
#include <string>

namespace kv {

enum UsageUnit : int32_t {
    kUsageTyped = 0,  // the factor was typed directly and stays as stored
    kUsageFullTime = 1,
    kUsagePercent = 2,
    kUsageDays = 3,
    kUsageHours = 4,
    kUsageDaysPerWeek = 5,
    kUsageHoursPerDay = 6,
    kUsageHoursPerWeek = 7,
};

// The word the cost panel shows for a unit code; empty for 0 and for unknown codes.
std::string UsageUnitWord(int32_t code);

// Whether the code's factor follows from the usage value (FullTime to Hours/Week); the others
// keep the factor stored.
inline bool UsageUnitGivesFactor(int32_t code) {
    return code >= kUsageFullTime && code <= kUsageHoursPerWeek;
}

}  // namespace kv
