#pragma once
// What a predecessor value names: 0 nothing, 1 to 200 a task of the same subproject, above
// 200 an interlock v = 200 x s + t to task t of subproject s.

#include <cstdint>

namespace kv {

struct PredecessorTarget {
    int16_t subproject = 0;  // 0 for a task of the same subproject
    int16_t task = 0;
    friend bool operator==(const PredecessorTarget&, const PredecessorTarget&) = default;
};

constexpr bool IsInterlock(int32_t value) {
    return value > 200;
}

// For an interlock, its subproject and task; otherwise subproject 0 and the value as the task.
constexpr PredecessorTarget DecodePredecessor(int32_t value) {
    if (!IsInterlock(value)) {
        return {0, static_cast<int16_t>(value)};
    }
    int32_t subproject = (value - 1) / 200;
    return {static_cast<int16_t>(subproject), static_cast<int16_t>(value - 200 * subproject)};
}

// The value that names task t of subproject s from any subproject.
constexpr int16_t InterlockValue(int32_t subproject, int32_t task) {
    return static_cast<int16_t>(200 * subproject + task);
}

// The all-subproject record number of an interlock's task.
constexpr int32_t InterlockRecordNumber(int32_t value) {
    return value - 200;
}

}  // namespace kv
