#pragma once
// Binds the items of the summary window's menus.

namespace kv {

void InstallSummaryWindowMenus();

}  // namespace kv
