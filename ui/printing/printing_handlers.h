#pragma once
// The events of the print preview and the chart print dialog.

namespace kv {

void InstallPrintingHandlers();

}  // namespace kv
