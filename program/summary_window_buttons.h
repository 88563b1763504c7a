#pragma once
// Binds the summary window's toolbar by the keys of its buttons.

#include <string>

namespace kv {

// The button with the key pressed; the summary, outline and PERT buttons do nothing.
void PressSummaryToolButton(const std::string& key);

void InstallSummaryWindowButtons();

}  // namespace kv
