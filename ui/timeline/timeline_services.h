#pragma once
// What the timeline window gives the folders below it.

namespace kv {

// Once a run, before any window loads.
void InstallTimelineServices();

}  // namespace kv
