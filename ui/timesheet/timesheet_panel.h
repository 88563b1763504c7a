#pragma once
// The time-line panel of the main window: shown, laid out from the metrics and the main
// window's layout values, and its row scroll bar's range.

namespace kv {

void ShowTimeSheetPanel();
// After SetTimeSheetMetrics.
void ArrangeTimeSheetPanel();
void SetRowScrollRange();

}  // namespace kv
