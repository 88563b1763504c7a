/*
 * Turns doubles into integers and text, and text back into numbers. The integer conversions round
 * before they test the range; a value outside it gives nothing in one pair and the nearest bound
 * in the other. The text of a double is made in WriteNumberTextTrimmed, and the other writers of
 * doubles add the sign column or a string around it. Of the readers, LeadingNumber takes what it
 * can from the front and falls back to 0, while NumberFromText refuses a text that is not one
 * number as a whole. They share no state.
 */
#include "base/numbers.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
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
    // The rounded value is what must fit, since casting a double outside the type's range is
    // undefined. For int16_t, 32767.5 rounds to 32768 and is refused, while -32768.5 rounds to
    // -32768 and passes.
    if (r < static_cast<double>(std::numeric_limits<T>::min()) ||
        r > static_cast<double>(std::numeric_limits<T>::max())) {
        return std::nullopt;
    }
    return static_cast<T>(r);
}

template <class T>
T ToIntegralClamped(double value) {
    // NaN compares false with both bounds and would reach the cast, so it becomes 0 here. The
    // infinities need no such test: they end at the bounds.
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

char* CopyText(char* out, std::string_view text) {
    return std::copy(text.begin(), text.end(), out);
}

// Drops the zeros that end a fraction, and then its point.
char* TrimFraction(char* begin, char* end) {
    // Without a point the last zeros belong to the number: 1234560 must not become 123456.
    if (std::find(begin, end, '.') == end) {
        return end;
    }
    while (end > begin && end[-1] == '0') {
        --end;
    }
    if (end > begin && end[-1] == '.') {
        --end;
    }
    return end;
}

}  // namespace

char* WriteNumberTextTrimmed(char* out, double value, Precision precision) {
    if (std::isnan(value)) {
        return CopyText(out, "NaN");
    }
    if (std::isinf(value)) {
        return CopyText(out, value < 0 ? "-Inf" : "Inf");
    }
    const int digits = precision == Precision::Single ? 7 : 15;
    if (precision == Precision::Single) {
        // Narrowed first, so that the digits come from the value a Single really holds; a double
        // too large for it becomes an infinity here.
        value = static_cast<double>(static_cast<float>(value));
    }
    // A double past the Single range, as printf writes the infinity it becomes.
    if (std::isinf(value)) {
        return CopyText(out, value < 0 ? "-inf" : "inf");
    }
    // Also true for negative zero, which so loses its sign.
    if (value == 0) {
        return CopyText(out, "0");
    }
    // A whole number of at most `digits` digits reads as itself; day numbers, counts and most
    // amounts of a project file take this way, which needs no rounding.
    if (std::fabs(value) < (precision == Precision::Single ? 1e7 : 1e15) &&
        value == std::trunc(value)) {
        constexpr size_t kWholeRoom = 17;  // a sign and 16 digits
        return std::to_chars(out, out + kWholeRoom, static_cast<int64_t>(value)).ptr;
    }
    // Round to the significant digits first; the exponent of the rounded value decides the form.
    // Both conversions are those of printf's "%.*e" and "%.*f" in the "C" locale.
    char rounded[kNumberTextRoom];
    char* const roundedEnd = std::to_chars(rounded, rounded + sizeof rounded, value,
                                           std::chars_format::scientific, digits - 1)
                                 .ptr;
    char* const e = std::find(rounded, roundedEnd, 'e');
    int exponent = 0;
    // Skips the "e" and the sign, because from_chars takes no plus sign; the next step puts a
    // minus back.
    std::from_chars(e + 2, roundedEnd, exponent);
    if (e[1] == '-') {
        exponent = -exponent;
    }
    // 0.0001 as a Single lies just below 1E-04, but rounds to 1.000000e-04, so its exponent is -4
    // and it shows as ".0001". Taken before rounding, the exponent would be -5 and give the other
    // form. In Single, 12345678 has exponent 7 and becomes "1.234568E+07".
    if (exponent >= digits || exponent < -4) {
        out = CopyText(out, std::string_view(rounded, TrimFraction(rounded, e)));
        *out++ = 'E';
        *out++ = exponent < 0 ? '-' : '+';
        const int magnitude = std::abs(exponent);
        if (magnitude < 10) {
            *out++ = '0';
        }
        return std::to_chars(out, out + 4, magnitude).ptr;
    }
    // The fixed form starts from the rounded digits, with as many decimals as complete the
    // significant ones: 123.456 in Single has exponent 2, so 7 - 1 - 2 = 4 decimals give
    // "123.4560", then trimmed to "123.456".
    double roundedValue = 0;
    std::from_chars(rounded, roundedEnd, roundedValue);
    char fixed[kNumberTextRoom];
    char* const fixedEnd =
        TrimFraction(fixed, std::to_chars(fixed, fixed + sizeof fixed, roundedValue,
                                          std::chars_format::fixed, digits - 1 - exponent)
                                .ptr);
    std::string_view text(fixed, fixedEnd);
    // No leading zero: "0.5" is ".5" and "-0.5" is "-.5".
    if (text.starts_with("0.")) {
        text.remove_prefix(1);
    } else if (text.starts_with("-0.")) {
        *out++ = '-';
        text.remove_prefix(2);
    } else if (text == "-0") {
        text = "0";
    }
    return CopyText(out, text);
}

