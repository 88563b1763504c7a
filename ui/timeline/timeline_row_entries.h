#pragma once
// What a row of the timeline grid stands for in the outline row table, read with every number
// checked: a row outside the table, or a task number outside the subproject, reads as nothing.

#include <cstdint>
#include <optional>

#include "model/planning/outline_rows.h"

namespace kv {

// The entry of the outline row table at the grid row; nothing for a row outside the table's
// rows in use or a task entry whose number no task of the subproject has.
std::optional<RowOrderEntry> OutlineEntryOfGridRow(int row);

// The task the grid row shows; 0 for an outline row and for a row that cannot be read.
int16_t TaskOfGridRow(int row);

// The index of the outline row table's entry that the grid row shows; 0 for none. While the
// outline rows are hidden the grid shows the task entries alone.
int16_t GridRowToOutlineIndex(int row);

}  // namespace kv
