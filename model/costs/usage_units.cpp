/*
 * Maps a usage unit code to its display word by a switch alone, holding no state, so a new
 * enumerator shows nothing until it gets a case here.
 */
#include "model/costs/usage_units.h"

namespace kv {

std::string UsageUnitWord(int32_t code) {
    switch (code) {
        case kUsageFullTime:
            return "FullTime";
        case kUsagePercent:
            return "%";
        case kUsageDays:
            return "Days";
        case kUsageHours:
            return "Hours";
        case kUsageDaysPerWeek:
            return "Days/Week";
        case kUsageHoursPerDay:
            return "Hours/Day";
        case kUsageHoursPerWeek:
            return "Hours/Week";
        default:
            return "";
    }
}

}  // namespace kv
