#pragma once
// The Gantt chart by weeks: one column per week from Sunday, headed by the day of the month of
// its Sunday and by month labels, with dotted month lines through the bars; each task's bar
// placed and sized by calendar days inside the week columns.

#include <cstdint>

#include "platform/canvas.h"
#include "ui/gantt/gantt_panes.h"
#include "ui/gantt/gantt_style.h"

namespace kv {

void PaintGanttWeekScale(Canvas& canvas, const GanttStyle& style, const GanttPanes& panes);
void PaintGanttWeekBars(Canvas& canvas, const GanttStyle& style, const GanttPanes& panes,
                        int16_t page);

// On the main window's canvas and on the printer's current page.
void DrawGanttWeekScale();
void DrawGanttWeekBars();
void PrintGanttWeekScale();
void PrintGanttWeekBars(int16_t page);

}  // namespace kv
