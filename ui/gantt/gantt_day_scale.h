#pragma once
// The Gantt chart by days: a header of month labels, day numbers and weekday letters (a dash
// on a day off) with month and week lines, and one bar or milestone per task row, placed by
// calendar days from task 1's start.

#include <cstdint>

#include "platform/canvas.h"
#include "ui/gantt/gantt_panes.h"
#include "ui/gantt/gantt_style.h"

namespace kv {

void PaintGanttDayScale(Canvas& canvas, const GanttStyle& style, const GanttPanes& panes);
void PaintGanttDayBars(Canvas& canvas, const GanttStyle& style, const GanttPanes& panes,
                       int16_t page);

// On the main window's canvas and on the printer's current page.
void DrawGanttDayScale();
void DrawGanttDayBars();
void PrintGanttDayScale();
void PrintGanttDayBars(int16_t page);

}  // namespace kv
