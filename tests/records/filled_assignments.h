#pragma once
// A task's assignment record with every slot named and priced, and counts that cover only some
// of them: readers must stop at the counts.

#include <cstdint>
#include <string>

#include "base/fixed_text.h"
#include "records/cost_records.h"

namespace kv::test {

inline TaskResourceRecord FilledAssignments(int16_t resources, int16_t expenditures) {
    TaskResourceRecord record;
    record.NResources = resources;
    record.NExpenditures = expenditures;
    record.UsageFactor[2] = 0.5F;
    for (int i = 0; i < TaskResourceRecord::kSlots; ++i) {
        record.Resources[static_cast<size_t>(i)] = {
            1, FixedText("Crew " + std::to_string(i), 30), {20, 0}, 0};
        record.Expenditures[static_cast<size_t>(i)] = {
            2, FixedText("Material " + std::to_string(i), 30), {3, 50}, 0};
    }
    return record;
}

}  // namespace kv::test
