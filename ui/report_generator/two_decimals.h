#pragma once
// Usage factors in report columns: two decimals, a leading "0" below 1 ("0.05"), "-" before
// a negative value.

#include <string>

namespace kv {

std::string FormatTwoDecimals(float value);

}  // namespace kv
