#pragma once
// The Gantt chart's task list: a framed column of rows, each with the outline number and text
// of the label row or task at its position of the outline row table.

#include "model/planning/outline_rows.h"
#include "platform/canvas.h"
#include "ui/gantt/gantt_panes.h"
#include "ui/gantt/gantt_style.h"

namespace kv {

// Two blanks, the number and the description for a task; the number, two blanks and the
// label for a label row; empty for an empty row.
std::string GanttRowText(const RowOrderEntry& entry);

// Renumbers the label rows first, so the numbers are current.
void PaintGanttTaskList(Canvas& canvas, const GanttStyle& style, const GanttPanes& panes);

// On the main window's canvas and on the printer's current page.
void DrawGanttTaskList();
void PrintGanttTaskList();

}  // namespace kv
