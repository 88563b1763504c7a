#pragma once
// The events of the timeline window's cost panel and of its help window.

namespace kv {

void InstallCostPanelHandlers();

}  // namespace kv
