#pragma once
// Two helpers the windows share: the larger of two 16-bit numbers, and a call that takes a
// value and does nothing with it (for an argument a routine must accept but never reads).

#include <algorithm>
#include <cstdint>

namespace kv {

constexpr int16_t MaxInt(int16_t a, int16_t b) {
    return std::max(a, b);
}

template <class T>
constexpr void IgnoreArgument(const T& /*value*/) {}

}  // namespace kv
