#pragma once
// The task whose bar lies under the pointer on the time-line.

#include <cstdint>

namespace kv {

// x, y in chart units of PictureGrid1; the record number of the first task of the current
// subproject whose bar is there, 0 when none is.
int16_t HitTestTimeSheet(double x, double y);

}  // namespace kv
