/*
 * Formats a float with two decimals by converting it to whole hundredths and placing the point in
 * their digits.
 */
#include "ui/report_generator/two_decimals.h"

#include <cstdlib>

#include "base/numbers.h"

namespace kv {

std::string FormatTwoDecimals(float value) {
    // Hundredths in 32 bits: factors beyond 327.67 keep their digits.
    const int32_t hundredths = ToInt32Clamped(static_cast<double>(value) * 100);
    std::string digits = std::to_string(std::llabs(static_cast<long long>(hundredths)));
    // At least three digits leave one before the point: 5 becomes "005", then "0.05".
    if (digits.size() < 3) {
        digits.insert(0, 3 - digits.size(), '0');
    }
    const std::string text =
        digits.substr(0, digits.size() - 2) + "." + digits.substr(digits.size() - 2);
    return hundredths < 0 ? "-" + text : text;
}

}  // namespace kv
