#pragma once
// The timeline grid written from the row model, with the columns of the row mode.

namespace kv {

void FillTimelineGrid();

}  // namespace kv
