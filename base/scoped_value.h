#pragma once
// A variable given a value for one scope: the value it had comes back on every way out of the
// scope, so nested uses each find their caller's value again.

#include <utility>

namespace kv {

template <typename T>
class ScopedValue {
  public:
    ScopedValue(T& variable, T value)
        : variable_(variable), previous_(std::exchange(variable, std::move(value))) {}
    ~ScopedValue() { variable_ = std::move(previous_); }
    ScopedValue(const ScopedValue&) = delete;
    ScopedValue& operator=(const ScopedValue&) = delete;

  private:
    T& variable_;
    T previous_;
};

}  // namespace kv
