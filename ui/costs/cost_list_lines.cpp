/*
 * Builds money texts and places text in fixed-width lines by overwriting characters; a line never
 * grows, so callers must size it first.
 */
#include "ui/costs/cost_list_lines.h"

#include <cstdio>

#include "app/shared_state.h"
#include "base/numbers.h"
#include "model/costs/money_text.h"

namespace kv {

std::string MoneyDigits(const Money& money) {
    char cents[16];
    std::snprintf(cents, sizeof cents, "%02d", static_cast<int>(money.Cents));
    return NumberTextTrimmed(money.Whole, Precision::Double) + "." + cents;
}

std::string MoneyWithSymbol(const Money& money) {
    return AttachCurrencySymbol(MoneyDigits(money), Shared().Options.Currency);
}

void WriteAt(std::string& line, int column, std::string_view text) {
    for (size_t k = 0; k < text.size(); ++k) {
        // Each character is tested by itself, so text starting at column -1 loses its first two
        // characters and the rest still lands.
        const long place = column - 1 + static_cast<long>(k);
        if (place >= 0 && place < static_cast<long>(line.size())) {
            line[static_cast<size_t>(place)] = text[k];
        }
    }
}

void WriteEndingAt(std::string& line, int lastColumn, std::string_view text) {
    // "12.05" ending in column 10 starts at 10 - 5 + 1 = 6.
    WriteAt(line, lastColumn - static_cast<int>(text.size()) + 1, text);
}

}  // namespace kv
