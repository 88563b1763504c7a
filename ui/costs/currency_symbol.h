#pragma once
// The currency symbol and its position as the timeline window's Currency Symbol menu and the
// currency dialog set them; the main window's own items are its option commands.

#include <string>

namespace kv {

// kind: "dollars", "euro", "pounds", "select" or "none", in any case. Any other word checks
// Dollars and keeps the symbol as it is.
void SetCurrencySymbol(const std::string& kind);

void InstallCurrencyHandlers();

}  // namespace kv
