#include "model/costs/money_text.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>

#include "base/fixed_text.h"
#include "base/numbers.h"

namespace kv {

namespace {

// The value of a run of digits; an empty run is 0 and a value past the Long range saturates.
int32_t DigitsValue(std::string_view digits) {
    int64_t value = 0;
    for (char c : digits) {
        value = value * 10 + (c - '0');
        if (value > std::numeric_limits<int32_t>::max()) {
            return std::numeric_limits<int32_t>::max();
        }
    }
    return static_cast<int32_t>(value);
}

std::string WholeText(double whole) {
    // Below 2^63 a whole number converts exactly, far faster than printf formats it.
    if (std::fabs(whole) < 9.2e18) {
        return std::to_string(static_cast<int64_t>(whole));
    }
    char buffer[400];
    std::snprintf(buffer, sizeof buffer, "%.0f", whole);
    return buffer;
}

}  // namespace

Money ParseMoneyText(std::string& text) {
    std::string cleaned;
    for (char c : TrimBlanks(text)) {
        if ((c >= '0' && c <= '9') || c == '.') {
            cleaned += c;
        }
    }
    text = cleaned;

    Money money;
    size_t point = cleaned.find('.');
    if (point == std::string::npos) {
        money.Whole = DigitsValue(cleaned);
        return money;
    }
    if (cleaned.find('.', point + 1) != std::string::npos) {
        return money;
    }
    std::string cents = cleaned.substr(point + 1, 2);
    if (cents.size() == 1) {
        cents += '0';  // one digit after the point counts tens of cents
    }
    money.Whole = DigitsValue(std::string_view(cleaned).substr(0, point));
    money.Cents = static_cast<int16_t>(DigitsValue(cents));
    return money;
}

Money ParseShownMoney(std::string_view text, const CurrencyStyle& style) {
    std::string amount = TrimBlanks(text);
    const std::string symbol = TrimBlanks(style.Symbol);
    if (!symbol.empty() && amount.starts_with(symbol)) {
        amount.erase(0, symbol.size());
    } else if (!symbol.empty() && amount.ends_with(symbol)) {
        amount.erase(amount.size() - symbol.size());
    }
    return ParseMoneyText(amount);
}

std::string AttachCurrencySymbol(std::string_view text, const CurrencyStyle& style) {
    if (style.Before == -1) {
        return style.Symbol + " " + std::string(text);
    }
    return std::string(text) + " " + style.Symbol;
}

std::string FormatCurrencyAmount(double amount, int16_t showCents, const CurrencyStyle& style) {
    // A negative amount never comes from the program's own data; it is shown as its size
    // with a minus sign rather than as a floor with complementary cents.
    if (!std::isfinite(amount)) {
        amount = 0;  // a broken figure is shown as nothing rather than as garbage digits
    }
    std::string sign;
    if (amount < 0) {
        sign = "-";
        amount = -amount;
    }
    double whole = Int(amount);
    std::string text;
    if (showCents != 0) {
        double cents = RoundHalfEven((amount - whole) * 100);
        if (cents >= 100) {
            whole += 1;
            cents = 0;
        }
        const int hundredths = static_cast<int>(cents);
        text = WholeText(whole);
        text += '.';
        text += static_cast<char>('0' + hundredths / 10);
        text += static_cast<char>('0' + hundredths % 10);
    } else {
        text = WholeText(amount - whole > 0.5 ? whole + 1 : whole);
    }
    if (text != "0" && text != "0.00") {
        text = sign + text;
    }
    return AttachCurrencySymbol(text, style);
}

float ClampResourceMax(std::string_view text) {
    std::string trimmed = TrimBlanks(text);
    if (trimmed.empty()) {
        return 0;
    }
    // Plain decimal notation only: strtod alone would also take hex, "inf" and "nan".
    if (trimmed.find_first_not_of("+-.0123456789eE") != std::string::npos) {
        return 0;
    }
    const char* begin = trimmed.c_str();
    char* end = nullptr;
    double read = std::strtod(begin, &end);
    if (end != begin + trimmed.size()) {
        return 0;
    }
    if (read > 1000) {
        return 1000;
    }
    // As a single, a value too small for it is 0 and so becomes 1 as well.
    const float value = read > 0 ? static_cast<float>(read) : 0.0f;
    return value > 0 ? value : 1.0f;
}

}  // namespace kv
