#pragma once
// Binds the buttons of the timeline window's navigation bar.

namespace kv {

void InstallTimelineWindowButtons();

}  // namespace kv
