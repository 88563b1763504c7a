#pragma once
// Column-laid lines of the cost dialogs' lists and drop-downs, shown in a fixed-pitch font.

#include <string>
#include <string_view>

#include "records/cost_records.h"

namespace kv {

// Whole units, ".", and the cents as two digits: 12 units 5 cents give "12.05".
std::string MoneyDigits(const Money& money);
// MoneyDigits with the currency symbol of the current style.
std::string MoneyWithSymbol(const Money& money);

// Writes `text` into the line from 1-based `column`; what passes the line's end is cut.
void WriteAt(std::string& line, int column, std::string_view text);
// Writes `text` so that it ends in 1-based `lastColumn`; what would start before the line is
// cut.
void WriteEndingAt(std::string& line, int lastColumn, std::string_view text);

}  // namespace kv
