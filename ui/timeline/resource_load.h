#pragma once
// The resource load of the shown period, in the resource row modes.

namespace kv {

// Rebuilds the load file for the scale and the view start date; nothing in mode "tasks".
void ComputeResourceUsage();

}  // namespace kv