char* WriteNumberText(char* out, double value, Precision precision) {
    // Written one place in, to leave room for the blank. A negative number needs none and is moved
    // back over that place, so its end is one earlier.
    char* const end = WriteNumberTextTrimmed(out + 1, value, precision);
    if (out[1] == '-') {
        std::copy(out + 1, end, out);
        return end - 1;
    }
    out[0] = ' ';
    return end;
}

std::string NumberTextTrimmed(double value, Precision precision) {
    char text[kNumberTextRoom];
    return std::string(text, WriteNumberTextTrimmed(text, value, precision));
}

std::string NumberText(double value, Precision precision) {
    char text[kNumberTextRoom];
    return std::string(text, WriteNumberText(text, value, precision));
}

std::string IntegerText(int64_t value) {
    std::string text = std::to_string(value);
    return value < 0 ? text : " " + text;
}

double LeadingNumber(std::string_view text) {
    std::string compact;
    for (char c : text) {
        // Blanks inside the number go too, so "1 2.5" reads as 12.5.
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
    // A sign or a point alone is no number: "-." gives 0.
    if (!anyDigit) {
        return 0;
    }
    if (i < compact.size() &&
        (compact[i] == 'e' || compact[i] == 'E' || compact[i] == 'd' || compact[i] == 'D')) {
        // The exponent is gathered apart and added only once it has a digit. In "2.5 days" the "d"
        // is followed by "a", so the number stays 2.5. A "D" is written as "e", which strtod
        // knows: "2D3" gives 2000.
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
    // An overflow such as "1e999" comes back infinite and gives 0.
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
        // With the plus gone, "+-5" would otherwise read as -5.
        if (!text.empty() && text.front() == '-') {
            return std::nullopt;
        }
    }
    if (text.empty() || text.find_first_not_of("-.0123456789eE") != std::string_view::npos) {
        return std::nullopt;
    }
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The character test above lets "1-2" through; from_chars stops after the "1", so the end
    // shows that the text is not one number.
    if (error != std::errc() || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return value;
}

std::optional<int> ReadDigits(std::string_view digits) {
    // Four digits at most keep the value within 9999, so the sum below cannot overflow.
    if (digits.empty() || digits.size() > 4) {
        return std::nullopt;
    }
    int value = 0;
    for (char c : digits) {
        if (c < '0' || c > '9') {
            return std::nullopt;
        }
        value = value * 10 + (c - '0');
    }
    return value;
}

}  // namespace kv
