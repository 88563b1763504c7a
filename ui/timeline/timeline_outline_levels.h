#pragma once
// Promoting and demoting the outline item of the timeline grid's current row, with the items
// nested under it.

#include <cstdint>

namespace kv {

// 0 promotes, 1 demotes. The first outline row, an unused row, a demotion below the item above
// and one past the deepest level change nothing. A change marks the project changed.
void ChangeTimelineOutlineLevel(int16_t direction);

}  // namespace kv
