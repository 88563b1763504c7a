#pragma once
// The hints the summary window's controls put into the hint bar while the mouse moves over
// them.

namespace kv {

void InstallSummaryHints();

}  // namespace kv
