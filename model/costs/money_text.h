#pragma once
// Amounts of money as typed and as shown: reading typed text into a Money, the one money text
// of the windows and reports, and a resource's Max from typed text.

#include <cstdint>
#include <string>
#include <string_view>

#include "app/option_state.h"
#include "records/cost_records.h"

namespace kv {

// Reads typed text as an amount; the text becomes its cleaned form (digits and points only).
// Signs are dropped, so the amount is never negative; whole units saturate at the Long range.
Money ParseMoneyText(std::string& text);

// Reads an amount as a window shows it, with the style's symbol before or after it, or as typed:
// a point or digit of the symbol itself ("R.") is not taken for the amount's.
Money ParseShownMoney(std::string_view text, const CurrencyStyle& style);

// The amount with two cents digits (showCents non-zero) or in whole units, with the symbol.
std::string FormatCurrencyAmount(double amount, int16_t showCents, const CurrencyStyle& style);

// The symbol beside a text the caller built, separated by one blank (also for a blank symbol).
std::string AttachCurrencySymbol(std::string_view text, const CurrencyStyle& style);

// A resource's Max from typed text: 1 for a value at or below 0, 1000 above 1000, 0 for text
// that is no number.
float ClampResourceMax(std::string_view text);

}  // namespace kv
