#pragma once
// The timeline window's load, resize and close, its pointer and its splitter.

namespace kv {

void InstallTimelineWindowEvents();

}  // namespace kv
