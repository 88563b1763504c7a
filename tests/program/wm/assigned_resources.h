#pragma once
// A task's resources as the window-manager tests of the cost panel plan them.

#include <cstddef>

#include "app/shared_state.h"
#include "records/cost_records.h"

namespace kv::test {

// One assignment of the list entry `entry` (from 1), `quantity` of it full time.
inline TaskResourceRecord Assigned(int entry, float quantity) {
    TaskResourceRecord record;
    record.NResources = 1;
    record.UsageFactor[1] = quantity;
    record.UsageValue[1] = quantity;
    record.UsageUnit[1] = 1;
    record.Resources[1] = Shared().ProjectResources[static_cast<size_t>(entry)];
    return record;
}

}  // namespace kv::test
