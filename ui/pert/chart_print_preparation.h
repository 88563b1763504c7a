#pragma once
// The chart print dialog opened for the PERT view or the Gantt view: the main window disabled,
// the dialog shown with its page counter blank, and its printer and paper lists filled.

namespace kv {

// The lists are filled once a run, the graphics entry last; a refilled paper list has its first
// entry chosen as the user would choose it.
void PreparePertPrinting();
// The lists are filled on every call, without the graphics entry; the paper list keeps the
// printer's loaded paper.
void PrepareGanttPrinting();

}  // namespace kv
