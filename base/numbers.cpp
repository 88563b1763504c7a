#include "base/numbers.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>

namespace kv {

double RoundHalfEven(double value) {
    return std::nearbyint(value);  // the default rounding mode is to nearest, ties to even
}

namespace {
template <class T>
std::optional<T> ToIntegral(double value) {
    if (!std::isfinite(value)) {
        return std::nullopt;
    }
    double r = RoundHalfEven(value);
    if (r < static_cast<double>(std::numeric_limits<T>::min()) ||
        r > static_cast<double>(std::numeric_limits<T>::max())) {
        return std::nullopt;
    }
    return static_cast<T>(r);
}

template <class T>
T ToIntegralClamped(double value) {
    if (std::isnan(value)) {
        return 0;
    }
    double r = RoundHalfEven(value);
    if (r <= static_cast<double>(std::numeric_limits<T>::min())) {
        return std::numeric_limits<T>::min();
    }
    if (r >= static_cast<double>(std::numeric_limits<T>::max())) {
        return std::numeric_limits<T>::max();
    }
    return static_cast<T>(r);
}
}  // namespace

std::optional<int16_t> ToInt16(double value) {
    return ToIntegral<int16_t>(value);
}
std::optional<int32_t> ToInt32(double value) {
    return ToIntegral<int32_t>(value);
}
int16_t ToInt16Clamped(double value) {
    return ToIntegralClamped<int16_t>(value);
}
int32_t ToInt32Clamped(double value) {
    return ToIntegralClamped<int32_t>(value);
}

double Int(double value) {
    return std::floor(value);
}
double Fix(double value) {
    return std::trunc(value);
}

namespace {
// Removes trailing zeros of a mantissa "d.ddd" and a bare trailing point.
std::string TrimFraction(std::string digits) {
    if (digits.find('.') == std::string::npos) {
        return digits;
    }
    while (!digits.empty() && digits.back() == '0') {
        digits.pop_back();
    }
    if (!digits.empty() && digits.back() == '.') {
        digits.pop_back();
    }
    return digits;
}
}  // namespace

std::string NumberTextTrimmed(double value, Precision precision) {
    if (std::isnan(value)) {
        return "NaN";
    }
    if (std::isinf(value)) {
        return value < 0 ? "-Inf" : "Inf";
    }
    const int digits = precision == Precision::Single ? 7 : 15;
    if (precision == Precision::Single) {
        value = static_cast<double>(static_cast<float>(value));
    }
    if (value == 0) {
        return "0";
    }
    // A whole number of at most `digits` digits reads as itself; day numbers, counts and most
    // amounts of a project file take this way, which needs no rounding.
    if (std::fabs(value) < (precision == Precision::Single ? 1e7 : 1e15) &&
        value == std::trunc(value)) {
        return std::to_string(static_cast<int64_t>(value));
    }
    // Round to the significant digits first; the exponent of the rounded value decides the form.
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.*e", digits - 1, value);
    std::string text = buf;
    size_t ePos = text.find('e');
    int exponent = std::atoi(text.c_str() + ePos + 1);
    std::string mantissa = text.substr(0, ePos);

    std::string result;
    if (exponent >= digits || exponent < -4) {
        result = TrimFraction(mantissa);
        char expBuf[16];
        std::snprintf(expBuf, sizeof expBuf, "E%c%02d", exponent < 0 ? '-' : '+',
                      std::abs(exponent));
        result += expBuf;
    } else {
        int decimals = digits - 1 - exponent;
        std::snprintf(buf, sizeof buf, "%.*f", decimals,
                      std::stod(mantissa + "e" + std::to_string(exponent)));
        result = TrimFraction(buf);
        if (result.rfind("0.", 0) == 0) {
            result.erase(0, 1);
        } else if (result.rfind("-0.", 0) == 0) {
            result.erase(1, 1);
        }
        if (result == "-0") {
            result = "0";
        }
    }
    return result;
}

std::string NumberText(double value, Precision precision) {
    std::string text = NumberTextTrimmed(value, precision);
    return text[0] == '-' ? text : " " + text;
}

std::string IntegerText(int64_t value) {
    std::string text = std::to_string(value);
    return value < 0 ? text : " " + text;
}

double LeadingNumber(std::string_view text) {
    std::string compact;
    for (char c : text) {
        if (c != ' ' && c != '\t' && c != '\n') {
            compact += c;
        }
    }
    size_t i = 0;
    std::string number;
    if (i < compact.size() && (compact[i] == '+' || compact[i] == '-')) {
        number += compact[i++];
    }
    bool anyDigit = false;
    while (i < compact.size() && std::isdigit(static_cast<unsigned char>(compact[i]))) {
        number += compact[i++];
        anyDigit = true;
    }
    if (i < compact.size() && compact[i] == '.') {
        number += compact[i++];
        while (i < compact.size() && std::isdigit(static_cast<unsigned char>(compact[i]))) {
            number += compact[i++];
            anyDigit = true;
        }
    }
    if (!anyDigit) {
        return 0;
    }
    if (i < compact.size() &&
        (compact[i] == 'e' || compact[i] == 'E' || compact[i] == 'd' || compact[i] == 'D')) {
        size_t j = i + 1;
        std::string exponent = "e";
        if (j < compact.size() && (compact[j] == '+' || compact[j] == '-')) {
            exponent += compact[j++];
        }
        bool expDigit = false;
        while (j < compact.size() && std::isdigit(static_cast<unsigned char>(compact[j]))) {
            exponent += compact[j++];
            expDigit = true;
        }
        if (expDigit) {
            number += exponent;
        }
    }
    double value = std::strtod(number.c_str(), nullptr);
    return std::isfinite(value) ? value : 0;
}

std::optional<double> NumberFromText(std::string_view text) {
    const size_t first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) {
        return std::nullopt;
    }
    text = text.substr(first, text.find_last_not_of(' ') - first + 1);
    // from_chars takes no plus sign, and would take "inf", "nan" and hexadecimal digits.
    if (text.front() == '+') {
        text.remove_prefix(1);
        if (!text.empty() && text.front() == '-') {
            return std::nullopt;
        }
    }
    if (text.empty() || text.find_first_not_of("-.0123456789eE") != std::string_view::npos) {
        return std::nullopt;
    }
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return value;
}

}  // namespace kv
