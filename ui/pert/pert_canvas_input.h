#pragma once
// The PERT view's keys and mouse on the main window's canvas: the keys move the selected cell
// and scroll; a click selects a cell and its task; a left drag from a task onto another links
// them, onto an empty cell creates a linked "New Task"; a right drag moves a task to an empty
// cell. Each handler drops its event while another change holds the busy flag.

#include <cstdint>

namespace kv {

void PressPertKey(int keyCode);
void PressPertCanvas(int button, double x, double y);
void MovePertCanvas(int buttons, double x, double y);
void ReleasePertCanvas(int button, double x, double y);

// The hint of the status bar for the task under the pointer while buttons are held; none when
// the hint stays as it was.
const char* PertCanvasHint(int buttons, int16_t target, bool dragging);

// The PERT view's writer of the current task: the task clicked, linked or moved.
void MakePertTaskCurrent(int16_t task);

}  // namespace kv
