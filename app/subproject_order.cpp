#include "app/subproject_order.h"

#include <cstdint>

#include "app/shared_state.h"

namespace kv {

void ResetSubprojectOrder() {
    SharedState& shared = Shared();
    for (int16_t i = 1; i <= shared.MaxSubprojects; ++i) {
        shared.SubprojectListPosition[i] = i;
        shared.SubprojectAtPosition[i] = i;
    }
}

void BuildSubprojectOrderIndex() {
    SharedState& shared = Shared();
    const int16_t slots = shared.MaxSubprojects;
    for (int16_t i = 1; i <= slots; ++i) {
        int16_t position = shared.SubprojectListPosition[i];
        // A position outside the list names no entry; writing it would leave the table.
        if (position >= 1 && position <= slots) {
            shared.SubprojectAtPosition[position] = i;
        }
    }
}

}  // namespace kv
