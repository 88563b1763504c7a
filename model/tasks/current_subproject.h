#pragma once
// Changing which subproject the current set holds, as one step: the number and the records
// never disagree in between.

#include <cstdint>

namespace kv {

// Makes subproject s current: sets CurrentSubproject and loads its slot into the current set.
void MakeSubprojectCurrent(int16_t subproject);

// Stores the current subproject, so that its edits are kept, and makes subproject s current.
void SwitchCurrentSubproject(int16_t subproject);

// The stores' own current task: the one a load, a slot change or a list upkeep leaves current.
void MakeStoredTaskCurrent(int16_t task);

}  // namespace kv
