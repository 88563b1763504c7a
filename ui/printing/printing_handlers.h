#pragma once
// The events of the print preview and the two print dialogs.

namespace kv {

void InstallPrintingHandlers();

}  // namespace kv
