#pragma once
// The task commands of the main window kept in step with the selection: the task field
// bar's Notes, Links and Cost buttons and the task icons of the icon strip.

#include <cstdint>

namespace kv {

// selected -1: a task is selected; any other value: none.
void UpdateCommandStates(int16_t& selected);

}  // namespace kv
